// The length of the game's busy steps, on the desktop and in the browser alike. The game's pauses
// are counts of steps (a star each), calibrated at the first paint by counting steps (a star and
// a reading of the clock each) while the clock's seconds move on. What a step costs in processor
// time differs from machine to machine and, in a browser, drifts as the engine recompiles hot
// code; so every step takes a fixed share of the monotonic clock instead, and a pause of a given
// count lasts as long wherever it runs.
//
// A step only moves its deadline on by its share. While the steps are behind their deadline
// they run on at once (they catch up after a slow moment, so the pace holds on a busy machine
// too); once they are ahead of it by SleepAheadMs, the step sleeps until the deadline, and the
// processor is free meanwhile (the desktop waits for the window's events, the browser yields
// to the page with a timer). Behind by more than CatchUpMs (the game waited for the player, or
// the tab was hidden), a step starts the count afresh instead of catching up.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/Platform.h"

namespace zurvo {

// A star of a pause or of the calibration (Canvas::present()) and a reading of the clock
// (Clock::timeOfDay()), in milliseconds. The calibration's steps do both and the pauses' steps
// only the first, so a pause of PauseUnit / d stars lasts 2.5 / d × 1/3 of the calibration's
// span, as with steps that cost processor time. Steps this long keep the loops short (2,000
// stars a second) and cost the computer's search little (it shows a mark a field cell, at most
// some 130 a turn); the time between the steps is slept.
inline constexpr double PresentStepMs = 0.5;
inline constexpr double ClockReadStepMs = 1.0;

class Pacer {
 public:
  // Behind the deadline by more than this, a step starts a new count instead of catching up.
  static constexpr double CatchUpMs = 50;
  // Ahead of the deadline by this much or more, a step sleeps until the deadline: ten sleeps a
  // second of pause, each woken to run the next tenth of a second's steps at once. So a drawing
  // shows at most this long before its step's time (the pauses keep their lengths), and the
  // window or the page goes on painting and taking events while the game sleeps.
  static constexpr double SleepAheadMs = 100;

  // `nowMs` reads a monotonic clock in milliseconds; `sleepMs` sleeps for about that long
  // (it may come back sooner, when the platform has something to do: the next steps then just
  // sleep again).
  Pacer(std::function<double()> nowMs, std::function<void(double)> sleepMs)
      : nowMs_(std::move(nowMs)), sleepMs_(std::move(sleepMs)) {}

  // Takes `ms` of the clock after the previous step's deadline.
  void step(double ms) {
    const double now = nowMs_();
    if (now - deadline_ > CatchUpMs) deadline_ = now;
    deadline_ += ms;
    const double ahead = deadline_ - now;
    if (ahead >= SleepAheadMs) sleepMs_(ahead);
  }

 private:
  std::function<double()> nowMs_;
  std::function<void(double)> sleepMs_;
  double deadline_ = -1e300;
};

// The clock of the game's busy loops: every reading takes a clock step.
class PacedClock : public Clock {
 public:
  PacedClock(Clock& inner, Pacer& pacer) : inner_(inner), pacer_(pacer) {}
  std::string timeOfDay() override {
    pacer_.step(ClockReadStepMs);
    return inner_.timeOfDay();
  }

 private:
  Clock& inner_;
  Pacer& pacer_;
};

}  // namespace zurvo
