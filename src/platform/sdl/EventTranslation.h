// How SDL's window events become the main window's events: key down with a virtual-key code,
// key press with a Windows-1251 character, mouse down, paint and close.
#pragma once

#include <SDL.h>

#include <vector>

namespace zurvo::sdl {

// Virtual-key codes of the keys the game tells apart.
namespace vk {
inline constexpr int None = 0;  // a key the game has no use for
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
// Digits are '0'..'9' and letters 'A'..'Z', by key position.
}  // namespace vk

struct WindowEvent {
  enum Kind { KeyDown, KeyPress, MouseDown, Paint, Close } kind;
  int code = 0;  // KeyDown: virtual-key code; KeyPress: Windows-1251 character
  int x = 0, y = 0;  // MouseDown: client pixel position
  friend bool operator==(const WindowEvent&, const WindowEvent&) = default;
};

// The virtual-key code of a key; shift state does not matter.
int virtualKey(const SDL_Keysym& key);

// The window events that one SDL event stands for, in order (none for events the game
// ignores). A key with Ctrl held gives its key down and the control character of its letter
// (Ctrl+N 14, Ctrl+L 12, Ctrl+S 19, ...), found by key position so that a Russian layout
// gives the same; typed text gives one key press per character that Windows-1251 can hold.
std::vector<WindowEvent> translate(const SDL_Event& event);

}  // namespace zurvo::sdl
