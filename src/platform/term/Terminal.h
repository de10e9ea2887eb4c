// The terminal under ncurses: its modes for the life of the object (raw keys, so that Ctrl+S
// reaches the game; the keypad's keys; mouse presses; no cursor), the game's cells shown in
// the nearest colours the terminal has, the keys and clicks as the main window's events, and
// the signals that end the program. Every way out restores the terminal (endwin).
#pragma once

#include <chrono>
#include <vector>

#include "platform/term/CellCanvas.h"

namespace zurvo::term {

struct Event {
  enum Kind { KeyDown, KeyPress, MouseDown, Close } kind;
  int code = 0;      // KeyDown: virtual-key code; KeyPress: Windows-1251 character
  int x = 0, y = 0;  // MouseDown: the middle pixel of the clicked cell
  friend bool operator==(const Event&, const Event&) = default;
};

// The events of one key as ncurses gives it: `isKey` for a function key (`code` a KEY_ value,
// `name` its keyname()), else `code` a character. A Latin or a Russian letter gives a key down
// of no command and its Windows-1251 character; Ctrl+C asks for the end like SIGINT.
std::vector<Event> keyEvents(bool isKey, int code, const char* name);

class Terminal {
 public:
  // Ends the program with a message when there is no terminal to play in.
  Terminal();
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Sends the cells that changed. While the terminal is smaller than the grid it says so
  // instead and waits until it is large enough (or the end is asked for), dropping keys.
  void show(CellCanvas& canvas);
  // Waits for input or a signal, at most `ms` (forever when negative), and returns the
  // events that came; a resize shows the whole grid again.
  std::vector<Event> wait(int ms, CellCanvas& canvas);
  void beep();

 private:
  std::vector<Event> takeInput();
  bool tooSmall() const;
  void ringDueBells();
  bool closing_ = false;
  int pendingBells_ = 0;
  std::chrono::steady_clock::time_point nextBell_{};
};

}  // namespace zurvo::term
