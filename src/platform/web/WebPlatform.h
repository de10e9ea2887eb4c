// The services the game needs, in the browser: the picture on the page's canvas, the clock,
// random numbers, the beep through Web Audio and the end of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/StdServices.h"
#include "platform/raster/PictureCanvas.h"
#include "platform/web/Pacer.h"

namespace zurvo::web {

// The length of a busy step, in milliseconds: a star of a pause (present()) and the reading of
// the clock (timeOfDay()). The calibration's steps do both, a pause's steps only the first, so
// a pause of PauseUnit / d stars lasts 2.5 / d × 1/3 of the calibration's span.
inline constexpr double PresentStepMs = 0.1;
inline constexpr double ClockReadStepMs = 0.2;
// While busy, the browser gets its turn this often, so that the page paints and stays alive.
inline constexpr double YieldEveryMs = 10;

class WebCanvas : public raster::PictureCanvas {
 public:
  WebCanvas(raster::GlyphSet glyphs, Pacer& pacer);
  // Sends the changes to the page, takes one step's time and, every YieldEveryMs, lets the
  // browser paint; keys and clicks that came meanwhile are dropped.
  void present() override;
  // Keys and clicks that come from now until the running handler returns are kept for later.
  void keepInput() override;
  // Sends what the drawing since the last call changed to the page's canvas, then runs the
  // hook given here (when something changed).
  void show();
  void afterShow(std::function<void()> hook) { afterShow_ = std::move(hook); }

 private:
  std::function<void()> afterShow_;
  Pacer& pacer_;
  std::vector<std::uint8_t> rgba_;
  double nextYieldMs_ = 0;
};

class WebClock : public Clock {
 public:
  explicit WebClock(Pacer& pacer) : pacer_(pacer) {}
  // The local time of day; reading it takes one clock step.
  std::string timeOfDay() override;

 private:
  Pacer& pacer_;
};

using WebRandom = ClockSeededRandom;

// The beep through the page's Web Audio, which the page starts at the player's first key or
// click (browsers allow sound only after one).
class WebBeeper : public Beeper {
 public:
  void beep() override;
};

// The end of the program: the event loop stops and the page shows that the game has ended.
class WebLifecycle : public Lifecycle {
 public:
  void endProgram() override { ending_ = true; }
  bool ending() const override { return ending_; }

 private:
  bool ending_ = false;
};

}  // namespace zurvo::web
