// The game display: field and highlights, word columns, marked letter, version line.
#include <gtest/gtest.h>

#include <regex>

#include "Fakes.h"
#include "platform/Encoding.h"
#include "screen/Version.h"
#include "screen_fixture.h"

namespace zurvo {
namespace {

using namespace testing;

// A move in progress on the start word ПАРОМ (row 4): the letter К placed at (3, 3).
struct CellCase {
  // The name becomes the test's suffix through the lambda that ends the table.
  const char* name;
  // Only stage 1 puts the letter К on the board. With stage 0 the placed coordinates in the table
  // are 0, 0 and the board keeps just its start word.
  int moveStage;
  int placedRow, placedCol;
  // Row digit, then column digit, for each traced cell: "334344" is (3,3), (4,3), (4,4).
  const char* tracePath;
  int cursorRow, cursorCol;
  int row, col;  // the cell looked at
  // The colours expected at (row, col) with InputEnabled 1 and then with InputEnabled 0.
  Look whilePlayerActs, whileComputerRuns;
};

// Writes the case straight into the game state and draws, without going through the key handlers,
// so a combination of cursor, placed letter and path can be tested on its own.
class CellColours : public ScreenTest, public ::testing::WithParamInterface<CellCase> {
 protected:
  void drawWithInput(bool enabled) {
    const CellCase& k = GetParam();
    GameState& s = state();
    if (k.moveStage == 1) s.Board.at(k.placedRow, k.placedCol) = w("К")[0];
    s.MoveStage = k.moveStage;
    s.PlacedRow = k.placedRow;
    s.PlacedCol = k.placedCol;
    s.TracePath = k.tracePath;
    s.CursorRow = k.cursorRow;
    s.CursorCol = k.cursorCol;
    s.InputEnabled = enabled ? 1 : 0;
    win.form.zur40();
  }
};

// Both drawings go to the same canvas with nothing cleared in between, so the second lookup passes
// only if the second drawing covers the first. Every field is set again by the helper, and the two
// runs differ in InputEnabled alone.
TEST_P(CellColours, LastDrawingOfTheCellGivesTheTableColours) {
  const CellCase& k = GetParam();
  drawWithInput(true);
  EXPECT_EQ(lookAt(canvas(), cellX(k.col), cellY(k.row)), k.whilePlayerActs) << "player may act";
  drawWithInput(false);
  EXPECT_EQ(lookAt(canvas(), cellX(k.col), cellY(k.row)), k.whileComputerRuns) << "computer's turn";
}

// The cursor wins over the placed letter, and the placed letter over the trace. Maroon for a
// traced cell and the cursor's black and navy need input enabled. For example, with path "334344"
// and the cursor on (4,4) the cell is navy while the player may act and plain cursor green
// otherwise, while the placed letter at (3,3) stays purple in both.
INSTANTIATE_TEST_SUITE_P(
    Table, CellColours,
    ::testing::Values(
        CellCase{"EmptyCell", 0, 0, 0, "", 2, 2, 5, 5, WhiteOnTeal, WhiteOnTeal},
        CellCase{"Letter", 0, 0, 0, "", 2, 2, 4, 3, WhiteOnTeal, WhiteOnTeal},
        CellCase{"PlacedNotTraced", 1, 3, 3, "", 2, 2, 3, 3, YellowOnPurple, YellowOnPurple},
        CellCase{"Traced", 1, 3, 3, "334344", 2, 2, 4, 3, YellowOnMaroon, WhiteOnTeal},
        CellCase{"PlacedAndTraced", 1, 3, 3, "334344", 2, 2, 3, 3, YellowOnPurple, YellowOnPurple},
        CellCase{"CursorOnPlainCell", 0, 0, 0, "", 5, 5, 5, 5, YellowOnGreen, YellowOnGreen},
        CellCase{"CursorOnPlacedLetter", 1, 3, 3, "", 3, 3, 3, 3, YellowOnBlack, YellowOnGreen},
        CellCase{"CursorOnTracedCell", 1, 3, 3, "334344", 4, 4, 4, 4, YellowOnNavy, YellowOnGreen},
        // Cells are digit pairs: "2334" holds (2,3) and (3,4), not the "33" across the pair.
        CellCase{"CursorBetweenPathDigits", 1, 2, 3, "2334", 3, 3, 3, 3, YellowOnGreen,
                 YellowOnGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, FieldShowsStartWordInRowFourAndCursorOnTopLeftCell) {
  win.form.zur40();
  EXPECT_EQ(canvas().textAt(55, 66, 5), w("ПАРОМ"));
  // Columns 2 to 6 are the five playable ones, at x = 55, 66, 77, 88 and 99.
  for (int col = 2; col <= 6; ++col) EXPECT_EQ(lookAt(canvas(), cellX(col), 66), WhiteOnTeal);
  EXPECT_EQ(lookAt(canvas(), 55, 22), YellowOnGreen);
  EXPECT_EQ(canvas().at(55, 22).ch, ' ');
  for (int row : {2, 3, 5, 6}) EXPECT_EQ(canvas().textAt(55, cellY(row), 5), "     ");
  // The bottom right playable cell, row 6 and column 6: (3 + 6) * 11 = 99 and (6 - 1) * 22 = 110.
  EXPECT_EQ(lookAt(canvas(), 99, 110), WhiteOnTeal);
  // The edge is never drawn.
  EXPECT_EQ(canvas().at(44, 66).ch, ' ');
  EXPECT_EQ(canvas().at(110, 66).ch, ' ');
}

// A cell stands at x = (column offset + col) * 11 and y = (row offset + row) * 22. With offsets 5
// and 0 the word's first cell (4,2) moves from (55, 66) to (77, 88), and the cursor's cell (2,2)
// goes to (77, 44). The helpers cellX and cellY hold the offsets set at creation, so plain pixel
// numbers are used here.
TEST_F(ScreenTest, BoardFollowsTheOffsets) {
  state().BoardRowOffset = 0;
  state().BoardColOffset = 5;
  win.form.zur40();
  EXPECT_EQ(canvas().textAt(77, 88, 5), w("ПАРОМ"));
  EXPECT_EQ(lookAt(canvas(), 77, 44), YellowOnGreen);
}

TEST_F(ScreenTest, HeaderAndEmptyColumnsAfterNewGame) {
  win.form.zur40();
  // The heading is 17 characters, with the second name 11 characters in, which is x = 242 + 11 *
  // 11 = 363, the left edge of the computer's column.
  EXPECT_EQ(canvas().textAt(242, 22, 17), w("Игрок      Компик"));
  EXPECT_EQ(lookAt(canvas(), 242, 22), (Look{colors::Yellow, colors::Navy}));
  EXPECT_EQ(canvas().textAt(363, 22, 6), w("Компик"));
  for (const auto& op : canvas().texts())
    EXPECT_FALSE((op.x == 242 || op.x == 363) && op.y > 22) << "word drawn at y = " << op.y;
}

// Word i of a column stands at y = 22 * (i + 1), so the first is at 44 and the twentieth at 462.
// Entry 3 of the player's list is left empty, which must hide entry 4.
TEST_F(ScreenTest, WordColumnsStopAtFirstEmptyEntryAndAfterTwenty) {
  state().PlayerWords[1] = w("КОТ");
  state().PlayerWords[2] = w("СОН");
  state().PlayerWords[4] = w("ЛЕС");  // after a gap: not a word of the list
  for (int i = 1; i <= MaxWordsPerSide; ++i) state().ComputerWords[i] = w("ДОМ");
  win.form.zur40();

  EXPECT_EQ(canvas().textAt(242, 44, 3), w("КОТ"));
  EXPECT_EQ(canvas().textAt(242, 66, 3), w("СОН"));
  EXPECT_EQ(lookAt(canvas(), 242, 44), WhiteOnNavy);
  // Counting drawn texts also catches a word drawn in an unexpected row, which looking at known
  // positions would miss. It relies on one text per word.
  int playerTexts = 0, computerTexts = 0;
  for (const auto& op : canvas().texts()) {
    if (op.x == 242 && op.y > 22) ++playerTexts;
    if (op.x == 363 && op.y > 22) ++computerTexts;
  }
  EXPECT_EQ(playerTexts, 2);
  EXPECT_EQ(computerTexts, 20);
  EXPECT_EQ(canvas().textAt(363, 22 * 21, 3), w("ДОМ"));
}

TEST_F(ScreenTest, MessageLinesAndVersionLineWhiteOnNavy) {
  state().MessageLine1 = "line one";
  state().MessageLine2 = "line two";
  state().MessageLine3 = "line three";
  win.form.zur40();
  EXPECT_EQ(canvas().textAt(33, 440, 8), "line one");
  EXPECT_EQ(canvas().textAt(33, 462, 8), "line two");
  EXPECT_EQ(canvas().textAt(33, 484, 10), "line three");
  // The version is the build's: numbers with dots, never a placeholder left unfilled.
  EXPECT_TRUE(std::regex_match(ProgramVersion, std::regex(R"(\d+(\.\d+)+)"))) << ProgramVersion;
  const std::string version = "Version " + std::string(ProgramVersion) + " ";
  EXPECT_EQ(canvas().textAt(108, 529, static_cast<int>(version.size())), version);
  EXPECT_EQ(lookAt(canvas(), 108, 529), WhiteOnNavy);
  EXPECT_EQ(canvas().fontColor(), colors::White);
  EXPECT_EQ(canvas().brushColor(), colors::Navy);
}

// The run without the request has to come first: the canvas keeps what was drawn, so after a
// legend the blank check at (11, 176) would fail.
TEST_F(ScreenTest, LegendOnlyWhenAskedForAndTheRequestIsCleared) {
  state().RedrawLegend = false;
  win.form.zur40();
  EXPECT_EQ(canvas().at(11, 176).ch, ' ');
  EXPECT_TRUE(canvas().lines.empty());

  state().RedrawLegend = true;
  win.form.zur40();
  EXPECT_EQ(canvas().textAt(11, 176, 19), w("¦^New ¦ Esc ¦Space¦"));
  EXPECT_EQ(state().RedrawLegend, false);
}

TEST_F(ScreenTest, MarkedLetterStaysHighlightedOverTheRedrawnAlphabet) {
  // Ж is letter 6: alphabet row 0, text column 15.
  state().MarkedLetter = w("Ж");
  state().MarkedLetterRow = 0;
  state().MarkedLetterCol = 15;
  // Without this request the alphabet would not be redrawn, and the test would not show that the
  // highlight is put on after it. Text column 15 is x = 15 * 11 = 165.
  state().RedrawLegend = true;
  win.form.zur40();
  EXPECT_EQ(canvas().at(165, 286).ch, w("Ж")[0]);
  EXPECT_EQ(lookAt(canvas(), 165, 286), YellowOnPurple);
  EXPECT_EQ(lookAt(canvas(), 143, 286), WhiteOnNavy);  // Е beside it
}

}  // namespace
}  // namespace zurvo
