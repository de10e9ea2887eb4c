// The terminal edition's grid and keys without a terminal: where the game's pixel places land on
// the 40 × 25 cells, the colours of each colour depth, and the events of keys and mouse reports.
#include <gtest/gtest.h>

#include <curses.h>

#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "platform/VirtualKeys.h"
#include "platform/term/CellCanvas.h"
#include "platform/term/TermKeys.h"

namespace zurvo::term {
namespace {

using namespace literals;

// The grid without a terminal to show it on.
class Grid : public CellCanvas {
 public:
  void show() override {}
};

// The characters of one row of cells, as UTF-32.
std::u32string row(const CellCanvas& g, int r, int from = 0, int n = Columns) {
  std::u32string out;
  for (int c = from; c < from + n; ++c) out += g.at(r, c).shown();
  return out;
}
std::vector<int> underlined(const CellCanvas& g, int r) {
  std::vector<int> out;
  for (int c = 0; c < Columns; ++c)
    if (g.at(r, c).underline) out.push_back(c);
  return out;
}
std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

TEST(CellCanvas, TextGoesToTheNearestCellCorner) {
  const struct {
    int x, y, row, col;
    const char* what;
  } cases[] = {
      {242, 22, 1, 22, "on the grid: the header"},
      {108, 529, 24, 10, "the version line, 2 px before column 10 and 1 px into row 24"},
      {18, 396, 18, 2, "the search's first mark, 4 px before column 2"},
      {29, 396, 18, 3, "the search's cleared line, 4 px before column 3"},
      {5, 10, 0, 0, "a tie of neither: 5 px on is nearer the cell's own corner"},
  };
  for (const auto& c : cases) {
    Grid g;
    g.setFontColor(colors::Yellow);
    g.setBrushColor(colors::Green);
    g.textOut(c.x, c.y, "Я"_w);
    EXPECT_EQ(g.at(c.row, c.col).ch, U'Я') << c.what;
    EXPECT_EQ(g.at(c.row, c.col).fg, colors::Yellow) << c.what;
    EXPECT_EQ(g.at(c.row, c.col).bg, colors::Green) << c.what;
  }
}

TEST(CellCanvas, TextIsShownAsUnicodeAndCutAtTheGridsEdge) {
  Grid g;
  g.textOut(33 * CharWidth, 22, "Компик_"_w + "\xA6");  // 8 characters from column 33
  EXPECT_EQ(row(g, 1, 33, 7), U"Компик_");
  EXPECT_EQ(g.at(2, 0).ch, U' ');  // the eighth character is not in the next row
  g.textOut(0, 24 * LineHeight, "¦"_w);
  EXPECT_EQ(g.at(24, 0).ch, U'¦');
}

TEST(CellCanvas, FramesThroughCellMiddlesAreBoxDrawing) {
  // The legend's box as the game draws it: outline, middle line, the three dividers.
  Grid g;
  g.setPenColor(colors::White);
  const int pts[][2] = {{16, 164}, {214, 164}, {214, 252}, {16, 252}};
  for (int i = 0; i < 4; ++i)
    g.line(pts[i][0], pts[i][1], pts[(i + 1) % 4][0], pts[(i + 1) % 4][1]);
  g.line(16, 208, 214, 208);
  g.line(82, 208, 82, 164);
  g.line(148, 208, 148, 164);
  g.line(104, 208, 104, 252);
  EXPECT_EQ(row(g, 7, 1, 19), U"┌─────┬─────┬─────┐");
  EXPECT_EQ(row(g, 8, 1, 19), U"│     │     │     │");
  EXPECT_EQ(row(g, 9, 1, 19), U"├─────┴─┬───┴─────┤");
  EXPECT_EQ(row(g, 11, 1, 19), U"└───────┴─────────┘");
  EXPECT_EQ(row(g, 6, 0, 21), std::u32string(21, U' '));
  EXPECT_EQ(row(g, 12, 0, 21), std::u32string(21, U' '));
  EXPECT_EQ(g.at(7, 1).fg, colors::White);
}

TEST(CellCanvas, LinesNearACellEdgeAreTheUnderlineOfTheCellsAbove) {
  Grid g;
  g.line(33, 196, 43, 196);   // under the N of "^New", 2 px above row 9
  g.line(27, 281, 203, 281);  // the alphabet's top, 5 px above row 13
  g.line(27, 307, 203, 307);  // between its first two rows, 1 px above row 14
  g.line(27, 377, 203, 377);  // its bottom, 3 px into row 17
  g.line(27, 281, 27, 377);   // its first column line
  EXPECT_EQ(underlined(g, 8), std::vector<int>{3});
  EXPECT_EQ(underlined(g, 12), range(2, 18));
  EXPECT_EQ(underlined(g, 13), range(2, 18));
  EXPECT_EQ(underlined(g, 16), range(2, 18));
  EXPECT_TRUE(underlined(g, 17).empty());
  // The column line runs from edge to edge: whole bars in rows 13..16, nothing above or below.
  for (int r = 12; r <= 17; ++r)
    EXPECT_EQ(g.at(r, 2).shown(), r >= 13 && r <= 16 ? U'│' : U' ') << "row " << r;
}

TEST(CellCanvas, LaterDrawingCoversEarlierAsOnThePicture) {
  Grid g;
  g.textOut(11, 154, " ----- ");
  g.line(16, 164, 82, 164);
  EXPECT_EQ(row(g, 7, 1, 7), U"╶─────╴");  // the line over the hyphens
  g.line(33, 176, 43, 176);                // an underline of row 7...
  g.line(33, 198, 43, 198);                // ...and of row 8
  g.setBrushColor(colors::Purple);
  g.textOut(33, 176, "N");  // text covers the line through its cell
  EXPECT_EQ(g.at(8, 3).shown(), U'N');
  EXPECT_TRUE(g.at(8, 3).underline);  // but not the line along its bottom edge
  // The one rectangle the game draws clears everything to the brush colour.
  g.setBrushColor(colors::Navy);
  g.rectangle(0, 0, ClientWidth, ClientHeight);
  for (int r = 0; r < Rows; ++r)
    for (int c = 0; c < Columns; ++c) ASSERT_EQ(g.at(r, c), Cell{}) << r << ", " << c;
}

TEST(CellCanvas, ReportsAChangeOnlyWhenACellChanged) {
  Grid g;
  EXPECT_TRUE(g.takeChanged());  // nothing shown yet
  g.textOut(0, 0, "*");
  EXPECT_TRUE(g.takeChanged());
  g.textOut(0, 0, "*");  // a pause's star drawn again
  g.line(0, 300, 0, 300);
  EXPECT_FALSE(g.takeChanged());
  g.invalidate();
  EXPECT_TRUE(g.takeChanged());
}

TEST(ColorNumber, ExactWithDirectColourNearestWith256And8) {
  const struct {
    Color c;
    int direct, palette, basic;
  } cases[] = {
      {colors::Navy, 0x000080, 18, COLOR_BLUE},
      {colors::White, 0xFFFFFF, 231, COLOR_WHITE},
      {colors::Yellow, 0xFFFF00, 226, COLOR_YELLOW},
      {colors::Teal, 0x008080, 30, COLOR_CYAN},
      {colors::Purple, 0x800080, 90, COLOR_MAGENTA},
      {colors::Maroon, 0x800000, 88, COLOR_RED},
      {colors::Green, 0x008000, 28, COLOR_GREEN},
      {colors::Lime, 0x00FF00, 46, COLOR_GREEN},
      {colors::Red, 0xFF0000, 196, COLOR_RED},
      // Direct colour numbers below 8 would be the palette's first eight, a theme's colours.
      {colors::Black, 0x010000, 16, COLOR_BLACK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colorNumber(c.c, 1 << 24), c.direct) << c.direct;
    EXPECT_EQ(colorNumber(c.c, 256), c.palette) << c.direct;
    EXPECT_EQ(colorNumber(c.c, 8), c.basic) << c.direct;
  }
}

using E = WindowEvent;

TEST(KeyEvents, AsTheOtherEditionsGiveThem) {
  const struct {
    bool isKey;
    int code;
    const char* name;
    std::vector<E> expected;
  } cases[] = {
      {true, KEY_LEFT, "KEY_LEFT", {{E::KeyDown, keys::Left}}},
      {true, KEY_SR, "KEY_SR", {{E::KeyDown, keys::Up}}},           // Shift+Up
      {true, 0x220, "kRIT5", {{E::KeyDown, keys::Right}}},          // Ctrl+Right
      {true, 0x221, "kDN3", {{E::KeyDown, keys::Down}}},            // Alt+Down
      {true, KEY_ENTER, "KEY_ENTER", {{E::KeyDown, keys::Enter}}},  // the keypad's
      {true, KEY_F(1), "KEY_F(1)", {}},
      {false, '\r', nullptr, {{E::KeyDown, keys::Enter}}},
      {false, 27, nullptr, {{E::KeyDown, keys::Escape}}},
      {false, ' ', nullptr, {{E::KeyDown, keys::Space}}},
      {false, 'f', nullptr, {{E::KeyDown, keys::None}, {E::KeyPress, 'f'}}},
      {false, U'а', nullptr, {{E::KeyDown, keys::None}, {E::KeyPress, 0xE0}}},
      {false, U'Я', nullptr, {{E::KeyDown, keys::None}, {E::KeyPress, 0xDF}}},
      {false, 14, nullptr, {{E::KeyDown, 'N'}, {E::KeyPress, keys::CtrlN}}},
      {false, 19, nullptr, {{E::KeyDown, 'S'}, {E::KeyPress, keys::CtrlS}}},
      {false, 12, nullptr, {{E::KeyDown, 'L'}, {E::KeyPress, keys::CtrlL}}},
      {false, 3, nullptr, {{E::Close}}},  // Ctrl+C, as SIGINT
      {false, 1, nullptr, {}},            // another control character
      {false, 0x7F, nullptr, {}},
      {false, U'世', nullptr, {}},  // nothing in Windows-1251
  };
  for (const auto& c : cases) EXPECT_EQ(keyEvents(c.isKey, c.code, c.name), c.expected) << c.code;
}

TEST(MouseEvents, APressAtTheMiddleOfItsCell) {
  const E newBox{E::MouseDown, 0, 2 * 11 + 5, 8 * 22 + 10};  // inside 16 < x < 82, 164 < y < 208
  EXPECT_EQ(mouseEvents(2, 8, BUTTON1_PRESSED), std::vector<E>{newBox});
  EXPECT_EQ(mouseEvents(2, 8, BUTTON3_PRESSED), std::vector<E>{newBox});
  EXPECT_EQ(mouseEvents(2, 8, BUTTON2_CLICKED), std::vector<E>{newBox});
  EXPECT_EQ(mouseEvents(2, 8, BUTTON1_DOUBLE_CLICKED), std::vector<E>(2, newBox));
  EXPECT_TRUE(mouseEvents(2, 8, BUTTON1_RELEASED).empty());
  EXPECT_TRUE(mouseEvents(2, 8, BUTTON4_PRESSED).empty());  // the wheel
  EXPECT_TRUE(mouseEvents(40, 8, BUTTON1_PRESSED).empty());
  EXPECT_TRUE(mouseEvents(2, 25, BUTTON1_PRESSED).empty());
  // A click on the frame's own cell hits no box, as a click on the line does.
  EXPECT_EQ(mouseEvents(1, 8, BUTTON1_PRESSED).front().x, 16);
}

}  // namespace
}  // namespace zurvo::term
