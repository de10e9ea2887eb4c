// A window right after its creation, with a known start word, for the screen's tests.
#pragma once

#include <gtest/gtest.h>

#include "Fakes.h"
#include "platform/Encoding.h"

namespace zurvo::testing {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win.form.FormCreate();
    win.canvas.clearLog();
  }
  GameState& state() { return win.form.State; }
  RecordingCanvas& canvas() { return win.canvas; }

  WordListDir dir{wordListWithStartWord(w("ПАРОМ"))};
  FakeWindow win;
};

// The colours of one character on the screen.
struct Look {
  Color font, brush;
  friend bool operator==(const Look&, const Look&) = default;
};
inline Look lookAt(const RecordingCanvas& c, int x, int y) {
  return {c.at(x, y).font, c.at(x, y).brush};
}
inline std::ostream& operator<<(std::ostream& os, const Look& l) {
  auto rgb = [&](Color c) { os << '(' << +c.r << ',' << +c.g << ',' << +c.b << ')'; };
  rgb(l.font);
  os << " on ";
  rgb(l.brush);
  return os;
}

inline constexpr Look WhiteOnTeal{colors::White, colors::Teal};
inline constexpr Look WhiteOnNavy{colors::White, colors::Navy};
inline constexpr Look YellowOnPurple{colors::Yellow, colors::Purple};
inline constexpr Look YellowOnMaroon{colors::Yellow, colors::Maroon};
inline constexpr Look YellowOnGreen{colors::Yellow, colors::Green};
inline constexpr Look YellowOnBlack{colors::Yellow, colors::Black};
inline constexpr Look YellowOnNavy{colors::Yellow, colors::Navy};

// Pixel position of board cell (row, col) with the offsets set at creation.
inline int cellX(int col) { return (3 + col) * CharWidth; }
inline int cellY(int row) { return (row - 1) * LineHeight; }

}  // namespace zurvo::testing
