// The mouse: legend boxes with exclusive bounds, field cells, alphabet keys, the marked letter
// and a whole move made with clicks.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerGame.h"

namespace zurvo {
namespace {

using testing::PlayerGame;

enum class Box { None, New, Esc, Space, Sound, Level };

struct BoxCase {
  int x, y;
  Box box;
  friend void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
  }
};

class LegendBoxes : public ::testing::TestWithParam<BoxCase> {};

// Which box a click in the placing stage hits, told by what it does.
TEST_P(LegendBoxes, HitOnlyInsideTheirLines) {
  PlayerGame g;
  g.form.FormMouseDown(GetParam().x, GetParam().y);
  const bool newGame = g.win.random.reseeds == 2;
  const bool ended = g.win.lifecycle.ended == 1;
  const bool passed = g.s.Command == CmdPass;
  const bool sound = g.s.SoundOn == 1;
  const bool level = g.s.Level == "4";
  EXPECT_EQ(newGame, GetParam().box == Box::New);
  EXPECT_EQ(ended, GetParam().box == Box::Esc);
  EXPECT_EQ(passed, GetParam().box == Box::Space);
  EXPECT_EQ(sound, GetParam().box == Box::Sound);
  EXPECT_EQ(level, GetParam().box == Box::Level);
  EXPECT_EQ(g.drew(33, 462, msg::thinkingHint().line2), GetParam().box == Box::Space);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, LegendBoxes,
    ::testing::Values(
        // New: 16 < x < 82, 164 < y < 208.
        BoxCase{17, 165, Box::New}, BoxCase{81, 207, Box::New}, BoxCase{16, 180, Box::None},
        BoxCase{50, 164, Box::None}, BoxCase{50, 208, Box::None},
        // The divider lines at x = 82 and x = 148 hit nothing.
        BoxCase{82, 180, Box::None}, BoxCase{148, 180, Box::None},
        // Esc: 82 < x < 148.
        BoxCase{83, 165, Box::Esc}, BoxCase{147, 207, Box::Esc}, BoxCase{110, 164, Box::None},
        BoxCase{110, 208, Box::None},
        // Space: 148 < x < 214.
        BoxCase{149, 165, Box::Space}, BoxCase{213, 207, Box::Space}, BoxCase{214, 180, Box::None},
        BoxCase{180, 164, Box::None}, BoxCase{180, 208, Box::None},
        // Sound: 16 < x < 104, 208 < y < 252.
        BoxCase{17, 209, Box::Sound}, BoxCase{103, 251, Box::Sound}, BoxCase{16, 230, Box::None},
        BoxCase{104, 230, Box::None}, BoxCase{60, 252, Box::None},
        // Level: 104 < x < 214.
        BoxCase{105, 209, Box::Level}, BoxCase{213, 251, Box::Level}, BoxCase{214, 230, Box::None},
        BoxCase{150, 252, Box::None},
        // Far outside.
        BoxCase{300, 180, Box::None}, BoxCase{0, 0, Box::None}, BoxCase{439, 549, Box::None}));

TEST(LegendBoxes, NewGameClearsTheWindowAndShowsTheWelcome) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.win.canvas.clearLog();
  g.form.FormMouseDown(40, 180);
  ASSERT_EQ(g.win.canvas.rects.size(), 1u);
  const auto& r = g.win.canvas.rects[0];
  EXPECT_EQ(std::tie(r.x1, r.y1, r.x2, r.y2), std::make_tuple(0, 0, 440, 550));
  EXPECT_EQ(r.brush, colors::Navy);
  EXPECT_EQ(r.pen, colors::Navy);
  EXPECT_EQ(g.row(3), "     ");
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_TRUE(g.panelShows(msg::welcome()));
}

TEST(LegendBoxes, EscInTheTracingStageCancelsTheMove) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.confirm(3, 3);
  g.form.FormMouseDown(100, 180);
  EXPECT_EQ(g.win.lifecycle.ended, 0);
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_EQ(g.row(3), "     ");
}

TEST(LegendBoxes, EscInThePlacingStageClosesTheListAndEnds) {
  PlayerGame g;
  g.s.WordListFile.reset();
  g.form.FormMouseDown(100, 180);
  EXPECT_EQ(g.win.lifecycle.ended, 1);
  EXPECT_FALSE(g.s.WordListFile.isOpen());
}

TEST(LegendBoxes, SpaceInTheTracingStageDoesNothing) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.confirm(3, 3);
  g.win.canvas.clearLog();
  g.form.FormMouseDown(180, 180);
  EXPECT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.s.TracePath, "33");
  EXPECT_FALSE(g.drew(33, 462, msg::thinkingHint().line2));
}

