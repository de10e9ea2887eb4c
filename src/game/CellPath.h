// Cell paths: a sequence of board cells as a text of two decimal digits per cell, the row
// digit first, in word order ("2333" is row 2 column 3, then row 3 column 3).
#pragma once

#include <cstddef>

#include "game/Text.h"

namespace zurvo {

inline std::size_t pathCells(const Text& path) { return path.size() / 2; }
// Row and column of cell `i` of the path, counted from 0.
inline int pathRow(const Text& path, std::size_t i) { return path[2 * i] - '0'; }
inline int pathCol(const Text& path, std::size_t i) { return path[2 * i + 1] - '0'; }

// The two digits of one cell.
inline Text cellDigits(int row, int col) {
  return Text{static_cast<char>('0' + row), static_cast<char>('0' + col)};
}

// Whether the path passes through (row, col); compared cell by cell, never across two cells.
inline bool pathHolds(const Text& path, int row, int col) {
  for (std::size_t i = 0; i < pathCells(path); ++i)
    if (pathRow(path, i) == row && pathCol(path, i) == col) return true;
  return false;
}

}  // namespace zurvo
