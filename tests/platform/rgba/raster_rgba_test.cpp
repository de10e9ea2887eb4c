// The shared picture as the web edition builds it (ZURVO_RASTER_RGBA): its pixels are the bytes
// R, G, B, 255 that the page's canvas takes as they stand, and every drawing gives the colours
// it gives on the desktop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/raster/PictureCanvas.h"

namespace zurvo {
namespace {

static_assert(raster::pack(Color{1, 2, 3}) == 0xFF030201u, "R, G, B, 255 in memory");

class Picture : public raster::PictureCanvas {
 public:
  using PictureCanvas::PictureCanvas;
  void show() override {}
};

// A glyph for 'A' that covers the middle of its cell and leaves its edges to the brush.
raster::GlyphSet glyphs() {
  raster::GlyphSet set;
  set.cellHeight = 20;
  set.glyphTop = 4;
  raster::Glyph& a = set.glyphs['A'];
  a.width = 5;
  a.height = 10;
  a.coverage.assign(50, 255);
  for (int i = 0; i < 50; i += 7) a.coverage[i] = 128;  // some blended pixels as well
  return set;
}

std::string where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

TEST(RasterRgbaTest, EveryPixelIsItsColourAsRgbaBytes) {
  Picture picture(glyphs());
  picture.fill(colors::Teal);
  picture.setBrushColor(colors::Yellow);
  picture.setPenColor(colors::Red);
  picture.rectangle(20, 30, 120, 90);
  picture.setPenColor(colors::Lime);
  picture.line(0, 200, 439, 260);
  picture.setFontColor(colors::Maroon);
  picture.setBrushColor(colors::Purple);
  picture.textOut(33, 100, "AAxA");

  EXPECT_EQ(picture.pixel(0, 0), colors::Teal);
  EXPECT_EQ(picture.pixel(20, 30), colors::Red);
  EXPECT_EQ(picture.pixel(50, 60), colors::Yellow);
  EXPECT_EQ(picture.pixel(0, 200), colors::Lime);
  EXPECT_EQ(picture.pixel(33, 100), colors::Purple);
  EXPECT_EQ(picture.pixel(34, 105), colors::Maroon);

  const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.pixels());
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x) {
      const Color c = picture.pixel(x, y);
      const std::uint8_t want[4] = {c.r, c.g, c.b, 255};
      ASSERT_EQ(std::memcmp(bytes + (static_cast<std::size_t>(y) * ClientWidth + x) * 4, want, 4),
                0)
          << where(x, y);
    }
}

// A single character is drawn from a cell kept for its colours: colours that differ only in
// the byte that the alpha of this layout would overlap still get cells of their own.
TEST(RasterRgbaTest, SingleCharactersKeepTheirOwnColours) {
  Picture picture(glyphs());
  const Color brushes[] = {colors::Navy, colors::Purple, {255, 0, 128}, {64, 0, 128}};
  const Color fonts[] = {{0, 0, 255}, {255, 0, 255}};
  int x = 0;
  for (const Color& brush : brushes)
    for (const Color& font : fonts) {
      picture.setBrushColor(brush);
      picture.setFontColor(font);
      picture.textOut(x, 0, "A");
      EXPECT_EQ(picture.pixel(x, 0), brush) << "brush at " << where(x, 0);
      EXPECT_EQ(picture.pixel(x + 1, 5), font) << "font at " << where(x + 1, 5);
      x += CharWidth;
    }
}

}  // namespace
}  // namespace zurvo
