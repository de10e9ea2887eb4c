// The services the game needs, in the browser: the picture on the page's canvas, the clock,
// random numbers, the beep through Web Audio and the end of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/BusyInput.h"
#include "platform/Pacer.h"
#include "platform/Platform.h"
#include "platform/StdServices.h"
#include "platform/raster/PictureCanvas.h"
#include "platform/web/PageEvent.h"

namespace zurvo::web {

// While busy and not sleeping, the browser gets its turn this often, so that the page paints
// and stays alive.
inline constexpr double YieldEveryMs = 10;

// The player's keys and clicks as the game takes them: the page queues them as they come, and
// the game takes them from there, through the busy-time policy while a handler is busy.
class PageInput {
 public:
  BusyInput<PageEvent>& policy() { return policy_; }
  // Offers every event the page has queued to the policy (the handler is busy).
  void takeQueued();
  // The next event for a handler: kept input first, then the page's, waiting for one.
  PageEvent next();
  // Whether the next event is a kept one, taken without waiting.
  bool holdsKept() const { return policy_.holdsKept(); }

 private:
  BusyInput<PageEvent> policy_;
};

class WebCanvas : public raster::PictureCanvas {
 public:
  WebCanvas(raster::GlyphSet glyphs, PageInput& input);
  // Sends the changes to the page, takes one step of the pacer and, every YieldEveryMs, lets
  // the browser paint; keys and clicks that came meanwhile go to the busy-time policy.
  void present() override;
  // Keys and clicks that come from now until the running handler returns are kept for later.
  void keepInput() override;
  // Sends what the drawing since the last call changed to the page's canvas, then runs the
  // hook given here (when something changed).
  void show();
  // The pacer of the busy steps.
  void setPacer(Pacer* pacer) { pacer_ = pacer; }
  void afterShow(std::function<void()> hook) { afterShow_ = std::move(hook); }
  // Runs `hook` once, at the first present, after the picture has been sent to the page.
  void atFirstPresent(std::function<void()> hook) { atFirstPresent_ = std::move(hook); }
  // The pacer's sleep: the browser has its turn for about `ms`; what the player did meanwhile
  // goes to the busy-time policy.
  void sleepWhileBusy(double ms);

 private:
  void takeInput();

  PageInput& input_;
  std::function<void()> afterShow_;
  std::function<void()> atFirstPresent_;
  Pacer* pacer_ = nullptr;
  // A part narrower than the picture, its rows gathered end to end for the page.
  std::unique_ptr<raster::Pixel[]> rgba_;
  double nextYieldMs_ = 0;
};

// The local time of day.
class WebClock : public Clock {
 public:
  std::string timeOfDay() override;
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
