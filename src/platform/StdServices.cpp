#include "platform/StdServices.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace zurvo {

std::string localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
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
