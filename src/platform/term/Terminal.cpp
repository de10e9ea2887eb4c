#include "platform/term/Terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/Encoding.h"
#include "platform/VirtualKeys.h"

namespace zurvo::term {

namespace {

// The signals that end the program, and the resize, reach the waiting loop through a pipe.
int signalPipe[2] = {-1, -1};
void onSignal(int sig) {
  const int saved = errno;
  const char c = static_cast<char>(sig);
  if (write(signalPipe[1], &c, 1) < 0) {
  }
  errno = saved;
}
void restoreTerminal() {
  if (!isendwin()) endwin();
}

// The presses in a report of any button: a press, or a click (a press and its release that
// came together), a double or a triple click.
int pressesIn(mmask_t state) {
  const auto any = [state](int event) {
    return (state & (NCURSES_MOUSE_MASK(1, event) | NCURSES_MOUSE_MASK(2, event) |
                     NCURSES_MOUSE_MASK(3, event))) != 0;
  };
  return any(NCURSES_BUTTON_PRESSED | NCURSES_BUTTON_CLICKED) + 2 * any(NCURSES_DOUBLE_CLICKED) +
         3 * any(NCURSES_TRIPLE_CLICKED);
}
// Every report is asked for (releases, the wheel) and all but presses ignored: after a report it
// was not asked for, ncurses waits for the next input, even in nodelay mode.
// Apart from the next, so that bells in a row are heard one by one.
constexpr auto BellSpacing = std::chrono::milliseconds(150);

}  // namespace

std::vector<Event> keyEvents(bool isKey, int code, const char* name) {
  const auto down = [](int vk) { return std::vector<Event>{{Event::KeyDown, vk}}; };
  if (isKey) {
    switch (code) {
      case KEY_LEFT:
      case KEY_SLEFT: return down(keys::Left);
      case KEY_RIGHT:
      case KEY_SRIGHT: return down(keys::Right);
      case KEY_UP:
      case KEY_SR: return down(keys::Up);
      case KEY_DOWN:
      case KEY_SF: return down(keys::Down);
      case KEY_ENTER: return down(keys::Enter);
      default: break;
    }
    // Arrows with Ctrl or Alt come as keys that the terminal's description names.
    const std::string_view n = name != nullptr ? name : "";
    for (auto [prefix, vk] : {std::pair{"kLFT", keys::Left},
                              {"kRIT", keys::Right},
                              {"kUP", keys::Up},
                              {"kDN", keys::Down}})
      if (n.starts_with(prefix)) return down(vk);
    return {};
  }
  switch (code) {
    case '\r':
    case '\n': return down(keys::Enter);
    case 27: return down(keys::Escape);
    case ' ': return down(keys::Space);
    case 3: return {{Event::Close}};
    default: break;
  }
  if (code == keys::CtrlN || code == keys::CtrlL || code == keys::CtrlS)
    return {{Event::KeyDown, keys::None}, {Event::KeyPress, code}};
  if (code < ' ' || code == 0x7F) return {};
  if (const auto byte = codePointToCp1251(static_cast<char32_t>(code)))
    return {{Event::KeyDown, keys::None}, {Event::KeyPress, *byte}};
  return {};
}

Terminal::Terminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("zurvo-term: needs a terminal for its input and output\n", stderr);
    std::exit(1);
  }
  // The texts go out as UTF-8, whatever the locale says.
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  // Installed before ncurses starts, which then leaves these signals to the program.
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) std::exit(1);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGWINCH}) sigaction(sig, &action, nullptr);
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "zurvo-term: cannot use the terminal \"%s\"\n", term ? term : "");
    std::exit(1);
  }
  std::atexit(restoreTerminal);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  leaveok(stdscr, TRUE);
  curs_set(0);
  set_escdelay(25);
  define_key("\033OM", KEY_ENTER);  // the keypad's Enter
  if (has_colors()) start_color();
  mousemask(ALL_MOUSE_EVENTS, nullptr);
  mouseinterval(0);
}

