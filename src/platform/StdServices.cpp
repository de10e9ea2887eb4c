#include "platform/StdServices.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace zurvo {

std::string localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // Written digit by digit rather than with strftime, which in the browser is a slow JavaScript
  // routine: the calibration reads the clock hundreds of times a second.
  std::string text = "00:00:00";
  const auto put = [&text](std::size_t at, int value) {
    text[at] = static_cast<char>('0' + value / 10 % 10);
    text[at + 1] = static_cast<char>('0' + value % 10);
  };
  put(0, local.tm_hour);
  put(3, local.tm_min);
  put(6, local.tm_sec);
  return text;
}

void ClockSeededRandom::reseedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::random_device device;
  std::seed_seq seed{static_cast<std::uint64_t>(ticks), static_cast<std::uint64_t>(device())};
  gen_.seed(seed);
}

double ClockSeededRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

}  // namespace zurvo
