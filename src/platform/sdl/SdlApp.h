// The desktop side of the program: starting SDL, the window's icon and the event loop that
// hands the window's events to the main window.
#pragma once

#include <SDL.h>

#include <string>

#include "app/TForm1.h"
#include "platform/sdl/SdlCanvas.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

// Prints "zurvo: <what>" as one line on stderr and ends the program with status 1.
[[noreturn]] void fail(const std::string& what);

// SDL with its video and font parts for the life of the object; a missing display ends the
// program with a message.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// The grid font, or the end of the program with a message when no installed face serves.
TTF_Font* openGridFontOrFail();

// The window's icon: a letter tile like a board cell (the caller frees it).
SDL_Surface* makeIcon(TTF_Font* font);

// Hands every window event to `form` until the window is closed, presenting the picture
// after each. A paint waits until no other event is queued, so that one paint serves any
// number of show and expose events that came together.
void runEventLoop(TForm1& form, SdlCanvas& canvas);

}  // namespace zurvo::sdl
