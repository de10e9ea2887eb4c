// The Windows edition's entry: the main window on the control layer, its event loop until Esc
// or the window's close. The program takes no command line; the word list is read from the
// current folder (a start from Explorer has the program's own folder as its current folder).
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/TForm1.h"
#include "platform/Session.h"
#include "platform/raster/Glyphs.h"
#include "platform/web/GlyphData.h"
#include "platform/windows/WinFrontEnd.h"

using namespace zurvo;

namespace {

// A start that cannot go on: one line on the standard error, the same in a message box (a
// program started from Explorer has no console), status 1.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "zurvo: %s\n", why.c_str());
  std::fflush(stderr);
  const std::wstring text(why.begin(), why.end());
  ::MessageBoxW(nullptr, text.c_str(), L"Zurvo", MB_OK | MB_ICONERROR);
  ::ExitProcess(1);
}

template <typename Step>
decltype(auto) startUpStep(Step&& step) {
  try {
    return step();
  } catch (const std::exception& e) {
    fail(std::string("cannot start the game: ") + e.what());
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  auto glyphs = raster::decode(
      std::string_view(reinterpret_cast<const char*>(web::GlyphBytes), web::GlyphByteCount));
  if (!glyphs) fail("cannot start the game: the program's glyphs are damaged");
  windows::WinFrontEnd frontEnd(std::move(*glyphs));
  Session session = startUpStep([&] { return Session(frontEnd, msg::Edition::Windows); });
  TForm1& form = session.form();
  startUpStep([&] { form.FormCreate(); });
  if (!frontEnd.open(instance))
    fail("cannot open the window (error " + std::to_string(::GetLastError()) + ")");
  session.run();
  return 0;
}
