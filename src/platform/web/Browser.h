// The calls into the page (web/zurvo-page.js) that the web edition makes: the canvas, the
// event queue, the beep and the page's state. The page defines them on `ZurvoPage`.
#pragma once

#include <cstdint>

namespace zurvo::web {

// What the page's queue hands the game: a key down, a key press or a mouse down.
struct PageEvent {
  enum Kind { None = 0, KeyDown = 1, KeyPress = 2, MouseDown = 3 } kind = None;
  int code = 0;      // KeyDown: virtual-key code; KeyPress: Windows-1251 character
  int x = 0, y = 0;  // MouseDown: pixel of the picture
};

// Puts `w`×`h` RGBA pixels at (x, y) of the page's canvas.
void putPixels(const std::uint8_t* rgba, int x, int y, int w, int h);
// Lets the browser run (paint, take input) for a moment and comes back.
void yieldToBrowser();
// Drops the keys and clicks that the page has queued.
void dropQueuedInput();
// Drops what the page has queued and keeps what comes from now until handlerDone(); the page
// hands the kept input out first, in order.
void keepInput();
// The running handler has returned.
void handlerDone();
// Waits until the page has an event and takes it.
PageEvent nextEvent();
// Milliseconds of a monotonic clock with a fraction.
double nowMs();
void beep();
// "busy", "waiting" (for input) or "ended": the page shows it.
void setState(const char* state);
// What the player sees, as JSON (screen/PlayerView.h): the page's touch targets and its view
// for screen readers are built from it.
void showView(const char* json);

}  // namespace zurvo::web
