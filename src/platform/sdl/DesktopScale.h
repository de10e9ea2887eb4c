// The whole factor by which a high-density desktop wants windows enlarged.
#pragma once

#include <string_view>

struct SDL_Window;

namespace zurvo::sdl {

// The factor the desktop's settings ask for: GDK_SCALE when it holds a whole number of at
// least 1, else the X resource Xft.dpi as a multiple of 96 dpi, rounded (144 and more gives 2,
// 240 and more 3; below 144, 1); 0 when neither says anything. `gdkScale` is the variable's
// value or nullptr, `xResources` the X server's resource text ("Xft.dpi:\t192\n...").
int scaleFromSettings(const char* gdkScale, std::string_view xResources);

// A rectangle of screen pixels.
struct ScreenArea {
  int x = 0, y = 0, w = 0, h = 0;
};

// The largest whole factor, at most `wanted`, for which a window of `width` × `height` pixels
// enlarged by it, its top left corner at (`x`, `y`), lies inside `usable` (the part of the
// screen that panels and docks leave free); 1 when no larger factor fits, and always for a
// `wanted` of 1, so that a plain window is never changed.
int fittingScale(int wanted, int x, int y, int width, int height, ScreenArea usable);

// The factor for the game's window on the running desktop (1 when nothing asks for more).
// `window` is the game's window, still hidden: on X11 its display gives the resources.
int desktopScale(SDL_Window* window);

}  // namespace zurvo::sdl
