// The window's picture in memory: 440×550 pixels that every drawing call of the game changes,
// drawn the same way on every platform. Text is drawn from the glyphs of a GlyphSet, blended
// here, so that the desktop and the browser show the same bytes. The picture remembers what
// the screen last showed, so that a platform sends the screen only what really changed.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/FrontEnd.h"
#include "platform/Platform.h"
#include "platform/raster/Glyphs.h"

namespace zurvo::raster {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// One pixel, a word laid out as the platform's screen takes it: 0x00RRGGBB for the desktop's
// surfaces; with ZURVO_RASTER_RGBA (the browser) the bytes R, G, B, 255, as a canvas takes
// them, so that the picture's rows go to the page as they are.
using Pixel = std::uint32_t;
#ifdef ZURVO_RASTER_RGBA
static_assert(std::endian::native == std::endian::little);
constexpr Pixel pack(Color c) { return 0xFF000000u | Pixel{c.b} << 16 | Pixel{c.g} << 8 | c.r; }
constexpr Color unpack(Pixel p) {
  return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p >> 16)};
}
#else
constexpr Pixel pack(Color c) { return Pixel{c.r} << 16 | Pixel{c.g} << 8 | c.b; }
constexpr Color unpack(Pixel p) {
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p)};
}
#endif

// A glyph's coverage `alpha` of the font colour `font` over the picture's `under`: the
// arithmetic of the desktop's SDL blitter, so that the picture stays what it always was.
Pixel blend(Color font, std::uint8_t alpha, Pixel under);

// Every drawing call of the game, in the colours that ColoredSurface keeps, and the surface's
// invalidate() and erase(); show() is left to the front end, which calls takeChanged() to learn
// what to send to the screen.
class PictureCanvas : public ColoredSurface {
 public:
  explicit PictureCanvas(GlyphSet glyphs);

  void textOut(int x, int y, std::string_view cp1251) override;
  void line(int x1, int y1, int x2, int y2) override;
  void rectangle(int x1, int y1, int x2, int y2) override;

  // Fills the whole picture with one colour, as the windowing system erases a window before
  // it asks for a paint.
  void fill(Color c);
  // The colour of one pixel of the picture; black outside it.
  Color pixel(int x, int y) const;
  // Rows of ClientWidth pixels, ClientHeight of them.
  const Pixel* pixels() const { return picture_.data(); }
  int cellHeight() const { return glyphs_.cellHeight; }

  // The parts of the picture that the drawing since the last call changed against what the
  // screen shows, now taken as shown; none when nothing changed (pixels drawn again in the
  // colour they had are no change). A part is a band of rows as narrow as the pixels that
  // changed in it, so that a redraw of the whole screen that changed a word at the top and the
  // message at the bottom sends those two, not everything between them. After invalidate()
  // the whole picture, as one part.
  std::vector<Rect> takeChanged();
  // The screen lost its content: the next takeChanged() answers the whole picture.
  void invalidate() override { invalid_ = true; }
  // The picture filled in the window's colour, all of it to be sent again.
  void erase() override {
    fill(colors::Navy);
    invalidate();
  }

 private:
  // Text in the present colours into `target` (`width` pixels a row, `height` rows) at (x, y):
  // the text's cells are filled first, then the glyphs blended over them, clipped to the text,
  // so that a glyph reaching a pixel into its right neighbour keeps that pixel.
  void paintText(Pixel* target, int width, int height, int x, int y, std::string_view cp1251);
  // One character's whole cell in the present colours, drawn at its first use.
  const std::vector<Pixel>& cell(unsigned char byte);
  void fillRect(Rect r, Color c);
  void plot(int x, int y, Color c);
  void markChanged(Rect r);

  GlyphSet glyphs_;
  std::vector<Pixel> picture_;
  // The picture as the screen last showed it; read only once the first takeChanged() has
  // written it whole.
  std::unique_ptr<Pixel[]> shown_;
  std::unordered_map<std::uint64_t, std::vector<Pixel>> cells_;  // by character and colours
  Rect changed_;
  bool invalid_ = true;
};

}  // namespace zurvo::raster
