#include "platform/web/WebPlatform.h"

#include <algorithm>
#include <utility>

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
      rgba_(new raster::Pixel[static_cast<std::size_t>(ClientWidth) * ClientHeight]) {}

void WebCanvas::show() {
  const auto parts = takeChanged();
  if (parts.empty()) return;
  // The picture's pixels are laid out as the page takes them (R, G, B, 255): a part of whole
  // rows goes as it stands in the picture; a narrower one is gathered row by row first.
  for (const raster::Rect& r : parts) {
    const raster::Pixel* first = pixels() + static_cast<std::size_t>(r.y) * ClientWidth + r.x;
    if (r.w == ClientWidth) {
      putPixels(reinterpret_cast<const std::uint8_t*>(first), r.x, r.y, r.w, r.h);
      continue;
    }
    for (int row = 0; row < r.h; ++row)
      std::copy_n(first + static_cast<std::size_t>(row) * ClientWidth, r.w,
                  rgba_.get() + static_cast<std::size_t>(row) * r.w);
    putPixels(reinterpret_cast<const std::uint8_t*>(rgba_.get()), r.x, r.y, r.w, r.h);
  }
  pictureChanged();
  if (afterShow_) afterShow_();
}

void WebCanvas::present() {
  show();
  if (atFirstPresent_) std::exchange(atFirstPresent_, nullptr)();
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
