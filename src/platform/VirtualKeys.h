// The virtual-key codes and control characters with which the platform hands keys to the main
// window's keyboard handlers.
#pragma once

namespace zurvo::keys {

// Key-down codes. Digits are '0'..'9' and letters 'A'..'Z', by key position; None stands for
// a key the game has no use for.
inline constexpr int None = 0;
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

// Key-press characters that Ctrl with N, L and S delivers.
inline constexpr unsigned char CtrlN = 14;
inline constexpr unsigned char CtrlL = 12;
inline constexpr unsigned char CtrlS = 19;

}  // namespace zurvo::keys
