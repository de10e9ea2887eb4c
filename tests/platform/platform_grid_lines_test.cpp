// The thin lines of the legend, the alphabet and the panel frame on the real canvas, through a
// game played with the mouse: text drawn later must never cut them.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "Fakes.h"
#include "GridFontTest.h"
#include "app/TForm1.h"
#include "platform/Encoding.h"
#include "platform/sdl/SdlCanvas.h"

namespace zurvo::sdl {
namespace {

// The SDL canvas, with every line drawn on it noted: the lines the game means to be seen.
class NotingLines : public Canvas {
 public:
  explicit NotingLines(SdlCanvas& picture) : picture_(picture) {}
  void setFontColor(Color c) override { picture_.setFontColor(c); }
  void setBrushColor(Color c) override { picture_.setBrushColor(c); }
  void setPenColor(Color c) override {
    pen_ = c;
    picture_.setPenColor(c);
  }
  void textOut(int x, int y, std::string_view text) override { picture_.textOut(x, y, text); }
  void line(int x1, int y1, int x2, int y2) override {
    lines.push_back({x1, y1, x2, y2, pen_});
    picture_.line(x1, y1, x2, y2);
  }
  void rectangle(int x1, int y1, int x2, int y2) override { picture_.rectangle(x1, y1, x2, y2); }
  void present() override { picture_.show(); }
  void keepInput() override {}

  std::vector<testing::Line> lines;

 private:
  SdlCanvas& picture_;
  Color pen_{};
};

class GridLines : public GridFontTest {
 protected:
  // The pixels of noted lines that do not show their pen's colour, as "(x, y)" texts.
  std::vector<std::string> brokenLinePixels() const {
    std::vector<std::string> out;
    for (const auto& l : canvas.lines) {
      // Every line of the screen runs along a row or a column.
      const int dx = (l.x2 > l.x1) - (l.x2 < l.x1), dy = (l.y2 > l.y1) - (l.y2 < l.y1);
      for (int x = l.x1, y = l.y1;; x += dx, y += dy) {
        if (!(picture.pixel(x, y) == l.pen))
          out.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
        if (x == l.x2 && y == l.y2) break;
      }
    }
    return out;
  }

  testing::WordListDir dir{testing::wordListWithStartWord(w("КОШКА"))};
  SdlCanvas picture{font_};
  NotingLines canvas{picture};
  testing::FakeClock clock;
  testing::FakeRandom random;
  testing::CountingBeeper beeper;
  testing::RecordingLifecycle lifecycle;
  TForm1 form{Platform{canvas, clock, random, beeper, lifecycle}};
};

// Ten letters picked on the alphabet, from all four rows: each pick draws the new letter
// highlighted and the one before plain again, right above a row line or below one.
TEST_F(GridLines, StayWholeWhileLettersArePickedWithTheMouse) {
  form.FormCreate();
  form.State.CalibrationDone = true;
  form.State.PauseUnit = 2;
  picture.fill(colors::Navy);
  form.FormPaint();
  ASSERT_FALSE(canvas.lines.empty());
  EXPECT_EQ(brokenLinePixels(), std::vector<std::string>{}) << "after the first paint";

  // Alphabet keys by letter number k: row k / 8, text column 3 + 2 (k % 8).
  for (int k : {0, 8, 17, 26, 31, 1, 15, 23, 4, 30}) {
    const int x = (3 + 2 * (k % 8)) * CharWidth + 5, y = 286 + (k / 8) * LineHeight + 10;
    form.FormMouseDown(x, y);
    ASSERT_EQ(form.State.MarkedLetter, std::string(1, static_cast<char>(0xC0 + k)));
    EXPECT_EQ(brokenLinePixels(), std::vector<std::string>{}) << "after picking letter " << k;
  }
  // A picked letter placed on the board redraws the screen without the legend.
  form.FormMouseDown(6 * CharWidth + 5, 2 * LineHeight + 10);
  EXPECT_EQ(form.State.MoveStage, 1);
  EXPECT_EQ(brokenLinePixels(), std::vector<std::string>{}) << "after placing the letter";
}

}  // namespace
}  // namespace zurvo::sdl
