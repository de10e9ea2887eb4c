// The board: 7 × 7 single-byte cells around a 5 × 5 field, and the sizes of the game's lists.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

#include "game/Text.h"

namespace zurvo {

// Sizes of the game's lists.
inline constexpr int MaxTracedLetters = 10;
inline constexpr int MaxWordsPerSide = 20;
inline constexpr int MaxCandidates = 100;

// Word lengths. Every word has at least ShortestWord letters. The computer looks for words of
// LongestComputerWord letters first (a letter fewer at the lower level) and then for ever
// shorter ones; the player's words are as long as the traced letters allow.
inline constexpr int ShortestWord = 2;
inline constexpr int LongestComputerWord = 5;

// A trial cell can give up to 152 five-letter records, and the reversal doubles them.
inline constexpr int PatternCapacity = 2 * 152;

// Board characters besides the letters.
inline constexpr char EmptyCell = ' ';
inline constexpr char EdgeCell = 'e';

// The board's rows and columns are numbered 1..BoardSize; the outermost ones are the edge, the
// rest the field, rows and columns FieldFirst..FieldLast. A new game's start word goes into
// the field's middle row.
inline constexpr int FieldSize = 5;
inline constexpr int FieldFirst = 2;
inline constexpr int FieldLast = FieldFirst + FieldSize - 1;
inline constexpr int BoardSize = FieldSize + 2;
inline constexpr int MiddleRow = FieldFirst + FieldSize / 2;

// Whether (row, col) is a field cell.
inline constexpr bool inField(int row, int col) {
  return row >= FieldFirst && row <= FieldLast && col >= FieldFirst && col <= FieldLast;
}

// BoardSize × BoardSize cells, rows and columns 1..BoardSize.
class BoardGrid {
 public:
  char& at(int row, int col) { return rows_[index(row)][index(col)]; }
  char at(int row, int col) const { return rows_[index(row)][index(col)]; }
  // Assigns a whole row from its first column: at most BoardSize characters of `text` are
  // written, the columns beyond them keep what they held.
  void setRow(int row, const Text& text) {
    for (std::size_t i = 0; i < text.size() && i < Size; ++i) rows_[index(row)][i] = text[i];
  }
  Text row(int row) const { return Text(rows_[index(row)].data(), Size); }
  friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

 private:
  static constexpr std::size_t Size = BoardSize;
  static std::size_t index(int i) {
    if (i < 1 || i > BoardSize) throw std::out_of_range("board cell outside rows and columns 1..7");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<std::array<char, Size>, Size> rows_{};
};

// A board with the edge all round and an empty field.
inline BoardGrid emptyBoard() {
  BoardGrid board;
  const Text edgeRow(BoardSize, EdgeCell);
  const Text fieldRow = EdgeCell + Text(FieldSize, EmptyCell) + EdgeCell;
  board.setRow(1, edgeRow);
  for (int r = FieldFirst; r <= FieldLast; ++r) board.setRow(r, fieldRow);
  board.setRow(BoardSize, edgeRow);
  return board;
}

// The game's letters: the capitals А..Я of Windows-1251, in alphabet order from FirstLetter
// on; Ё is none of them.
inline constexpr int LetterCount = 32;
inline constexpr unsigned char FirstLetter = 0xC0;  // А

// Letter k of the alphabet, k = 0..LetterCount - 1.
inline constexpr char letterAt(int k) { return static_cast<char>(FirstLetter + k); }

// Whether c is one of the game's letters.
inline constexpr bool isCapital(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= FirstLetter && b < FirstLetter + LetterCount;
}

// A cell holds a letter when it is neither empty nor the edge.
inline bool holdsLetter(char c) { return c != EmptyCell && c != EdgeCell; }

// A step from a cell to another, in rows and columns.
struct CellStep {
  int dr = 0, dc = 0;
};

// A cell's neighbours are the four cells above, below, left and right of it, in this order;
// diagonal cells are none. Words are traced, and the computer's paths run, only from a cell to
// a neighbour; a new letter goes only next to a letter. Every field cell's neighbours lie on
// the board (the edge is all round the field).
inline constexpr std::array<CellStep, 4> NeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Whether (row2, col2) is a neighbour of (row1, col1).
inline constexpr bool areNeighbours(int row1, int col1, int row2, int col2) {
  const int dr = row2 - row1;
  const int dc = col2 - col1;
  return dr * dr + dc * dc == 1;
}

// The game ends when no field cell is empty.
inline bool fieldFull(const BoardGrid& board) {
  for (int row = FieldFirst; row <= FieldLast; ++row)
    for (int col = FieldFirst; col <= FieldLast; ++col)
      if (board.at(row, col) == EmptyCell) return false;
  return true;
}

// A new letter, the player's or the computer's, may go into a field cell that is empty and has
// a letter in a neighbour.
inline bool canTakeNewLetter(const BoardGrid& board, int row, int col) {
  if (board.at(row, col) != EmptyCell) return false;
  for (const CellStep n : NeighbourSteps)
    if (holdsLetter(board.at(row + n.dr, col + n.dc))) return true;
  return false;
}

}  // namespace zurvo
