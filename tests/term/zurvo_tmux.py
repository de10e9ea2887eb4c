"""Driving the terminal edition in tmux, for its tests: no X server.

Every game runs on a tmux server of its own (`tmux -L <name>`), in a pane of a chosen size and
TERM, in a temporary folder that holds the word list. The pane runs a small shell script that
records the terminal's settings (`stty -g`) before and after the game, its exit status and its
stderr, and then stays, so that the terminal can be looked at after the game has ended. The screen is read
with `capture-pane -e`, cell by cell with colours and underline. Nothing here asserts on
durations: waits poll until a condition holds and only give up after a generous timeout.

A test script is run as `python3 <script> <zurvo-term binary> <ZURVOD.TXT>`.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
TIMEOUT = 60

COLS, ROWS = 40, 25
CHAR_W, LINE_H = 11, 22

# The game's colours.
NAVY, WHITE, YELLOW = (0, 0, 128), (255, 255, 255), (255, 255, 0)
TEAL, PURPLE, MAROON = (0, 128, 128), (128, 0, 128), (128, 0, 0)
GREEN, BLACK, LIME, RED = (0, 128, 0), (0, 0, 0), (0, 255, 0), (255, 0, 0)


class Config:
    zurvo = None
    word_list = None


def main():
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} <zurvo-term binary> <ZURVOD.TXT> [unittest options]")
    Config.zurvo = os.path.abspath(sys.argv[1])
    Config.word_list = os.path.abspath(sys.argv[2])
    if shutil.which("tmux") is None:
        print("skipped: tmux is missing (make test installs it)")
        sys.exit(SKIP)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


def wait_until(condition, what, timeout=TIMEOUT, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what} after {timeout} s")
        time.sleep(interval)


# --- the screen as cells --------------------------------------------------------------------

SGR = re.compile(r"\x1b\[([0-9;]*)m")


class Cell:
    __slots__ = ("ch", "fg", "bg", "underline")

    def __init__(self, ch, fg, bg, underline):
        self.ch, self.fg, self.bg, self.underline = ch, fg, bg, underline

    def __repr__(self):
        return f"Cell({self.ch!r}, {self.fg}, {self.bg}, {self.underline})"


def parse_capture(text):
    """Rows of Cells from `capture-pane -p -e`. A colour is ("rgb", r, g, b), ("256", n),
    ("8", n) or None (the terminal's default)."""
    rows = []
    fg = bg = None
    underline = False
    for line in text.split("\n"):
        cells = []
        pos = 0
        for m in SGR.finditer(line):
            cells += [Cell(ch, fg, bg, underline) for ch in line[pos:m.start()]]
            pos = m.end()
            params = [int(p) if p else 0 for p in m.group(1).split(";")]
            i = 0
            while i < len(params):
                p = params[i]
                if p == 0:
                    fg = bg = None
                    underline = False
                elif p == 4:
                    underline = True
                elif p == 24:
                    underline = False
                elif p in (38, 48):
                    if params[i + 1] == 2:
                        colour = ("rgb",) + tuple(params[i + 2:i + 5])
                        i += 4
                    else:
                        colour = ("256", params[i + 2])
                        i += 2
                    if p == 38:
                        fg = colour
                    else:
                        bg = colour
                elif 30 <= p <= 37:
                    fg = ("8", p - 30)
                elif 40 <= p <= 47:
                    bg = ("8", p - 40)
                elif p == 39:
                    fg = None
                elif p == 49:
                    bg = None
                i += 1
        cells += [Cell(ch, fg, bg, underline) for ch in line[pos:]]
        rows.append(cells)
    return rows


class Screen:
    def __init__(self, rows):
        self.rows = rows

    def cell(self, row, col):
        line = self.rows[row] if row < len(self.rows) else []
        return line[col] if col < len(line) else Cell(" ", None, None, False)

    def text(self, row, col=0, n=COLS):
        return "".join(self.cell(row, c).ch for c in range(col, col + n))

    def lines(self, n=ROWS):
        return [self.text(r) for r in range(n)]

    def board_row(self, row):
        """Field row 2..6 of the board: text row row - 1, text columns 5..9."""
        return self.text(row - 1, 5, 5)

    def board(self):
        return [self.board_row(r) for r in range(2, 7)]

    def board_cell(self, row, col):
        return self.cell(row - 1, 3 + col)

    def cursor(self):
        """The board cell drawn yellow on green, black or navy (the cursor's looks), if any."""
        for r in range(2, 7):
            for c in range(2, 7):
                cell = self.board_cell(r, c)
                if cell.bg in (self.colour(GREEN), self.colour(BLACK), self.colour(NAVY)) \
                        and cell.fg == self.colour(YELLOW):
                    return (r, c)
        return None

    colour = None  # set by the game: the screen's colour of one of the game's colours


# The colour numbers a terminal of each kind shows the game's colours with.
PALETTE_256 = {NAVY: 18, WHITE: 231, YELLOW: 226, TEAL: 30, PURPLE: 90, MAROON: 88, GREEN: 28,
               BLACK: 16, LIME: 46, RED: 196}


def colour_on(term):
    """The colour that capture-pane reports for a game colour on a pane of this TERM."""
    if term == "tmux-direct":
        # Black as (1, 0, 0): the terminal's description sends colours below 8 as its palette's.
        return lambda c: ("rgb",) + (c if c != BLACK else (1, 0, 0))
    if term in ("tmux-256color", "xterm-256color"):
        return lambda c: ("256", PALETTE_256[c])
    return lambda c: ("8", (c[0] >= 64) | (c[1] >= 64) << 1 | (c[2] >= 64) << 2)


# --- the game in a pane -----------------------------------------------------------------------

RUNNER = """#!/bin/sh
stty -g > stty.before
"$1" 2> stderr.txt
echo $? > status.tmp && mv status.tmp status
stty -g > stty.tmp && mv stty.tmp stty.after
exec sleep 100000
"""


class Game:
    """The game in a tmux pane of `cols` × `rows` cells with TERM `term`."""

    def __init__(self, term="tmux-direct", cols=80, rows=30, word_list="bundled", start=True,
                 env=None):
        self.term, self.cols, self.rows, self.start = term, cols, rows, start
        self.env = env or {}
        self.word_list = Config.word_list if word_list == "bundled" else word_list
        self.folder = None
        self.server = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="zurvo-term-")
        shutil.copy(self.word_list, os.path.join(self.folder, "ZURVOD.TXT"))
        with open(os.path.join(self.folder, "run.sh"), "w") as f:
            f.write(RUNNER)
        with open(os.path.join(self.folder, "tmux.conf"), "w") as f:
            f.write(f"set -g status off\nset -g default-terminal {self.term}\n"
                    "set -g remain-on-exit on\nset -sg escape-time 0\n"
                    # Every bell that tmux sees, one line each.
                    f"set-hook -g alert-bell 'run-shell \"echo >> {self.folder}/bells\"'\n")
        self.server = "zurvo-" + os.path.basename(self.folder)
        self.tmux("new-session", "-d", "-x", str(self.cols), "-y", str(self.rows),
                  "-c", self.folder, "-e", "LANG=C.UTF-8", "-e", "LC_ALL=C.UTF-8",
                  " ".join(["env"] + [f"{k}={v}" for k, v in self.env.items()]
                           + ["sh", "./run.sh", Config.zurvo]), config=True)
        if self.start:
            self.wait_for(lambda s: s.text(3, 5, 5).strip() != "" or self.status() is not None,
                          "the start screen")
        return self

    def __exit__(self, *exc):
        subprocess.run(["tmux", "-L", self.server, "kill-server"], capture_output=True)
        shutil.rmtree(self.folder, ignore_errors=True)

    def tmux(self, *args, config=False):
        command = ["tmux", "-L", self.server]
        if config:
            command += ["-f", os.path.join(self.folder, "tmux.conf")]
        done = subprocess.run(command + list(args), capture_output=True, timeout=TIMEOUT)
        if done.returncode != 0:
            raise AssertionError(f"tmux {' '.join(args)}: {done.stderr.decode(errors='replace')}")
        return done.stdout.decode()

    def pane(self, fmt):
        return self.tmux("display-message", "-p", fmt).strip()

    def pid(self):
        """The game's process: the child of the pane's shell."""
        shell = self.pane("#{pane_pid}")
        with open(f"/proc/{shell}/task/{shell}/children") as f:
            children = f.read().split()
        return int(children[0]) if children else None

    # --- looking ---------------------------------------------------------------------------

    def screen(self):
        s = Screen(parse_capture(self.tmux("capture-pane", "-p", "-e", "-N")))
        s.colour = colour_on(self.term)
        return s

    def wait_for(self, condition, what, timeout=TIMEOUT):
        seen = []

        def look():
            s = self.screen()
            seen[:] = [s]
            return s if condition(s) else None
        try:
            return wait_until(look, what, timeout)
        except AssertionError as e:
            shown = "\n".join(seen[0].lines(self.rows)) if seen else ""
            raise AssertionError(f"{e}; the screen shows:\n{shown}") from None

    def wait_for_board(self, rows, what):
        return self.wait_for(lambda s: s.board() == rows, what)

    def colour(self, c):
        return colour_on(self.term)(c)

    # --- typing ----------------------------------------------------------------------------

    def key(self, *keys):
        """Keys by tmux's names (Escape, Enter, Left, C-n, KPEnter) or as literal text."""
        for k in keys:
            self.tmux("send-keys", k)

    def text(self, s):
        self.tmux("send-keys", "-l", s)

    def raw(self, data):
        """Bytes typed into the pane as they are (mouse reports)."""
        self.tmux("send-keys", "-H", *[f"{b:02x}" for b in data])

    def click(self, col, row, sgr=False):
        """A press and release of the left button on a cell, as an xterm mouse report in X10
        encoding, or in SGR encoding (xterm-256color's)."""
        if sgr:
            self.raw(f"\x1b[<0;{col + 1};{row + 1}M".encode())
            self.raw(f"\x1b[<0;{col + 1};{row + 1}m".encode())
        else:
            self.raw(bytes([0x1b, 0x5b, 0x4d, 32 + 0, 33 + col, 33 + row]))
            self.raw(bytes([0x1b, 0x5b, 0x4d, 32 + 3, 33 + col, 33 + row]))

    def resize(self, cols, rows):
        self.tmux("resize-window", "-x", str(cols), "-y", str(rows))

    # --- the game's life -------------------------------------------------------------------

    def status(self):
        path = os.path.join(self.folder, "status")
        if not os.path.exists(path):
            return None
        with open(path) as f:
            text = f.read().strip()
        return int(text) if text else None

    def bells(self):
        """How many bells tmux has seen (bells that come together are one to it)."""
        path = os.path.join(self.folder, "bells")
        if not os.path.exists(path):
            return 0
        with open(path) as f:
            return len(f.readlines())

    def stderr(self):
        with open(os.path.join(self.folder, "stderr.txt"), errors="replace") as f:
            return f.read()

    def running(self):
        return self.status() is None

    def wait_exit(self, timeout=TIMEOUT):
        return wait_until(lambda: self.status() is not None and (self.status(),), "the game's end",
                          timeout)[0]

    def terminal_settings(self):
        """The tty's settings before and after the game."""
        def read(name):
            with open(os.path.join(self.folder, name)) as f:
                return f.read().strip()
        wait_until(lambda: os.path.exists(os.path.join(self.folder, "stty.after")), "stty after")
        return read("stty.before"), read("stty.after")

    def modes(self):
        """The pane's modes that a program sets: alternate screen, cursor shown, keypad mode and
        mouse reporting."""
        return self.pane("#{alternate_on} #{cursor_flag} #{keypad_flag} #{mouse_any_flag}")

    def send_signal(self, sig):
        os.kill(self.pid(), sig)

    def held(self):
        return Held(self)

    def hold_when(self, condition, what, run_for=0.02, timeout=TIMEOUT):
        """Holds the game (SIGSTOP) at a moment its screen satisfies `condition`, and returns
        the hold (its release() lets the game go on). Each look is taken while the game is held,
        and between looks it runs for about `run_for` seconds, so that a state the game shows for
        several times that long of its running time is caught however slow the machine."""
        deadline = time.monotonic() + timeout
        while True:
            held = Held(self)
            if condition(self.screen()):
                return held
            held.release()
            if time.monotonic() > deadline:
                raise AssertionError(f"gave up waiting for {what} after {timeout} s")
            time.sleep(run_for)

    def wait_for_input(self):
        """Waits until the game takes keys again (input sent while it is busy is dropped, or
        kept while the computer's move is on view): arrows send the cursor to its row's end,
        again until it is there, where an arrow changes nothing; then keys take it back."""
        start = self.wait_for(lambda s: s.cursor(), "the cursor")
        row, col = start.cursor()
        there, back, end = ("Right", "Left", 6) if col < 6 else ("Left", "Right", 2)
        deadline = time.monotonic() + TIMEOUT
        while True:
            self.key(*[there] * 4)
            try:
                self.wait_for(lambda s: s.cursor() == (row, end), "the row's end", timeout=1)
                break
            except AssertionError:
                if time.monotonic() > deadline:
                    raise AssertionError(f"the game took no key within {TIMEOUT} s") from None
        self.key(*[back] * abs(end - col))
        self.wait_for(lambda s: s.cursor() == (row, col), "the cursor back")


