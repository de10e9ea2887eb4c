#include "platform/term/TermKeys.h"

#include <curses.h>

#include <string_view>

#include "platform/KeyInput.h"
#include "platform/term/CellCanvas.h"

namespace zurvo::term {

std::vector<WindowEvent> keyEvents(bool isKey, int code, const char* name) {
  // Ctrl+C asks for the end, as SIGINT would (raw mode makes it a character).
  if (!isKey && code == 3) return {{WindowEvent::Close}};
  if (!isKey) return keys::typedCharacter(static_cast<char32_t>(code));
  const auto down = [](int vk) { return std::vector<WindowEvent>{{WindowEvent::KeyDown, vk}}; };
  // The arrows, plain and with Shift; with Ctrl or Alt they are keys that the terminal's
  // description names (kLFT5...).
  constexpr struct {
    int key, shifted;
    const char* name;
    int vk;
  } Arrows[] = {{KEY_LEFT, KEY_SLEFT, "kLFT", keys::Left},
                {KEY_RIGHT, KEY_SRIGHT, "kRIT", keys::Right},
                {KEY_UP, KEY_SR, "kUP", keys::Up},
                {KEY_DOWN, KEY_SF, "kDN", keys::Down}};
  for (const auto& a : Arrows)
    if (code == a.key || code == a.shifted ||
        std::string_view(name ? name : "").starts_with(a.name))
      return down(a.vk);
  return code == KEY_ENTER ? down(keys::Enter) : std::vector<WindowEvent>{};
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
