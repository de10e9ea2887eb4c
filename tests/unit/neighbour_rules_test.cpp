// The rule of neighbours, wherever a side relies on it: a new letter goes only into an empty
// cell with a letter directly above, below, left or right of it (never only diagonally, never
// through the edge), by the keyboard, by the mouse and in the computer's search; a traced word
// steps only to one of those four cells of its last cell, never back onto a cell of its path.
// Every case here has a letter where the rule looks, so a wrong rule shows.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "BoardFixtures.h"
#include "PlayerGame.h"
#include "computer/Search.h"
#include "game/CellPath.h"

namespace zurvo::testing {
namespace {

enum class Input { Keyboard, Mouse };
const char* name(Input in) { return in == Input::Keyboard ? "keyboard" : "mouse"; }

// The only letter of the field stands at (4, 4); the letter goes to (row, col).
struct PlaceCase {
  const char* where;  // where the one letter lies, seen from the target cell
  int row, col;
  bool placed;
};

const PlaceCase kPlaceCases[] = {
    {"below", 3, 4, true},
    {"above", 5, 4, true},
    {"right", 4, 3, true},
    {"left", 4, 5, true},
    {"below right", 3, 3, false},
    {"below left", 3, 5, false},
    {"above right", 5, 3, false},
    {"above left", 5, 5, false},
    {"two below", 2, 4, false},
    {"two above", 6, 4, false},
    {"two right", 4, 2, false},
    {"two left", 4, 6, false},
    {"in the cell itself", 4, 4, false},
    {"far off, the corner touching only the edge", 2, 2, false},
    {"far off, the opposite corner", 6, 6, false},
};

TEST(NeighbourRule, ANewLetterNeedsALetterInOneOfTheFourDirections) {
  for (const Input in : {Input::Keyboard, Input::Mouse}) {
    for (const PlaceCase& c : kPlaceCases) {
      SCOPED_TRACE(std::string(name(in)) + ", the letter " + c.where);
      PlayerGame g;
      setField(g.s.Board, {".....", ".....", "..Ж..", ".....", "....."});
      const BoardGrid before = g.s.Board;
      if (in == Input::Keyboard) {
        g.place(c.row, c.col, "С");
      } else {
        g.clickLetter("С");
        g.clickCell(c.row, c.col);
      }
      EXPECT_EQ(g.s.MoveStage, c.placed ? 1 : 0);
      BoardGrid expected = before;
      if (c.placed) expected.at(c.row, c.col) = w("С")[0];
      EXPECT_EQ(g.s.Board, expected);
      EXPECT_EQ(g.s.PlacedRow, c.placed ? c.row : 0);
      EXPECT_EQ(g.s.PlacedCol, c.placed ? c.col : 0);
    }
  }
}

// The trial cells of a search pass, in the order it tries them.
struct TrialCells : SearchWatcher {
  void recordsGenerated(const SearchLists&, int row, int col) override {
    cells.emplace_back(row, col);
  }
  std::vector<std::pair<int, int>> cells;
};

std::vector<std::pair<int, int>> triedCells(const BoardGrid& board) {
  TextFile noList;
  FakeRandom random;
  TrialCells watcher;
  searchPass(board, 2, noList, {}, random, &watcher);
  return watcher.cells;
}

// The rule spelled out on its own: an empty field cell with a letter (neither a blank nor the
// edge) straight above, below, left or right.
std::vector<std::pair<int, int>> cellsByTheRule(const BoardGrid& b) {
  const auto letter = [&](int r, int c) { return b.at(r, c) != ' ' && b.at(r, c) != 'e'; };
  std::vector<std::pair<int, int>> out;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c)
      if (b.at(r, c) == ' ' &&
          (letter(r - 1, c) || letter(r + 1, c) || letter(r, c - 1) || letter(r, c + 1)))
        out.emplace_back(r, c);
  return out;
}

TEST(NeighbourRule, TheComputerTriesExactlyTheCellsNextToALetter) {
  std::vector<std::pair<int, int>> placeable;
  for (const PlaceCase& c : kPlaceCases)
    if (c.placed) placeable.emplace_back(c.row, c.col);
  std::sort(placeable.begin(), placeable.end());
  BoardGrid board;
  setField(board, {".....", ".....", "..Ж..", ".....", "....."});
  EXPECT_EQ(triedCells(board), placeable);

  // A letter in a corner of the field: its two neighbours inside, nothing through the edge.
  setField(board, {".....", ".....", ".....", ".....", "....Ж"});
  EXPECT_EQ(triedCells(board), (std::vector<std::pair<int, int>>{{5, 6}, {6, 5}}));

  std::mt19937 gen(7);
  for (int n = 0; n < 200; ++n) {
    std::array<std::string, 5> rows;
    for (auto& row : rows)
      for (int c = 0; c < 5; ++c) row += gen() % 100 < 30 ? "Ж" : ".";
    setField(board, rows);
    ASSERT_EQ(triedCells(board), cellsByTheRule(board))
        << rows[0] << "/" << rows[1] << "/" << rows[2] << "/" << rows[3] << "/" << rows[4];
  }
}

// Every field cell holds a letter but (2, 2), which takes the new letter, so that every step
// of a trace lands on a letter and only the rule of the step decides.
const std::array<std::string, 5> kFullField = {".БВГД", "ЕЖЗИК", "ЛМНОП", "РСТУФ", "ХЦЧШЩ"};

struct StepCase {
  const char* what;
  std::vector<std::pair<int, int>> path;  // traced before the step
  int row, col;                           // the step
  bool taken;
};

const StepCase kStepCases[] = {
    {"up", {{4, 4}}, 3, 4, true},
    {"down", {{4, 4}}, 5, 4, true},
    {"left", {{4, 4}}, 4, 3, true},
    {"right", {{4, 4}}, 4, 5, true},
    {"up left", {{4, 4}}, 3, 3, false},
    {"up right", {{4, 4}}, 3, 5, false},
    {"down left", {{4, 4}}, 5, 3, false},
    {"down right", {{4, 4}}, 5, 5, false},
    {"two up", {{4, 4}}, 2, 4, false},
    {"two right", {{4, 4}}, 4, 6, false},
    {"a knight's jump", {{4, 4}}, 6, 5, false},
    {"back onto the cell before", {{4, 3}, {4, 4}}, 4, 3, false},
    {"back onto the first cell", {{3, 3}, {3, 4}, {4, 4}, {4, 3}}, 3, 3, false},
    {"a new neighbour after a turn", {{3, 3}, {3, 4}, {4, 4}, {4, 3}}, 5, 3, true},
    {"from the placed letter", {{2, 2}}, 2, 3, true},
    {"onto the placed letter", {{3, 2}}, 2, 2, true},
};

TEST(NeighbourRule, ATracedWordStepsOnlyToAnUntakenCellOfTheFourAround) {
  for (const Input in : {Input::Keyboard, Input::Mouse}) {
    for (const StepCase& c : kStepCases) {
      SCOPED_TRACE(std::string(name(in)) + ": " + c.what);
      PlayerGame g;
      setField(g.s.Board, kFullField);
      g.place(2, 2, "А");
      ASSERT_EQ(g.s.MoveStage, 1);
      Text path;
      bool throughPlaced = c.taken && c.row == 2 && c.col == 2;
      for (const auto& [r, col] : c.path) {
        throughPlaced = throughPlaced || (r == 2 && col == 2);
        g.confirm(r, col);
        path += cellDigits(r, col);
      }
      ASSERT_EQ(g.s.TracePath, path);
      if (in == Input::Keyboard)
        g.confirm(c.row, c.col);
      else
        g.clickCell(c.row, c.col);
      const int before = static_cast<int>(c.path.size());
      EXPECT_EQ(g.s.MoveStage, 1);
      EXPECT_EQ(g.s.TracePath, c.taken ? path + cellDigits(c.row, c.col) : path);
      EXPECT_EQ(g.s.TracedCount, c.taken ? before + 1 : before);
      EXPECT_EQ(g.s.TracedLetters[before + 1],
                c.taken ? Text(1, g.s.Board.at(c.row, c.col)) : Text());
      EXPECT_EQ(g.s.NewLetterTraced, throughPlaced);
    }
  }
}

// A word uses the new letter only through the letter's own cell: one that runs along its row
// or its column, past it, does not, and finishing it takes the letter back.
TEST(NeighbourRule, AWordBesideTheNewLetterDoesNotUseIt) {
  const std::vector<std::pair<int, int>> paths[] = {{{2, 3}, {2, 4}}, {{3, 2}, {4, 2}}};
  for (const auto& path : paths) {
    SCOPED_TRACE(std::to_string(path[0].first) + std::to_string(path[0].second));
    PlayerGame g;
    setField(g.s.Board, kFullField);
    g.place(2, 2, "А");
    for (const auto& [r, c] : path) g.confirm(r, c);
    EXPECT_FALSE(g.s.NewLetterTraced);
    EXPECT_FALSE(g.handsWordOver([&] { g.confirm(path.back().first, path.back().second); }));
    EXPECT_EQ(g.s.MoveStage, 0);
    EXPECT_EQ(g.s.Board.at(2, 2), ' ');
  }
}

}  // namespace
}  // namespace zurvo::testing
