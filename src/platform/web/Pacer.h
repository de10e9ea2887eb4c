// The length of a busy step in the browser. The game's pauses are counts of steps, calibrated
// against the clock at the first paint; in a browser the cost of a loop step drifts as the
// engine recompiles hot code, so a count calibrated once would give ever shorter pauses. Here
// every step takes a fixed share of time on the monotonic clock instead: a step waits until its
// deadline, one share after the previous step's. A step that comes late (the browser took
// longer to paint) does not wait until the steps have caught up, so the pace holds on a busy
// machine too; after a long idle spell (the game waited for the player) the count starts afresh.
#pragma once

#include <functional>

namespace zurvo::web {

class Pacer {
 public:
  // Behind the deadline by more than this, a step starts a new count instead of catching up.
  static constexpr double CatchUpMs = 50;

  explicit Pacer(std::function<double()> nowMs) : nowMs_(std::move(nowMs)) {}

  // Waits until `ms` after the previous step's deadline.
  void step(double ms) {
    const double now = nowMs_();
    if (now - deadline_ > CatchUpMs) deadline_ = now;
    deadline_ += ms;
    while (nowMs_() < deadline_) {
    }
  }

 private:
  std::function<double()> nowMs_;
  double deadline_ = 0;
};

}  // namespace zurvo::web
