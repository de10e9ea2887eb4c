// The page as a front end of the control layer (platform/FrontEnd.h): the picture on the page's
// canvas, the page's events, the beep through Web Audio, and what the page adds to the loop
// (its state, the saved game, the view for its touch targets and screen readers).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/FrontEnd.h"
#include "platform/raster/PictureCanvas.h"

namespace zurvo::web {

// The picture, sent to the page's canvas part by part as it changes.
class WebScreen : public raster::PictureCanvas {
 public:
  explicit WebScreen(raster::GlyphSet glyphs);
  // Sends what the drawing since the last call changed to the page's canvas, then runs the
  // hook given here, told whether something changed. Never waits for the browser.
  void show() override;
  void afterShow(std::function<void(bool changed)> hook) { afterShow_ = std::move(hook); }

 private:
  std::function<void(bool)> afterShow_;
  // A part narrower than the picture, its rows gathered end to end for the page.
  std::unique_ptr<raster::Pixel[]> rgba_;
};

// The page's events, waits and beep. The browser has its turn in every wait, and while the game
// is busy at every pump; the page's events reach the game only then.
class PageFrontEnd : public FrontEnd {
 public:
  explicit PageFrontEnd(WebScreen& screen) : screen_(screen) {}
  Surface& surface() override { return screen_; }
  void takeEvents(EventSink& sink, double waitMs) override;
  void pump(EventSink& sink) override;
  void beep() override;
  double nowMs() override;
  // The page shows whether the game waits for the player.
  void waitingForPlayer(bool waiting) override;

 private:
  // Hands `sink` every event the page has queued.
  void takeQueued(EventSink& sink);

  WebScreen& screen_;
};

}  // namespace zurvo::web
