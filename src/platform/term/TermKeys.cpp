#include "platform/term/TermKeys.h"

#include <curses.h>

#include <string_view>

#include "platform/KeyInput.h"
#include "platform/term/CellCanvas.h"

namespace zurvo::term {

std::vector<WindowEvent> keyEvents(bool isKey, int code, const char* name) {
  const auto down = [](int vk) { return std::vector<WindowEvent>{{WindowEvent::KeyDown, vk}}; };
  if (isKey) {
    switch (code) {
      case KEY_LEFT:
      case KEY_SLEFT: return down(keys::Left);
      case KEY_RIGHT:
      case KEY_SRIGHT: return down(keys::Right);
      case KEY_UP:
      case KEY_SR: return down(keys::Up);
      case KEY_DOWN:
      case KEY_SF: return down(keys::Down);
      case KEY_ENTER: return down(keys::Enter);
      default: break;
    }
    // Arrows with Ctrl or Alt are keys that the terminal's description names (kLFT5...).
    const std::string_view n = name != nullptr ? name : "";
    for (auto [prefix, vk] : {std::pair{"kLFT", keys::Left},
                              {"kRIT", keys::Right},
                              {"kUP", keys::Up},
                              {"kDN", keys::Down}})
      if (n.starts_with(prefix)) return down(vk);
    return {};
  }
  switch (code) {
    case '\r':
    case '\n': return down(keys::Enter);
    case 27: return down(keys::Escape);
    case ' ': return down(keys::Space);
    case 3: return {{WindowEvent::Close}};
    default: break;
  }
  if (code > 0 && code < ' ' && keys::isCommandCharacter(static_cast<unsigned char>(code)))
    return {{WindowEvent::KeyDown, keys::placeKey(static_cast<char>('A' + code - 1))},
            {WindowEvent::KeyPress, code}};
  const char32_t text = static_cast<char32_t>(code);
  return keys::typedText(std::u32string_view(&text, 1));
}

std::vector<WindowEvent> mouseEvents(int col, int row, unsigned long state) {
  int presses = 0;
  for (int b = 1; b <= 3; ++b)
    presses += (BUTTON_PRESS(state, b) || BUTTON_CLICK(state, b) ? 1 : 0) +
               (BUTTON_DOUBLE_CLICK(state, b) ? 2 : 0) + (BUTTON_TRIPLE_CLICK(state, b) ? 3 : 0);
  if (col < 0 || row < 0 || col >= Columns || row >= Rows) return {};
  return std::vector<WindowEvent>(presses,
                                  {WindowEvent::MouseDown, 0, col * CharWidth + CharWidth / 2,
                                   row * LineHeight + LineHeight / 2 - 1});
}

}  // namespace zurvo::term
