// The desktop side of the program: starting SDL, the window's icon, and the window as a front
// end of the control layer (platform/FrontEnd.h): its picture, its events, its beep.
#pragma once

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/FrontEnd.h"
#include "platform/Session.h"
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
  return zurvo::startUpStep(std::forward<Step>(step), fail);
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

// The window as the control layer sees it. Its events are SDL's, translated
// (EventTranslation.h); a wait for them ends when one comes, when the time is up, or at a
// signal; losing them for good ends the program with a message.
class SdlFrontEnd : public FrontEnd {
 public:
  // `scale`: window pixels per game pixel, for mapping mouse positions back.
  SdlFrontEnd(SdlCanvas& canvas, int scale) : canvas_(canvas), scale_(scale) {}
  Surface& surface() override { return canvas_; }
  void takeEvents(EventSink& sink, double waitMs) override;
  void beep() override { beeper_.beep(); }

 private:
  void take(EventSink& sink, const SDL_Event& event);

  SdlCanvas& canvas_;
  int scale_;
  SdlBeeper beeper_;
};

}  // namespace zurvo::sdl
