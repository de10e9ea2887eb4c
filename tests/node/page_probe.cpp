// What the program makes of what the page's modules hand it, for the node tests of those
// modules: the events it unpacks from packed numbers, the Windows-1251 bytes of characters, the
// characters that the front ends' shared key rules type, and the views it hands the page.
//
//   zurvo_page_probe unpack N...   one line per number: "kind code x y"
//   zurvo_page_probe cp1251 CP...  one line per code point: its byte, or "-"
//   zurvo_page_probe typed CP...   one line per code point: the characters typed, or "-"
//   zurvo_page_probe views         one line per reason a step is refused (none first): the
//                                  JSON of a new game's view with that reason
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/GameState.h"
#include "platform/Encoding.h"
#include "platform/KeyInput.h"
#include "platform/web/PageEvent.h"
#include "screen/PlayerView.h"

namespace {

using namespace zurvo;

long number(const char* text) { return std::strtol(text, nullptr, 0); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zurvo_page_probe unpack|cp1251|typed|views ...\n");
    return 2;
  }
  const std::string_view command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const long n = number(argv[i]);
    if (command == "unpack") {
      const web::PageEvent e = web::unpack(static_cast<int>(n));
      std::printf("%d %d %d %d\n", static_cast<int>(e.kind), e.code, e.x, e.y);
    } else if (command == "cp1251") {
      const auto b = codePointToCp1251(static_cast<char32_t>(n));
      if (b)
        std::printf("%d\n", int{*b});
      else
        std::printf("-\n");
    } else if (command == "typed") {
      const std::u32string text(1, static_cast<char32_t>(n));
      std::string line;
      for (const WindowEvent& e : keys::typedText(text))
        if (e.kind == WindowEvent::KeyPress)
          line += (line.empty() ? "" : " ") + std::to_string(e.code);
      std::printf("%s\n", line.empty() ? "-" : line.c_str());
    }
  }
  if (command == "views") {
    for (int r = 0; r <= static_cast<int>(Refusal::PassWhileTracing); ++r) {
      GameState s;
      s.StepRefused = static_cast<Refusal>(r);
      std::printf("%s\n", screen::toJson(screen::playerView(s), screen::clickTargets(s)).c_str());
    }
  }
  return 0;
}
