"""How long the game keeps the player waiting: the real program under Xvfb, watched pixel by pixel.

Reports, on a quiet machine and again while two CPU-bound processes run:
  - the first frame: seconds from launch until the please-wait message is on the screen;
  - S, the span of the pause calibration (from the start of its measuring loop to the welcome);
  - the seconds of each pause: divisor 4 (the checking hint, the accepted word), 1.5 (the
    computer's move), 1.3 (a refused word), 2 (a new game) and the full unit (no move left);
  - the wait of a whole move: from the Enter that hands in an accepted word until a key is
    taken again;
  - the processor time the game used: during the calibration (core-seconds, from the
    please-wait message to the welcome), over a whole move (the share of a core from the Enter
    to the key taken again: the checking and accepting pauses, the computer's turn and the
    pause that shows its move) and during the computer's move's pause alone;
  - the resident memory after the moves, and how long a close request during a pause takes to
    end the program.

The word list is written here so that every move is known in advance (the same one as the
end-to-end game test). The screen is read with small XGetImage requests every few
milliseconds; keys go through XTest. Nothing is asserted: this is a measurement, the figures
vary with the machine's load.

    /usr/bin/python3 bench/pauses.py <zurvo binary> [--runs N] [--no-load]

(`make bench` runs it.) Needs python3-xlib, Xvfb and xdotool.
"""

import argparse
import multiprocessing
import subprocess
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import zurvo_e2e as e2e  # noqa: E402

from Xlib import X, XK, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

CHAR_W, LINE_H = 11, 22
FILLER = "ЖЖЖЖЖЖ"
POLL = 0.002


def write_word_list(path):
    lines = ["ОН", "ША"]
    lines += [FILLER] * (999 - len(lines))
    lines += ["КОШКА"] * 1000
    lines += [FILLER] * (2300 - len(lines))
    lines += ["СОК", "НОША"]
    with open(path, "wb") as f:
        f.write("".join(w + "\r\n" for w in lines).encode("cp1251"))


def bgrx(color):
    r, g, b = color
    return bytes((b, g, r))


class Screen:
    """Small pieces of the game's window, read straight from the X server."""

    def __init__(self, disp, window, scale=1):
        self.d = disp
        self.win = disp.create_resource_object("window", window)
        self.scale = scale

    def grab(self, x, y, w, h):
        s = self.scale
        img = self.win.get_image(x * s, y * s, w * s, h * s, X.ZPixmap, 0xFFFFFFFF)
        return img.data

    def has_color(self, x, y, w, h, color):
        data = self.grab(x, y, w, h)
        want = bgrx(color)
        return any(data[i:i + 3] == want for i in range(0, len(data), 4))

    def panel(self):
        return self.grab(33, 440, 26 * CHAR_W, 3 * LINE_H)

    def settled_panel(self):
        """The panel once two reads a poll apart agree. The window takes a drawing's changed
        bands one request each, so a single read can fall between two bands of one message
        (its first line new, the next ones old): such a half-drawn panel is no message to wait
        for the end of, nor one to count."""
        last = self.panel()
        while True:
            time.sleep(POLL)
            now = self.panel()
            if now == last:
                return now
            last = now

    def panel_line(self, n):
        return self.grab(33, 440 + n * LINE_H, 26 * CHAR_W, LINE_H)

    def progress_marks(self):
        return self.has_color(18, 396, CHAR_W, LINE_H, e2e.GREEN)

    def purple_on_field(self):
        return self.has_color(55, 22, 5 * CHAR_W, 5 * LINE_H, e2e.PURPLE)

    def cursor_cell(self):
        """(row, col) of the cell drawn on green, or None."""
        data = self.grab(55, 22, 5 * CHAR_W, 5 * LINE_H)
        want = bgrx(e2e.GREEN)
        stride = 5 * CHAR_W * self.scale * 4
        for row in range(5):
            for col in range(5):
                x = (col * CHAR_W + 1) * self.scale
                y = (row * LINE_H + 1) * self.scale
                i = y * stride + x * 4
                if data[i:i + 3] == want:
                    return row + 2, col + 2
        return None


