/*
 * Builds the main window's key events from characters and key places, keeping no state between
 * calls. typedCharacter() first picks out the control characters that stand for keys or commands,
 * then leaves the rest to typedText(), which drops whatever Windows-1251 lacks. An empty vector
 * therefore means that nothing was typed.
 */
#include "platform/KeyInput.h"

#include "platform/Encoding.h"

namespace zurvo::keys {

int placeKey(char place) {
  if (place >= 'A' && place <= 'Z') return place;
  if (place >= 'a' && place <= 'z') return place - 'a' + 'A';
  if (place >= '0' && place <= '9') return place;
  return None;
}

std::optional<unsigned char> controlCharacter(char32_t layoutChar, char place) {
  if (layoutChar >= U'a' && layoutChar <= U'z') return 1 + (layoutChar - U'a');
  if (layoutChar >= U'A' && layoutChar <= U'Z') return 1 + (layoutChar - U'A');
  // A layout without Latin letters on the key: the letter of its place.
  const int byPlace = placeKey(place);
  // The 0x80 bound keeps ASCII punctuation from borrowing its place's letter: U+0441 at place 'c'
  // gives 3, but ';' there gives nothing.
  if (layoutChar >= 0x80 && byPlace >= 'A' && byPlace <= 'Z') return 1 + (byPlace - 'A');
  return std::nullopt;
}

bool isCommandCharacter(unsigned char ch) { return ch == CtrlN || ch == CtrlL || ch == CtrlS; }

std::vector<WindowEvent> typedText(std::u32string_view text) {
  std::vector<WindowEvent> out;
  for (char32_t cp : text) {
    if (cp < U' ' || cp == 0x7F) continue;
    if (const auto byte = codePointToCp1251(cp)) {
      out.push_back({WindowEvent::KeyDown, None});
      out.push_back({WindowEvent::KeyPress, *byte});
    }
  }
  return out;
}

std::vector<WindowEvent> typedCharacter(char32_t ch) {
  const auto down = [](int vk) { return std::vector<WindowEvent>{{WindowEvent::KeyDown, vk}}; };
  switch (ch) {
    case U'\r':
    case U'\n': return down(Enter);
    case 27: return down(Escape);
    case U' ': return down(Space);
    default: break;
  }
  // The range test must precede the cast, which keeps only the low byte: U+010E would otherwise
  // pass for Ctrl+N, 14.
  if (ch > 0 && ch < U' ' && isCommandCharacter(static_cast<unsigned char>(ch)))
    return {{WindowEvent::KeyDown, placeKey(static_cast<char>('A' + ch - 1))},
            {WindowEvent::KeyPress, static_cast<int>(ch)}};
  return typedText(std::u32string_view(&ch, 1));
}

}  // namespace zurvo::keys
