// How SDL's window events become the main window's events: key down with a virtual-key code,
// key press with a Windows-1251 character, mouse down, paint and close.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/FrontEnd.h"
#include "platform/VirtualKeys.h"

namespace zurvo::sdl {

namespace vk = ::zurvo::keys;
using ::zurvo::WindowEvent;

// The virtual-key code of a key; shift state does not matter. With NumLock off, the keypad's
// 8, 2, 4, 6 are the arrows; its Enter is Enter.
int virtualKey(const SDL_Keysym& key);

// The window events that one SDL event stands for, in order (none for events the game
// ignores), by the rules of platform/KeyInput.h: a key with Ctrl held gives its key down and
// the control character of its letter; typed text (also from a keysym that X put on a spare
// key) a key down of no command and a key press per character. Mouse positions are
// divided by `scale`, the whole factor by which the window shows the picture enlarged, so that the
// game sees its own 440×550 pixels.
std::vector<WindowEvent> translate(const SDL_Event& event, int scale = 1);

}  // namespace zurvo::sdl
