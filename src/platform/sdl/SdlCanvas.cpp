#include "platform/sdl/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/Encoding.h"

namespace zurvo::sdl {
namespace {

constexpr SDL_Rect WholePicture{0, 0, ClientWidth, ClientHeight};

Uint32 mapped(const SDL_Surface* s, Color c) { return SDL_MapRGB(s->format, c.r, c.g, c.b); }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a)) return b;
  if (SDL_RectEmpty(&b)) return a;
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

SdlCanvas::SdlCanvas(TTF_Font* font, SDL_Window* window)
    : fontFace_(font),
      window_(window),
      picture_(SDL_CreateRGBSurfaceWithFormat(0, ClientWidth, ClientHeight, 32,
                                              SDL_PIXELFORMAT_XRGB8888)) {
  if (picture_ == nullptr)
    throw std::runtime_error(std::string("cannot make the screen picture: ") + SDL_GetError());
  glyphTop_ = std::max(0, (LineHeight - TTF_FontHeight(fontFace_)) / 2);
  fill(colors::Navy);
}

SdlCanvas::~SdlCanvas() {
  for (SDL_Surface* g : glyphs_) SDL_FreeSurface(g);
  SDL_FreeSurface(picture_);
}

SDL_Surface* SdlCanvas::glyph(unsigned char byte) {
  if (!rendered_[byte]) {
    rendered_[byte] = true;
    const char32_t cp = cp1251ToCodePoint(byte);
    if (cp > ' ' && cp != 0x7F && TTF_GlyphIsProvided32(fontFace_, cp)) {
      glyphs_[byte] = TTF_RenderGlyph32_Blended(fontFace_, cp, SDL_Color{255, 255, 255, 255});
      if (glyphs_[byte] != nullptr) SDL_SetSurfaceBlendMode(glyphs_[byte], SDL_BLENDMODE_BLEND);
    }
  }
  return glyphs_[byte];
}

void SdlCanvas::textOut(int x, int y, std::string_view cp1251) {
  if (cp1251.empty()) return;
  // The whole text's cells are filled first and the glyphs drawn over them, clipped to the
  // text, so that a glyph reaching a pixel into its right neighbour keeps that pixel.
  const SDL_Rect text{x, y, static_cast<int>(cp1251.size()) * CharWidth, LineHeight};
  fillRect(text, brush_);
  SDL_SetClipRect(picture_, &text);
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    SDL_Surface* g = glyph(static_cast<unsigned char>(cp1251[i]));
    if (g == nullptr) continue;
    SDL_SetSurfaceColorMod(g, font_.r, font_.g, font_.b);
    SDL_Rect at{x + static_cast<int>(i) * CharWidth, y + glyphTop_, g->w, g->h};
    SDL_BlitSurface(g, nullptr, picture_, &at);
  }
  SDL_SetClipRect(picture_, nullptr);
}

void SdlCanvas::plot(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= ClientWidth || y >= ClientHeight) return;
  auto* row = static_cast<Uint8*>(picture_->pixels) + y * picture_->pitch;
  reinterpret_cast<Uint32*>(row)[x] = mapped(picture_, c);
}

void SdlCanvas::line(int x1, int y1, int x2, int y2) {
  // Bresenham's line, both ends included.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    plot(x, y, pen_);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  markChanged({std::min(x1, x2), std::min(y1, y2), dx + 1, -dy + 1});
}

void SdlCanvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const int w = x2 - x1, h = y2 - y1;
  fillRect({x1, y1, w, h}, brush_);
  fillRect({x1, y1, w, 1}, pen_);
  fillRect({x1, y2 - 1, w, 1}, pen_);
  fillRect({x1, y1, 1, h}, pen_);
  fillRect({x2 - 1, y1, 1, h}, pen_);
}

void SdlCanvas::fill(Color c) { fillRect(WholePicture, c); }

void SdlCanvas::fillRect(SDL_Rect r, Color c) {
  SDL_FillRect(picture_, &r, mapped(picture_, c));
  markChanged(r);
}

void SdlCanvas::markChanged(SDL_Rect r) {
  SDL_Rect clipped;
  if (SDL_IntersectRect(&r, &WholePicture, &clipped)) changed_ = unite(changed_, clipped);
}

Color SdlCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ClientWidth || y >= ClientHeight) return {};
  const auto* row = static_cast<const Uint8*>(picture_->pixels) + y * picture_->pitch;
  Color c;
  SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], picture_->format, &c.r, &c.g, &c.b);
  return c;
}

void SdlCanvas::present() {
  if (window_ != nullptr && !SDL_RectEmpty(&changed_)) {
    if (SDL_Surface* screen = SDL_GetWindowSurface(window_)) {
      SDL_Rect r = changed_;
      SDL_BlitSurface(picture_, &r, screen, &r);
      SDL_UpdateWindowSurfaceRects(window_, &changed_, 1);
      changed_ = {0, 0, 0, 0};
    }
  }
  SDL_PumpEvents();
}

}  // namespace zurvo::sdl
