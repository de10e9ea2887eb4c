// The path shapes: the pictures of the shape operations, their answers past the last
// picture, and the first walk of every shape (direct placement, orientation 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BoardFixtures.h"
#include "Fakes.h"
#include "computer/Search.h"

namespace zurvo::testing {
namespace {

using ShapeOperation = void (TForm1::*)();

// A cell of a walk, counted from the trial cell: a negative dr lies above it, a negative dc to its
// left.
struct Offset {
  int dr, dc;
};
constexpr Offset T{0, 0};  // the trial cell

// Ties a shape to the operation that draws it and to the walk expected from that picture. The
// position of T in the cells is the position of the new letter in the word.
struct ShapeCase {
  int length;
  // Numbered through all operations of one length; it serves only the failure message.
  int shape;
  ShapeOperation op;
  // Picture number within the operation, starting again at 1 for each one. Five-letter shape 15 is
  // picture 1 of zur22, because zur20 draws shapes 1 and 2 and zur21 draws 3 to 14.
  int number;
  std::vector<Offset> cells;  // in word order
};

// In each entry neighbouring cells differ by one step in a row or column, no cell comes twice and
// T occurs once. A new entry must keep this to be a possible word path.
const ShapeCase kShapes[] = {
    {3, 1, &TForm1::zur01, 1, {{0, -2}, {0, -1}, T}},
    {3, 2, &TForm1::zur01, 2, {{0, -1}, T, {0, 1}}},
    {3, 3, &TForm1::zur01, 3, {{0, -1}, T, {-1, 0}}},
    {3, 4, &TForm1::zur02, 1, {{-1, -1}, {0, -1}, T}},
    {4, 1, &TForm1::zur11, 1, {{0, -3}, {0, -2}, {0, -1}, T}},
    {4, 2, &TForm1::zur11, 2, {{0, -2}, {0, -1}, T, {0, 1}}},
    {4, 3, &TForm1::zur12, 1, {{-1, -2}, {0, -2}, {0, -1}, T}},
    {4, 4, &TForm1::zur12, 2, {{-1, -2}, {-1, -1}, {0, -1}, T}},
    {4, 5, &TForm1::zur12, 3, {{-2, -1}, {-1, -1}, {0, -1}, T}},
    {4, 6, &TForm1::zur12, 4, {{-1, 0}, {-1, -1}, {0, -1}, T}},
    {4, 7, &TForm1::zur12, 5, {{-1, -1}, {0, -1}, T, {0, 1}}},
    {4, 8, &TForm1::zur12, 6, {{-1, -1}, {-1, 0}, T, {0, 1}}},
    {4, 9, &TForm1::zur12, 7, {{-2, 0}, {-1, 0}, T, {0, 1}}},
    {4, 10, &TForm1::zur12, 8, {{-1, 1}, {-1, 0}, T, {0, 1}}},
    {5, 1, &TForm1::zur20, 1, {{0, -4}, {0, -3}, {0, -2}, {0, -1}, T}},
    {5, 2, &TForm1::zur20, 2, {{0, -3}, {0, -2}, {0, -1}, T, {0, 1}}},
    {5, 3, &TForm1::zur21, 1, {{1, -3}, {1, -2}, {1, -1}, {1, 0}, T}},
    {5, 4, &TForm1::zur21, 2, {{0, -2}, {1, -2}, {1, -1}, {1, 0}, T}},
    {5, 5, &TForm1::zur21, 3, {{-2, -2}, {-1, -2}, {-1, -1}, {-1, 0}, T}},
    {5, 6, &TForm1::zur21, 4, {{0, -2}, {0, -1}, {1, -1}, {1, 0}, T}},
    {5, 7, &TForm1::zur21, 5, {{-1, -3}, {-1, -2}, {0, -2}, {0, -1}, T}},
    {5, 8, &TForm1::zur21, 6, {{-2, -2}, {-2, -1}, {-1, -1}, {-1, 0}, T}},
    {5, 9, &TForm1::zur21, 7, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, T}},
    {5, 10, &TForm1::zur21, 8, {{-2, -2}, {-1, -2}, {0, -2}, {0, -1}, T}},
    {5, 11, &TForm1::zur21, 9, {{-1, -1}, {-1, -2}, {0, -2}, {0, -1}, T}},
    {5, 12, &TForm1::zur21, 10, {{-1, -3}, {-1, -2}, {-1, -1}, {-1, 0}, T}},
    {5, 13, &TForm1::zur21, 11, {{-1, -3}, {-1, -2}, {-1, -1}, {0, -1}, T}},
    {5, 14, &TForm1::zur21, 12, {{-1, -3}, {0, -3}, {0, -2}, {0, -1}, T}},
    {5, 15, &TForm1::zur22, 1, {{0, -3}, {0, -2}, {0, -1}, T, {-1, 0}}},
    {5, 16, &TForm1::zur22, 2, {{-1, -2}, {0, -2}, {0, -1}, T, {-1, 0}}},
    {5, 17, &TForm1::zur22, 3, {{-1, -2}, {0, -2}, {0, -1}, T, {1, 0}}},
    {5, 18, &TForm1::zur22, 4, {{-1, -2}, {-1, -1}, {0, -1}, T, {-1, 0}}},
    {5, 19, &TForm1::zur22, 5, {{-1, -2}, {-1, -1}, {0, -1}, T, {0, 1}}},
    {5, 20, &TForm1::zur22, 6, {{-1, -2}, {-1, -1}, {0, -1}, T, {1, 0}}},
    {5, 21, &TForm1::zur22, 7, {{-2, -1}, {-1, -1}, {0, -1}, T, {-1, 0}}},
    {5, 22, &TForm1::zur22, 8, {{-2, -1}, {-1, -1}, {0, -1}, T, {0, 1}}},
    {5, 23, &TForm1::zur22, 9, {{-1, 0}, {-1, -1}, {0, -1}, T, {0, 1}}},
    {5, 24, &TForm1::zur22, 10, {{-1, -2}, {-1, -1}, {-1, 0}, T, {0, 1}}},
    {5, 25, &TForm1::zur22, 11, {{-2, 0}, {-2, -1}, {-1, -1}, {-1, 0}, T}},
    {5, 26, &TForm1::zur22, 12, {{-1, -2}, {0, -2}, {0, -1}, T, {0, 1}}},
    // The new letter in the middle place: both letters drawn after the trial cell are read.
    {5, 27, &TForm1::zur22, 13, {{-2, 0}, {-1, 0}, T, {0, 1}, {0, 2}}},
};

// A full field of distinct letters, so that a path is known by its pattern as well.
void fillField(BoardGrid& board) { setField(board, {"АБВГД", "ЕЖЗИК", "ЛМНОП", "РСТУФ", "ХЦЧШЩ"}); }

// Path text of one cell, row first: (3, 4) gives "34". It works only for one-digit coordinates,
// which the field's 2 to 6 are.
Text digits(int row, int col) {
  return {static_cast<char>('0' + row), static_cast<char>('0' + col)};
}

// The expected texts are built from the offsets alone, then compared with what the operation's
// picture gives when walked.
TEST(ShapeWalk, FirstWalkOfEveryShapeFollowsItsCellsInWordOrder) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE("length " + std::to_string(c.length) + " shape " + std::to_string(c.shape));
    FakeWindow f;
    GameState& s = f.form.State;
    SearchLists& l = f.form.Search;
    fillField(s.Board);
    // Place the trial cell so that every cell of the walk lies inside the field.
    int maxDr = 0, maxDc = 0, minDr = 0, minDc = 0;
    for (const Offset o : c.cells) {
      maxDr = std::max(maxDr, o.dr), maxDc = std::max(maxDc, o.dc);
      minDr = std::min(minDr, o.dr), minDc = std::min(minDc, o.dc);
    }
    // Puts the farthest cell down and right on the field's last row and column, 6. Shape 27 has
    // offsets up to (0, 2), so its trial cell is (6, 4) and its walk runs 44, 54, 64, 65, 66.
    const int row = 6 - maxDr, col = 6 - maxDc;
    // The upper and left edges need their own check. The longest reach, four cells to the left in
    // five-letter shape 1, ends exactly on column 2.
    ASSERT_GE(row + minDr, 2);
    ASSERT_GE(col + minDc, 2);
    s.Board.at(row, col) = EmptyCell;

