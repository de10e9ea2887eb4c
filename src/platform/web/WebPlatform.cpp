#include "platform/web/WebPlatform.h"

#include <algorithm>
#include <utility>

#include "platform/web/Browser.h"

namespace zurvo::web {

WebScreen::WebScreen(raster::GlyphSet glyphs)
    : PictureCanvas(std::move(glyphs)),
      // Written before it is read, so not zeroed first.
      rgba_(new raster::Pixel[static_cast<std::size_t>(ClientWidth) * ClientHeight]) {}

void WebScreen::show() {
  const auto parts = takeChanged();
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
  if (!parts.empty()) pictureChanged();
  if (afterShow_) afterShow_(!parts.empty());
}

namespace {

WindowEvent windowEvent(const PageEvent& e) {
  switch (e.kind) {
    case PageEvent::KeyDown: return {WindowEvent::KeyDown, e.code};
    case PageEvent::KeyPress: return {WindowEvent::KeyPress, e.code};
    default: return {WindowEvent::MouseDown, 0, e.x, e.y};
  }
}

}  // namespace

void PageFrontEnd::takeQueued(EventSink& sink) {
  for (PageEvent e = takeEvent(); e.kind != PageEvent::None; e = takeEvent())
    sink.arrived(windowEvent(e));
}

void PageFrontEnd::takeEvents(EventSink& sink, double waitMs) {
  if (waitMs == Forever) {
    // One event: the game runs it, and waits for the next only once that has been handled.
    const PageEvent e = nextEvent();
    if (e.kind != PageEvent::None) sink.arrived(windowEvent(e));
    return;
  }
  if (waitMs > 0) sleepInBrowser(waitMs);
  takeQueued(sink);
}

void PageFrontEnd::pump(EventSink& sink) {
  yieldToBrowser();
  takeQueued(sink);
}

void PageFrontEnd::beep() { web::beep(); }

double PageFrontEnd::nowMs() { return web::nowMs(); }

void PageFrontEnd::waitingForPlayer(bool waiting) { setState(waiting ? "waiting" : "busy"); }

}  // namespace zurvo::web
