// The control layer's event loop, which every front end runs the game on, driven by a front end
// whose queue a script fills and by handlers that play the game's parts: busy (present()),
// keeping input, ending the program, failing.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EventLoop.h"

namespace zurvo {
namespace {

// Records what the loop asks of the screen: 'e' for an erase, 'i' for an invalidate.
class LoggingSurface : public Surface {
 public:
  explicit LoggingSurface(std::string& log) : log_(log) {}
  void setFontColor(Color) override {}
  void setBrushColor(Color) override {}
  void setPenColor(Color) override {}
  void textOut(int, int, std::string_view) override {}
  void line(int, int, int, int) override {}
  void rectangle(int, int, int, int) override {}
  void show() override { ++shows; }
  void invalidate() override { log_ += 'i'; }
  void erase() override { log_ += 'e'; }
  int shows = 0;

 private:
  std::string& log_;
};

// A platform queue of inputs. A letter is a key press of that letter, '#' a paint, 'X' a close
// request; "(ab)" is one input that stands for two events. Its clock moves only while it
// waits; a wait for ever with nothing queued is answered with a close request, so that every
// script ends. '.' in the log: the game waits for the player.
class ScriptedFrontEnd : public FrontEnd {
 public:
  explicit ScriptedFrontEnd(std::string& log) : surface_(log), log_(log) {}

  void arrive(const std::string& script) {
    for (std::size_t i = 0; i < script.size(); ++i) {
      if (script[i] == '(') {
        std::vector<WindowEvent> input;
        for (++i; script[i] != ')'; ++i) input.push_back(event(script[i]));
        queue.push_back(input);
      } else {
        queue.push_back({event(script[i])});
      }
    }
  }

  Surface& surface() override { return surface_; }
  void takeEvents(EventSink& sink, double waitMs) override {
    if (waitMs == Forever && queue.empty()) arrive("X");
    if (waitMs > 0) {
      waits.push_back(waitMs);
      now += waitMs;
    }
    while (!queue.empty()) {
      const std::vector<WindowEvent> input = queue.front();
      queue.pop_front();
      sink.arrived(input);
    }
  }
  void beep() override {}
  double nowMs() override { return now; }
  void waitingForPlayer(bool waiting) override {
    if (waiting) log_ += '.';
  }

  std::deque<std::vector<WindowEvent>> queue;
  std::vector<double> waits;
  double now = 1000;
  LoggingSurface surface_;

 private:
  static WindowEvent event(char c) {
    if (c == '#') return {WindowEvent::Paint};
    if (c == 'X') return {WindowEvent::Close};
    return {WindowEvent::KeyPress, c};
  }

  std::string& log_;
};

// Handlers that log the key presses they get (and '*' for a paint, '~' for the close handler),
// then play the program given for the key: 'P' present(), 'K' keepInput(), 'E' the end of the
// program, '!' an error; anything else arrives in the platform's queue at that moment.
class ScriptedHandlers : public EventLoop::Handlers {
 public:
  ScriptedHandlers(EventLoop& loop, ScriptedFrontEnd& frontEnd, std::string& log)
      : loop_(loop), frontEnd_(frontEnd), log_(log) {}

  void paint() override { log_ += '*'; }
  void keyDown(int) override { log_ += 'D'; }
  void keyPress(unsigned char ch) override {
    log_ += static_cast<char>(ch);
    for (const char action : programs[static_cast<char>(ch)]) {
      switch (action) {
        case 'P': loop_.canvas().present(); break;
        case 'K': loop_.canvas().keepInput(); break;
        case 'E': loop_.lifecycle().endProgram(); break;
        case '!': throw std::runtime_error("a fault in the handler");
        default: frontEnd_.arrive(std::string(1, action)); break;
      }
    }
  }
  void mouseDown(int, int) override { log_ += 'M'; }
  void close() override { log_ += '~'; }
  void painted() override {}
  void handlerReturned(bool) override {}

  std::map<char, std::string> programs;

