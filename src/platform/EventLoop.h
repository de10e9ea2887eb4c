// The control layer's event loop (see Session.h), apart from the main window: it runs the
// handlers of a Handlers object, gives them the canvas whose present() and keepInput() are
// the busy steps, and the lifecycle that ends the loop.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/BusyInput.h"
#include "platform/FrontEnd.h"
#include "platform/Pacer.h"
#include "platform/SurfaceCanvas.h"

namespace zurvo {

class EventLoop {
 public:
  // While busy and not sleeping, the front end gets its turn this often.
  static constexpr double PumpIntervalMs = 10;

  // The main window's handlers as the loop runs them.
  class Handlers {
   public:
    virtual void paint() = 0;
    virtual void keyDown(int key) = 0;
    virtual void keyPress(unsigned char ch) = 0;
    virtual void mouseDown(int x, int y) = 0;
    virtual void close() = 0;
    // Hooks of the front end (FrontEnd::painted(), FrontEnd::handlerReturned()).
    virtual void painted() = 0;
    virtual void handlerReturned(bool ending) = 0;

   protected:
    ~Handlers() = default;
  };

  explicit EventLoop(FrontEnd& frontEnd);
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // What the handlers draw on, and the end of the program.
  Canvas& canvas() { return canvas_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  // The pacer of the busy steps, for the clock's steps (PacedClock).
  Pacer& pacer() { return pacer_; }

  // Puts `e` before every event the front end will hand over.
  void post(const WindowEvent& e) { pending_.push_back({e}); }

  // Runs every event until the end; returns true when it came by a close request (the close
  // handler has run then).
  bool run(Handlers& handlers);

 private:
  class LoopCanvas : public SurfaceCanvas {
   public:
    LoopCanvas(EventLoop& loop, Surface& surface) : SurfaceCanvas(surface), loop_(loop) {}
    void present() override { loop_.present(); }
    void keepInput() override { loop_.keepInput(); }

   private:
    EventLoop& loop_;
  };

  class LoopLifecycle : public Lifecycle {
   public:
    void endProgram() override { ending_ = true; }
    bool ending() const override { return ending_; }
    // The window was asked to close: the program ends as after endProgram(), the close
    // handler first.
    void requestClose() { ending_ = closing_ = true; }
    bool closing() const { return closing_; }

   private:
    bool ending_ = false;
    bool closing_ = false;
  };

  // Between handlers: one input's events wait together, in order.
  class RestSink : public EventSink {
   public:
    explicit RestSink(EventLoop& loop) : loop_(loop) {}
    void arrived(std::span<const WindowEvent> in) override;

   private:
    EventLoop& loop_;
  };

  // While a handler is busy.
  class BusySink : public EventSink {
   public:
    explicit BusySink(EventLoop& loop) : loop_(loop) {}
    void arrived(std::span<const WindowEvent> in) override;

   private:
    EventLoop& loop_;
  };

  void present();
  void keepInput();
  void sleep(double ms);
  void takeBusy(const WindowEvent& e);
  void takeQueued();
  void dispatch(Handlers& handlers, const WindowEvent& e);
  void paint(Handlers& handlers);
  template <typename Handler>
  void handle(Handlers& handlers, const char* name, Handler&& handler);
  void handlerReturned(Handlers& handlers);

  FrontEnd& frontEnd_;
  Surface& surface_;
  LoopCanvas canvas_;
  LoopLifecycle lifecycle_;
  BusyInput<WindowEvent> input_;
  std::deque<std::vector<WindowEvent>> pending_;
  RestSink restSink_{*this};
  BusySink busySink_{*this};
  // The busy steps take their time on the monotonic clock, and the time to spare is spent
  // waiting for the front end's events (see Pacer.h).
  Pacer pacer_;
  double nextPumpMs_ = 0;
};

}  // namespace zurvo
