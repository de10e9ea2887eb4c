// The shared picture (platform/raster) against SDL's own drawing: its glyph blending and its
// text give the bytes that SDL's blitter gives with SDL_ttf's glyphs, the glyphs as baked for
// the web edition come back whole, and with them the picture shows the game's start screen as
// SDL draws it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "Fakes.h"
#include "app/TForm1.h"
#include "platform/Encoding.h"
#include "platform/SurfaceCanvas.h"
#include "platform/raster/PictureCanvas.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/GlyphRendering.h"

namespace zurvo {
namespace {

constexpr Color Palette[] = {colors::Navy,   colors::White,  colors::Yellow, colors::Teal,
                             colors::Purple, colors::Maroon, colors::Green,  colors::Black,
                             colors::Lime,   colors::Red};

// The shared picture with no screen to show it on.
class Picture : public raster::PictureCanvas {
 public:
  using PictureCanvas::PictureCanvas;
  void show() override {}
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

  static inline TTF_Font* font_ = nullptr;
  // The shared picture with the glyphs as the web edition's build bakes them.
  Picture shared{*raster::decode(raster::encode(sdl::renderGlyphs(font_)))};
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

// What SDL itself makes of a text: the cells filled with the brush, then the font's glyphs as
// SDL_ttf renders them, tinted with the font colour and blitted over the cells, clipped to them.
class SdlReference {
 public:
  SdlReference(TTF_Font* font, const raster::GlyphSet& cells)
      : font_(font),
        cells_(cells),
        picture_(SDL_CreateRGBSurfaceWithFormat(0, ClientWidth, ClientHeight, 32,
                                                SDL_PIXELFORMAT_XRGB8888)) {
    SDL_FillRect(picture_, nullptr, raster::pack(colors::Navy));
  }
  ~SdlReference() { SDL_FreeSurface(picture_); }
  void textOut(Color font, Color brush, int x, int y, std::string_view cp1251) {
    SDL_Rect text{x, y, static_cast<int>(cp1251.size()) * CharWidth, cells_.cellHeight};
    SDL_FillRect(picture_, &text, raster::pack(brush));
    SDL_SetClipRect(picture_, &text);
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
      const char32_t cp = cp1251ToCodePoint(static_cast<unsigned char>(cp1251[i]));
      if (cp <= ' ' || cp == 0x7F || !TTF_GlyphIsProvided32(font_, cp)) continue;
      SDL_Surface* g = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
      if (g == nullptr) continue;  // a glyph without an image (a soft hyphen)
      SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceColorMod(g, font.r, font.g, font.b);
      SDL_Rect at{x + static_cast<int>(i) * CharWidth, y + cells_.glyphTop, g->w, g->h};
      SDL_BlitSurface(g, nullptr, picture_, &at);
      SDL_FreeSurface(g);
    }
    SDL_SetClipRect(picture_, nullptr);
  }
  // The rectangle from (x1, y1) up to but not including (x2, y2) in one colour.
  void fill(Color c, int x1, int y1, int x2, int y2) {
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    SDL_FillRect(picture_, &r, raster::pack(c));
  }
  Color pixel(int x, int y) const {
    return raster::unpack(static_cast<const Uint32*>(picture_->pixels)[y * ClientWidth + x]);
  }

 private:
  TTF_Font* font_;
  const raster::GlyphSet& cells_;
  SDL_Surface* picture_;
};

TEST_F(RasterPictureTest, DrawsEveryCharacterInEveryColourPairAsSdlBlitsTheFontsGlyphs) {
  // Whole texts (glyphs reaching into their neighbours), single cells (drawn from the cell
  // cache) and texts cut by the picture's edges.
  const raster::GlyphSet glyphs = sdl::renderGlyphs(font_);
  SdlReference reference(font_, glyphs);
  Picture picture{glyphs};
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  int row = 0;
  for (Color font : Palette)
    for (Color brush : Palette) {
      const auto both = [&](int x, int y, std::string_view text) {
        reference.textOut(font, brush, x, y, text);
        picture.setFontColor(font);
        picture.setBrushColor(brush);
        picture.textOut(x, y, text);
      };
      const int y = (row * 5) % (ClientHeight - 10) - 6;
      both(-3 - (row % 4) * CharWidth * 40, y, all);
      both(ClientWidth - 2 * CharWidth - 4, y + 3, all.substr(0xC0, 3));
      for (int b = 0; b < 256; b += 7)
        both((b * 13 + row) % ClientWidth - 5, (b * 3 + row * 7) % ClientHeight,
             all.substr(static_cast<std::size_t>(b), 1));
      ++row;
    }
  int differing = 0;
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x)
      differing += !(reference.pixel(x, y) == picture.pixel(x, y));
  EXPECT_EQ(differing, 0);
}

// The glyphs as baked into the web edition's build come back whole; bytes that are not a
// whole glyph set are refused.
TEST_F(RasterPictureTest, BakedGlyphsComeBackWholeAndDamagedOnesAreRefused) {
  const raster::GlyphSet glyphs = sdl::renderGlyphs(font_);
  const std::string baked = raster::encode(glyphs);
  const std::optional<raster::GlyphSet> back = raster::decode(baked);
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == glyphs);