class Keys:
    def __init__(self, disp):
        self.d = disp

    def code(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def press(self, *names):
        for name in names:
            mods = []
            if "+" in name:
                *mods, name = name.split("+")
            for m in mods:
                xtest.fake_input(self.d, X.KeyPress, self.code({"ctrl": "Control_L"}[m]))
            c = self.code(name)
            xtest.fake_input(self.d, X.KeyPress, c)
            xtest.fake_input(self.d, X.KeyRelease, c)
            for m in reversed(mods):
                xtest.fake_input(self.d, X.KeyRelease, self.code({"ctrl": "Control_L"}[m]))
            self.d.sync()
            time.sleep(0.03)


def wait_for(condition, what, timeout=60):
    deadline = time.monotonic() + timeout
    while True:
        v = condition()
        if v:
            return time.monotonic()
        if time.monotonic() > deadline:
            raise RuntimeError(f"gave up waiting for {what}")
        time.sleep(POLL)


def wait_change(get, before, what, timeout=60):
    return wait_for(lambda: get() != before, what, timeout)


def proc_stat(pid):
    """(CPU seconds used, resident MB) of a process."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    cpu = (int(fields[11]) + int(fields[12])) / ticks
    with open(f"/proc/{pid}/status") as f:
        rss = next(int(line.split()[1]) for line in f if line.startswith("VmRSS:")) / 1024
    return cpu, rss


def key_taken(screen, keys, at):
    """Presses Right every 20 ms until the cursor leaves `at`; returns when it did."""
    while True:
        keys.press("Right")
        cell = screen.cursor_cell()
        if cell is not None and cell != at:
            return time.monotonic()


def home_cursor(keys):
    keys.press(*(["Up"] * 4 + ["Left"] * 4))


def one_run(binary, words):
    out = {}
    with e2e.Xvfb() as xvfb:
        env = xvfb.env(SDL_AUDIODRIVER="dummy")
        folder = tempfile.mkdtemp(prefix="zurvo-bench-")
        os.symlink(words, os.path.join(folder, "ZURVOD.TXT"))
        disp = display.Display(xvfb.display)
        launched = time.monotonic()
        proc = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            # The window, then the please-wait message in the panel's second line.
            def find():
                for w in disp.screen().root.query_tree().children:
                    try:
                        if w.get_wm_name() == "Zurvo" and w.get_attributes().map_state == X.IsViewable:
                            return w.id
                    except Exception:
                        pass
                return None
            wid = None
            while wid is None:
                wid = find()
                if wid is None:
                    time.sleep(POLL)
            geom = disp.create_resource_object("window", wid).get_geometry()
            screen = Screen(disp, wid, scale=geom.width // 440)
            keys = Keys(disp)
            # SDL may swap the first window for another one: look again while it is gone.
            def please_wait():
                nonlocal wid, screen
                try:
                    return screen.has_color(33 + CHAR_W, 462, 10 * CHAR_W, LINE_H, e2e.WHITE)
                except Exception:
                    wid = find() or wid
                    screen = Screen(disp, wid, scale=screen.scale)
                    return False
            t_wait = wait_for(please_wait, "the please-wait message")
            cpu_wait, _ = proc_stat(proc.pid)
            out["first frame"] = t_wait - launched
            wall = time.time() - (time.monotonic() - t_wait)
            wait_line = screen.panel_line(1)
            t_welcome = wait_change(lambda: screen.panel_line(1), wait_line, "the welcome")
            cpu_welcome, _ = proc_stat(proc.pid)
            out["calibration CPU (core-seconds)"] = cpu_welcome - cpu_wait
            # The measuring loop starts at once unless the seconds' units digit is 7, 8 or 9.
            digit = int(wall) % 10
            start = t_wait if digit < 7 else t_wait + (10 - (wall % 10))
            out["S (calibration span)"] = t_welcome - start
            xvfb.run("xdotool", "windowfocus", "--sync", str(wid))
            time.sleep(0.3)

            # Move 1: С above О, СОК traced and handed in.
            keys.press("Down", "Right", "c", "Return", "Down", "Return", "Left", "Return")
            panel = screen.settled_panel()
            cpu_enter, _ = proc_stat(proc.pid)
            keys.press("Return")
            t_enter = time.monotonic()
            t_checking = wait_change(screen.panel, panel, "the checking hint")
            checking = screen.settled_panel()
            t_accepted = wait_change(screen.panel, checking, "the accepted word")
            t_search = wait_for(screen.progress_marks, "the first progress mark")
            t_move = wait_for(screen.purple_on_field, "the computer's move")
            cpu0, _ = proc_stat(proc.pid)
            c0 = time.monotonic()
            t_gone = wait_for(lambda: not screen.purple_on_field(), "the end of the move's pause")
            cpu1, _ = proc_stat(proc.pid)
            out["CPU share during a pause (cores)"] = (cpu1 - cpu0) / max(1e-6, time.monotonic() - c0)
            t_key = key_taken(screen, keys, (4, 2))
            cpu_key, _ = proc_stat(proc.pid)
            out["CPU share over a whole move (cores)"] = (cpu_key - cpu_enter) / (t_key - t_enter)
            out["pause 4 (checking hint)"] = t_accepted - t_checking
            out["pause 4 (accepted word)"] = t_search - t_accepted
            out["pause 1.5 (computer's move)"] = t_gone - t_move
            out["whole move wait"] = t_key - t_enter
            out["whole move wait / S"] = out["whole move wait"] / out["S (calibration span)"]

            # A refused word: Т below К, ТК handed in.
            home_cursor(keys)
            keys.press("Down", "Down", "Down", "n", "Return", "Up", "Return")
            panel = screen.settled_panel()
            keys.press("Return")
            wait_change(screen.panel, panel, "the checking hint")
            checking = screen.settled_panel()
            t_refused = wait_change(screen.panel, checking, "the refusal")
            empty = lambda: not screen.has_color(55, 88, CHAR_W, LINE_H, e2e.WHITE) and \
                not screen.has_color(55, 88, CHAR_W, LINE_H, e2e.YELLOW)
            t_back = wait_for(empty, "Т taken back")
            out["pause 1.3 (refused word)"] = t_back - t_refused
            key_taken(screen, keys, screen.cursor_cell())

            # A pass (the computer plays ОН), then НОША: А below Ш; the computer has no move.
            home_cursor(keys)
            keys.press("space")
            wait_for(screen.purple_on_field, "the computer's ОН")
            wait_for(lambda: not screen.purple_on_field(), "the end of ОН's pause")
            key_taken(screen, keys, screen.cursor_cell())
            home_cursor(keys)
            keys.press("Down", "Down", "Down", "Right", "Right", "f", "Left", "Return", "Up", "Return",
                       "Right", "Return", "Down", "Return")
            # The panel shows the checking hint, the accepted word, then " у меня нет хода."
            seen = [screen.settled_panel()]
            keys.press("Return")
            while True:
                p = screen.settled_panel()
                if p != seen[-1]:
                    seen.append(p)
                    if len(seen) == 4:
                        t_no_move = time.monotonic()
                        break
            t_over = wait_change(screen.panel, seen[-1], "the end of the game")
            out["full unit (no move)"] = t_over - t_no_move

            # A new game: the welcome comes back, then a pause of divisor 2.
            panel = screen.settled_panel()
            keys.press("ctrl+n")
            t_new = wait_change(screen.panel, panel, "the new game's welcome")
            t_key = key_taken(screen, keys, (2, 2))
            out["pause 2 (new game)"] = t_key - t_new
            _, rss = proc_stat(proc.pid)
            out["resident MB after the moves"] = rss

            # A close request during the pause after the computer's move (a pass).
            keys.press("space")
            wait_for(screen.purple_on_field, "the computer's move after the pass")
            t_close = time.monotonic()
            e2e.send_delete_window(xvfb.display, wid)
            proc.wait(timeout=60)
            out["close during a pause"] = time.monotonic() - t_close
        finally:
            e2e.stop(proc)
            disp.close()
    return out


def spin():
    while True:
        pass


def measure(binary, words, runs, loaded):
    spinners = []
    if loaded:
        spinners = [multiprocessing.Process(target=spin, daemon=True) for _ in range(2)]
        for p in spinners:
            p.start()
    try:
        results = [one_run(binary, words) for _ in range(runs)]
    finally:
        for p in spinners:
            p.terminate()
            p.join()
    return {k: statistics.median(r[k] for r in results) for k in results[0]}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("zurvo")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--no-load", action="store_true", help="only the quiet measurement")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        words = os.path.join(tmp, "ZURVOD.TXT")
        write_word_list(words)
        quiet = measure(os.path.abspath(args.zurvo), words, args.runs, False)
        loaded = None if args.no_load else measure(os.path.abspath(args.zurvo), words, args.runs, True)
    print(f"load average at the end: {' '.join(f'{v:.1f}' for v in os.getloadavg())} "
          f"on {os.cpu_count()} cores")
    print(f"median of {args.runs} runs       quiet    loaded  loaded/quiet")
    for k, v in quiet.items():
        line = f"{k:36s} {v:8.3f}"
        if loaded:
            line += f"  {loaded[k]:8.3f}  {loaded[k] / v if v else 0:8.2f}"
        print(line)


if __name__ == "__main__":
    main()
