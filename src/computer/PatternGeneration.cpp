// The pattern generators: for the trial cell (NewRow, NewColumn) they list the paths of 2..5
// board cells through it, each with its letter pattern ('-' at the trial cell), into
// PatternList / PathList from entry 1.
//
// Paths of three to five letters come from walks over the shape pictures of ShapeTables.cpp.
// Each picture is laid on the board in eight ways: direct and transposed, each in four
// orientations. A walk starts on the start symbol (the trial cell), reads the letters drawn
// after it, then follows the path symbols back to the end symbol, the word's first letter,
// putting each letter in front of the pattern so that the record reads in word order.
#include <array>

#include "app/TForm1.h"
#include "game/CellPath.h"
#include "computer/Search.h"

namespace zurvo {

namespace {

struct Step {
  int dr = 0, dc = 0;
};
constexpr Step Left{0, -1}, Right{0, 1}, Up{-1, 0}, Down{1, 0};

enum class SymbolKind { None, Start, Path, End };

struct Symbol {
  SymbolKind kind = SymbolKind::None;
  Step walk{};            // where the walk goes on from here (start and path symbols)
  bool reads = false;     // a start symbol that reads the letters drawn after the trial cell
  Step read{};            // ... in this direction
};

Symbol symbolOf(unsigned char b) {
  switch (b) {
    case 0xB9: return {SymbolKind::Start, Left, false, {}};   // ╣
    case 0xCB: return {SymbolKind::Start, Down, false, {}};   // ╦
    case 0xCA: return {SymbolKind::Start, Up, false, {}};     // ╩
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
unsigned char pictureAt(const GameState& s, int row, int col) {
  if (row < 1 || row > 7 || col < 1) return ' ';
  const Text& line = s.ShapeRows[row];
  if (col > static_cast<int>(line.size())) return ' ';
  return static_cast<unsigned char>(line[static_cast<std::size_t>(col - 1)]);
}

// The board byte at (row, col); a cell outside the 7 × 7 board reads as the edge.
char boardAt(const BoardGrid& board, int row, int col) {
  if (row < 1 || row > 7 || col < 1 || col > 7) return EdgeCell;
  return board.at(row, col);
}

// The board step of a picture step, by placement and orientation.
Step onBoard(const GameState& s, bool transposed, Step picture) {
  if (transposed) return {s.HorizontalSign * picture.dc, s.VerticalSign * picture.dr};
  return {s.VerticalSign * picture.dr, s.HorizontalSign * picture.dc};
}

// Orientations 1..4 as (VerticalSign, HorizontalSign).
constexpr std::array<Step, 4> OrientationSigns{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

// One walk over the picture in ShapeRows from its start symbol at (startRow, startCol). A
// completed walk becomes record GeneratedCount + 1; an abandoned one leaves that entry empty.
void walk(GameState& s, bool transposed, int startRow, int startCol) {
  const int k = s.GeneratedCount + 1;
  Text& pattern = s.PatternList[k];
  Text& path = s.PathList[k];
  const auto abandon = [&] {
    pattern.clear();
    path.clear();
  };

  s.ShapeRow = startRow;
  s.ShapeCol = startCol;
  int row = s.NewRow;
  int col = s.NewColumn;

  // Start step: the trial cell, then the letters drawn after it, read without a test. The
  // drawn line is followed from the start symbol up to and including its end symbol, so that
  // a start with two letters after the trial cell reads both.
  const Symbol start = symbolOf(pictureAt(s, s.ShapeRow, s.ShapeCol));
  pattern = "-";
  path = cellDigits(row, col);
  if (start.reads) {
    const Step boardRead = onBoard(s, transposed, start.read);
    int pr = s.ShapeRow, pc = s.ShapeCol, br = row, bc = col;
    for (;;) {
      pr += start.read.dr;
      pc += start.read.dc;
      br += boardRead.dr;
      bc += boardRead.dc;
      const SymbolKind kind = symbolOf(pictureAt(s, pr, pc)).kind;
      if (kind == SymbolKind::None) break;  // past the drawn line
      pattern += boardAt(s.Board, br, bc);
      path += cellDigits(br, bc);
      if (kind == SymbolKind::End) break;
    }
  }
  Step move = start.walk;

  // The letters before the trial cell, each tested, back to the word's first letter.
  for (;;) {
    const Step boardMove = onBoard(s, transposed, move);
    s.ShapeRow += move.dr;
    s.ShapeCol += move.dc;
    row += boardMove.dr;
    col += boardMove.dc;
    const Symbol here = symbolOf(pictureAt(s, s.ShapeRow, s.ShapeCol));
    const char letter = boardAt(s.Board, row, col);
    if (here.kind != SymbolKind::Path && here.kind != SymbolKind::End) return abandon();
    if (!holdsLetter(letter)) return abandon();
    pattern.insert(pattern.begin(), letter);
    path.insert(0, cellDigits(row, col));
    if (here.kind == SymbolKind::End) {
      s.GeneratedCount = k;
      return;
    }
    move = here.walk;
  }
}

// The start symbol of the picture in ShapeRows: the last one found scanning rows 1..7, each
// from its first column. Returns false when the picture has none.
bool findStart(const GameState& s, int& startRow, int& startCol) {
  bool found = false;
  for (int row = 1; row <= 7; ++row) {
    const int width = static_cast<int>(s.ShapeRows[row].size());
    for (int col = 1; col <= width; ++col) {
      if (symbolOf(pictureAt(s, row, col)).kind == SymbolKind::Start) {
        startRow = row;
        startCol = col;
        found = true;
      }
    }
  }
  return found;
}

}  // namespace

void walkPicture(GameState& s, bool transposed) {
  int startRow = 0, startCol = 0;
  if (!findStart(s, startRow, startCol)) return;
  for (int o = 1; o <= 4; ++o) {
    s.VerticalSign = OrientationSigns[static_cast<std::size_t>(o - 1)].dr;
    s.HorizontalSign = OrientationSigns[static_cast<std::size_t>(o - 1)].dc;
    walk(s, transposed, startRow, startCol);
  }
}

namespace {

using ShapeOperation = void (TForm1::*)();

// The generator of three to five letters: every shape of the length's operations, in their
// order, walked in the eight ways; first all of the direct placement, then all transposed.
template <std::size_t N>
void generateFromShapes(TForm1& form, const std::array<ShapeOperation, N>& operations) {
  GameState& s = form.State;
  s.GeneratedCount = 0;
  for (const bool transposed : {false, true}) {
    std::size_t op = 0;
    s.ShapeNumber = 1;
    while (op < operations.size()) {
      (form.*operations[op])();
      if (s.ShapeNumber == -1) {  // this operation's pictures are used up
        ++op;
        s.ShapeNumber = 1;
        continue;
      }
      if (s.ShapeNumber == -2) break;  // all shapes of the length are used up
      walkPicture(s, transposed);
      ++s.ShapeNumber;
    }
  }
}

}  // namespace

// Two letters: the trial cell with the cell above, below, left and right of it, untested.
void TForm1::zur33() {
  GameState& s = State;
  constexpr std::array<Step, 4> neighbours{Up, Down, Left, Right};
  int k = 0;
  for (const Step n : neighbours) {
    ++k;
    const int row = s.NewRow + n.dr;
    const int col = s.NewColumn + n.dc;
    s.PatternList[k] = Text("-") + boardAt(s.Board, row, col);
    s.PathList[k] = cellDigits(s.NewRow, s.NewColumn) + cellDigits(row, col);
  }
  s.GeneratedCount = k;
}

void TForm1::zur03() {
  generateFromShapes(*this, std::array<ShapeOperation, 2>{&TForm1::zur01, &TForm1::zur02});
}

void TForm1::zur13() {
  generateFromShapes(*this, std::array<ShapeOperation, 2>{&TForm1::zur11, &TForm1::zur12});
}

void TForm1::zur23() {
  generateFromShapes(*this,
                     std::array<ShapeOperation, 3>{&TForm1::zur20, &TForm1::zur21, &TForm1::zur22});
}

}  // namespace zurvo