  std::string otherMagic = baked;
  otherMagic[0] = 'X';
  const struct {
    const char* name;
    std::string bytes;
  } damaged[] = {{"empty", ""},
                 {"other magic", otherMagic},
                 {"header only", baked.substr(0, 9)},
                 {"one byte short", baked.substr(0, baked.size() - 1)},
                 {"one byte more", baked + '\0'}};
  for (const auto& d : damaged) EXPECT_FALSE(raster::decode(d.bytes)) << d.name;
}

// A canvas that draws with SDL itself: texts as SdlReference draws them, lines and rectangles
// with SDL's filled rectangles (the game draws only horizontal and vertical lines).
class SdlReferenceCanvas : public Canvas {
 public:
  SdlReferenceCanvas(TTF_Font* font, const raster::GlyphSet& cells) : reference_(font, cells) {}
  void setFontColor(Color c) override { font_ = c; }
  void setBrushColor(Color c) override { brush_ = c; }
  void setPenColor(Color c) override { pen_ = c; }
  void textOut(int x, int y, std::string_view cp1251) override {
    reference_.textOut(font_, brush_, x, y, cp1251);
  }
  void line(int x1, int y1, int x2, int y2) override {
    ASSERT_TRUE(x1 == x2 || y1 == y2) << "a slanted line";
    fill(pen_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
  }
  void rectangle(int x1, int y1, int x2, int y2) override {
    fill(brush_, x1, y1, x2, y2);
    fill(pen_, x1, y1, x2, y1 + 1);
    fill(pen_, x1, y2 - 1, x2, y2);
    fill(pen_, x1, y1, x1 + 1, y2);
    fill(pen_, x2 - 1, y1, x2, y2);
  }
  void present() override {}
  void keepInput() override {}
  Color pixel(int x, int y) const { return reference_.pixel(x, y); }

 private:
  void fill(Color c, int x1, int y1, int x2, int y2) { reference_.fill(c, x1, y1, x2, y2); }
  SdlReference reference_;
  Color font_ = colors::White, brush_ = colors::Navy, pen_ = colors::White;
};

// The web edition draws from the glyphs as baked into its build: the game's start screen on
// the shared picture with them is the one SDL draws from the font.
TEST_F(RasterPictureTest, DrawsTheStartScreenFromBakedGlyphsAsSdlDrawsIt) {
  testing::WordListDir dir(testing::wordListWithStartWord("КОШКА"));
  const raster::GlyphSet glyphs = sdl::renderGlyphs(font_);
  SdlReferenceCanvas reference(font_, glyphs);
  SurfaceCanvas onShared(shared);
  for (Canvas* canvas : {static_cast<Canvas*>(&reference), static_cast<Canvas*>(&onShared)}) {
    testing::FakeClock clock;
    clock.script = testing::timesWithSeconds({1, 1, 2, 3, 4, 5, 6});
    testing::FakeRandom random;
    testing::CountingBeeper beeper;
    testing::RecordingLifecycle lifecycle;
    TForm1 form(Platform{*canvas, clock, random, beeper, lifecycle});
    form.FormCreate();
    form.FormPaint();
  }
  int differing = 0;
  std::string first;
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x)
      if (!(reference.pixel(x, y) == shared.pixel(x, y)) && differing++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  EXPECT_EQ(differing, 0) << "first differing pixel at " << first;
}

// The screen gets the parts of the picture that changed since it was last shown: every changed
// pixel is in one, and a change at the top and one at the bottom come as two small parts, also
// when the whole screen was drawn again around them.
TEST_F(RasterPictureTest, SendsTheScreenOnlyThePartsThatChanged) {
  std::vector<Color> screen(static_cast<std::size_t>(ClientWidth) * ClientHeight);
  const auto show = [&] {
    const std::vector<raster::Rect> parts = shared.takeChanged();
    for (const raster::Rect& r : parts)
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) screen[y * ClientWidth + x] = shared.pixel(x, y);
    for (int y = 0; y < ClientHeight; ++y)
      for (int x = 0; x < ClientWidth; ++x)
        if (!(screen[y * ClientWidth + x] == shared.pixel(x, y)))
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed and was not sent";
    return parts;
  };
  const auto area = [](const std::vector<raster::Rect>& parts) {
    long a = 0;
    for (const raster::Rect& r : parts) a += static_cast<long>(r.w) * r.h;
    return a;
  };
  const int cell = shared.cellHeight();
  const auto screenWith = [&](std::string_view top, std::string_view bottom) {
    shared.fill(colors::Navy);
    shared.textOut(363, 44, w(top));
    shared.textOut(11, 440, w(bottom));
  };

  const auto first = show();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (raster::Rect{0, 0, ClientWidth, ClientHeight})) << "the first is whole";
  EXPECT_TRUE(show().empty()) << "nothing drawn, nothing sent";

  screenWith("ОН", "ШАГ");
  const auto both = show();
  EXPECT_EQ(both.size(), 2u) << "the top and the bottom apart";
  EXPECT_LE(area(both), (2 + 3) * CharWidth * cell);

  screenWith("ОН", "ШАГ");
  EXPECT_TRUE(show().empty()) << "the same screen drawn again";

  screenWith("ОН", "ШАР");
  const auto one = show();
  ASSERT_EQ(one.size(), 1u);
  EXPECT_GE(one[0].x, 11 + 2 * CharWidth) << "only the letter that changed";
  EXPECT_LE(area(one), CharWidth * cell);

  shared.invalidate();
  EXPECT_EQ(area(show()), static_cast<long>(ClientWidth) * ClientHeight) << "a lost screen";
}

}  // namespace
}  // namespace zurvo
