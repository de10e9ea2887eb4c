// Platform services for programs that run the game's operations without a window: a canvas
// that draws nothing, a fixed clock, a seeded standard generator, a silent beeper. Used by the
// developer tools and the benchmarks.
#pragma once

#include <random>
#include <string>

#include "platform/Platform.h"

namespace zurvo {

class NullCanvas : public Canvas {
 public:
  void setFontColor(Color) override {}
  void setBrushColor(Color) override {}
  void setPenColor(Color) override {}
  void textOut(int, int, std::string_view) override {}
  void line(int, int, int, int) override {}
  void rectangle(int, int, int, int) override {}
  void present() override {}
  void keepInput() override {}
};

class FixedClock : public Clock {
 public:
  std::string timeOfDay() override { return "12:00:00"; }
};

// Repeatable: reseeding starts the same sequence again.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed = 1) : seed_(seed), gen_(seed) {}
  void reseedFromClock() override { gen_.seed(seed_); }
  double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

 private:
  unsigned seed_;
  std::mt19937 gen_;
};

class SilentBeeper : public Beeper {
 public:
  void beep() override {}
};

class NoLifecycle : public Lifecycle {
 public:
  void endProgram() override { ending_ = true; }
  bool ending() const override { return ending_; }

 private:
  bool ending_ = false;
};

// All of the above, ready to hand to a TForm1.
struct HeadlessPlatform {
  NullCanvas canvas;
  FixedClock clock;
  SeededRandom random;
  SilentBeeper beeper;
  NoLifecycle lifecycle;
  Platform platform() { return Platform{canvas, clock, random, beeper, lifecycle}; }
};

}  // namespace zurvo
