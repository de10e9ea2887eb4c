// The move entry: one case per row of its state table, the cursor, the hints after each step,
// the example of the word СОК and the tenth-letter limit of a traced word.
#include <gtest/gtest.h>

#include "PlayerGame.h"
#include "player/Move.h"

namespace zurvo {
namespace {

using testing::PlayerGame;

// The start word КОШКА stands in row 4. A tracing stage with С placed at (3, 3) above О,
// and the cells (3, 3) and (4, 3) traced: the word СО so far.
void tracingSO(PlayerGame& g) {
  g.place(3, 3, "С");
  g.confirm(3, 3);
  g.confirm(4, 3);
}

struct EntryCase {
  const char* name;
  void (*act)(PlayerGame&);
  // The state afterwards.
  int stage;
  const char* path;
  const char* row3;  // UTF-8, field columns 2..6
  int cursorRow, cursorCol;
  friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class EntryStateTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryStateTable, GivesTheNextState) {
  // СО is the only word the list offers: once the player has played it, the computer has
  // no move, so no case depends on where the computer would play.
  PlayerGame g("КОШКА", {"СО"});
  GetParam().act(g);
  EXPECT_EQ(g.s.MoveStage, GetParam().stage);
  EXPECT_EQ(g.s.TracePath, GetParam().path);
  EXPECT_EQ(g.s.TracedCount, static_cast<int>(g.s.TracePath.size() / 2));
  EXPECT_EQ(g.row(3), GetParam().row3);
  EXPECT_EQ(g.row(4), "КОШКА");
  EXPECT_EQ(g.s.CursorRow, GetParam().cursorRow);
  EXPECT_EQ(g.s.CursorCol, GetParam().cursorCol);
  EXPECT_EQ(g.s.InputEnabled, true);
  EXPECT_EQ(g.win.lifecycle.ended, 0);
  if (g.s.MoveStage == 0) {
    EXPECT_EQ(g.s.PlacedRow, 0);
    EXPECT_EQ(g.s.NewLetterTraced, false);
    EXPECT_EQ(g.s.TracedLetters[1], "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EntryStateTable,
    ::testing::Values(
        // placing, cursor key: the cursor moves.
        EntryCase{"PlacingCursorMoves", [](PlayerGame& g) { g.key(keys::Down); }, 0, "", "     ", 3,
                  2},
        // placing, letter on an empty cell next to a letter: placed, tracing.
        EntryCase{"PlacingLetterPlaced", [](PlayerGame& g) { g.place(3, 3, "С"); }, 1, "", " С   ",
                  3, 3},
        // placing, letter on a filled cell, or where only a diagonal neighbour holds a letter.
        EntryCase{"PlacingLetterOnFilledCell", [](PlayerGame& g) { g.place(4, 3, "С"); }, 0, "",
                  "     ", 4, 3},
        EntryCase{"PlacingLetterOnlyDiagonalNeighbour",
                  [](PlayerGame& g) {
                    g.s.Board.at(5, 2) = w("Я")[0];
                    g.place(6, 3, "С");  // (5, 2) is diagonal to (6, 3)
                    EXPECT_EQ(g.row(6), "     ");
                  },
                  0, "", "     ", 6, 3},
        // placing, confirm: nothing.
        EntryCase{"PlacingConfirm", [](PlayerGame& g) { g.confirm(4, 3); }, 0, "", "     ", 4, 3},
        // tracing, cursor key: the cursor moves, the trace stays.
        EntryCase{"TracingCursorMoves", [](PlayerGame& g) { tracingSO(g), g.key(keys::Right); }, 1,
                  "3343", " С   ", 4, 4},
        // tracing, confirm with an empty path: any letter of the board, also far off.
        EntryCase{"TracingFirstCellFarFromThePlacedLetter",
                  [](PlayerGame& g) {
                    g.place(3, 3, "С");
                    g.confirm(4, 6);
                  },
                  1, "46", " С   ", 4, 6},
        // tracing, confirm an untaken neighbour of the last cell.
        EntryCase{"TracingNeighbourTaken", [](PlayerGame& g) { tracingSO(g), g.confirm(4, 2); }, 1,
                  "334342", " С   ", 4, 2},
        // tracing, confirm the last cell again, two taken, the placed cell among them: the word
        // goes to the computer's turn and the move starts afresh.
        EntryCase{"TracingFinishThroughThePlacedLetter",
                  [](PlayerGame& g) { tracingSO(g), g.confirm(4, 3); }, 0, "", " С   ", 4, 3},
        // tracing, the same without the placed cell: the letter is taken back.
        EntryCase{"TracingFinishWithoutThePlacedLetter",
                  [](PlayerGame& g) {
                    g.place(3, 3, "С");
                    g.confirmCells({{4, 2}, {4, 3}, {4, 3}});
                  },
                  0, "", "     ", 4, 3},
        // tracing, confirm elsewhere: nothing.
        EntryCase{"TracingDiagonalStep", [](PlayerGame& g) { tracingSO(g), g.confirm(3, 4); }, 1,
                  "3343", " С   ", 3, 4},
        EntryCase{"TracingStepTwoApart", [](PlayerGame& g) { tracingSO(g), g.confirm(4, 5); }, 1,
                  "3343", " С   ", 4, 5},
        EntryCase{"TracingStepBackIntoThePath",
                  [](PlayerGame& g) { tracingSO(g), g.confirm(3, 3); }, 1, "3343", " С   ", 3, 3},
        EntryCase{"TracingEmptyCell", [](PlayerGame& g) { tracingSO(g), g.confirm(5, 3); }, 1,
                  "3343", " С   ", 5, 3},
        EntryCase{"TracingOnlyCellConfirmedAgain",
                  [](PlayerGame& g) {
                    g.place(3, 3, "С");
                    g.confirm(3, 3);
                    g.confirm(3, 3);
                  },
                  1, "33", " С   ", 3, 3},
        // tracing, cancel: the letter is erased, the cursor stays.
        EntryCase{"TracingCancel", [](PlayerGame& g) { tracingSO(g), g.key(keys::Escape); }, 0, "",
                  "     ", 4, 3},
        // tracing, pass or letter: nothing.
        EntryCase{"TracingPass", [](PlayerGame& g) { tracingSO(g), g.key(keys::Space); }, 1, "3343",
                  " С   ", 4, 3},
        EntryCase{"TracingLetter",
                  [](PlayerGame& g) {
                    tracingSO(g);
                    g.moveCursor(3, 4);
                    g.type("Т");
                  },
                  1, "3343", " С   ", 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryStateTable, PassGoesToTheComputerWithTheThinkingHint) {
  PlayerGame g;
  g.win.canvas.clearLog();
  g.key(keys::Space);
  EXPECT_TRUE(g.drew(33, 462, msg::thinkingHint().line2));
  EXPECT_EQ(g.s.Command, CmdPass);
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_EQ(g.s.InputEnabled, true);
}

TEST(EntryStateTable, FinishedWordGoesToTheComputerWithTheCheckingHint) {
  PlayerGame g;
  tracingSO(g);
  EXPECT_TRUE(g.handsWordOver([&] { g.confirm(4, 3); }));
  EXPECT_EQ(g.s.InputEnabled, true);
}

TEST(EntryStateTable, AfterTheEndEveryInputOnlyRedraws) {
  PlayerGame g;
  g.s.GameOver = true;
  g.moveCursor(3, 3);
  g.win.canvas.clearLog();
  for (int k : {keys::Right, keys::Enter, keys::Space, keys::Down}) g.key(k);
  g.type("С");
  EXPECT_EQ(g.s.CursorRow, 3);
  EXPECT_EQ(g.s.CursorCol, 3);
  EXPECT_EQ(g.row(3), "     ");
  EXPECT_EQ(g.s.MoveStage, 0);
  EXPECT_FALSE(g.drew(33, 462, msg::thinkingHint().line2));
  EXPECT_EQ(g.win.lifecycle.ended, 0);
}

struct CursorCase {
  int row, col, key, toRow, toCol;
};

// The cursor keys, in both stages, stop at rows and columns 2 and 6 and never wrap.
TEST(EntryCursor, MovesOneCellAndStopsAtTheEdge) {
  const CursorCase cases[] = {
      {4, 4, keys::Right, 4, 5}, {4, 4, keys::Left, 4, 3}, {4, 4, keys::Up, 3, 4},
      {4, 4, keys::Down, 5, 4},  {2, 2, keys::Left, 2, 2}, {2, 2, keys::Up, 2, 2},
      {6, 6, keys::Right, 6, 6}, {6, 6, keys::Down, 6, 6}, {2, 6, keys::Right, 2, 6},
      {6, 2, keys::Down, 6, 2},
  };
  for (bool tracing : {false, true}) {
    for (const auto& c : cases) {
      PlayerGame g;
      if (tracing) g.place(3, 3, "С");
      g.moveCursor(c.row, c.col);
      g.key(c.key);
      EXPECT_EQ(g.s.CursorRow, c.toRow) << c.row << c.col << " key " << c.key;
      EXPECT_EQ(g.s.CursorCol, c.toCol) << c.row << c.col << " key " << c.key;
      EXPECT_EQ(g.s.MoveStage, tracing ? 1 : 0);
    }
  }
}

TEST(EntryExample, TracesСОКAndHandsItOn) {
  PlayerGame g("КОШКА", {"СОК"});
  g.place(3, 3, "С");
  ASSERT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.s.PlacedRow, 3);
  EXPECT_EQ(g.s.PlacedCol, 3);
  g.confirmCells({{3, 3}, {4, 3}, {4, 2}});
  EXPECT_EQ(g.s.TracePath, "334342");
  EXPECT_EQ(g.s.TracedCount, 3);
  EXPECT_EQ(g.s.TracedLetters[1], w("С"));
  EXPECT_EQ(g.s.TracedLetters[2], w("О"));
  EXPECT_EQ(g.s.TracedLetters[3], w("К"));
  EXPECT_EQ(g.s.TracedLetters[4], "");
  EXPECT_EQ(g.s.NewLetterTraced, true);
  g.confirm(4, 4);  // not a neighbour of (4, 2)
  g.confirm(4, 3);  // already in the path
  EXPECT_EQ(g.s.TracePath, "334342");
  EXPECT_EQ(g.s.TracedCount, 3);
  EXPECT_TRUE(g.handsWordOver([&] { g.confirm(4, 2); }));
  EXPECT_EQ(g.s.MoveStage, 0);
}

TEST(EntryExample, ThePlacedLetterMayStandAnywhereInTheWord) {
  PlayerGame g;
  g.place(3, 3, "С");
  g.confirmCells({{4, 2}, {4, 3}, {3, 3}});
  EXPECT_EQ(g.s.TracePath, "424333");
  EXPECT_EQ(g.s.NewLetterTraced, true);
  EXPECT_EQ(player::tracedWord(g.s), w("КОС"));
}

// A field with letters in rows 3 and 4 and a letter placed at (5, 2): a snake through all of
// them would take eleven cells.
TEST(EntryLimit, AnEleventhCellIsIgnored) {
  PlayerGame g;
  g.s.Board.setRow(3, w("eДОМИКe"));
  g.place(5, 2, "Я");
  const int snake[][2] = {{5, 2}, {4, 2}, {4, 3}, {4, 4}, {4, 5},
                          {4, 6}, {3, 6}, {3, 5}, {3, 4}, {3, 3}};
  for (const auto& cell : snake) g.confirm(cell[0], cell[1]);
  ASSERT_EQ(g.s.TracedCount, 10);
  const Text path = g.s.TracePath;
  EXPECT_EQ(path, "52424344454636353433");
  EXPECT_EQ(player::tracedWord(g.s), w("ЯКОШКАКИМО"));

  g.confirm(3, 2);  // the eleventh
  EXPECT_EQ(g.s.TracedCount, 10);
  EXPECT_EQ(g.s.TracePath, path);
  EXPECT_EQ(g.s.MoveStage, 1);
  EXPECT_EQ(g.row(3), "ДОМИК");
  EXPECT_EQ(player::tracedWord(g.s), w("ЯКОШКАКИМО"));

  // The tenth cell confirmed again finishes the ten-letter word.
  EXPECT_TRUE(g.handsWordOver([&] { g.confirm(3, 3); }));
}

}  // namespace
}  // namespace zurvo
