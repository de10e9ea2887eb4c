/*
 * Joins the game's main window to a front end and an event loop inside one heap object, which is
 * also the handler set the loop calls back. During run() the loop calls that object's overrides,
 * which pass each event on to the form or the front end. The front end is held by reference, so it
 * must outlive the session.
 */
#include "platform/Session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/TForm1.h"
#include "platform/EventLoop.h"
#include "platform/Pacer.h"
#include "platform/StdServices.h"

namespace zurvo {

namespace {

class LocalClock : public Clock {
 public:
  std::string timeOfDay() override { return localTimeOfDay(); }
};

class FrontEndBeeper : public Beeper {
 public:
  explicit FrontEndBeeper(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}
  void beep() override { frontEnd_.beep(); }

 private:
  FrontEnd& frontEnd_;
};

}  // namespace

struct Session::State final : EventLoop::Handlers {
  State(FrontEnd& frontEnd, msg::Edition edition)
      : frontEnd(frontEnd),
        loop(frontEnd),
        clock(localClock, loop.pacer()),
        beeper(frontEnd),
        form(Platform{loop.canvas(), clock, random, beeper, loop.lifecycle()}, edition) {}

  void paint() override { form.FormPaint(); }
  void keyDown(int key) override { form.FormKeyDown(key); }
  void keyPress(unsigned char ch) override { form.FormKeyPress(ch); }
  void mouseDown(int x, int y) override { form.FormMouseDown(x, y); }
  void close() override { form.FormClose(); }
  void painted() override { frontEnd.painted(form); }
  void handlerReturned(bool ending) override { frontEnd.handlerReturned(form, ending); }

  // Members are built in this order and destroyed in reverse: clock takes localClock and the
  // loop's pacer, and form comes last because its Platform is made from the members above.
  FrontEnd& frontEnd;
  EventLoop loop;
  LocalClock localClock;
  PacedClock clock;
  ClockSeededRandom random;
  FrontEndBeeper beeper;
  TForm1 form;
};

Session::Session(FrontEnd& frontEnd, msg::Edition edition)
    : state_(std::make_unique<State>(frontEnd, edition)) {}

// Defaulted here because unique_ptr can delete State only where it is complete.
Session::~Session() = default;

TForm1& Session::form() { return state_->form; }

void Session::post(const WindowEvent& e) { state_->loop.post(e); }

Session::Ending Session::run() {
  return state_->loop.run(*state_) ? Ending::Closed : Ending::Ended;
}

void exitWithMessage(const char* program, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", program, what.c_str());
  // exit() does not unwind the stack, so destructors of the callers' local objects do not run.
  std::exit(1);
}

std::unique_ptr<Session> startSession(FrontEnd& frontEnd, msg::Edition edition,
                                      const std::function<void(const std::string&)>& fail) {
  auto session = startUpStep([&] { return std::make_unique<Session>(frontEnd, edition); }, fail);
  // Reached only with a session in hand, since startUpStep never returns after a failed step.
  startUpStep([&] { session->form().FormCreate(); }, fail);
  return session;
}

void tellWordListProblem(TForm1& form, const char* program) {
  const std::string problem = describe(form.wordListReport());
  if (problem.empty()) return;
  // A path longer than 4095 characters makes getcwd() return null, and the fixed words are printed
  // instead.
  char folder[4096];
  std::fprintf(stderr, "%s: %s (looked for in %s)\n", program, problem.c_str(),
               getcwd(folder, sizeof folder) != nullptr ? folder : "the current folder");
  std::fflush(stderr);
}

}  // namespace zurvo
