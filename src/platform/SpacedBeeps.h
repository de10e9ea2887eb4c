// Beeps heard one after another on a front end whose beep is a single short sound that two
// beeps close together would merge into one (a terminal's bell): every beep is counted here and
// sounded as soon as it is due, at least `spacingMs` after the one before. The front end offers
// the beeps their moment (soundDue()) wherever it wakes, and shortens its waits for events
// (waitMs()) so that none is late.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

namespace zurvo {

class SpacedBeeps {
 public:
  // `sound` makes the sound of one beep.
  SpacedBeeps(double spacingMs, std::function<void()> sound)
      : spacingMs_(spacingMs), sound_(std::move(sound)) {}

  // One more beep at `nowMs` (milliseconds of a monotonic clock): sounded at once if the one
  // before has had its time, else when it is due.
  void add(double nowMs) {
    ++pending_;
    soundDue(nowMs);
  }

  // Sounds the next beep if it is due at `nowMs`; the one after is due spacingMs later.
  void soundDue(double nowMs) {
    if (pending_ == 0 || nowMs < nextMs_) return;
    --pending_;
    nextMs_ = nowMs + spacingMs_;
    sound_();
  }

  // How long a wait from `nowMs` that would last `ms` (negative: until an event comes) may
  // last: until the next beep is due, if one is waiting and that comes sooner.
  double waitMs(double nowMs, double ms) const {
    if (pending_ == 0) return ms;
    const double due = std::max(nextMs_ - nowMs, 0.0);
    return ms < 0 ? due : std::min(ms, due);
  }

 private:
  double spacingMs_;
  std::function<void()> sound_;
  double nextMs_ = 0;
  int pending_ = 0;
};

}  // namespace zurvo
