// The game's picture as a terminal's character grid: 40 × 25 cells, one per 11 × 22 pixels.
// A pixel place that falls between cells goes to the nearest place the grid has for it: a
// text's corner to the nearest cell corner; a line's ends and course to the nearest cell middle
// or cell edge (a tie goes to the middle). A line through cell middles becomes box-drawing
// characters; a horizontal line along a cell edge is the underline of the cells above it. A
// rectangle clears the cells whose middles it covers. A cell is filled whole, so text rows
// touch (the picture's one-pixel row under each text line has no cell of its own).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/FrontEnd.h"

namespace zurvo::term {

inline constexpr int Columns = ClientWidth / CharWidth;
inline constexpr int Rows = ClientHeight / LineHeight;

struct Cell {
  char32_t ch = ' ';
  Color fg = colors::White, bg = colors::Navy;
  std::uint8_t arms = 0;  // the lines through the cell: Up, Down, Left, Right
  bool underline = false;
  // The character shown: the lines' box-drawing character over any text.
  char32_t shown() const;
  friend bool operator==(const Cell&, const Cell&) = default;
};
enum Arm : std::uint8_t { Up = 1, Down = 2, Left = 4, Right = 8 };

// The colour number of `c` on a terminal with `colors` colours: the colour itself with direct
// colour (2^24; black as (1, 0, 0), since the terminal's description sends the numbers below 8
// as its palette's first eight, whatever a theme makes of them), the nearest of the 6×6×6 cube
// of 256 colours (none of the game's colours has a nearer grey), or the nearest of the eight
// basic colours (components 0 and 128).
int colorNumber(Color c, int colors);

// Every call of the front end's surface but show(), which sends the cells to the terminal when
// takeChanged() says that any has changed.
class CellCanvas : public ColoredSurface {
 public:
  void textOut(int x, int y, std::string_view cp1251) override;
  void line(int x1, int y1, int x2, int y2) override;
  void rectangle(int x1, int y1, int x2, int y2) override;

  const Cell& at(int row, int col) const { return cells_[row * Columns + col]; }
  // Whether any cell has changed since the last call (or invalidate() was called).
  bool takeChanged() { return std::exchange(changed_, false); }
  void invalidate() override { changed_ = true; }
  void erase() override;

 private:
  void set(int row, int col, const Cell& c);
  std::array<Cell, Columns * Rows> cells_{};
  bool changed_ = true;
};

}  // namespace zurvo::term