class Held:
    def __init__(self, game):
        self.pid = game.pid()
        os.kill(self.pid, signal.SIGSTOP)

    def release(self):
        os.kill(self.pid, signal.SIGCONT)


# --- the scripted game and the reference screen ---------------------------------------------

def scripted_word_list(folder):
    """The word list of the desktop's whole-game test (КОШКА in row 4, the player's СОК and
    НОША, the computer's ША and ОН), written into `folder`; returns its path."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
    from test_gameplay import write_word_list
    path = os.path.join(folder, "ZURVOD.TXT")
    write_word_list(path)
    return path


LOOKS = {"w": (WHITE, NAVY, False), "u": (WHITE, NAVY, True), "y": (YELLOW, NAVY, False),
         "t": (WHITE, TEAL, False), "c": (YELLOW, GREEN, False), "r": (RED, NAVY, False)}


def looks(screen):
    """The screen's 25 rows of 40 cells as the letters of LOOKS ("?" for any other look)."""
    by_colours = {(screen.colour(fg), screen.colour(bg), u): k for k, (fg, bg, u) in LOOKS.items()}
    return ["".join(by_colours.get((c.fg, c.bg, c.underline), "?")
                    for c in (screen.cell(r, col) for col in range(COLS))) for r in range(ROWS)]


def reference_screen():
    """The reference start screen: its 25 text rows and 25 rows of looks."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "start_screen.txt")
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n") for line in f if not line.startswith("#")]
    return rows[:ROWS], rows[ROWS:2 * ROWS]
