#include "platform/EventLoop.h"

#include <chrono>

#include "platform/StdServices.h"

namespace zurvo {

double FrontEnd::nowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

EventLoop::EventLoop(FrontEnd& frontEnd)
    : frontEnd_(frontEnd),
      surface_(frontEnd.surface()),
      canvas_(*this, surface_),
      pacer_([&frontEnd] { return frontEnd.nowMs(); }, [this](double ms) { sleep(ms); }) {}

// A busy step: the picture, the pacer's step (a sleep when ahead of time) and, every
// PumpIntervalMs, the front end's turn.
void EventLoop::present() {
  surface_.show();
  input_.busy();
  pacer_.step(PresentStepMs);
  if (frontEnd_.nowMs() >= nextPumpMs_) {
    frontEnd_.pump(busySink_);
    nextPumpMs_ = frontEnd_.nowMs() + PumpIntervalMs;
  }
}

void EventLoop::keepInput() {
  input_.keepInput([this] { takeQueued(); });
}

// The pacer's sleep inside a handler: the front end waits for its events, at most `ms`.
void EventLoop::sleep(double ms) {
  input_.busy();
  frontEnd_.takeEvents(busySink_, ms);
  nextPumpMs_ = frontEnd_.nowMs() + PumpIntervalMs;
}

void EventLoop::RestSink::arrived(std::span<const WindowEvent> in) {
  if (!in.empty()) loop_.pending_.emplace_back(in.begin(), in.end());
}

void EventLoop::BusySink::arrived(std::span<const WindowEvent> in) {
  for (const WindowEvent& e : in) loop_.takeBusy(e);
}

// An event while a handler is busy: a close ends the program, a paint shows the whole picture
// again, keys and clicks go to the busy-time policy.
void EventLoop::takeBusy(const WindowEvent& e) {
  switch (e.kind) {
    case WindowEvent::Close: lifecycle_.requestClose(); break;
    case WindowEvent::Paint:
      surface_.invalidate();
      surface_.show();
      break;
    default: input_.arrived(e); break;
  }
}

// Every event that has come, the ones taken between handlers first, as taken while busy.
void EventLoop::takeQueued() {
  while (!pending_.empty()) {
    for (const WindowEvent& e : pending_.front()) takeBusy(e);
    pending_.pop_front();
  }
  frontEnd_.takeEvents(busySink_, 0);
}

bool EventLoop::run(Handlers& handlers) {
  bool paintPending = false;
  while (!lifecycle_.ending()) {
    // Input kept while a handler was busy comes before anything newer.
    if (const auto kept = input_.nextKept()) {
      dispatch(handlers, *kept);
      continue;
    }
    if (pending_.empty()) {
      if (paintPending) {
        // A paint waits until no other event has come.
        frontEnd_.takeEvents(restSink_, 0);
        if (pending_.empty()) {
          paintPending = false;
          paint(handlers);
        }
      } else {
        frontEnd_.waitingForPlayer(true);
        frontEnd_.takeEvents(restSink_, FrontEnd::Forever);
        frontEnd_.waitingForPlayer(false);
      }
      continue;
    }
    const std::vector<WindowEvent> input = std::move(pending_.front());
    pending_.pop_front();
    for (const WindowEvent& e : input) {
      if (e.kind == WindowEvent::Paint)
        paintPending = true;
      else
        dispatch(handlers, e);
      if (lifecycle_.ending()) break;
    }
  }
  if (!lifecycle_.closing()) return false;
  guarded("FormClose", [&] { handlers.close(); });
  return true;
}

// A close request or an input event, handed to the main window.
void EventLoop::dispatch(Handlers& handlers, const WindowEvent& e) {
  switch (e.kind) {
    case WindowEvent::Paint: break;
    case WindowEvent::Close: lifecycle_.requestClose(); break;
    case WindowEvent::KeyDown:
      handle(handlers, "FormKeyDown", [&] { handlers.keyDown(e.code); });
      break;
    case WindowEvent::KeyPress:
      handle(handlers, "FormKeyPress",
             [&] { handlers.keyPress(static_cast<unsigned char>(e.code)); });
      break;
    case WindowEvent::MouseDown:
      handle(handlers, "FormMouseDown", [&] { handlers.mouseDown(e.x, e.y); });
      break;
  }
}

void EventLoop::paint(Handlers& handlers) {
  surface_.erase();
  input_.handlerStarts();
  guarded("FormPaint", [&] { handlers.paint(); });
  handlers.painted();
  handlerReturned(handlers);
}

template <typename Handler>
void EventLoop::handle(Handlers& handlers, const char* name, Handler&& handler) {
  input_.handlerStarts();
  guarded(name, handler);
  handlerReturned(handlers);
}

void EventLoop::handlerReturned(Handlers& handlers) {
  input_.handlerReturned([this] { takeQueued(); }, [this] { return lifecycle_.ending(); });
  handlers.handlerReturned(lifecycle_.ending());
  surface_.show();
}

}  // namespace zurvo
