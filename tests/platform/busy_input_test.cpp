// The busy-time input policy that the desktop's event loop and the web edition share, driven
// by a front end like theirs: a queue that the platform fills, emptied through the policy
// whenever the game is busy, and a loop that hands out kept input before anything newer.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/BusyInput.h"

namespace zurvo {
namespace {

// A script, one character a moment:
//   a..z  a key arrives in the platform's queue;
//   X     a close request arrives in the platform's queue;
//   [     the loop takes the next event (kept input first, then the queue; "*" when there is
//         none, as for a paint) and its handler starts;
//   P     the handler is busy: present(), which empties the queue through the policy;
//   K     the handler calls keepInput();
//   E     the handler ends the program itself (as Esc does);
//   ]     the handler returns.
// What comes out: the events whose handlers ran, then what the loop would hand out after the
// script: whatever the policy still keeps, then, unless the program is ending, the queue. Kept
// input is asked for even when the program is ending, so that input the policy should have
// discarded shows.
std::string run(const std::string& script) {
  BusyInput<char> input;
  std::deque<char> queue;
  bool ending = false;
  std::string handled;
  const auto takeQueued = [&] {
    while (!queue.empty()) {
      const char e = queue.front();
      queue.pop_front();
      if (e == 'X')
        ending = true;
      else
        input.arrived(e);
    }
  };
  const auto next = [&]() -> char {
    if (const auto kept = input.nextKept()) return *kept;
    if (queue.empty()) return 0;
    const char e = queue.front();
    queue.pop_front();
    return e;
  };
  for (const char c : script) {
    switch (c) {
      case '[': {
        const char e = next();
        handled += e ? e : '*';
        input.handlerStarts();
        break;
      }
      case 'P':
        input.busy();
        takeQueued();
        break;
      case 'K': input.keepInput(takeQueued); break;
      case 'E': ending = true; break;
      case ']': input.handlerReturned(takeQueued, [&] { return ending; }); break;
      default: queue.push_back(c); break;
    }
  }
  handled += '|';
  for (;;) {
    if (const auto kept = input.nextKept()) {
      handled += *kept;
      continue;
    }
    if (ending || queue.empty()) break;
    const char e = queue.front();
    queue.pop_front();
    if (e == 'X')
      ending = true;
    else
      handled += e;
  }
  return handled;
}

TEST(BusyInput, DropsInputWhileBusyAndKeepsItAfterKeepInput) {
  struct Case {
    const char* script;
    const char* handled;
    const char* what;
  };
  const std::vector<Case> cases = {
      {"[ab]", "*|ab", "a handler that is never busy: input waits its turn"},
      {"[Pab]", "*|", "input during a busy handler is dropped, also after its last present"},
      {"[Pa]b", "*|b", "input after the handler is handled"},
      {"[aPb]", "*|", "input queued before the first present is dropped too"},
      {"[PaKbc]d", "*|bcd", "after keepInput, input is kept and comes first, in order"},
      {"[aKb]", "*|b", "input queued before keepInput is dropped"},
      {"[PKa]b[c]", "*a|bc", "the kept input comes before what came after the handler"},
      {"[PKa]b[Pc]", "*a|", "a kept key's busy handler drops what came meanwhile"},
      {"[PKa][PKb][]", "*ab|", "each handler keeps anew"},
      {"[PKa][Pb]", "*a|", "the next handler drops again"},
      {"[PKaPb]", "*|ab", "presents after keepInput keep on keeping"},
      {"[PKa]b[P]", "*a|", "a handler for kept input that is busy drops what came after it"},
      {"[PKa][c]", "*a|c", "the kept key is handled once, and what comes after it in turn"},
      {"[PKaX]", "*|", "a close request discards the kept input"},
      {"[PKXa]", "*|", "a close request discards the kept input after it too"},
      {"[PKa]X", "*|a", "a close request after the handler has returned comes in its turn"},
      {"[PKaE]", "*|", "a handler that ends the program discards what it kept"},
      {"[PaE]", "*|", "a busy handler that ends the program drops what came"},
      {"[aE]", "*|", "a handler that ends the program before it is busy: nothing follows"},
      {"[PKa][PKbE]", "*a|", "ending in the handler of kept input discards what that kept"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.script), c.handled) << c.script << ": " << c.what;
}

}  // namespace
}  // namespace zurvo
