#include "platform/term/CellCanvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Encoding.h"

namespace zurvo::term {

namespace {

int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A place along one axis on the lattice of cell edges (even: edge k at 2k) and cell middles
// (odd: the middle of cell k at 2k + 1), whichever is nearest; a tie goes to the middle.
int snap(int v, int size, int middle) {
  const int k = floorDiv(v, size), d = v - k * size;
  const int toMiddle = std::abs(d - middle);
  if (toMiddle <= d && toMiddle <= size - d) return 2 * k + 1;
  return d <= size - d ? 2 * k : 2 * k + 2;
}
int snapX(int x) { return snap(x, CharWidth, CharWidth / 2); }
int snapY(int y) { return snap(y, LineHeight, LineHeight / 2 - 1); }

// The arms of cell k that a line from lattice place a to b (a <= b) covers: the half before
// the cell's middle and the half after it.
std::uint8_t armsOf(int k, int a, int b, Arm before, Arm after) {
  return (a <= 2 * k && b >= 2 * k + 1 ? before : 0) |
         (a <= 2 * k + 1 && b >= 2 * k + 2 ? after : 0);
}

// The nearest cell corner of a pixel place (a tie goes on).
int nearestCorner(int v, int size) { return floorDiv(2 * v + size, 2 * size); }

// Nearest to the eight colours of components 0 and 128: each component half way on or more.
int basicColor(Color c) { return (c.r >= 64 ? 1 : 0) | (c.g >= 64 ? 2 : 0) | (c.b >= 64 ? 4 : 0); }

// The levels of the 256-colour palette's cube.
constexpr int CubeLevels[6] = {0, 95, 135, 175, 215, 255};
int nearestLevel(int v) {
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (std::abs(CubeLevels[i] - v) < std::abs(CubeLevels[best] - v)) best = i;
  return best;
}
}  // namespace

char32_t Cell::shown() const {
  // By arms: none, U, D, UD, L, UL, DL, UDL, R, UR, DR, UDR, LR, ULR, DLR, UDLR.
  static constexpr char32_t Box[16] = {0,      0x2575, 0x2577, 0x2502, 0x2574, 0x2518,
                                       0x2510, 0x2524, 0x2576, 0x2514, 0x250C, 0x251C,
                                       0x2500, 0x2534, 0x252C, 0x253C};
  return arms != 0 ? Box[arms] : ch;
}

int colorNumber(Color c, int colors) {
  if (colors >= 1 << 24) {
    const int rgb = c.r << 16 | c.g << 8 | c.b;
    return rgb < 8 ? 1 << 16 : rgb;
  }
  if (colors >= 256) return 16 + 36 * nearestLevel(c.r) + 6 * nearestLevel(c.g) + nearestLevel(c.b);
  return basicColor(c);
}

void CellCanvas::set(int row, int col, const Cell& c) {
  if (row < 0 || row >= Rows || col < 0 || col >= Columns) return;
  const int i = row * Columns + col;
  if (cells_[i] == c) return;
  cells_[i] = c;
  changed_[i] = true;
}

void CellCanvas::textOut(int x, int y, std::string_view cp1251) {
  const int row = nearestCorner(y, LineHeight), first = nearestCorner(x, CharWidth);
  if (row < 0 || row >= Rows) return;
  for (int col = std::max(first, 0); col < Columns && col - first < int(cp1251.size()); ++col) {
    const auto byte = static_cast<unsigned char>(cp1251[col - first]);
    set(row, col, {cp1251ToCodePoint(byte), font_, brush_, 0, at(row, col).underline});
  }
}

void CellCanvas::line(int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    const int a = snapX(std::min(x1, x2)), b = snapX(std::max(x1, x2)), h = snapY(y1);
    const int row = h % 2 == 0 ? h / 2 - 1 : h / 2;
    if (row < 0 || row >= Rows) return;
    for (int col = 0; col < Columns; ++col) {
      Cell c = at(row, col);
      if (h % 2 == 0) {
        // Along the edge under the row: the row's cells whose middles the line passes.
        if (a > 2 * col + 1 || b < 2 * col + 1) continue;
        c.underline = true;
      } else {
        const std::uint8_t arms = armsOf(col, a, b, Left, Right);
        if (arms == 0) continue;
        c.arms |= arms, c.fg = pen_;
      }
      set(row, col, c);
    }
  } else if (x1 == x2) {
    // Along a cell edge, a vertical line runs in the cell left of it.
    const int a = snapY(std::min(y1, y2)), b = snapY(std::max(y1, y2)), col = (snapX(x1) - 1) / 2;
    if (col < 0 || col >= Columns) return;
    for (int row = 0; row < Rows; ++row) {
      const std::uint8_t arms = armsOf(row, a, b, Up, Down);
      if (arms == 0) continue;
      Cell c = at(row, col);
      c.arms |= arms, c.fg = pen_;
      set(row, col, c);
    }
  }
  // The game draws no slanted lines; the grid has no place for them.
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

std::vector<int> CellCanvas::takeChanged() {
  std::vector<int> out;
  for (int i = 0; i < Columns * Rows; ++i)
    if (changed_[i]) out.push_back(i), changed_[i] = false;
  return out;
}

}  // namespace zurvo::term
