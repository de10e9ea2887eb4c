// The desktop side of the program: starting SDL, the window's icon and the event loop that
// hands the window's events to the main window.
#pragma once

#include <SDL.h>

#include <exception>
#include <string>

#include "app/TForm1.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlServices.h"

typedef struct _TTF_Font TTF_Font;

namespace zurvo::sdl {

// Prints "zurvo: <what>" as one line on stderr and ends the program with status 1.
[[noreturn]] void fail(const std::string& what);

// Runs one step of the program's start-up (making the screen, creating the main window) and
// returns what it gives; if it throws, the program ends like any failed start: one line
// "zurvo: cannot start the game: <reason>" and status 1.
template <typename Step>
decltype(auto) startUpStep(Step&& step) {
  try {
    return step();
  } catch (const std::exception& e) {
    fail(std::string("cannot start the game: ") + e.what());
  } catch (...) {
    fail("cannot start the game");
  }
}

// SDL with its video and font parts for the life of the object; a missing display ends the
// program with a message, and so does losing the display later (status 1). SIGHUP and SIGQUIT
// end the program like SIGINT and SIGTERM: like a close of the window.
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

// The main window, hidden, with its fixed client size enlarged by the desktop's scale.
struct MainWindow {
  SDL_Window* window = nullptr;
  int scale = 1;  // window pixels per game pixel, for mapping mouse positions back
};
MainWindow createMainWindow(TTF_Font* font);

// Hands every window event to `form` until the program ends, showing the picture after each.
// A paint waits until no other event is queued, so that one paint serves any number of show
// and expose events that came together.
//
// While a handler runs (a pause, the calibration, the computer's turn), the canvas's present()
// keeps the window alive: every 10 ms of the monotonic clock the desktop's events are taken, a
// close request turned into the end of the program, an expose answered with the picture, keys
// and clicks handed to the busy-time input policy (platform/BusyInput.h: dropped, or kept after
// keepInput() and handled first once the handler has returned). When the pacer's steps are
// ahead of their time, the loop waits for the desktop's events until then, and takes them the
// same way.
//
// The end of the program (Esc outside a move, a close request) is carried out here after the
// handler has returned: a close runs FormClose first; no other handler runs after it.
void runEventLoop(TForm1& form, SdlCanvas& canvas, SdlLifecycle& lifecycle, int scale);

}  // namespace zurvo::sdl