    Text pattern, path;
    for (const Offset o : c.cells) {
      const bool trial = o.dr == 0 && o.dc == 0;
      pattern += trial ? '-' : s.Board.at(row + o.dr, col + o.dc);
      path += digits(row + o.dr, col + o.dc);
    }

    startTrialCell(l, row, col);
    // The operation is called here without generateRecords, so the test itself sets the count and
    // the picture number. From a count of 0 the first walk becomes record 1.
    l.GeneratedCount = 0;
    l.ShapeNumber = c.number;
    (f.form.*c.op)();
    // An operation asked for a picture it lacks replaces the number with a negative answer and
    // empties the rows, so this stops the test before it walks an empty picture.
    ASSERT_EQ(l.ShapeNumber, c.number);
    walkPicture(l, s.Board, false);
    // Only a lower bound, since the other orientations of the direct placement may add records
    // after the first.
    ASSERT_GE(l.GeneratedCount, 1);
    EXPECT_EQ(l.PatternList[1], pattern);
    EXPECT_EQ(l.PathList[1], path);
  }
}

// Я at (3,3) and Х at (4,3) lead to the trial cell (4,4), so the corner is checked with literal
// texts instead of computed ones.
TEST(ShapeWalk, ShapeFourMatchesTheWorkedExample) {
  FakeWindow f;
  GameState& s = f.form.State;
  SearchLists& l = f.form.Search;
  setField(s.Board, {".....", ".Я...", ".Х...", ".....", "....."});
  startTrialCell(l, 4, 4);
  l.GeneratedCount = 0;
  l.ShapeNumber = 1;
  f.form.zur02();
  walkPicture(l, s.Board, false);
  ASSERT_GE(l.GeneratedCount, 1);
  EXPECT_EQ(l.PatternList[1], w("ЯХ-"));
  EXPECT_EQ(l.PathList[1], "334344");

  // Transposed, orientation 1: the same shape gives (3,3), (3,4), (4,4).
  setField(s.Board, {".....", ".ЯХ..", ".....", ".....", "....."});
  startTrialCell(l, 4, 4);
  // Without this the transposed record would follow the earlier ones, and entry 1 would still hold
  // the direct walk.
  l.GeneratedCount = 0;
  // zur02 is not called again: the picture it drew must still be in ShapeRows after the first
  // walk. Transposing swaps the two offsets, so (0,-1) becomes (-1,0), the cell (3,4).
  walkPicture(l, s.Board, true);
  ASSERT_GE(l.GeneratedCount, 1);
  EXPECT_EQ(l.PatternList[1], w("ЯХ-"));
  EXPECT_EQ(l.PathList[1], "333444");
}

