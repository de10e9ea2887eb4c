#include "platform/web/Browser.h"

#include <emscripten.h>

namespace zurvo::web {
namespace {

// clang-format off
EM_JS(void, jsPutPixels, (const std::uint8_t* rgba, int x, int y, int w, int h), {
  ZurvoPage.putPixels(HEAPU8.subarray(rgba, rgba + w * h * 4), x, y, w, h);
});

// A message through a MessageChannel comes back after the browser has had its turn, at a
// fraction of the cost of a timer.
EM_ASYNC_JS(void, jsYield, (), {
  await ZurvoPage.yieldOnce();
});

EM_JS(void, jsDropQueuedInput, (), { ZurvoPage.dropQueuedInput(); });
EM_JS(void, jsKeepInput, (), { ZurvoPage.keepInput(); });
EM_JS(void, jsHandlerDone, (), { ZurvoPage.handlerDone(); });

// The next event packed into one number: kind, then the code or the position.
EM_ASYNC_JS(int, jsNextEvent, (), {
  return await ZurvoPage.nextEvent();
});

EM_JS(void, jsBeep, (), { ZurvoPage.beep(); });

EM_JS(void, jsSetState, (const char* state), { ZurvoPage.setState(UTF8ToString(state)); });
EM_JS(void, jsShowView, (const char* json), { ZurvoPage.view(UTF8ToString(json)); });
// clang-format on

}  // namespace

void putPixels(const std::uint8_t* rgba, int x, int y, int w, int h) {
  jsPutPixels(rgba, x, y, w, h);
}
void yieldToBrowser() { jsYield(); }
void dropQueuedInput() { jsDropQueuedInput(); }
void keepInput() { jsKeepInput(); }
void handlerDone() { jsHandlerDone(); }

PageEvent nextEvent() {
  const int packed = jsNextEvent();
  PageEvent e;
  e.kind = static_cast<PageEvent::Kind>(packed & 0xF);
  if (e.kind == PageEvent::MouseDown) {
    e.x = (packed >> 4) & 0x7FF;
    e.y = (packed >> 15) & 0x7FF;
  } else {
    e.code = (packed >> 4) & 0xFFFF;
  }
  return e;
}

double nowMs() { return emscripten_get_now(); }
void beep() { jsBeep(); }
void setState(const char* state) { jsSetState(state); }
void showView(const char* json) { jsShowView(json); }

}  // namespace zurvo::web
