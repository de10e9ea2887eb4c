// The local clock and the random source that every front end gets, and the desktop's beep.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/StdServices.h"
#include "platform/sdl/SdlServices.h"

namespace zurvo::sdl {
namespace {

TEST(LocalClock, GivesHoursMinutesSecondsWithTwoDigitsEach) {
  const std::string t = localTimeOfDay();
  ASSERT_TRUE(std::regex_match(t, std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << t;
}

TEST(ClockSeededRandom, StaysInUnitIntervalAndVaries) {
  ClockSeededRandom random;
  double low = 1, high = 0;
  for (int i = 0; i < 10000; ++i) {
    const double r = random.next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_LT(low, 0.01);
  EXPECT_GT(high, 0.99);
}

TEST(BeepSamples, ToneThenSilenceSoThatBeepsInARowStayApart) {
  const auto s = beepSamples(1000, 250, 120, 60);
  ASSERT_EQ(s.size(), 180u);
  EXPECT_TRUE(std::any_of(s.begin(), s.begin() + 120, [](auto v) { return std::abs(v) > 5000; }));
  EXPECT_TRUE(std::all_of(s.begin() + 120, s.end(), [](auto v) { return v == 0; }));
  // Soft ends: no click at the start or at the end of the tone.
  EXPECT_EQ(s.front(), 0);
  EXPECT_LT(std::abs(s[119]), 1000);
}

}  // namespace
}  // namespace zurvo::sdl
