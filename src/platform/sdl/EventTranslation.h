// How SDL's window events become the main window's events: key down with a virtual-key code,
// key press with a Windows-1251 character, mouse down, paint and close.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/VirtualKeys.h"

namespace zurvo::sdl {

namespace vk = ::zurvo::keys;

struct WindowEvent {
  enum Kind { KeyDown, KeyPress, MouseDown, Paint, Close } kind;
  int code = 0;      // KeyDown: virtual-key code; KeyPress: Windows-1251 character
  int x = 0, y = 0;  // MouseDown: client pixel position
  friend bool operator==(const WindowEvent&, const WindowEvent&) = default;
};

// The virtual-key code of a key; shift state does not matter. With NumLock off, the keypad's
// 8, 2, 4, 6 are the arrows; its Enter is Enter.
int virtualKey(const SDL_Keysym& key);

// The window events that one SDL event stands for, in order (none for events the game
// ignores). A key with Ctrl held gives its key down and the control character of its letter
// (Ctrl+N 14, Ctrl+L 12, Ctrl+S 19, ...): the Latin letter the layout gives the key, or, on a
// layout without Latin letters (Russian), the letter by the key's position. Typed text gives
// one key press per character that Windows-1251 can hold, each after a key down of no
// command, so that the key-down handler has run before every character even when the text
// came without a key (an input method, or a keysym that X put on a spare key). Mouse positions are
// divided by `scale`, the whole factor by which the window shows the picture enlarged, so that the
// game sees its own 440×550 pixels.
std::vector<WindowEvent> translate(const SDL_Event& event, int scale = 1);

}  // namespace zurvo::sdl
