// The pattern generator: for the trial cell (NewRow, NewColumn) it lists the paths of 2..5
// board cells through it, each with its letter pattern ('-' at the trial cell), into
// PatternList / PathList from entry 1.
//
// Paths of three to five letters come from walks over the shape pictures of ShapeTables.cpp.
// Each picture is laid on the board in eight ways: direct and transposed, each in four
// orientations. A walk starts on the start symbol (the trial cell), reads the letters drawn
// after it, then follows the path symbols back to the end symbol, the word's first letter,
// putting each letter in front of the pattern so that the record reads in word order.
#include <array>
#include <span>

#include "computer/Search.h"
#include "game/CellPath.h"

namespace zurvo {

namespace {

// Steps in a picture's own directions; onBoard turns them into steps on the board.
using Step = CellStep;
constexpr Step Left{0, -1}, Right{0, 1}, Up{-1, 0}, Down{1, 0};

enum class SymbolKind { None, Start, Path, End };

struct Symbol {
  SymbolKind kind = SymbolKind::None;
  Step walk{};         // where the walk goes on from here (start and path symbols)
  bool reads = false;  // a start symbol that reads the letters drawn after the trial cell
  Step read{};         // ... in this direction
};

Symbol symbolOf(unsigned char b) {
  switch (b) {
    case 0xB9: return {SymbolKind::Start, Left, false, {}};    // ╣
    case 0xCB: return {SymbolKind::Start, Down, false, {}};    // ╦
    case 0xCA: return {SymbolKind::Start, Up, false, {}};      // ╩
    case 0xCD: return {SymbolKind::Start, Left, true, Right};  // ═
    case 0xBC: return {SymbolKind::Start, Left, true, Up};     // ╝
    case 0xBB: return {SymbolKind::Start, Left, true, Down};   // ╗
    case 0xC8: return {SymbolKind::Start, Up, true, Right};    // ╚
    case 0xC4: return {SymbolKind::Path, Left};                // ─
    case 0xC0: return {SymbolKind::Path, Up};                  // └
    case 0xB3: return {SymbolKind::Path, Up};                  // │
    case 0xDA: return {SymbolKind::Path, Right};               // ┌
    case 0xBF: return {SymbolKind::Path, Left};                // ┐
    case 0xD9: return {SymbolKind::Path, Left};                // ┘
    case 0xC3:                                                 // ├
    case 0xC2:                                                 // ┬
    case 0xC1:                                                 // ┴
    case 0xB4: return {SymbolKind::End};                       // ┤
    default: return {};
  }
}

// The picture byte at (row, col) of ShapeRows; a blank outside the drawn rows.
unsigned char pictureAt(const SearchLists& l, int row, int col) {
  if (row < 1 || row > ShapeRowCount || col < 1) return ' ';
  const Text& line = l.ShapeRows[row];
  if (col > static_cast<int>(line.size())) return ' ';
  return static_cast<unsigned char>(line[static_cast<std::size_t>(col - 1)]);
}

// The board byte at (row, col); a cell outside the board reads as the edge.
char boardAt(const BoardGrid& board, int row, int col) {
  if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) return EdgeCell;
  return board.at(row, col);
}

// The board step of a picture step, by placement and orientation.
Step onBoard(const SearchLists& l, bool transposed, Step picture) {
  if (transposed) return {l.HorizontalSign * picture.dc, l.VerticalSign * picture.dr};
  return {l.VerticalSign * picture.dr, l.HorizontalSign * picture.dc};
}

// Orientations 1..4 as (VerticalSign, HorizontalSign).
constexpr std::array<Step, 4> OrientationSigns{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

// One walk over the picture in ShapeRows from its start symbol at (startRow, startCol). A
// completed walk becomes record GeneratedCount + 1; an abandoned one leaves that entry empty.
void walk(SearchLists& l, const BoardGrid& board, bool transposed, int startRow, int startCol) {
  const int k = l.GeneratedCount + 1;
  Text& pattern = l.PatternList[k];
  Text& path = l.PathList[k];
  const auto abandon = [&] {
    pattern.clear();
    path.clear();
  };

  l.ShapeRow = startRow;
  l.ShapeCol = startCol;
  int row = l.NewRow;
  int col = l.NewColumn;

  // Start step: the trial cell, then the letters drawn after it, read without a test. The
  // drawn line is followed from the start symbol up to and including its end symbol, so that
  // a start with two letters after the trial cell reads both.
  const Symbol start = symbolOf(pictureAt(l, l.ShapeRow, l.ShapeCol));
  pattern = "-";
  path = cellDigits(row, col);
  if (start.reads) {
    const Step boardRead = onBoard(l, transposed, start.read);
    int pr = l.ShapeRow, pc = l.ShapeCol, br = row, bc = col;
    for (;;) {
      pr += start.read.dr;
      pc += start.read.dc;
      br += boardRead.dr;
      bc += boardRead.dc;
      const SymbolKind kind = symbolOf(pictureAt(l, pr, pc)).kind;
      if (kind == SymbolKind::None) break;  // past the drawn line
      pattern += boardAt(board, br, bc);
      path += cellDigits(br, bc);
      if (kind == SymbolKind::End) break;
    }
  }
  Step move = start.walk;

  // The letters before the trial cell, each tested, back to the word's first letter.
  for (;;) {
    const Step boardMove = onBoard(l, transposed, move);
    l.ShapeRow += move.dr;
    l.ShapeCol += move.dc;
    row += boardMove.dr;
    col += boardMove.dc;
    const Symbol here = symbolOf(pictureAt(l, l.ShapeRow, l.ShapeCol));
    const char letter = boardAt(board, row, col);
    if (here.kind != SymbolKind::Path && here.kind != SymbolKind::End) return abandon();
    if (!holdsLetter(letter)) return abandon();
    pattern.insert(pattern.begin(), letter);
    path.insert(0, cellDigits(row, col));
    if (here.kind == SymbolKind::End) {
      l.GeneratedCount = k;
      return;
    }
    move = here.walk;
  }
}

// The start symbol of the picture in ShapeRows: the last one found scanning its rows, each
// from its first column. Returns false when the picture has none.
bool findStart(const SearchLists& l, int& startRow, int& startCol) {
  bool found = false;
  for (int row = 1; row <= ShapeRowCount; ++row) {
    const int width = static_cast<int>(l.ShapeRows[row].size());
    for (int col = 1; col <= width; ++col) {
      if (symbolOf(pictureAt(l, row, col)).kind == SymbolKind::Start) {
        startRow = row;
        startCol = col;
        found = true;
      }
    }
  }
  return found;
}

}  // namespace

void walkPicture(SearchLists& l, const BoardGrid& board, bool transposed) {
  int startRow = 0, startCol = 0;
  if (!findStart(l, startRow, startCol)) return;
  for (int o = 1; o <= 4; ++o) {
    l.VerticalSign = OrientationSigns[static_cast<std::size_t>(o - 1)].dr;
    l.HorizontalSign = OrientationSigns[static_cast<std::size_t>(o - 1)].dc;
    walk(l, board, transposed, startRow, startCol);
  }
}

namespace {

// The generator of three to five letters: every shape of the length's sets, in their order,
// walked in the eight ways; first all of the direct placement, then all transposed.
void generateFromShapes(SearchLists& l, const BoardGrid& board, std::span<const ShapeSet> sets) {
  l.GeneratedCount = 0;
  for (const bool transposed : {false, true}) {
    std::size_t set = 0;
    l.ShapeNumber = 1;
    while (set < sets.size()) {
      drawShape(l, sets[set]);
      if (l.ShapeNumber == PicturesUsedUp) {
        ++set;
        l.ShapeNumber = 1;
        continue;
      }
      if (l.ShapeNumber == ShapesUsedUp) break;
      walkPicture(l, board, transposed);
      ++l.ShapeNumber;
    }
  }
}

// Two letters: the trial cell with each of its neighbours, untested.
void generateTwo(SearchLists& l, const BoardGrid& board) {
  int k = 0;
  for (const CellStep n : NeighbourSteps) {
    ++k;
    const int row = l.NewRow + n.dr;
    const int col = l.NewColumn + n.dc;
    l.PatternList[k] = Text("-") + boardAt(board, row, col);
    l.PathList[k] = cellDigits(l.NewRow, l.NewColumn) + cellDigits(row, col);
  }
  l.GeneratedCount = k;
}

}  // namespace

void generateRecords(SearchLists& l, const BoardGrid& board, int length) {
  if (length == 2) return generateTwo(l, board);
  generateFromShapes(l, board, shapeSetsOf(length));
}

}  // namespace zurvo
