#include "platform/web/WebPlatform.h"

#include "platform/web/Browser.h"

namespace zurvo::web {

void PageInput::takeQueued() {
  for (PageEvent e = takeEvent(); e.kind != PageEvent::None; e = takeEvent()) policy_.arrived(e);
}

PageEvent PageInput::next() {
  if (const auto kept = policy_.nextKept()) return *kept;
  return nextEvent();
}

WebCanvas::WebCanvas(raster::GlyphSet glyphs, PageInput& input)
    : PictureCanvas(std::move(glyphs)),
      input_(input),
      // Written before it is read, so not zeroed first.
      rgba_(new std::uint8_t[static_cast<std::size_t>(ClientWidth) * ClientHeight * 4]) {}

void WebCanvas::show() {
  const auto parts = takeChanged();
  if (parts.empty()) return;
  for (const raster::Rect& r : parts) {
    std::uint8_t* out = rgba_.get();
    for (int y = r.y; y < r.y + r.h; ++y) {
      const raster::Pixel* in = pixels() + static_cast<std::size_t>(y) * ClientWidth + r.x;
      for (int x = 0; x < r.w; ++x) {
        *out++ = static_cast<std::uint8_t>(in[x] >> 16);
        *out++ = static_cast<std::uint8_t>(in[x] >> 8);
        *out++ = static_cast<std::uint8_t>(in[x]);
        *out++ = 255;
      }
    }
    putPixels(rgba_.get(), r.x, r.y, r.w, r.h);
  }
  pictureChanged();
  if (afterShow_) afterShow_();
}

void WebCanvas::present() {
  show();
  input_.policy().busy();
  if (pacer_ != nullptr) pacer_->step(PresentStepMs);
  if (nowMs() >= nextYieldMs_) {
    yieldToBrowser();
    takeInput();
  }
}

void WebCanvas::sleepWhileBusy(double ms) {
  input_.policy().busy();
  sleepInBrowser(ms);
  takeInput();
}

void WebCanvas::takeInput() {
  input_.takeQueued();
  nextYieldMs_ = nowMs() + YieldEveryMs;
}

void WebCanvas::keepInput() {
  input_.policy().keepInput([this] { input_.takeQueued(); });
}

std::string WebClock::timeOfDay() { return localTimeOfDay(); }

void WebBeeper::beep() { web::beep(); }

}  // namespace zurvo::web
