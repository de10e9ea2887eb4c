// Headless stand-ins for the platform: a canvas that records what the screen shows, a clock
// that plays back given times, a seeded random source, a counting beeper.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/TForm1.h"
#include "platform/Platform.h"

namespace zurvo::testing {

// One character as the screen shows it.
struct Cell {
  char ch = ' ';
  Color font{};
  Color brush{};
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Line {
  int x1, y1, x2, y2;
  Color pen;
  friend bool operator==(const Line&, const Line&) = default;
};

struct Rect {
  int x1, y1, x2, y2;
  Color brush, pen;
};

// Every drawing call, in order.
struct DrawOp {
  enum Kind { Text, LineOp, RectOp, Present } kind;
  int x = 0, y = 0;
  std::string text;  // Windows-1251, for Text
  Color font{}, brush{}, pen{};
  Line line{};
};

class RecordingCanvas : public Canvas {
 public:
  void setFontColor(Color c) override { font_ = c; }
  void setBrushColor(Color c) override { brush_ = c; }
  void setPenColor(Color c) override { pen_ = c; }
  void textOut(int x, int y, std::string_view text) override {
    ops.push_back({DrawOp::Text, x, y, std::string(text), font_, brush_, pen_, {}});
    for (std::size_t i = 0; i < text.size(); ++i)
      cells[{x + static_cast<int>(i) * CharWidth, y}] = Cell{text[i], font_, brush_};
    if (x == 0 && y == 0 && text == "*") ++stars;
  }
  void line(int x1, int y1, int x2, int y2) override {
    Line l{x1, y1, x2, y2, pen_};
    lines.push_back(l);
    ops.push_back({DrawOp::LineOp, x1, y1, {}, font_, brush_, pen_, l});
  }
  void rectangle(int x1, int y1, int x2, int y2) override {
    rects.push_back({x1, y1, x2, y2, brush_, pen_});
    ops.push_back({DrawOp::RectOp, x1, y1, {}, font_, brush_, pen_, {}});
    // The rectangle covers every character whose origin lies inside it, and every line.
    for (auto it = cells.begin(); it != cells.end();) {
      const auto [cx, cy] = it->first;
      if (cx >= x1 && cx < x2 && cy >= y1 && cy < y2)
        it = cells.erase(it);
      else
        ++it;
    }
    if (x1 <= 0 && y1 <= 0 && x2 >= ClientWidth && y2 >= ClientHeight) lines.clear();
  }
  void present() override {
    ++presents;
    ops.push_back({DrawOp::Present, 0, 0, {}, font_, brush_, pen_, {}});
    if (onPresent) onPresent(presents);
  }
  void keepInput() override { keepInputAt.push_back(ops.size()); }

  // What the screen shows at pixel (x, y), the origin of a character; a blank on navy where
  // nothing was drawn (the window background).
  Cell at(int x, int y) const {
    auto it = cells.find({x, y});
    return it == cells.end() ? Cell{' ', colors::White, colors::Navy} : it->second;
  }
  // The character cell of text column `col` and text row `row`.
  Cell gridCell(int col, int row) const { return at(col * CharWidth, row * LineHeight); }
  // `n` characters from pixel (x, y) on, as Windows-1251 text.
  std::string textAt(int x, int y, int n) const {
    std::string s;
    for (int i = 0; i < n; ++i) s += at(x + i * CharWidth, y).ch;
    return s;
  }
  bool hasLine(int x1, int y1, int x2, int y2) const {
    for (const auto& l : lines)
      if ((l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) ||
          (l.x1 == x2 && l.y1 == y2 && l.x2 == x1 && l.y2 == y1))
        return true;
    return false;
  }
  // Text operations only, in order.
  std::vector<DrawOp> texts() const {
    std::vector<DrawOp> out;
    for (const auto& op : ops)
      if (op.kind == DrawOp::Text) out.push_back(op);
    return out;
  }
  void clearLog() {
    ops.clear();
    stars = 0;
    presents = 0;
    keepInputAt.clear();
  }

