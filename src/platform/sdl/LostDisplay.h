// The end of the program when the display goes away under it.
#pragma once

namespace zurvo::sdl {

// From now on, a broken connection to the X server (the server ended or was killed) ends the
// program at once with status 1 and the one line "zurvo: lost the connection to the display
// <name>" on stderr, instead of Xlib's own message: nothing can be drawn or closed any more.
void endOnLostDisplay();

}  // namespace zurvo::sdl
