#include "platform/sdl/SdlApp.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/Encoding.h"
#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/QuietStderr.h"

namespace zurvo::sdl {

void fail(const std::string& what) {
  std::fprintf(stderr, "zurvo: %s\n", what.c_str());
  std::exit(1);
}

SdlSession::SdlSession() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Zurvo");
  // Only a real desktop will do: without one, SDL would fall back to drawing off screen and
  // the game would run unseen. SDL_VIDEODRIVER in the environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  int started = 0;
  {
    QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0)
    fail(std::string("cannot open a window (") + SDL_GetError() +
         "); Zurvo needs a graphical session, check DISPLAY");
  if (TTF_Init() != 0) fail(std::string("cannot start the font renderer (") + TTF_GetError() + ")");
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
  if (SDL_Surface* letter = TTF_RenderGlyph32_Blended(font, 0x0417, SDL_Color{255, 255, 255, 255})) {
    SDL_SetSurfaceBlendMode(letter, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(Size - letter->w) / 2, (Size - letter->h) / 2, letter->w, letter->h};
    SDL_BlitSurface(letter, nullptr, icon, &at);
    SDL_FreeSurface(letter);
  }
  return icon;
}

namespace {

// Runs one handler; an error inside it is reported and the game goes on with the next event.
template <typename Handler>
void guarded(const char* name, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zurvo: error in %s: %s\n", name, e.what());
  }
}

}  // namespace

void runEventLoop(TForm1& form, SdlCanvas& canvas) {
  bool paintPending = false;
  for (;;) {
    SDL_Event event;
    if (!(paintPending ? SDL_PollEvent(&event) : SDL_WaitEvent(&event))) {
      if (!paintPending) fail(std::string("lost the window's events (") + SDL_GetError() + ")");
      paintPending = false;
      canvas.fill(colors::Navy);
      guarded("FormPaint", [&] { form.FormPaint(); });
      canvas.present();
      continue;
    }
    for (const WindowEvent& e : translate(event)) {
      switch (e.kind) {
        case WindowEvent::Paint:
          paintPending = true;
          break;
        case WindowEvent::Close:
          guarded("FormClose", [&] { form.FormClose(); });
          return;
        case WindowEvent::KeyDown:
          guarded("FormKeyDown", [&] { form.FormKeyDown(e.code); });
          break;
        case WindowEvent::KeyPress:
          guarded("FormKeyPress", [&] { form.FormKeyPress(static_cast<unsigned char>(e.code)); });
          break;
        case WindowEvent::MouseDown:
          guarded("FormMouseDown", [&] { form.FormMouseDown(e.x, e.y); });
          break;
      }
    }
    canvas.present();
  }
}

}  // namespace zurvo::sdl
