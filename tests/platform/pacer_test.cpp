// The busy steps of both editions: each takes its share of the clock, the time to spare is slept
// rather than spun, late steps catch up, and an idle spell starts the count afresh. The clock
// is a fake that moves on by a fixed cost at every reading (what the loop costs the processor)
// and by whatever the fake sleep is asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Pacer.h"

namespace zurvo {
namespace {

struct FakeTime {
  double now = 1000;
  double cost = 0.001;   // what one reading of the clock finds the loop has cost since the last
  double oversleep = 0;  // how much later than asked a sleep ends
  std::vector<double> sleeps;

  Pacer pacer() {
    return Pacer(
        [this] {
          now += cost;
          return now;
        },
        [this](double ms) {
          sleeps.push_back(ms);
          now += ms + oversleep;
        });
  }
};

// A hold-up of the loop before a run of steps (the browser painted, the search ran, the game
// waited for the player).
struct HeldRun {
  double holdUpBefore;
  int steps;
};

struct Case {
  const char* what;
  double cost, oversleep;
  double stepMs;
  std::vector<HeldRun> runs;
  double clockTaken;     // the clock's time from the first step to after the last run
  double slack;          // how far off it may be: the last steps may end ahead, short of a sleep
  double asleepAtLeast;  // of the clock's time, how much was slept
};

TEST(Pacer, StepsTakeTheirShareOfTheClockAndSleepWhenAhead) {
  const double S = Pacer::SleepAheadMs;
  const double ClockMs = ClockReadStepMs;
  // Behind by more than CatchUpMs even when the steps before it were S ahead.
  const double Long = Pacer::CatchUpMs + S + 30;
  const std::vector<Case> cases = {
      // However cheap the loop, 2000 steps of 0.5 ms take a second, nearly all of it asleep.
      {"a cheap loop", 0.0001, 0, 0.5, {{0, 2000}}, 1000, S, 1000 - 2 * S},
      {"a cheaper loop", 0.000001, 0, 0.5, {{0, 2000}}, 1000, S, 1000 - 2 * S},
      // A loop that costs as much as its steps never gets ahead: it never sleeps, and its
      // steps take what they cost.
      {"a loop as slow as its steps", 0.5, 0, 0.5, {{0, 2000}}, 1000, 1, 0},
      // Sleeps that end late are made up by the steps after them, which run at once.
      {"sleeps that end 3 ms late", 0.0001, 3, 0.5, {{0, 2000}}, 1000, S + 3, 750},
      // A hold-up shorter than CatchUpMs is caught up: the 200 steps after 20 ms cost nothing
      // more, and the run ends when it would have without it.
      {"a short hold-up", 0.0001, 0, 0.5, {{0, 100}, {20, 200}}, 150, S, 150 - 20 - 3 * S},
      // Longer, the steps start afresh after it: the hold-up adds to the time (the first run
      // may have ended up to S ahead of its time).
      {"long hold-up", 0.0001, 0, 0.5, {{0, 100}, {Long, 200}}, 150 + Long - S, S + 1, 150 - 3 * S},
      // The clock steps of the calibration, twice a present step.
      {"clock steps", 0.0001, 0, ClockMs, {{0, 500}}, 500 * ClockMs, S, 500 * ClockMs - 2 * S},
  };
  for (const Case& c : cases) {
    FakeTime t;
    t.cost = c.cost;
    t.oversleep = c.oversleep;
    Pacer pacer = t.pacer();
    const double from = t.now;
    for (const HeldRun& run : c.runs) {
      t.now += run.holdUpBefore;
      for (int i = 0; i < run.steps; ++i) pacer.step(c.stepMs);
    }
    EXPECT_NEAR(t.now - from, c.clockTaken, c.slack) << c.what;
    double asleep = 0;
    for (double ms : t.sleeps) {
      asleep += ms;
      EXPECT_GE(ms, Pacer::SleepAheadMs) << c.what;
      EXPECT_LT(ms, Pacer::SleepAheadMs + c.stepMs + 0.01) << c.what << ": never far ahead";
    }
    EXPECT_GE(asleep, c.asleepAtLeast) << c.what;
    if (c.asleepAtLeast == 0) {
      EXPECT_TRUE(t.sleeps.empty()) << c.what;
    }
  }
}

TEST(Pacer, ASleepCutShortIsTakenUpByTheNextSteps) {
  // The desktop's wait ends early when an event comes: the steps after it sleep again, and the
  // second as a whole still takes a second.
  FakeTime t;
  int sleeps = 0;
  Pacer pacer([&t] { return t.now += 0.0001; },
              [&](double ms) { t.now += ++sleeps % 2 ? ms / 4 : ms; });
  const double from = t.now;
  for (int i = 0; i < 2000; ++i) pacer.step(0.5);
  EXPECT_NEAR(t.now - from, 1000, Pacer::SleepAheadMs);
}

TEST(PacedClock, EveryReadingTakesAClockStep) {
  struct Fixed : Clock {
    std::string timeOfDay() override { return "12:34:56"; }
  } fixed;
  FakeTime t;
  t.cost = 0;
  Pacer pacer = t.pacer();
  PacedClock clock(fixed, pacer);
  const double from = t.now;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(clock.timeOfDay(), "12:34:56");
  EXPECT_NEAR(t.now - from, 100 * ClockReadStepMs, Pacer::SleepAheadMs);
}

}  // namespace
}  // namespace zurvo
