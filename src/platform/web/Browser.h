// The calls into the page (web/zurvo-page.js) that the web edition makes: the canvas, the
// event queue, the beep and the page's state. The page defines them on `ZurvoPage`.
#pragma once

#include <cstdint>

#include "platform/web/PageEvent.h"

namespace zurvo::web {

// Puts `w`×`h` RGBA pixels at (x, y) of the page's canvas.
void putPixels(const std::uint8_t* rgba, int x, int y, int w, int h);
// The parts put since the last call are one change of the picture: the page gets them at once.
void pictureChanged();
// Lets the browser run (paint, take input) for a moment and comes back.
void yieldToBrowser();
// Lets the browser run for about `ms` (longer while the page is hidden) and comes back.
void sleepInBrowser(double ms);
// Takes the oldest event that the page has queued, without waiting: None when there is none.
PageEvent takeEvent();
// Waits until the page has an event and takes it.
PageEvent nextEvent();
// Milliseconds of a monotonic clock with a fraction.
double nowMs();
void beep();
// "busy", "waiting" (for input) or "ended": the page shows it.
void setState(const char* state);
// Waits until the word list's first `lines` lines have arrived (all of it when it is shorter)
// and are in its file; a list that cannot be had leaves no file.
void awaitWordListLines(int lines);
// Waits until the whole word list has arrived and is in its file. A list that cannot be had
// whole leaves no file; one that does not begin with the lines the start was given stops the
// program, and the page offers to start again.
void awaitWholeWordList();
// What the player sees, as JSON (screen/PlayerView.h): the page's touch targets and its view
// for screen readers are built from it.
void showView(const char* json);

}  // namespace zurvo::web