Terminal::~Terminal() { restoreTerminal(); }

bool Terminal::tooSmall() const { return LINES < Rows || COLS < Columns; }

void Terminal::show(CellCanvas& canvas) {
  ringDueBells();
  while (tooSmall() && !closing_) {
    erase();
    mvprintw(0, 0, "Zurvo needs a terminal\nof %d x %d characters;\nthis one is %d x %d.", Columns,
             Rows, COLS, LINES);
    refresh();
    canvas.invalidate();
    for (const Event& e : wait(-1, canvas))
      if (e.kind == Event::Close) closing_ = true;
  }
  if (tooSmall()) return;
  const std::vector<int> changed = canvas.takeChanged();
  for (int i : changed) {
    const Cell& c = canvas.at(i / Columns, i % Columns);
    const wchar_t text[2] = {static_cast<wchar_t>(c.shown()), 0};
    int pair = has_colors() ? alloc_pair(colorNumber(c.fg, COLORS), colorNumber(c.bg, COLORS)) : 0;
    cchar_t cell;
    setcchar(&cell, text, c.underline ? A_UNDERLINE : A_NORMAL, 0, &pair);
    mvadd_wch(i / Columns, i % Columns, &cell);
  }
  if (!changed.empty()) refresh();
}

std::vector<Event> Terminal::wait(int ms, CellCanvas& canvas) {
  if (pendingBells_ > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        nextBell_ - std::chrono::steady_clock::now());
    ms = static_cast<int>(std::clamp<long>(left.count(), 0, ms < 0 ? left.count() : ms));
  }
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
  std::vector<Event> out;
  if (poll(fds, 2, ms) < 0) fds[0].revents = 0;  // a signal: its byte is in the pipe
  bool resized = false;
  char sig;
  while (read(signalPipe[0], &sig, 1) == 1) {
    if (sig == SIGWINCH)
      resized = true;
    else if (!closing_)
      closing_ = true, out.push_back({Event::Close});
  }
  if (resized) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) resizeterm(size.ws_row, size.ws_col);
    clear();
    canvas.invalidate();
    show(canvas);
  }
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    for (const Event& e : takeInput()) out.push_back(e);
    // The terminal is gone: the end, as after a hang-up.
    if ((fds[0].revents & (POLLHUP | POLLERR)) != 0 && !closing_)
      closing_ = true, out.push_back({Event::Close});
  }
  ringDueBells();
  return out;
}

std::vector<Event> Terminal::takeInput() {
  std::vector<Event> out;
  wint_t ch;
  for (int got; (got = wget_wch(stdscr, &ch)) != ERR;) {
    if (got == KEY_CODE_YES && ch == KEY_MOUSE) {
      MEVENT m;
      if (getmouse(&m) != OK || m.x >= Columns || m.y >= Rows) continue;
      for (int n = pressesIn(m.bstate); n > 0; --n)
        out.push_back({Event::MouseDown, 0, m.x * CharWidth + CharWidth / 2,
                       m.y * LineHeight + LineHeight / 2 - 1});
      continue;
    }
    // Esc with more right behind it is Alt with a key, or a key the terminal's description
    // does not know: nothing of it acts.
    if (got == OK && ch == 27) {
      bool more = false;
      for (wint_t rest; wget_wch(stdscr, &rest) != ERR;) more = true;
      if (more) continue;
    }
    const bool isKey = got == KEY_CODE_YES;
    for (const Event& e : keyEvents(isKey, static_cast<int>(ch), isKey ? keyname(ch) : nullptr))
      out.push_back(e);
  }
  return out;
}

void Terminal::beep() {
  ++pendingBells_;
  ringDueBells();
}

void Terminal::ringDueBells() {
  const auto now = std::chrono::steady_clock::now();
  if (pendingBells_ == 0 || now < nextBell_) return;
  --pendingBells_;
  ::beep();
  nextBell_ = now + BellSpacing;
}

}  // namespace zurvo::term
