#include "platform/web/Browser.h"

#include <emscripten.h>

namespace zurvo::web {
namespace {

// clang-format off
EM_JS(void, jsPutPixels, (const std::uint8_t* rgba, int x, int y, int w, int h), {
  ZurvoPage.putPixels(HEAPU8.subarray(rgba, rgba + w * h * 4), x, y, w, h);
});

// The page shows what changed and lets the program go on (a hidden page once it is shown).
EM_ASYNC_JS(void, jsYield, (), {
  await ZurvoPage.yieldOnce();
});

// A sleep: one timer brings the game back when the time is up, and the browser paints what
// changed meanwhile (a hidden page holds the game until it is shown).
EM_ASYNC_JS(void, jsSleep, (double ms), {
  await ZurvoPage.sleep(ms);
});

// The next event packed into one number (PageEvent.h), or 0 when the page has none queued.
EM_JS(int, jsTakeEvent, (), { return ZurvoPage.takeEvent(); });

// The same, waiting for one.
EM_ASYNC_JS(int, jsNextEvent, (), {
  return await ZurvoPage.nextEvent();
});

EM_ASYNC_JS(void, jsAwaitWordListLines, (int lines), {
  await ZurvoPage.wordListLines(lines);
});
EM_ASYNC_JS(void, jsAwaitWholeWordList, (), {
  await ZurvoPage.wholeWordList();
});

EM_JS(void, jsPictureChanged, (), { ZurvoPage.pictureChanged(); });

EM_JS(void, jsBeep, (), { ZurvoPage.beep(); });

EM_JS(void, jsSetState, (const char* state), { ZurvoPage.setState(UTF8ToString(state)); });
EM_JS(void, jsShowView, (const char* json), { ZurvoPage.view(UTF8ToString(json)); });
// clang-format on

}  // namespace

void putPixels(const std::uint8_t* rgba, int x, int y, int w, int h) {
  jsPutPixels(rgba, x, y, w, h);
}
void pictureChanged() { jsPictureChanged(); }
void yieldToBrowser() { jsYield(); }
void sleepInBrowser(double ms) { jsSleep(ms); }

PageEvent takeEvent() { return unpack(jsTakeEvent()); }

PageEvent nextEvent() { return unpack(jsNextEvent()); }

double nowMs() { return emscripten_get_now(); }
void awaitWordListLines(int lines) { jsAwaitWordListLines(lines); }
void awaitWholeWordList() { jsAwaitWholeWordList(); }
void beep() { jsBeep(); }
void setState(const char* state) { jsSetState(state); }
void showView(const char* json) { jsShowView(json); }

}  // namespace zurvo::web
