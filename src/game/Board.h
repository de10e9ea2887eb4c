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
// A trial cell can give up to 152 five-letter records, and the reversal doubles them.
inline constexpr int PatternCapacity = 2 * 152;

// Board characters besides the letters.
inline constexpr char EmptyCell = ' ';
inline constexpr char EdgeCell = 'e';

// 7 × 7 cells, rows and columns 1..7; rows and columns 1 and 7 are the edge, 2..6 the field.
class BoardGrid {
 public:
  char& at(int row, int col) { return rows_[index(row)][index(col)]; }
  char at(int row, int col) const { return rows_[index(row)][index(col)]; }
  // Assigns a whole row from its first column: at most 7 characters of `text` are written,
  // the columns beyond them keep what they held.
  void setRow(int row, const Text& text) {
    for (std::size_t i = 0; i < text.size() && i < 7; ++i) rows_[index(row)][i] = text[i];
  }
  Text row(int row) const { return Text(rows_[index(row)].data(), 7); }
  friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

 private:
  static std::size_t index(int i) {
    if (i < 1 || i > 7) throw std::out_of_range("board cell outside rows and columns 1..7");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<std::array<char, 7>, 7> rows_{};
};

// The game's letters: the 32 capitals А..Я of Windows-1251 (0xC0..0xDF); Ё is none of them.
inline bool isCapital(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xC0 && b <= 0xDF;
}

// A cell holds a letter when it is neither empty nor the edge.
inline bool holdsLetter(char c) { return c != EmptyCell && c != EdgeCell; }

// A new letter, the player's or the computer's, may go into a field cell that is empty and has
// a letter above, below, left or right of it; diagonal neighbours do not count.
inline bool canTakeNewLetter(const BoardGrid& board, int row, int col) {
  if (board.at(row, col) != EmptyCell) return false;
  return holdsLetter(board.at(row - 1, col)) || holdsLetter(board.at(row + 1, col)) ||
         holdsLetter(board.at(row, col - 1)) || holdsLetter(board.at(row, col + 1));
}

}  // namespace zurvo
