// The pixels that the SDL canvas puts into its picture, with the real grid font.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GridFontTest.h"
#include "platform/Encoding.h"
#include "platform/sdl/SdlCanvas.h"

namespace zurvo::sdl {
namespace {

using namespace zurvo::literals;

class CanvasTest : public GridFontTest {
 protected:
  // Every colour inside a rectangle of the picture.
  std::set<std::tuple<int, int, int>> colorsIn(int x, int y, int w, int h) const {
    std::set<std::tuple<int, int, int>> out;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const Color c = canvas.pixel(i, j);
        out.insert({c.r, c.g, c.b});
      }
    return out;
  }
  int countOf(Color c, int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += canvas.pixel(i, j) == c;
    return n;
  }
  // The cell's pixels as a pattern of "font colour or not".
  std::vector<bool> inkOf(int x, int y, Color brush) const {
    std::vector<bool> ink;
    for (int j = y; j < y + LineHeight; ++j)
      for (int i = x; i < x + CharWidth; ++i) ink.push_back(!(canvas.pixel(i, j) == brush));
    return ink;
  }

  SdlCanvas canvas{font_};
};

constexpr std::tuple<int, int, int> rgb(Color c) { return {c.r, c.g, c.b}; }

TEST_F(CanvasTest, FontHasTheGridsAdvanceAndFitsALine) {
  int advance = 0;
  TTF_GlyphMetrics32(font_, 0x0416, nullptr, nullptr, nullptr, nullptr, &advance);
  EXPECT_EQ(advance, CharWidth);
  EXPECT_LE(TTF_FontHeight(font_), LineHeight);
}

TEST_F(CanvasTest, PictureStartsNavy) {
  EXPECT_EQ(colorsIn(0, 0, ClientWidth, ClientHeight), std::set{rgb(colors::Navy)});
}

// A character cell is as tall as the font, 21 rows at most: the last row of the text line
// keeps what it showed, as the frame and grid lines that run there.
constexpr int CellHeight = LineHeight - 1;

TEST_F(CanvasTest, TextFillsEveryCellWithTheBrushAndDrawsTheGlyphInTheFontColour) {
  canvas.setPenColor(colors::White);
  canvas.line(55, 66 + CellHeight, 87, 66 + CellHeight);
  canvas.setFontColor(colors::Yellow);
  canvas.setBrushColor(colors::Teal);
  canvas.textOut(55, 66, " "_w + "Н"_w + " ");
  // The blanks are plain brush; the letter's cell has pure font-colour pixels (its stems).
  EXPECT_EQ(colorsIn(55, 66, CharWidth, CellHeight), std::set{rgb(colors::Teal)});
  EXPECT_EQ(colorsIn(77, 66, CharWidth, CellHeight), std::set{rgb(colors::Teal)});
  EXPECT_GT(countOf(colors::Yellow, 66, 66, CharWidth, CellHeight), 10);
  // The line under the cells is whole.
  EXPECT_EQ(colorsIn(55, 66 + CellHeight, 33, 1), std::set{rgb(colors::White)});
  // Nothing outside the three cells changed.
  EXPECT_EQ(colorsIn(44, 66, 11, 22), std::set{rgb(colors::Navy)});
  EXPECT_EQ(colorsIn(88, 66, 11, 22), std::set{rgb(colors::Navy)});
  EXPECT_EQ(colorsIn(55, 44, 33, 22), std::set{rgb(colors::Navy)});
  EXPECT_EQ(colorsIn(55, 88, 33, 22), std::set{rgb(colors::Navy)});
}

TEST_F(CanvasTest, ACellIsTheFontsHeightAtMostOneRowShortOfALine) {
  EXPECT_EQ(std::min(TTF_FontHeight(font_), CellHeight), CellHeight);
  // A single character (drawn from the cell cache) and a text leave the same last row alone.
  canvas.setBrushColor(colors::Green);
  canvas.textOut(0, 0, "*");
  canvas.textOut(22, 0, "**");
  EXPECT_EQ(colorsIn(0, CellHeight, 44, 1), std::set{rgb(colors::Navy)});
  EXPECT_EQ(countOf(colors::Green, 0, 0, 11, CellHeight),
            countOf(colors::Green, 22, 0, 11, CellHeight));
}

TEST_F(CanvasTest, TextOverCoversWhatWasThere) {
  canvas.setBrushColor(colors::Green);
  canvas.textOut(0, 0, "WWWW");
  canvas.setBrushColor(colors::Navy);
  canvas.textOut(0, 0, "    ");
  EXPECT_EQ(colorsIn(0, 0, 44, 22), std::set{rgb(colors::Navy)});
}

TEST_F(CanvasTest, WideGlyphStaysInsideItsText) {
  // Ж reaches a pixel past its advance; the last one of a text must not spill out of it.
  canvas.setFontColor(colors::White);
  canvas.setBrushColor(colors::Maroon);
  canvas.textOut(110, 22, "ЖЖ"_w);
  EXPECT_EQ(colorsIn(132, 22, 11, 22), std::set{rgb(colors::Navy)});
  EXPECT_EQ(colorsIn(110, 0, 22, 22), std::set{rgb(colors::Navy)});
}

TEST_F(CanvasTest, SameLetterInAnotherColourTakesThatColour) {
  // Glyphs are cached; the cache must not keep the first colour.
  const std::string a = "А"_w;
  canvas.setBrushColor(colors::Navy);
  canvas.setFontColor(colors::White);
  canvas.textOut(0, 0, a);
  canvas.setFontColor(colors::Lime);
  canvas.textOut(11, 0, a);
  EXPECT_GT(countOf(colors::White, 0, 0, 11, 22), 0);
  EXPECT_EQ(countOf(colors::White, 11, 0, 11, 22), 0);
  EXPECT_GT(countOf(colors::Lime, 11, 0, 11, 22), 0);
  EXPECT_EQ(inkOf(0, 0, colors::Navy), inkOf(11, 0, colors::Navy));
}

TEST_F(CanvasTest, EveryCapitalHasAGlyphOfItsOwn) {
  canvas.setFontColor(colors::White);
  canvas.setBrushColor(colors::Navy);
  std::set<std::vector<bool>> shapes;
  for (int b = 0xC0; b <= 0xDF; ++b) {
    canvas.textOut(0, 0, std::string(1, static_cast<char>(b)));
    const auto ink = inkOf(0, 0, colors::Navy);
    EXPECT_GT(std::count(ink.begin(), ink.end(), true), 10) << "byte " << b;
    shapes.insert(ink);
  }
  EXPECT_EQ(shapes.size(), 32u);
}

TEST_F(CanvasTest, ControlAndUnassignedBytesDrawBlankCells) {
  canvas.setBrushColor(colors::Black);
  canvas.textOut(0, 0, std::string("\x01\x1A\x98", 3));
  EXPECT_EQ(colorsIn(0, 0, 33, CellHeight), std::set{rgb(colors::Black)});
}

TEST_F(CanvasTest, TextReachingPastThePictureIsClipped) {
  canvas.setBrushColor(colors::Green);
  canvas.textOut(ClientWidth - 5, ClientHeight - 10, "ABC");
  canvas.textOut(-20, -15, "ABC");
  canvas.textOut(5000, 5000, "A");
  canvas.setBrushColor(colors::Teal);
  canvas.textOut(ClientWidth - 5, ClientHeight - 10, "   ");
  canvas.textOut(-20, -15, "   ");
  EXPECT_EQ(canvas.pixel(ClientWidth - 1, ClientHeight - 1), colors::Teal);
  EXPECT_EQ(canvas.pixel(0, 0), colors::Teal);
  EXPECT_EQ(canvas.pixel(ClientWidth - 6, ClientHeight - 1), colors::Navy);
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  std::vector<std::pair<int, int>> pixels;  // every pixel the line covers
};

class CanvasLines : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CanvasLines, CoverBothEndsAndNothingElse) {
  const auto& c = GetParam();
  canvas.setPenColor(colors::White);
  canvas.line(c.x1, c.y1, c.x2, c.y2);
  int whites = 0;
  for (const auto& [x, y] : c.pixels) EXPECT_EQ(canvas.pixel(x, y), colors::White) << x << "," << y;
  for (int y = 0; y < ClientHeight; ++y)
    for (int x = 0; x < ClientWidth; ++x) whites += canvas.pixel(x, y) == colors::White;
  EXPECT_EQ(whites, static_cast<int>(c.pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLines,
    ::testing::Values(
        LineCase{"Horizontal", 16, 164, 19, 164, {{16, 164}, {17, 164}, {18, 164}, {19, 164}}},
        LineCase{
            "HorizontalBackwards", 19, 164, 16, 164, {{16, 164}, {17, 164}, {18, 164}, {19, 164}}},
        LineCase{"Vertical", 82, 208, 82, 205, {{82, 205}, {82, 206}, {82, 207}, {82, 208}}},
        LineCase{"OnePoint", 5, 5, 5, 5, {{5, 5}}},
        LineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"PartlyOutside", 437, 10, 445, 10, {{437, 10}, {438, 10}, {439, 10}}},
        LineCase{"Outside", -10, -1, 500, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, RectangleIsFilledWithTheBrushAndOutlinedWithThePenUpToItsEnd) {
  canvas.setBrushColor(colors::Purple);
  canvas.setPenColor(colors::Yellow);
  canvas.rectangle(10, 20, 15, 26);  // covers x 10..14, y 20..25
  for (int y = 20; y <= 25; ++y)
    for (int x = 10; x <= 14; ++x) {
      const bool border = x == 10 || x == 14 || y == 20 || y == 25;
      EXPECT_EQ(canvas.pixel(x, y), border ? colors::Yellow : colors::Purple) << x << "," << y;
    }
  EXPECT_EQ(canvas.pixel(15, 22), colors::Navy);
  EXPECT_EQ(canvas.pixel(12, 26), colors::Navy);
  EXPECT_EQ(canvas.pixel(9, 22), colors::Navy);
}

TEST_F(CanvasTest, RectangleOverTheWholeWindowClearsIt) {
  canvas.setBrushColor(colors::Teal);
  canvas.textOut(55, 66, "ABCDE");
  canvas.setBrushColor(colors::Navy);
  canvas.setPenColor(colors::Navy);
  canvas.rectangle(0, 0, ClientWidth, ClientHeight);
  EXPECT_EQ(colorsIn(0, 0, ClientWidth, ClientHeight), std::set{rgb(colors::Navy)});
}

TEST_F(CanvasTest, ShowWithoutAWindowKeepsThePicture) {
  canvas.setBrushColor(colors::Green);
  canvas.textOut(0, 0, "*");
  canvas.show();
  EXPECT_EQ(canvas.pixel(1, 1), colors::Green);
}

// A pause draws the same star again and again: only a star that changes the picture may cost
// an update of the window.
TEST_F(CanvasTest, ShowSendsOnlyRealChanges) {
  EXPECT_TRUE(canvas.sendChanges()) << "the first show sends the whole picture";
  EXPECT_FALSE(canvas.sendChanges()) << "nothing drawn";
  canvas.textOut(0, 0, "*");
  EXPECT_TRUE(canvas.sendChanges()) << "a new star";
  for (int i = 0; i < 3; ++i) {
    canvas.textOut(0, 0, "*");
    EXPECT_FALSE(canvas.sendChanges()) << "the same star again";
  }
  canvas.setFontColor(colors::Yellow);
  canvas.textOut(0, 0, "*");
  EXPECT_TRUE(canvas.sendChanges()) << "the star in another colour";
  canvas.setFontColor(colors::White);
  canvas.textOut(0, 0, "*");
  canvas.textOut(100, 200, "A");
  EXPECT_TRUE(canvas.sendChanges()) << "a change far from an unchanged star";
  canvas.invalidate();
  EXPECT_TRUE(canvas.sendChanges()) << "the window lost its content";
}

}  // namespace
}  // namespace zurvo::sdl