  Color fontColor() const { return font_; }
  Color brushColor() const { return brush_; }
  Color penColor() const { return pen_; }

  std::map<std::pair<int, int>, Cell> cells;
  std::vector<Line> lines;
  std::vector<Rect> rects;
  std::vector<DrawOp> ops;
  int stars = 0;
  int presents = 0;
  // For each keepInput() call, the number of drawing calls made before it.
  std::vector<std::size_t> keepInputAt;
  // Called with the count of presents so far: what the desktop does while the game is busy.
  std::function<void(int)> onPresent;

 private:
  Color font_ = colors::White, brush_ = colors::Navy, pen_ = colors::Black;
};

// Plays back the given times of day; once they run out it repeats the last one, or, with an
// advance function set, asks it for the next time.
class FakeClock : public Clock {
 public:
  std::string timeOfDay() override {
    ++reads;
    if (!script.empty()) {
      last = script.front();
      script.pop_front();
    } else if (onEmpty) {
      last = onEmpty(reads);
    }
    return last;
  }
  std::deque<std::string> script;
  std::function<std::string(int)> onEmpty;
  std::string last = "12:00:00";
  int reads = 0;
};

// A seeded generator; reseeding from the clock is only counted, so runs are repeatable.
// Values queued in `forced` are returned first.
class FakeRandom : public RandomSource {
 public:
  explicit FakeRandom(unsigned seed = 1) : gen_(seed) {}
  void reseedFromClock() override { ++reseeds; }
  double next() override {
    if (failNext) throw std::runtime_error("random source failed");
    if (!forced.empty()) {
      const double r = forced.front();
      forced.pop_front();
      return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
  }
  std::deque<double> forced;
  int reseeds = 0;
  bool failNext = false;  // makes next() throw, to test how callers survive a failure

 private:
  std::mt19937 gen_;
};

class CountingBeeper : public Beeper {
 public:
  void beep() override { ++beeps; }
  int beeps = 0;
};

class RecordingLifecycle : public Lifecycle {
 public:
  void endProgram() override { ++ended; }
  bool ending() const override { return ended > 0 || closed; }
  int ended = 0;
  bool closed = false;  // set by a test: the window was closed while a handler ran
};

// A main window on the fakes. The word list is read from the current folder, so a test that
// needs one runs inside a WordListDir (below).
struct FakeWindow {
  RecordingCanvas canvas;
  FakeClock clock;
  FakeRandom random;
  CountingBeeper beeper;
  RecordingLifecycle lifecycle;
  TForm1 form{Platform{canvas, clock, random, beeper, lifecycle}};
};

// A temporary folder made the current folder for the life of the object, holding a word
// list with the given lines (Windows-1251 bytes, written with CR LF), or none.
class WordListDir {
 public:
  WordListDir();  // no word list
  explicit WordListDir(const std::vector<std::string>& lines);
  // Writes `bytes` as the whole file.
  static WordListDir withBytes(const std::string& bytes);
  WordListDir(WordListDir&&) noexcept;
  ~WordListDir();
  const std::string& path() const { return dir_; }

 private:
  std::string dir_;
  std::string previous_;
};

// A word list with `five` on every line from 1000 to 1999 (and the given head lines first,
// padded with filler words "ЖЖЖЖЖЖ"), in the order the game expects.
std::vector<std::string> wordListWithStartWord(const std::string& five,
                                               const std::vector<std::string>& head = {});

// The bundled word list (data/ZURVOD.TXT of the source tree).
std::string bundledWordListPath();

}  // namespace zurvo::testing

namespace zurvo::testing {

// Times of day "12:34:SS" with the given seconds (0..59), for a FakeClock script.
std::deque<std::string> timesWithSeconds(const std::vector<int>& seconds);

}  // namespace zurvo::testing
