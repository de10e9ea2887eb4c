// The events the page hands the game, each packed into one number on its way across: the kind
// in the low bits, then the key's code or the click's position. The page's script packs them
// with the same numbers, which the build writes out for it from here (PageConstants.cpp).
#pragma once

namespace zurvo::web {

// What the page's queue hands the game: a key down, a key press or a mouse down.
struct PageEvent {
  enum Kind { None = 0, KeyDown = 1, KeyPress = 2, MouseDown = 3 } kind = None;
  int code = 0;      // KeyDown: virtual-key code; KeyPress: Windows-1251 character
  int x = 0, y = 0;  // MouseDown: pixel of the picture
};

namespace packing {
inline constexpr int KindMask = 0xF;
inline constexpr int CodeShift = 4;
inline constexpr int CodeMask = 0xFFFF;
inline constexpr int XShift = 4;
inline constexpr int YShift = 15;
inline constexpr int PositionMask = 0x7FF;
}  // namespace packing

// The event that a packed number stands for (0: none).
inline PageEvent unpack(int packed) {
  using namespace packing;
  PageEvent e;
  e.kind = static_cast<PageEvent::Kind>(packed & KindMask);
  if (e.kind == PageEvent::MouseDown) {
    e.x = (packed >> XShift) & PositionMask;
    e.y = (packed >> YShift) & PositionMask;
  } else {
    e.code = (packed >> CodeShift) & CodeMask;
  }
  return e;
}

}  // namespace zurvo::web