// After the end of the game New, Esc, Sound and Level act; Space, the field and the alphabet
// do nothing and draw nothing.
TEST(LegendBoxes, AfterTheEndOnlyNewEscSoundAndLevelAct) {
  PlayerGame g;
  g.s.GameOver = 1;
  g.win.canvas.clearLog();
  g.form.FormMouseDown(180, 180);  // Space
  g.clickCell(3, 3);
  g.clickLetter("С");
  EXPECT_TRUE(g.win.canvas.ops.empty());
  EXPECT_EQ(g.s.MarkedLetter, "");
  EXPECT_EQ(g.s.CursorRow, 2);
  g.form.FormMouseDown(60, 230);   // Sound
  g.form.FormMouseDown(150, 230);  // Level
  EXPECT_EQ(g.s.SoundOn, 1);
  EXPECT_EQ(g.s.Level, "4");
  g.form.FormMouseDown(100, 180);  // Esc
  EXPECT_EQ(g.win.lifecycle.ended, 1);
  PlayerGame h;
  h.s.GameOver = 1;
  h.form.FormMouseDown(40, 180);  // New
  EXPECT_EQ(h.s.GameOver, 0);
}

TEST(MouseInput, IgnoredWhileInputIsShutOff) {
  PlayerGame g;
  g.s.InputEnabled = 0;
  g.win.canvas.clearLog();
  for (auto [x, y] : {std::pair{40, 180}, {100, 180}, {60, 230}, {150, 230}, {60, 30}, {40, 290}})
    g.form.FormMouseDown(x, y);
  EXPECT_TRUE(g.win.canvas.ops.empty());
  EXPECT_EQ(g.win.lifecycle.ended, 0);
  EXPECT_EQ(g.s.SoundOn, 0);
  EXPECT_EQ(g.s.Level, "5");
  EXPECT_EQ(g.s.MarkedLetter, "");
}

struct FieldCase {
  int x, y;
  int row, col;  // 0, 0: no field cell
};

// Field cells are text rows 1..5 and text columns 5..9: pixels 55..109 by 22..131.
TEST(MouseField, PixelsToCells) {
  const FieldCase cases[] = {
      {55, 22, 2, 2},  {65, 43, 2, 2}, {66, 44, 3, 3},  {109, 131, 6, 6},
      {99, 110, 6, 6}, {54, 50, 0, 0}, {110, 50, 0, 0}, {70, 21, 0, 0},
      {70, 132, 0, 0}, {0, 0, 0, 0},   {250, 50, 0, 0}, {20, 100, 0, 0},
  };
  for (const auto& c : cases) {
    PlayerGame g;
    g.moveCursor(5, 5);
    g.form.FormMouseDown(c.x, c.y);
    if (c.row == 0) {
      EXPECT_EQ(g.s.CursorRow, 5) << c.x << "," << c.y;
      EXPECT_EQ(g.s.CursorCol, 5) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(g.s.CursorRow, c.row) << c.x << "," << c.y;
      EXPECT_EQ(g.s.CursorCol, c.col) << c.x << "," << c.y;
    }
    EXPECT_EQ(g.s.MoveStage, 0);
  }
}

TEST(MouseField, ClicksThatPlaceNothingOnlyMoveTheCursor) {
  PlayerGame g;
  g.clickCell(3, 3);  // no letter picked yet
  EXPECT_EQ(g.row(3), "     ");
  EXPECT_EQ(g.s.CursorRow, 3);
  g.clickLetter("С");
  g.clickCell(4, 4);  // filled
  EXPECT_EQ(g.row(4), "КОШКА");
  EXPECT_EQ(g.s.CursorRow, 4);
  EXPECT_EQ(g.s.CursorCol, 4);
  g.clickCell(2, 2);  // no orthogonal neighbour with a letter
  EXPECT_EQ(g.row(2), "     ");
  EXPECT_EQ(g.s.MoveStage, 0);
}

// Every alphabet key picks its letter; the separators between them and the cells around the
// alphabet pick nothing.
TEST(MouseAlphabet, KeysPickTheirLetters) {
  for (int k = 0; k < 32; ++k) {
    PlayerGame g;
    const int col = 3 + 2 * (k % 8);
    const int row = 13 + k / 8;
    // The key's whole character cell counts: its first and its last pixel.
    g.form.FormMouseDown(col * 11 + (k % 2 ? 10 : 0), row * 22 + (k % 3 ? 21 : 0));
    const Text letter(1, static_cast<char>(0xC0 + k));
    EXPECT_EQ(g.s.MouseLetter, letter) << k;
    EXPECT_EQ(g.s.MarkedLetter, letter) << k;
    EXPECT_EQ(g.s.MarkedLetterRow, k / 8) << k;
    EXPECT_EQ(g.s.MarkedLetterCol, col) << k;
    EXPECT_TRUE(g.panelShows(msg::placeHint())) << k;
    EXPECT_EQ(g.s.ShowPlaceHint, 0) << k;
  }
  const std::pair<int, int> misses[] = {
      {2 * 11 + 5, 290}, {4 * 11 + 5, 290}, {18 * 11 + 5, 300}, {19 * 11 + 5, 300},
      {8 * 11 + 5, 285}, {8 * 11 + 5, 374}, {1 * 11 + 5, 320},  {16 * 11 + 5, 360},
  };
  for (auto [x, y] : misses) {
    PlayerGame g;
    g.form.FormMouseDown(x, y);
    EXPECT_EQ(g.s.MouseLetter, "0") << x << "," << y;
    EXPECT_EQ(g.s.MarkedLetter, "") << x << "," << y;
  }
}

