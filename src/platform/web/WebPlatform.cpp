#include "platform/web/WebPlatform.h"

#include <bit>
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
      rgba_(new std::uint32_t[static_cast<std::size_t>(ClientWidth) * ClientHeight]) {}

void WebCanvas::show() {
  const auto parts = takeChanged();
  if (parts.empty()) return;
  // 0x00RRGGBB becomes the bytes R, G, B, 255: on this little-endian machine the word
  // 0xFFBBGGRR, one load and one store a pixel.
  static_assert(std::endian::native == std::endian::little);
  for (const raster::Rect& r : parts) {
    std::uint32_t* out = rgba_.get();
    for (int y = r.y; y < r.y + r.h; ++y) {
      const raster::Pixel* in = pixels() + static_cast<std::size_t>(y) * ClientWidth + r.x;
      for (int x = 0; x < r.w; ++x) {
        const raster::Pixel p = in[x];
        *out++ = 0xFF000000u | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
      }
    }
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
