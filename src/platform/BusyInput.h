// What becomes of the player's keys and clicks while the game is busy (a pause, the calibration,
// the computer's turn), on the desktop and in the browser alike. The front end hands every event
// it takes over to this policy and dispatches only what the policy gives back:
//
// - between handlers, input is handled in order, as it comes;
// - once a handler is busy (it called Canvas::present()), what comes until it returns is
//   dropped, so that nothing typed or clicked meanwhile acts later;
// - after Canvas::keepInput(), what comes until the handler returns is kept instead (what came
//   before the call is still dropped), and handed out first, in order, once the handler has
//   returned, before any newer event; the next handler starts dropping again;
// - when the program is ending, kept input is discarded.
//
// The front end calls takeQueued (a function that offers every event already waiting in the
// platform's queue to arrived()) wherever the policy needs the queue emptied.
#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace zurvo {

template <typename Event>
class BusyInput {
 public:
  // A handler starts: it is not busy yet, and nothing is kept.
  void handlerStarts() {
    busy_ = false;
    keeping_ = false;
  }

  // The handler is busy (Canvas::present()): the input taken from now on belongs to it.
  void busy() { busy_ = true; }
  bool isBusy() const { return busy_; }

  // Canvas::keepInput(): what is queued now came before the call and is dropped; what comes
  // from now on until the handler returns is kept.
  template <typename TakeQueued>
  void keepInput(TakeQueued&& takeQueued) {
    busy_ = true;
    takeQueued();
    keeping_ = true;
  }

  // An input event taken while the handler is busy: kept after keepInput(), else dropped.
  void arrived(const Event& e) {
    if (keeping_) kept_.push_back(e);
  }

  // The handler has returned. If it was busy, what is queued came during it and is taken now
  // (dropped, or kept); when the program is ending then (`ending()`, asked after that, since the
  // queue may hold a close request), nothing kept will be handled.
  template <typename TakeQueued, typename Ending>
  void handlerReturned(TakeQueued&& takeQueued, Ending&& ending) {
    if (busy_) takeQueued();
    busy_ = false;
    keeping_ = false;
    if (ending()) kept_.clear();
  }

  // Whether kept events wait to be handled.
  bool holdsKept() const { return !kept_.empty(); }

  // The next kept event, oldest first; the front end takes newer input only when there is none.
  std::optional<Event> nextKept() {
    if (kept_.empty()) return std::nullopt;
    Event e = std::move(kept_.front());
    kept_.pop_front();
    return e;
  }

 private:
  bool busy_ = false;
  bool keeping_ = false;
  std::deque<Event> kept_;
};

}  // namespace zurvo
