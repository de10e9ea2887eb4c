// The control layer: the game on a front end (platform/FrontEnd.h). It owns what every front
// end shares: the services the main window holds (the canvas over the front end's surface, the
// paced clock of local time, the random source seeded from the clock, the beep, the end of the
// program), and the event loop that hands the window's events to the main window.
//
// The loop, between handlers: each event is one handler, run to its end (an error inside it is
// reported on stderr and the game goes on); events that one input stands for come one after
// another. Paints wait until no other event has come, so that one paint serves any number of
// show and expose events that came together; before each the surface is erased.
//
// While a handler is busy (a pause, the calibration, the computer's turn), the canvas's
// present() shows the surface's changes, takes a step of the pacer (which sleeps in
// takeEvents() while the steps are ahead of their time) and, every
// EventLoop::PumpIntervalMs, gives the
// front end its turn (pump()). Events that come then: a close request ends the program, a paint
// shows the whole surface again, keys and clicks go to the busy-time input policy
// (platform/BusyInput.h: dropped, or kept after keepInput() and handled first once the handler
// has returned).
//
// The end: Esc outside a move (Lifecycle::endProgram()) or a close request stops the loop once
// the running handler has returned; after a close the main window's FormClose runs. No other
// handler runs after it.
#pragma once

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/FrontEnd.h"
#include "screen/Messages.h"

namespace zurvo {

class Session {
 public:
  // The services on `frontEnd` and the main window on them, of `edition` (where the welcome
  // sends the player for the rules); nothing runs yet. Throws when a service cannot be had (the
  // system's entropy for the random source): a failed start.
  explicit Session(FrontEnd& frontEnd, msg::Edition edition = msg::Edition::Desktop);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The main window. Its FormCreate is the front end's to call, before run(), where its start
  // reports a failure its own way.
  TForm1& form();

  // Puts `e` before every event the front end will hand over, as if it had come first: a front
  // end whose platform sends no paint of its own when the window is shown posts the first one.
  void post(const WindowEvent& e);

  // How run() came back.
  enum class Ending {
    Ended,   // the game asked for the end (Esc outside a move)
    Closed,  // the window was asked to close; FormClose has run
  };
  // Runs every event until the end of the program.
  Ending run();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The end of a program that cannot go on: "<program>: <what>" as one line on stderr, status 1.
[[noreturn]] void exitWithMessage(const char* program, const std::string& what);

// Runs one step of a front end's start-up (its screen, the session, the main window's creation)
// and returns what it gives. If the step throws, the start has failed: `fail` gets the one line
// "cannot start the game: <reason>" and ends the program in the front end's own way.
template <typename Step, typename Fail>
decltype(auto) startUpStep(Step&& step, Fail&& fail) {
  try {
    return step();
  } catch (const std::exception& e) {
    fail(std::string("cannot start the game: ") + e.what());
  } catch (...) {
    fail(std::string("cannot start the game"));
  }
  std::abort();  // `fail` does not come back
}

// The two steps of a start-up that needs nothing of its own between them, each as a startUpStep
// with `fail`: the session on `frontEnd`, of `edition`, and its main window's creation
// (FormCreate). A front end that does more between the two (the web's) takes them one by one.
std::unique_ptr<Session> startSession(FrontEnd& frontEnd, msg::Edition edition,
                                      const std::function<void(const std::string&)>& fail);

// A word list the game cannot use, or one with lines that are no word, told once on stderr as
// "<program>: <problem> (looked for in <the current folder>)" for whoever started the program;
// nothing for a good list. The message panel tells the player.
void tellWordListProblem(TForm1& form, const char* program);

}  // namespace zurvo
