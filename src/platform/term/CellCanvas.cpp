#include "platform/term/CellCanvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Encoding.h"

namespace zurvo::term {

namespace {

// A place along one axis on the lattice of cell edges (even: the edge before cell k at 2k)
// and cell middles (odd: the middle of cell k at 2k + 1), whichever is nearest; a tie goes to
// the middle. Places before the first edge count as on it.
int snap(int v, int size, int middle) {
  const int k = std::max(v, 0) / size, d = std::max(v, 0) - k * size;
  const int toMiddle = std::abs(d - middle);
  if (toMiddle <= d && toMiddle <= size - d) return 2 * k + 1;
  return d <= size - d ? 2 * k : 2 * k + 2;
}
int snapX(int x) { return snap(x, CharWidth, CharWidth / 2); }
int snapY(int y) { return snap(y, LineHeight, LineHeight / 2 - 1); }

// The nearest cell corner of a pixel place (a tie goes on).
int nearestCorner(int v, int size) { return (2 * std::max(v, 0) + size) / (2 * size); }

// The nearest level of the 256-colour palette's cube: 0, 95, 135, 175, 215, 255.
int cubeLevel(int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; }

}  // namespace

char32_t Cell::shown() const {
  // By arms: none, U, D, UD, L, UL, DL, UDL, R, UR, DR, UDR, LR, ULR, DLR, UDLR.
  static constexpr char32_t Box[16] = {0,      0x2575, 0x2577, 0x2502, 0x2574, 0x2518,
                                       0x2510, 0x2524, 0x2576, 0x2514, 0x250C, 0x251C,
                                       0x2500, 0x2534, 0x252C, 0x253C};
  return arms != 0 ? Box[arms] : ch;
}

int colorNumber(Color c, int colors) {
  const int rgb = c.r << 16 | c.g << 8 | c.b;
  if (colors >= 1 << 24) return rgb < 8 ? 1 << 16 : rgb;
  if (colors >= 256) return 16 + 36 * cubeLevel(c.r) + 6 * cubeLevel(c.g) + cubeLevel(c.b);
  // Each component half way to 128 or more is on.
  return (c.r >= 64 ? 1 : 0) | (c.g >= 64 ? 2 : 0) | (c.b >= 64 ? 4 : 0);
}

void CellCanvas::set(int row, int col, const Cell& c) {
  Cell& cell = cells_[row * Columns + col];
  if (cell == c) return;
  cell = c;
  changed_ = true;
}

void CellCanvas::textOut(int x, int y, std::string_view cp1251) {
  const int row = nearestCorner(y, LineHeight), first = nearestCorner(x, CharWidth);
  for (int col = first; row < Rows && col < Columns && col - first < int(cp1251.size()); ++col) {
    const auto byte = static_cast<unsigned char>(cp1251[col - first]);
    set(row, col, {cp1251ToCodePoint(byte), font_, brush_, 0, at(row, col).underline});
  }
}

void CellCanvas::line(int x1, int y1, int x2, int y2) {
  // Horizontal (across) or vertical; the game draws no slanted lines.
  const bool across = y1 == y2;
  if (!across && x1 != x2) return;
  const int a = across ? snapX(std::min(x1, x2)) : snapY(std::min(y1, y2));
  const int b = across ? snapX(std::max(x1, x2)) : snapY(std::max(y1, y2));
  // The row or column it runs in; along a cell edge, the one before the edge.
  const int h = across ? snapY(y1) : snapX(x1), lane = (h - 1) / 2;
  if (h == 0 || lane >= (across ? Rows : Columns)) return;
  for (int k = 0; k < (across ? Columns : Rows); ++k) {
    const int row = across ? lane : k, col = across ? k : lane;
    Cell c = at(row, col);
    if (across && h % 2 == 0) {
      // Along the edge under the row: the underline of the cells whose middles it passes.
      if (a > 2 * k + 1 || b < 2 * k + 1) continue;
      c.underline = true;
    } else {
      // Through the middles: the halves of the cell before and after its middle.
      const int arms = (a <= 2 * k && b >= 2 * k + 1 ? (across ? Left : Up) : 0) |
                       (a <= 2 * k + 1 && b >= 2 * k + 2 ? (across ? Right : Down) : 0);
      if (arms == 0) continue;
      c.arms |= static_cast<std::uint8_t>(arms), c.fg = pen_;
    }
    set(row, col, c);
  }
}

void CellCanvas::rectangle(int x1, int y1, int x2, int y2) {
  for (int row = 0; row < Rows; ++row)
    for (int col = 0; col < Columns; ++col) {
      const int x = col * CharWidth + CharWidth / 2, y = row * LineHeight + LineHeight / 2 - 1;
      if (x >= std::min(x1, x2) && x < std::max(x1, x2) && y >= std::min(y1, y2) &&
          y < std::max(y1, y2))
        set(row, col, {' ', font_, brush_, 0, false});
    }
}

void CellCanvas::erase() {
  cells_.fill(Cell{});
  invalidate();
}

}  // namespace zurvo::term
