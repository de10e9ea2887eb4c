// How the keys that ncurses reads become the main window's events.
#pragma once

#include <vector>

#include "platform/FrontEnd.h"

namespace zurvo::term {

// The events of one key: `isKey` for a function key (`code` a KEY_ value of ncurses, `name` its
// keyname()), else `code` a character (UTF-32). Arrows, also with Shift, Ctrl or Alt, and the
// keypad's Enter give their key downs; a character what the shared rule for a keyboard of
// characters gives (keys::typedCharacter: Enter, Esc, Space, Ctrl+N, Ctrl+L and Ctrl+S, the
// letters of a Latin or a Russian layout). Ctrl+C asks for the end, as SIGINT would (raw keys
// make it a character).
std::vector<WindowEvent> keyEvents(bool isKey, int code, const char* name);

// The events of one mouse report on cell (col, row) with ncurses's button state: a press of
// any of the first three buttons at the middle pixel of the cell, where the game's hit areas
// expect it; as many for a click (a press and its release that came together), a double or a
// triple click. Reports beyond the grid, releases and the wheel give none.
std::vector<WindowEvent> mouseEvents(int col, int row, unsigned long state);

}  // namespace zurvo::term
