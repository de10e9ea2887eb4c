#include "platform/web/WebPlatform.h"

#include "platform/web/Browser.h"

namespace zurvo::web {

WebCanvas::WebCanvas(raster::GlyphSet glyphs, Pacer& pacer)
    : PictureCanvas(std::move(glyphs)),
      pacer_(pacer),
      rgba_(static_cast<std::size_t>(ClientWidth) * ClientHeight * 4) {}

void WebCanvas::show() {
  const auto r = takeChanged();
  if (!r) return;
  std::uint8_t* out = rgba_.data();
  for (int y = r->y; y < r->y + r->h; ++y) {
    const raster::Pixel* in = pixels() + static_cast<std::size_t>(y) * ClientWidth + r->x;
    for (int x = 0; x < r->w; ++x) {
      *out++ = static_cast<std::uint8_t>(in[x] >> 16);
      *out++ = static_cast<std::uint8_t>(in[x] >> 8);
      *out++ = static_cast<std::uint8_t>(in[x]);
      *out++ = 255;
    }
  }
  putPixels(rgba_.data(), r->x, r->y, r->w, r->h);
  if (afterShow_) afterShow_();
}

void WebCanvas::present() {
  show();
  pacer_.step(PresentStepMs);
  const double now = nowMs();
  if (now >= nextYieldMs_) {
    yieldToBrowser();
    dropQueuedInput();
    nextYieldMs_ = nowMs() + YieldEveryMs;
  }
}

void WebCanvas::keepInput() { web::keepInput(); }

std::string WebClock::timeOfDay() {
  pacer_.step(ClockReadStepMs);
  return localTimeOfDay();
}

void WebBeeper::beep() { web::beep(); }

}  // namespace zurvo::web
