// Beeps on a front end whose one short sound cannot be queued: each is heard, none two at once,
// and a wait for events never makes one late.
#include <gtest/gtest.h>

#include <vector>

#include "platform/FrontEnd.h"
#include "platform/SpacedBeeps.h"

namespace zurvo {
namespace {

TEST(SpacedBeeps, EveryBeepIsHeardSpacedFromTheOneBefore) {
  double now = 0;
  std::vector<double> heard;
  SpacedBeeps beeps(150, [&] { heard.push_back(now); });
  beeps.soundDue(now);
  EXPECT_TRUE(heard.empty()) << "nothing to be heard yet";
  now = 1000;
  beeps.add(now);  // at once
  for (int i = 0; i < 3; ++i) beeps.add(now);
  // The moments the front end offers the beeps their time.
  for (double t : {1000.0, 1149.0, 1150.0, 1400.0, 1549.0, 1550.0, 2000.0}) {
    now = t;
    beeps.soundDue(now);
  }
  // Never two together, never before the spacing; one looked for late sounds at once, and
  // the spacing counts from when it was heard.
  EXPECT_EQ(heard, (std::vector<double>{1000, 1150, 1400, 1550}));
}

TEST(SpacedBeeps, AWaitEndsWhenTheNextBeepIsDue) {
  int heard = 0;
  SpacedBeeps beeps(150, [&] { ++heard; });
  EXPECT_EQ(beeps.waitMs(0, FrontEnd::Forever), FrontEnd::Forever) << "no beep waiting";
  EXPECT_EQ(beeps.waitMs(0, 500), 500);
  beeps.add(1000);
  beeps.add(1000);
  ASSERT_EQ(heard, 1);
  const struct {
    double nowMs, ms, expected;
  } cases[] = {
      {1000, FrontEnd::Forever, 150},
      {1000, 500, 150},
      {1000, 40, 40},  // a shorter wait stays as it is
      {1000, 0, 0},
      {1100, 500, 50},
      {1200, 500, 0},  // overdue: no wait at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(beeps.waitMs(c.nowMs, c.ms), c.expected) << c.nowMs << " " << c.ms;
  beeps.soundDue(1150);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(beeps.waitMs(1150, 500), 500) << "none left";
}

}  // namespace
}  // namespace zurvo
