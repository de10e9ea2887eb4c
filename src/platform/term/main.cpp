// Program entry of the terminal edition (provisional loop until the shared layer).
#include <chrono>
#include <cstdlib>

#include "app/TForm1.h"
#include "platform/BusyInput.h"
#include "platform/Pacer.h"
#include "platform/StdServices.h"
#include "platform/term/Terminal.h"

using namespace zurvo;
using namespace zurvo::term;

namespace {
double nowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
struct LocalClock : Clock {
  std::string timeOfDay() override { return localTimeOfDay(); }
};
struct Lc : Lifecycle {
  bool e = false, closing = false;
  void endProgram() override { e = true; }
  bool ending() const override { return e; }
};
struct TB : Beeper {
  Terminal* t;
  void beep() override { t->beep(); }
};

struct Loop;
struct TermCanvas : CellCanvas {
  Loop* loop;
  void present() override;
  void keepInput() override;
};
struct Loop {
  Terminal& term;
  TermCanvas& canvas;
  Lc& lc;
  TForm1* form = nullptr;
  BusyInput<Event> input;
  Pacer* pacer = nullptr;
  void take(int ms) {
    for (auto& e : term.wait(ms, canvas)) {
      if (e.kind == Event::Close)
        lc.e = lc.closing = true;
      else
        input.arrived(e);
    }
  }
  void dispatch(const Event& e) {
    input.handlerStarts();
    switch (e.kind) {
      case Event::KeyDown: form->FormKeyDown(e.code); break;
      case Event::KeyPress: form->FormKeyPress(static_cast<unsigned char>(e.code)); break;
      case Event::MouseDown: form->FormMouseDown(e.x, e.y); break;
      case Event::Close: lc.e = lc.closing = true; break;
    }
    input.handlerReturned([&] { take(0); }, [&] { return lc.e; });
    term.show(canvas);
  }
  void run() {
    canvas.invalidate();
    input.handlerStarts();
    form->FormPaint();
    input.handlerReturned([&] { take(0); }, [&] { return lc.e; });
    term.show(canvas);
    while (!lc.e) {
      if (auto k = input.nextKept()) {
        dispatch(*k);
        continue;
      }
      for (auto& e : term.wait(-1, canvas)) {
        dispatch(e);
        if (lc.e) break;
      }
    }
    if (lc.closing) form->FormClose();
  }
};
void TermCanvas::present() {
  loop->input.busy();
  loop->term.show(*this);
  loop->take(0);
  loop->pacer->step(PresentStepMs);
}
void TermCanvas::keepInput() {
  loop->input.keepInput([this] { loop->take(0); });
}
}  // namespace

int main() {
  Terminal term;
  TermCanvas canvas;
  Lc lc;
  Loop loop{term, canvas, lc, nullptr, {}, nullptr};
  canvas.loop = &loop;
  Pacer pacer(nowMs, [&](double ms) {
    loop.input.busy();
    loop.take(static_cast<int>(ms));
  });
  loop.pacer = &pacer;
  LocalClock lclock;
  PacedClock clock(lclock, pacer);
  ClockSeededRandom random;
  TB beeper;
  beeper.t = &term;
  TForm1 form(Platform{canvas, clock, random, beeper, lc});
  loop.form = &form;
  form.FormCreate();
  loop.run();
  return 0;
}