TEST(MouseAlphabet, SecondPickReturnsTheFirstToPlainColours) {
  PlayerGame g;
  g.clickLetter("А");
  EXPECT_EQ(g.win.canvas.at(33, 286), (testing::Cell{w("А")[0], colors::Yellow, colors::Purple}));
  g.win.canvas.clearLog();
  g.clickLetter("Щ");  // row 3, text column 5
  EXPECT_EQ(g.win.canvas.at(55, 352), (testing::Cell{w("Щ")[0], colors::Yellow, colors::Purple}));
  EXPECT_EQ(g.win.canvas.at(33, 286), (testing::Cell{w("А")[0], colors::White, colors::Navy}));
  EXPECT_EQ(g.s.MarkedLetterRow, 3);
  EXPECT_EQ(g.s.MarkedLetterCol, 5);
}

TEST(MouseAlphabet, PickingTheMarkedLetterAgainLeavesItMarked) {
  PlayerGame g;
  g.clickLetter("Щ");
  g.win.canvas.clearLog();
  g.clickLetter("Щ");
  EXPECT_EQ(g.win.canvas.at(55, 352), (testing::Cell{w("Щ")[0], colors::Yellow, colors::Purple}));
  // Not even for a moment plain: the last drawing of the key is the marked one.
  const auto texts = g.win.canvas.texts();
  const auto last = std::find_if(texts.rbegin(), texts.rend(),
                                 [](const auto& t) { return t.x == 55 && t.y == 352; });
  ASSERT_NE(last, texts.rend());
  EXPECT_EQ(last->brush, colors::Purple);
  EXPECT_EQ(g.s.MouseLetter, w("Щ"));
}

TEST(MouseAlphabet, DoesNothingInTheTracingStage) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.clickLetter("А");
  EXPECT_EQ(g.s.MarkedLetter, "");
  EXPECT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.row(3), " С   ");
}

TEST(MouseMove, AWholeMoveWithClicks) {
  PlayerGame g;
  g.clickLetter("С");
  g.clickCell(3, 3);
  EXPECT_EQ(g.row(3), " С   ");
  EXPECT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.s.PlacedRow, 3);
  EXPECT_EQ(g.s.PlacedCol, 3);
  EXPECT_EQ(g.s.TracePath, "");
  g.clickCells({{3, 3}, {4, 3}, {4, 2}});
  EXPECT_EQ(g.s.TracePath, "334342");
  EXPECT_EQ(g.s.CursorRow, 4);
  EXPECT_EQ(g.s.CursorCol, 2);
  g.clickCell(4, 4);  // not next to the last cell
  EXPECT_EQ(g.s.TracePath, "334342");
  // The last cell clicked twice (a double click is two presses) finishes the word.
  EXPECT_TRUE(g.handsWordOver([&] { g.clickCell(4, 2); }));
  EXPECT_EQ(g.s.MoveStage, 0);
}

TEST(MouseMove, OnlyTracedCellClickedAgainDoesNothing) {
  PlayerGame g;
  g.clickLetter("С");
  g.clickCells({{3, 3}, {3, 3}, {3, 3}});
  EXPECT_EQ(g.s.TracePath, "33");
  EXPECT_EQ(g.s.MoveStage, 1);
}

TEST(MouseMove, ThePickedLetterStaysForTheNextMove) {
  PlayerGame g;
  g.clickLetter("С");
  g.clickCell(3, 3);
  g.form.FormMouseDown(100, 180);  // Esc: the move is cancelled
  ASSERT_EQ(g.row(3), "     ");
  g.clickCell(5, 4);
  EXPECT_EQ(g.row(5), "  С  ");
  EXPECT_EQ(g.s.MoveStage, 1);
}

TEST(MouseMove, KeyboardAndMouseMix) {
  PlayerGame g;
  g.clickLetter("С");
  g.clickCell(3, 3);
  g.confirm(3, 3);
  g.clickCell(4, 3);
  g.confirm(4, 2);
  EXPECT_EQ(g.s.TracePath, "334342");
  PlayerGame h;
  h.place(3, 3, "С");
  h.clickCell(3, 3);
  h.confirm(4, 3);
  EXPECT_EQ(h.s.TracePath, "3343");
}

}  // namespace
}  // namespace zurvo
