// Where the board's cells stand on the screen, the cell under a pixel, and the drawing of one
// cell.
#pragma once

#include <optional>
#include <string_view>

#include "app/TForm1.h"
#include "platform/Platform.h"

namespace zurvo::screen {

// Pixel position of board cell (row, col); the edge rows and columns are never drawn.
inline int boardX(const GameState& s, int col) { return (s.BoardColOffset + col) * CharWidth; }
inline int boardY(const GameState& s, int row) { return (s.BoardRowOffset + row) * LineHeight; }

// The field cell whose character cell holds pixel (x, y), if any.
struct FieldCell {
  int row = 0, col = 0;
};
inline std::optional<FieldCell> fieldCellAt(const GameState& s, int x, int y) {
  const int row = y / LineHeight - s.BoardRowOffset;
  const int col = x / CharWidth - s.BoardColOffset;
  if (!inField(row, col)) return std::nullopt;
  return FieldCell{row, col};
}

// Draws `ch` at the board position of cell (row, col) in the colours set at the moment.
inline void drawAtCell(TForm1& f, int row, int col, char ch) {
  f.canvas().textOut(boardX(f.State, col), boardY(f.State, row), std::string_view(&ch, 1));
}

}  // namespace zurvo::screen