 private:
  EventLoop& loop_;
  ScriptedFrontEnd& frontEnd_;
  std::string& log_;
};

// The loop knows of the queued inputs only once it has asked for them: every log starts with a
// wait.
struct LoopCase {
  const char* queued;                    // in the platform's queue when the loop starts
  std::map<char, std::string> programs;  // what the handler of a key does
  const char* log;
  bool closed;
  const char* why;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.why; }

class EventLoopCases : public ::testing::TestWithParam<LoopCase> {};

TEST_P(EventLoopCases, HandlesWhatItShouldInOrderAndEndsAsAsked) {
  const LoopCase& c = GetParam();
  std::string log;
  ScriptedFrontEnd frontEnd(log);
  EventLoop loop(frontEnd);
  ScriptedHandlers handlers(loop, frontEnd, log);
  handlers.programs = c.programs;
  frontEnd.arrive(c.queued);
  EXPECT_EQ(loop.run(handlers), c.closed) << c.why;
  EXPECT_EQ(log, c.log) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EventLoopCases,
    ::testing::Values(
        LoopCase{"abc", {}, ".abc.~", true, "at rest, every input in order, then the wait"},
        LoopCase{"ab",
                 {{'a', "P"}},
                 ".a.~",
                 true,
                 "input already taken when a handler gets busy is dropped"},
        LoopCase{"a", {{'a', "Pb"}}, ".a.~", true, "input that comes while busy is dropped"},
        LoopCase{"(ab)c",
                 {{'a', "P"}},
                 ".ab.~",
                 true,
                 "the events of one input go together, even when the first gets busy"},
        LoopCase{"ae",
                 {{'a', "PbKcd"}},
                 ".acd.~",
                 true,
                 "after keepInput the input is kept and handled in order, without a wait "
                 "between; what came before is dropped"},
        LoopCase{"ab",
                 {{'a', "PX"}},
                 ".a~",
                 true,
                 "a close while busy ends the program once the handler has returned"},
        LoopCase{"a", {{'a', "PKbX"}}, ".a~", true, "kept input is dropped at a close"},
        LoopCase{"a",
                 {{'a', "PKbE"}},
                 ".a",
                 false,
                 "kept input is dropped when the handler ends the program"},
        LoopCase{"a",
                 {{'a', "PKb"}, {'b', "Pc"}},
                 ".ab.~",
                 true,
                 "the kept input's own busy handler drops what comes meanwhile"},
        LoopCase{"a",
                 {{'a', "PKb"}, {'b', "E"}},
                 ".ab",
                 false,
                 "kept input that ends the program: nothing after it"},
        LoopCase{"aXb", {}, ".a~", true, "a close at rest ends the program at once"},
        LoopCase{"ab",
                 {{'a', "E"}},
                 ".a",
                 false,
                 "the end asked for by the game: no other handler, no close handler"},
        LoopCase{"ab",
                 {{'a', "!"}},
                 ".ab.~",
                 true,
                 "a handler that fails is reported and the next input handled"},
        LoopCase{"##a#",
                 {},
                 ".ae*.~",
                 true,
                 "paints wait until nothing else came, and one paint serves them all, on an "
                 "erased screen"},
        LoopCase{"a",
                 {{'a', "P#"}},
                 ".ai.~",
                 true,
                 "a paint while busy shows the whole screen again, without the handler"}),
    [](const ::testing::TestParamInfo<LoopCase>& info) {
      return "Case" + std::to_string(info.index);
    });

// A handler's busy steps take the pacer's time: once they are ahead of it, the loop sleeps in
// the front end's wait, and the steps' time is spent there.
TEST(EventLoop, BusyStepsAheadOfTimeSleepInTheFrontEndsWait) {
  std::string log;
  ScriptedFrontEnd frontEnd(log);
  EventLoop loop(frontEnd);
  ScriptedHandlers handlers(loop, frontEnd, log);
  handlers.programs['a'] = std::string(2000, 'P');
  frontEnd.arrive("a");
  loop.run(handlers);
  ASSERT_FALSE(frontEnd.waits.empty());
  double slept = 0;
  for (double ms : frontEnd.waits) {
    EXPECT_GE(ms, Pacer::SleepAheadMs);
    slept += ms;
  }
  EXPECT_NEAR(slept, 2000 * PresentStepMs, Pacer::SleepAheadMs);
  EXPECT_GE(frontEnd.surface_.shows, 2000) << "every step shows the picture";
}

}  // namespace
}  // namespace zurvo