TEST(ShapeOperations, AnswerPastTheirLastPicture) {
  struct Case {
    ShapeOperation op;
    int last;
    int answer;
  };
  // The answer is -1 where another operation of the same length follows and -2 after the last one
  // of that length: zur20 and zur21 give -1, zur22 gives -2.
  const Case cases[] = {
      {&TForm1::zur01, 3, -1},  {&TForm1::zur02, 1, -2}, {&TForm1::zur11, 2, -1},
      {&TForm1::zur12, 8, -2},  {&TForm1::zur20, 2, -1}, {&TForm1::zur21, 12, -1},
      {&TForm1::zur22, 13, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("last picture " + std::to_string(c.last));
    FakeWindow f;
    SearchLists& l = f.form.Search;
    // The last picture is still drawn and leaves the number alone. It also fills the rows, so
    // finding them empty below proves that they were cleared.
    l.ShapeNumber = c.last;
    (f.form.*c.op)();
    EXPECT_EQ(l.ShapeNumber, c.last);
    EXPECT_FALSE(l.ShapeRows[1].empty());

    // One number further: for zur21, 12 stays 12 but 13 turns into -1.
    l.ShapeNumber = c.last + 1;
    (f.form.*c.op)();
    EXPECT_EQ(l.ShapeNumber, c.answer);
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(l.ShapeRows[row].empty()) << "row " << row;
  }
}

TEST(ShapeOperations, DrawCodePage866Bytes) {
  FakeWindow f;
  SearchLists& l = f.form.Search;
  l.ShapeNumber = 11;
  f.form.zur21();  // five-letter shape 13: row 1 ends in a blank
  // Each byte stands at the column of its cell. Shape 13 covers offsets -3 to 0, and its upper row
  // has no cell above the trial cell, hence the blank at the end.
  EXPECT_EQ(l.ShapeRows[1], "\xC3\xC4\xBF\x20");
  EXPECT_EQ(l.ShapeRows[2], "\x20\x20\xC0\xB9");
  // A picture of two rows must leave the third one empty.
  EXPECT_EQ(l.ShapeRows[3], "");
  l.ShapeNumber = 13;
  f.form.zur22();  // shape 27
  // The two cells above the trial cell share its column, the leftmost of this picture, so these
  // rows are one byte long and are not padded to the width of row 3.
  EXPECT_EQ(l.ShapeRows[1], "\xC2");
  EXPECT_EQ(l.ShapeRows[2], "\xB3");
  EXPECT_EQ(l.ShapeRows[3], "\xC8\xC4\xB4");
}

}  // namespace
}  // namespace zurvo::testing
