// The browser's busy steps: each takes its share of the clock, late steps catch up, and an idle
// spell starts the count afresh.
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/Pacer.h"

namespace zurvo::web {
namespace {

// A clock that moves on by `tick` at every reading, plus whatever a test adds.
struct SteppingClock {
  double now = 1000, tick = 0.01;
  int readings = 0;
  double read() {
    ++readings;
    now += tick;
    return now;
  }
};

TEST(WebPacer, StepsTakeTheirShareOfTheClockWhateverTheLoopCosts) {
  // However fast the clock is read (the engine speeding the loop up), 1000 steps of 0.1 ms take
  // 100 ms of the clock.
  for (double tick : {0.001, 0.01, 0.05}) {
    SteppingClock clock{1000, tick};
    Pacer pacer([&] { return clock.read(); });
    pacer.step(0.1);  // the first step starts the count
    const double from = clock.now;
    for (int i = 0; i < 1000; ++i) pacer.step(0.1);
    EXPECT_NEAR(clock.now - from, 100, 0.1 + 2 * tick) << "tick " << tick;
  }
}

TEST(WebPacer, StepsAfterAShortHoldUpCatchUpAndAfterALongOneStartAfresh) {
  SteppingClock clock{1000, 0.001};
  Pacer pacer([&] { return clock.read(); });
  pacer.step(0.1);
  const double from = clock.now;
  for (int i = 0; i < 100; ++i) pacer.step(0.1);
  clock.now += 20;  // the browser painted for 20 ms: the next 200 steps cost nothing more
  for (int i = 0; i < 200; ++i) pacer.step(0.1);
  EXPECT_NEAR(clock.now - from, 30, 0.5);

  clock.now += 2 * Pacer::CatchUpMs;  // the game waited for the player
  const double idle = clock.now;
  for (int i = 0; i < 100; ++i) pacer.step(0.1);
  EXPECT_NEAR(clock.now - idle, 10, 0.1);
}

}  // namespace
}  // namespace zurvo::web
