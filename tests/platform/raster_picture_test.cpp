// The shared picture (platform/raster) against the desktop's SDL canvas: the same drawing calls
// must give the same bytes, glyph blending included, so that the browser's picture is the
// desktop's.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "Fakes.h"
#include "GlyphRendering.h"
#include "app/TForm1.h"
#include "platform/raster/PictureCanvas.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/SdlCanvas.h"

namespace zurvo {
namespace {

constexpr Color Palette[] = {colors::Navy,   colors::White,  colors::Yellow, colors::Teal,
                             colors::Purple, colors::Maroon, colors::Green,  colors::Black,
                             colors::Lime,   colors::Red};

// The shared picture with nothing to present to.
class Picture : public raster::PictureCanvas {
 public:
  using PictureCanvas::PictureCanvas;
  void present() override {}
};

class RasterPictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const auto file = sdl::findGridFont();
    ASSERT_TRUE(file) << "no grid font installed (fonts-liberation)";
    font_ = sdl::openGridFont(*file);
    ASSERT_NE(font_, nullptr);
  }
  static void TearDownTestSuite() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  // Both canvases take the same calls.
  template <typename Draw>
  void onBoth(Draw&& draw) {
    draw(static_cast<Canvas&>(desktop));
    draw(static_cast<Canvas&>(shared));
  }

  void expectSamePictures() {
    int differing = 0;
    std::string first;
    for (int y = 0; y < ClientHeight; ++y)
      for (int x = 0; x < ClientWidth; ++x)
        if (!(desktop.pixel(x, y) == shared.pixel(x, y)) && differing++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    EXPECT_EQ(differing, 0) << "first differing pixel at " << first;
  }

  static inline TTF_Font* font_ = nullptr;
  sdl::SdlCanvas desktop{font_};
  Picture shared{sdl::renderGlyphs(font_)};
};

TEST_F(RasterPictureTest, BlendsEveryCoverageAsTheSdlBlitterDoes) {
  SDL_Surface* glyph = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_XRGB8888);
  ASSERT_NE(glyph, nullptr);
  ASSERT_NE(under, nullptr);
  SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
  for (int a = 0; a < 256; ++a) static_cast<Uint32*>(glyph->pixels)[a] = Uint32(a) << 24 | 0xFFFFFF;
  for (Color font : Palette)
    for (Color brush : Palette) {
      SDL_FillRect(under, nullptr, raster::pack(brush));
      SDL_SetSurfaceColorMod(glyph, font.r, font.g, font.b);
      SDL_BlitSurface(glyph, nullptr, under, nullptr);
      for (int a = 0; a < 256; ++a) {
        const Uint32 want = static_cast<Uint32*>(under->pixels)[a] & 0xFFFFFF;
        ASSERT_EQ(raster::blend(font, static_cast<std::uint8_t>(a), raster::pack(brush)), want)
            << "font " << int(font.r) << "," << int(font.g) << "," << int(font.b) << " brush "
            << int(brush.r) << "," << int(brush.g) << "," << int(brush.b) << " coverage " << a;
      }
    }
  SDL_FreeSurface(glyph);
  SDL_FreeSurface(under);
}

TEST_F(RasterPictureTest, DrawsEveryCharacterInEveryColourPairLikeTheDesktop) {
  // Whole texts (glyphs reaching into their neighbours), single cells (drawn from the cell
  // cache) and texts cut by the picture's edges.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  int row = 0;
  for (Color font : Palette)
    for (Color brush : Palette) {
      onBoth([&](Canvas& c) {
        c.setFontColor(font);
        c.setBrushColor(brush);
        const int y = (row * 5) % (ClientHeight - 10) - 6;
        c.textOut(-3 - (row % 4) * CharWidth * 40, y, all);
        c.textOut(ClientWidth - 2 * CharWidth - 4, y + 3, all.substr(0xC0, 3));
        for (int b = 0; b < 256; b += 7)
          c.textOut((b * 13 + row) % ClientWidth - 5, (b * 3 + row * 7) % ClientHeight,
                    all.substr(static_cast<std::size_t>(b), 1));
      });
      ++row;
    }
  onBoth([](Canvas& c) {
    c.setPenColor(colors::Lime);
    c.setBrushColor(colors::Maroon);
    c.rectangle(16, 164, 214, 252);
    c.rectangle(430, 540, 460, 570);
    c.line(-5, 3, 450, 311);
    c.line(400, 549, 12, 7);
  });
  expectSamePictures();
}

TEST_F(RasterPictureTest, DrawsTheStartScreenLikeTheDesktop) {
  testing::WordListDir dir(testing::wordListWithStartWord("КОШКА"));
  for (Canvas* canvas : {static_cast<Canvas*>(&desktop), static_cast<Canvas*>(&shared)}) {
    testing::FakeClock clock;
    clock.script = testing::timesWithSeconds({1, 1, 2, 3, 4, 5, 6});
    testing::FakeRandom random;
    testing::CountingBeeper beeper;
    testing::RecordingLifecycle lifecycle;
    TForm1 form(Platform{*canvas, clock, random, beeper, lifecycle});
    form.FormCreate();
    form.FormPaint();
  }
  expectSamePictures();
}

}  // namespace
}  // namespace zurvo
