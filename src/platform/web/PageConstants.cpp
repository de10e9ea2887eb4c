// Writes the numbers that the page's script shares with the program, from their one definition
// here in C++: the picture's size, the packing of the events the page hands the game, and the
// codes of the keys. The build runs it for the page's module zurvo-constants.js, which the
// page's other modules import, and fills the picture's size into web/index.html with its sed
// script.
//
//   zurvo_page_constants OUT.js OUT.sed
#include <cstdio>

#include "platform/KeyInput.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "platform/web/PageEvent.h"

namespace {

using namespace zurvo;

// The page's names of the keys that the game takes by name (KeyboardEvent.key; the keypad's
// arrows have these names too when NumLock is off).
constexpr struct {
  const char* name;
  int code;
} NamedKeys[] = {{"Enter", keys::Enter}, {"Escape", keys::Escape},    {"ArrowLeft", keys::Left},
                 {"ArrowUp", keys::Up},  {"ArrowRight", keys::Right}, {"ArrowDown", keys::Down},
                 {"Shift", keys::Shift}, {"Control", keys::Control},  {"Alt", keys::Alt}};

void writeScript(std::FILE* out) {
  namespace p = web::packing;
  std::fprintf(out,
               "// Written by the build from the program's C++ definitions; not to be edited.\n"
               "export const ZurvoConstants = Object.freeze({\n"
               "  Width: %d, Height: %d,\n"
               "  Event: Object.freeze({ KeyDown: %d, KeyPress: %d, MouseDown: %d, KindMask: %d,\n"
               "    CodeShift: %d, CodeMask: %d, XShift: %d, YShift: %d, PositionMask: %d }),\n"
               "  VK: Object.freeze({ Enter: %d, Escape: %d, Space: %d, Left: %d, Up: %d, "
               "Right: %d, Down: %d,\n"
               "    Shift: %d, Control: %d, Alt: %d }),\n",
               ClientWidth, ClientHeight, web::PageEvent::KeyDown, web::PageEvent::KeyPress,
               web::PageEvent::MouseDown, p::KindMask, p::CodeShift, p::CodeMask, p::XShift,
               p::YShift, p::PositionMask, keys::Enter, keys::Escape, keys::Space, keys::Left,
               keys::Up, keys::Right, keys::Down, keys::Shift, keys::Control, keys::Alt);
  std::fprintf(out, "  KeyNames: Object.freeze({");
  for (const auto& k : NamedKeys) std::fprintf(out, " %s: %d,", k.name, k.code);
  // The control characters of the game's commands by their letter, as the shared key rules
  // give them (the page leaves every other Ctrl key to the browser).
  std::fprintf(out, " }),\n  Ctrl: Object.freeze({");
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (const auto ch = keys::controlCharacter(static_cast<char32_t>(letter), letter);
        ch && keys::isCommandCharacter(*ch))
      std::fprintf(out, " %c: %d,", letter, int{*ch});
  std::fprintf(out, " }),\n});\n");
}

void writeSed(std::FILE* out) {
  std::fprintf(out, "s/@PICTURE_WIDTH@/%d/g\ns/@PICTURE_HEIGHT@/%d/g\n", ClientWidth, ClientHeight);
}

bool write(const char* path, void (*what)(std::FILE*)) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) return false;
  what(out);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zurvo_page_constants OUT.js OUT.sed\n");
    return 2;
  }
  if (!write(argv[1], writeScript) || !write(argv[2], writeSed)) {
    std::fprintf(stderr, "zurvo_page_constants: cannot write %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
