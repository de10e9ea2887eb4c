// What a front end (the desktop's window, the browser's page, a console window, a terminal)
// implements so that the game runs on it. Everything else is the control layer's, written once
// (platform/Session.h): the event loop that runs each event as one step, the busy-time input
// policy (platform/BusyInput.h), the pacer's sleeps (platform/Pacer.h), the kept input, the
// end of the program, the clock, the random source and the canonical keys
// (platform/KeyInput.h).
//
// A front end gives the layer three things:
// - a Surface: the game's drawing calls, and show(), which puts what they changed on the
//   screen (a front end that shows pixels derives it from raster::PictureCanvas and sends the
//   picture's changed bands; one that shows character cells draws the calls its own way);
// - takeEvents(): the window's events in the game's terms (WindowEvent), waiting until one
//   comes or a deadline passes;
// - beep().
// The layer calls them from one thread, the one that runs Session::run(); a front end whose
// waits must give the thread back to its host (a browser) does so inside takeEvents() and
// pump().
#pragma once

#include <span>

#include "platform/Platform.h"

namespace zurvo {

class TForm1;

// One event of the main window, as the game takes it.
struct WindowEvent {
  enum Kind {
    KeyDown,    // `code`: a virtual-key code (platform/VirtualKeys.h)
    KeyPress,   // `code`: a Windows-1251 character
    MouseDown,  // (x, y): the pixel of the 440×550 client area, any button
    Paint,      // the window is shown, or lost what it showed
    Close,      // the window is asked to close: the program ends
  } kind;
  int code = 0;
  int x = 0, y = 0;
  friend bool operator==(const WindowEvent&, const WindowEvent&) = default;
};

// Where a front end hands over the events it takes.
class EventSink {
 public:
  // The window events that one input of the platform stands for, in order (a key's key down and
  // the character it types). Between handlers they are handled one after another even when the
  // first makes the game busy; while the game is busy they are dropped or kept alike.
  virtual void arrived(std::span<const WindowEvent> input) = 0;
  void arrived(const WindowEvent& e) { arrived(std::span<const WindowEvent>(&e, 1)); }

 protected:
  ~EventSink() = default;
};

// The front end's screen: the game's drawing calls (Drawing, platform/Platform.h), and what
// the layer asks of them besides.
class Surface : public Drawing {
 public:
  // Puts on the screen what the drawing since the last call changed. Called after every
  // handler and at every step of the game's busy loops (some thousands a second), so cheap
  // when nothing changed.
  virtual void show() = 0;
  // The screen lost what it showed (an expose while the game is busy): the next show() puts
  // all of it there again.
  virtual void invalidate() = 0;
  // Before a paint: the whole screen erased in the window's colour (colors::Navy), as a
  // windowing system erases a window before it asks for a paint; implies invalidate().
  virtual void erase() = 0;
};

// A surface that keeps the colours the game sets for the drawing calls after them, as both
// kinds of surface do (the picture's pixels, platform/raster, and a terminal's character
// cells): white text on navy and a black pen to start with.
class ColoredSurface : public Surface {
 public:
  void setFontColor(Color c) override { font_ = c; }
  void setBrushColor(Color c) override { brush_ = c; }
  void setPenColor(Color c) override { pen_ = c; }

 protected:
  Color font_ = colors::White, brush_ = colors::Navy, pen_ = colors::Black;
};

class FrontEnd {
 public:
  // takeEvents() waits until an event comes, however long that takes.
  static constexpr double Forever = -1;

  virtual ~FrontEnd() = default;

  // What the game draws on; the same object for the life of the front end.
  virtual Surface& surface() = 0;

  // Hands `sink` the window's events that have come, oldest first:
  // - waitMs == 0: only what has arrived already, at once (no wait, no turn for the host);
  // - waitMs > 0: waits until at least one comes or about waitMs milliseconds have passed;
  // - waitMs == Forever: waits until at least one comes.
  // It may come back sooner with none (a signal, the platform's own business): the layer just
  // asks again when it has to. A front end whose events are lost for good reports it and ends
  // the program itself.
  virtual void takeEvents(EventSink& sink, double waitMs) = 0;

  // While the game is busy, every EventLoop::PumpIntervalMs: the platform has its turn (the
  // desktop's requests are answered, a browser paints), then hands `sink` what came. Unless a
  // front end needs a turn of its own, this is takeEvents(sink, 0).
  virtual void pump(EventSink& sink) { takeEvents(sink, 0); }

  // The default beep; several in a row are heard one after another.
  virtual void beep() = 0;

  // Milliseconds of a monotonic clock, with a fraction. The default reads
  // std::chrono::steady_clock.
  virtual double nowMs();

  // What a front end may add to the loop; by default nothing.
  //
  // The game waits for the player from now (true), until the next event has come (false).
  virtual void waitingForPlayer(bool waiting) { (void)waiting; }
  // A paint handler has run, inside the same busy stretch (the game's first paint is the
  // calibration of the pauses: whatever the start leaves for after it goes here).
  virtual void painted(TForm1& form) { (void)form; }
  // A handler has returned, before the layer shows its picture; `ending`: the program ends now
  // (no handler runs after this one, but FormClose after a close).
  virtual void handlerReturned(TForm1& form, bool ending) {
    (void)form;
    (void)ending;
  }
};

}  // namespace zurvo
