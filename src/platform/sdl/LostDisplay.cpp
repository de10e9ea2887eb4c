#include "platform/sdl/LostDisplay.h"

// Xlib's macros (None, KeyPress, ...) stay in this file.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace zurvo::sdl {
namespace {

// Xlib's handler of a broken connection must not return.
int displayLost(Display* display) {
  std::fprintf(stderr, "zurvo: lost the connection to the display %s\n",
               display != nullptr ? DisplayString(display) : "");
  std::_Exit(1);
}

}  // namespace

// SDL opens its connection through the same libX11, so the handler serves it too.
void endOnLostDisplay() { XSetIOErrorHandler(displayLost); }

}  // namespace zurvo::sdl
