// The virtual-key codes and control characters that the keyboard handlers understand.
#pragma once

namespace zurvo::keys {

// Key-down codes of the keys with a command.
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;

// Key-press characters that Ctrl with N, L and S delivers.
inline constexpr unsigned char CtrlN = 14;
inline constexpr unsigned char CtrlL = 12;
inline constexpr unsigned char CtrlS = 19;

}  // namespace zurvo::keys
