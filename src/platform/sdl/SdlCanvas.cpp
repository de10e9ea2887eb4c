#include "platform/sdl/SdlCanvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
                                              SDL_PIXELFORMAT_XRGB8888)),
      shown_(SDL_CreateRGBSurfaceWithFormat(0, ClientWidth, ClientHeight, 32,
                                            SDL_PIXELFORMAT_XRGB8888)) {
  if (picture_ == nullptr || shown_ == nullptr)
    throw std::runtime_error(std::string("cannot make the screen picture: ") + SDL_GetError());
  // The font's own character cell, with the line row under it left free: at the grid's
  // font size the font is 22 rows tall, and the lines of the legend, the alphabet and the
  // panel run in the last row of a text line.
  cellHeight_ = std::clamp(TTF_FontHeight(fontFace_), 1, LineHeight - 1);
  fill(colors::Navy);
}

SdlCanvas::~SdlCanvas() {
  for (SDL_Surface* g : glyphs_) SDL_FreeSurface(g);
  for (auto& [key, c] : cells_) SDL_FreeSurface(c);
  SDL_FreeSurface(picture_);
  SDL_FreeSurface(shown_);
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

void SdlCanvas::paintText(SDL_Surface* target, int x, int y, std::string_view cp1251) {
  // The whole text's cells are filled first and the glyphs drawn over them, clipped to the
  // text, so that a glyph reaching a pixel into its right neighbour keeps that pixel. The
  // top of a glyph's cell is at y.
  SDL_Rect text{x, y, static_cast<int>(cp1251.size()) * CharWidth, cellHeight_};
  SDL_FillRect(target, &text, mapped(target, brush_));
  SDL_SetClipRect(target, &text);
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    SDL_Surface* g = glyph(static_cast<unsigned char>(cp1251[i]));
    if (g == nullptr) continue;
    SDL_SetSurfaceColorMod(g, font_.r, font_.g, font_.b);
    SDL_Rect at{x + static_cast<int>(i) * CharWidth, y, g->w, g->h};
    SDL_BlitSurface(g, nullptr, target, &at);
  }
  SDL_SetClipRect(target, nullptr);
}

SDL_Surface* SdlCanvas::cell(unsigned char byte) {
  const auto packed = [](Color c) {
    return std::uint64_t{c.r} << 16 | std::uint64_t{c.g} << 8 | c.b;
  };
  const std::uint64_t key = byte | packed(font_) << 8 | packed(brush_) << 32;
  auto [it, added] = cells_.try_emplace(key, nullptr);
  if (added) {
    it->second =
        SDL_CreateRGBSurfaceWithFormat(0, CharWidth, cellHeight_, 32, picture_->format->format);
    if (it->second != nullptr)
      paintText(it->second, 0, 0, std::string(1, static_cast<char>(byte)));
  }
  return it->second;
}

void SdlCanvas::textOut(int x, int y, std::string_view cp1251) {
  if (cp1251.empty()) return;
  SDL_Rect text{x, y, static_cast<int>(cp1251.size()) * CharWidth, cellHeight_};
  // A single character (a star of a pause, a board cell, a key of the alphabet) is a copy of
  // its cell as drawn once before in the same colours: the same pixels, a fraction of the work.
  SDL_Surface* single = cp1251.size() == 1 ? cell(static_cast<unsigned char>(cp1251[0])) : nullptr;
  const bool inside =
      x >= 0 && y >= 0 && x + CharWidth <= ClientWidth && y + cellHeight_ <= ClientHeight;
  if (single != nullptr && inside) {
    // Drawn where the picture already holds exactly this cell (a pause's star after the
    // first), it changes nothing and marks nothing for the window.
    const auto rowAt = [&](int row) {
      return static_cast<Uint8*>(picture_->pixels) + (y + row) * picture_->pitch + x * 4;
    };
    const auto cellRow = [&](int row) {
      return static_cast<const Uint8*>(single->pixels) + row * single->pitch;
    };
    int row = 0;
    while (row < cellHeight_ && std::memcmp(rowAt(row), cellRow(row), CharWidth * 4) == 0) ++row;
    if (row == cellHeight_) return;
    for (; row < cellHeight_; ++row) std::memcpy(rowAt(row), cellRow(row), CharWidth * 4);
  } else if (single != nullptr) {
    SDL_BlitSurface(single, nullptr, picture_, &text);
  } else {
    paintText(picture_, x, y, cp1251);
  }
  markChanged(text);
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
  show();
  if (busyHook_) busyHook_();
}

bool SdlCanvas::differsFromShown(const SDL_Rect& r) const {
  const auto bytes = static_cast<std::size_t>(r.w) * 4;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const auto* a = static_cast<const Uint8*>(picture_->pixels) + y * picture_->pitch + r.x * 4;
    const auto* b = static_cast<const Uint8*>(shown_->pixels) + y * shown_->pitch + r.x * 4;
    if (std::memcmp(a, b, bytes) != 0) return true;
  }
  return false;
}

bool SdlCanvas::show() {
  SDL_Rect r = invalid_ ? WholePicture : changed_;
  if (SDL_RectEmpty(&r) || !(invalid_ || differsFromShown(r))) {
    changed_ = {0, 0, 0, 0};
    return false;
  }
  SDL_Rect same = r;
  SDL_BlitSurface(picture_, &same, shown_, &same);
  changed_ = {0, 0, 0, 0};
  invalid_ = false;
  if (window_ != nullptr) sendToWindow(r);
  return true;
}

void SdlCanvas::sendToWindow(const SDL_Rect& r) {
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
      const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                       y * src->pitch);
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
