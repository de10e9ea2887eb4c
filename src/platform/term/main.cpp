// The terminal edition: the game on the control layer (platform/Session.h), drawn on the
// terminal's character grid under ncursesw. The terminal is in raw mode (so that Ctrl+S and
// Ctrl+Q reach the game instead of stopping the output), with the keypad's keys, mouse reports
// and no cursor; Esc waits 25 ms for the rest of a key's sequence. A terminal smaller than the
// grid is told so, and the game waits until it is large enough. SIGHUP, SIGINT, SIGTERM and
// SIGQUIT end the game like a close of the desktop's window; every way out restores the
// terminal (endwin).
#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/Session.h"
#include "platform/SpacedBeeps.h"
#include "platform/term/CellCanvas.h"
#include "platform/term/TermKeys.h"

namespace zurvo::term {
namespace {

// The signals reach the waiting loop through a pipe.
int signalPipe[2] = {-1, -1};
void onSignal(int sig) {
  const int saved = errno;
  const char byte = static_cast<char>(sig);
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}
void restoreTerminal() {
  if (!isendwin()) endwin();
}
[[noreturn]] void fail(const std::string& what) {
  restoreTerminal();
  exitWithMessage("zurvo-term", what);
}

class Terminal final : public FrontEnd, public CellCanvas, private EventSink {
 public:
  Terminal() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
      fail("needs a terminal for its input and output");
    // The texts go out as UTF-8, whatever the locale's character set.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // Installed before ncurses starts, which then leaves these signals to the program.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
      fail(std::string("cannot start: ") + strerror(errno));
    for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGWINCH}) std::signal(sig, onSignal);
    // A terminal that says it has true colour (COLORTERM) gets its family's description of
    // direct colour (xterm-256color: xterm-direct), where there is one.
    const std::string term = std::getenv("TERM") != nullptr ? std::getenv("TERM") : "";
    const char* colorTerm = std::getenv("COLORTERM");
    const std::string direct = term.substr(0, term.find('-')) + "-direct";
    const bool trueColor = colorTerm != nullptr && (std::strcmp(colorTerm, "truecolor") == 0 ||
                                                    std::strcmp(colorTerm, "24bit") == 0);
    if ((!trueColor || newterm(direct.c_str(), stdout, stdin) == nullptr) &&
        newterm(nullptr, stdout, stdin) == nullptr)
      fail("cannot use this terminal: TERM=" + term);
    std::atexit(restoreTerminal);
    raw(), noecho(), nonl(), curs_set(0), set_escdelay(25);
    keypad(stdscr, TRUE), nodelay(stdscr, TRUE), leaveok(stdscr, TRUE);
    define_key("\033OM", KEY_ENTER);  // the keypad's Enter
    // Outside the grid the terminal keeps its own colours.
    if (has_colors()) start_color(), use_default_colors();
    // Every report (releases, the wheel): after one it was not asked for, ncurses would wait
    // for more input even in nodelay mode. Only presses act.
    mousemask(ALL_MOUSE_EVENTS, nullptr);
    mouseinterval(0);
  }
  Surface& surface() override { return *this; }

  void show() override {
    while (tooSmall() && !closing_) {
      clearScreen();
      mvprintw(0, 0, "Zurvo needs a terminal\nof %d x %d characters;\nthis one is %d x %d.",
               Columns, Rows, COLS, LINES);
      refresh();
      wait(*this, FrontEnd::Forever);
    }
    // Every cell goes to ncurses, which sends the terminal only what differs from its screen.
    if (tooSmall() || !takeChanged()) return;
    for (int i = 0; i < Columns * Rows; ++i) {
      const Cell& c = at(i / Columns, i % Columns);
      const wchar_t text[2] = {static_cast<wchar_t>(c.shown()), 0};
      int pair =
          has_colors() ? alloc_pair(colorNumber(c.fg, COLORS), colorNumber(c.bg, COLORS)) : 0;
      cchar_t cell;
      setcchar(&cell, text, c.underline ? A_UNDERLINE : A_NORMAL, 0, &pair);
      mvadd_wch(i / Columns, i % Columns, &cell);
    }
    refresh();
  }

  void takeEvents(EventSink& sink, double waitMs) override {
    wait(sink, waitMs);
    // After a resize all of it again; a terminal too small says so, and the game waits.
    show();
    if (closing_ && !std::exchange(closeReported_, true)) sink.arrived({WindowEvent::Close});
  }

  void beep() override { bells_.add(nowMs()); }

 private:
  bool tooSmall() const { return LINES < Rows || COLS < Columns; }
  void clearScreen() {
    ::clear();
    invalidate();
  }

  // Waits for input or a signal, at most `ms` (FrontEnd::Forever: no limit), and hands `sink`
  // the keys and clicks that came; a resize is taken in, a signal that ends asks for the end.
  void wait(EventSink& sink, double ms) {
    ms = bells_.waitMs(nowMs(), ms);
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    if (poll(fds, 2, ms < 0 ? -1 : static_cast<int>(ms + 0.999)) < 0) fds[0].revents = 0;
    for (char sig; read(signalPipe[0], &sig, 1) == 1;) {
      if (sig != SIGWINCH) {
        closing_ = true;
        continue;
      }
      winsize size{};
      if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) resizeterm(size.ws_row, size.ws_col);
      clearScreen();
    }
    if ((fds[0].revents & POLLIN) != 0) takeInput(sink);
    // The terminal is gone: as after a hang-up.
    if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) closing_ = true;
    bells_.soundDue(nowMs());
  }

  void takeInput(EventSink& sink) {
    wint_t ch;
    for (int got; (got = wget_wch(stdscr, &ch)) != ERR;) {
      if (MEVENT m; got == KEY_CODE_YES && ch == KEY_MOUSE) {
        if (getmouse(&m) == OK)
          for (const WindowEvent& e : mouseEvents(m.x, m.y, m.bstate)) sink.arrived(e);
        continue;
      }
      // Esc with more right behind it is Alt with a key, or a key that the terminal's
      // description does not know: none of it acts.
      if (got == OK && ch == 27) {
        bool more = false;
        for (wint_t rest; wget_wch(stdscr, &rest) != ERR;) more = true;
        if (more) continue;
      }
      const bool isKey = got == KEY_CODE_YES;
      const auto events = keyEvents(isKey, static_cast<int>(ch), isKey ? keyname(ch) : nullptr);
      if (!events.empty()) sink.arrived(events);
    }
  }

  // The terminal's own input while it is too small for the game: keys and clicks are dropped,
  // a close (Ctrl+C) is kept for the game.
  void arrived(std::span<const WindowEvent> input) override {
    for (const WindowEvent& e : input) closing_ = closing_ || e.kind == WindowEvent::Close;
  }

  bool closing_ = false, closeReported_ = false;
  // The terminal's bell, which sounds bells close together as one. A bell that has to wait for
  // its turn sounds at the end of a wait (the game's busy steps wait every 10 ms at the most).
  SpacedBeeps bells_{150, [] { ::beep(); }};
};

}  // namespace
}  // namespace zurvo::term

int main() {
  using namespace zurvo;
  term::Terminal terminal;
  const auto session = startSession(terminal, msg::Edition::Desktop, term::fail);
  // The terminal shows nothing of its own: the first paint is the game's to ask for.
  session->post({WindowEvent::Paint});
  session->run();
  // A word list the game could not use is told once more, in the restored terminal.
  term::restoreTerminal();
  tellWordListProblem(session->form(), "zurvo-term");
  return 0;
}
