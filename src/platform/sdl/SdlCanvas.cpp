#include "platform/sdl/SdlCanvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/sdl/GlyphRendering.h"

namespace zurvo::sdl {

SdlCanvas::SdlCanvas(TTF_Font* font, SDL_Window* window)
    : PictureCanvas(renderGlyphs(font)),
      window_(window),
      // The picture's pixels are 0x00RRGGBB words, SDL's XRGB8888; they never move.
      picture_(SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<raster::Pixel*>(pixels()), ClientWidth, ClientHeight, 32,
          ClientWidth * sizeof(raster::Pixel), SDL_PIXELFORMAT_XRGB8888)) {
  if (picture_ == nullptr)
    throw std::runtime_error(std::string("cannot make the screen picture: ") + SDL_GetError());
}

SdlCanvas::~SdlCanvas() { SDL_FreeSurface(picture_); }

bool SdlCanvas::sendChanges() {
  const auto parts = takeChanged();
  if (window_ != nullptr)
    for (const raster::Rect& r : parts) sendToWindow(r);
  return !parts.empty();
}

void SdlCanvas::sendToWindow(const raster::Rect& rect) {
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (screen == nullptr) return;
  // The surface may not be a whole multiple in odd cases (a window manager that ignored the
  // fixed size): the smaller factor then fits the picture in.
  const int scale = std::max(1, std::min(screen->w / ClientWidth, screen->h / ClientHeight));
  SDL_Rect from = r;
  SDL_Rect to{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
  if (scale == 1) {
    SDL_BlitSurface(picture_, &from, screen, &to);
  } else if (screen->format->BytesPerPixel == 4) {
    // Nearest neighbour by hand: every pixel becomes a scale × scale square, exactly.
    const bool sameFormat = screen->format->format == picture_->format->format;
    SDL_Surface* converted = sameFormat ? nullptr : SDL_ConvertSurface(picture_, screen->format, 0);
    const SDL_Surface* src = sameFormat ? picture_ : converted;
    if (src == nullptr) return;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const auto* in =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
      for (int dy = 0; dy < scale; ++dy) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) +
                                              (y * scale + dy) * screen->pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
          for (int dx = 0; dx < scale; ++dx) out[x * scale + dx] = in[x];
      }
    }
    SDL_FreeSurface(converted);
  } else {
    SDL_BlitScaled(picture_, &from, screen, &to);
  }
  SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

}  // namespace zurvo::sdl
