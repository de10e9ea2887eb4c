// What the desktop and the web editions take alike from the C++ library: the local time of day,
// a random source seeded from the clock, and running one of the window's handlers so that an
// error inside it is reported instead of ending the program.
#pragma once

#include <cstdio>
#include <exception>
#include <random>
#include <string>

#include "platform/Platform.h"

namespace zurvo {

// The local time of day as "HH:MM:SS".
std::string localTimeOfDay();

// Uniform reals from a 64-bit Mersenne Twister, seeded from the clock and the system's entropy.
class ClockSeededRandom : public RandomSource {
 public:
  ClockSeededRandom() { reseedFromClock(); }
  void reseedFromClock() override;
  double next() override;

 private:
  std::mt19937_64 gen_;
};

// Runs one handler; an error inside it is reported and the game goes on with the next event.
template <typename Handler>
void guarded(const char* name, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zurvo: error in %s: %s\n", name, e.what());
  }
}

}  // namespace zurvo
