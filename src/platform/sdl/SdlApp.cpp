#include "platform/sdl/SdlApp.h"

#include <SDL_ttf.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/Encoding.h"
#include "platform/sdl/DesktopScale.h"
#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/LostDisplay.h"
#include "platform/sdl/QuietStderr.h"

namespace zurvo::sdl {

void fail(const std::string& what) { exitWithMessage("zurvo", what); }

namespace {

// A hang-up (the terminal closed) and a quit signal end the program like a close of the
// window, as SDL makes of SIGINT and SIGTERM: the signal is passed on as SIGTERM, whose
// handler SDL has installed.
void endLikeTerminate(int) {
  const int saved = errno;
  kill(getpid(), SIGTERM);
  errno = saved;
}

void endOnHangUpAndQuit() {
  for (int sig : {SIGHUP, SIGQUIT}) {
    struct sigaction now {};
    // A signal ignored from the start (nohup) stays ignored.
    if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = endLikeTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace

SdlSession::SdlSession() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Zurvo");
  // Only a real desktop will do: without one, SDL would fall back to drawing off screen and
  // the game would run unseen. SDL_VIDEODRIVER in the environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  // The picture reaches the window through SDL's software window surface: OpenGL would load
  // a whole graphics stack (on a desktop without a graphics card, a software renderer of some
  // hundred megabytes and a thread per core) to copy a 440×550 picture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int started = 0;
  {
    QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0)
    fail(std::string("cannot open a window (") + SDL_GetError() +
         "); Zurvo needs a graphical session, check DISPLAY");
  if (TTF_Init() != 0) fail(std::string("cannot start the font renderer (") + TTF_GetError() + ")");
  endOnLostDisplay();
  endOnHangUpAndQuit();
}

SdlSession::~SdlSession() {
  TTF_Quit();
  SDL_Quit();
}

TTF_Font* openGridFontOrFail() {
  const auto file = findGridFont();
  if (!file)
    fail(std::string("no fixed-pitch font with Cyrillic letters for \"") + GridFontFamily +
         "\" found (install fonts-liberation)");
  TTF_Font* font = openGridFont(*file);
  if (font == nullptr)
    fail("the font " + file->path + " cannot be drawn " + std::to_string(CharWidth) +
         " pixels wide (install fonts-liberation)");
  return font;
}

SDL_Surface* makeIcon(TTF_Font* font) {
  constexpr int Size = 32;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return nullptr;
  const auto rgb = [icon](Color c) { return SDL_MapRGBA(icon->format, c.r, c.g, c.b, 255); };
  // The same picture as the desktop icon: a white "З" on a teal tile framed in navy.
  SDL_FillRect(icon, nullptr, rgb(colors::Navy));
  const SDL_Rect tile{3, 3, Size - 6, Size - 6};
  SDL_FillRect(icon, &tile, rgb(colors::Teal));
  if (SDL_Surface* letter =
          TTF_RenderGlyph32_Blended(font, 0x0417, SDL_Color{255, 255, 255, 255})) {
    SDL_SetSurfaceBlendMode(letter, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(Size - letter->w) / 2, (Size - letter->h) / 2, letter->w, letter->h};
    SDL_BlitSurface(letter, nullptr, icon, &at);
    SDL_FreeSurface(letter);
  }
  return icon;
}

MainWindow createMainWindow(TTF_Font* font) {
  // On Wayland SDL reports the output's scale itself: the window keeps its size in the
  // desktop's units and its surface comes in the output's pixels, which the canvas fills
  // enlarged. On X11 the window is made larger by the factor that the desktop's settings ask.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool wayland = driver != nullptr && SDL_strcmp(driver, "wayland") == 0;
  MainWindow main;
  main.window = SDL_CreateWindow("Zurvo", 192, 122, ClientWidth, ClientHeight,
                                 SDL_WINDOW_HIDDEN | (wayland ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (main.window == nullptr)
    fail(std::string("cannot create the window (") + SDL_GetError() + ")");
  if (!wayland) {
    main.scale = desktopScale(main.window);
    // Enlarged, the window must still fit the free part of the screen it opens on: else the
    // factor goes down, to 1 at the least.
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(main.window);
    if (main.scale > 1 && display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
      int x = 0, y = 0;
      SDL_GetWindowPosition(main.window, &x, &y);
      main.scale = fittingScale(main.scale, x, y, ClientWidth, ClientHeight,
                                {usable.x, usable.y, usable.w, usable.h});
    }
    if (main.scale > 1)
      SDL_SetWindowSize(main.window, ClientWidth * main.scale, ClientHeight * main.scale);
  }
  if (SDL_Surface* icon = makeIcon(font)) {
    SDL_SetWindowIcon(main.window, icon);
    SDL_FreeSurface(icon);
  }
  return main;
}

void SdlFrontEnd::take(EventSink& sink, const SDL_Event& event) {
  const std::vector<WindowEvent> events = translate(event, scale_);
  if (!events.empty()) sink.arrived(events);
}

void SdlFrontEnd::takeEvents(EventSink& sink, double waitMs) {
  SDL_Event event;
  if (waitMs == Forever) {
    if (!SDL_WaitEvent(&event))
      fail(std::string("lost the window's events (") + SDL_GetError() + ")");
    take(sink, event);
  } else if (waitMs > 0) {
    // A close request or a signal wakes the wait at once.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(waitMs + 0.5)) == 0) return;
    take(sink, event);
  }
  while (SDL_PollEvent(&event)) take(sink, event);
}

}  // namespace zurvo::sdl
