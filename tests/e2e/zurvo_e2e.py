"""Driving the real game under a private X server, for the end-to-end tests.

Every test starts its own Xvfb (24-bit, no window manager) on a free display number, runs the
built `zurvo` in a temporary folder that holds a copy of the word list, and talks to its window
with xdotool, xwininfo, xprop and ImageMagick's `import`. Nothing here asserts on durations:
waits poll until a condition holds and only give up after a generous timeout.

A test script is run as `python3 <script> <zurvo binary> <ZURVOD.TXT>` (see CMakeLists.txt).
The Windows edition's zurvo.exe runs the same scripts under Wine (tests/windows/e2e_under_wine.py):
with ZURVO_E2E_WINE_PREFIX set, the program is started with `wine` in that prefix.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# ctest treats this exit status as "skipped" (SKIP_RETURN_CODE).
SKIP = 77
TOOLS = ("Xvfb", "xdotool", "xwininfo", "xprop", "import", "setxkbmap", "xrdb")

# Generous limits for a shared, busy machine; they only bound a wait that would never end.
START_TIMEOUT = 60
EXIT_TIMEOUT = 30

NAVY = (0, 0, 128)
WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)
TEAL = (0, 128, 128)
GREEN = (0, 128, 0)
PURPLE = (128, 0, 128)
MAROON = (128, 0, 0)
BLACK = (0, 0, 0)
LIME = (0, 255, 0)
RED = (255, 0, 0)


class Config:
    zurvo = None      # the game's executable
    word_list = None  # the bundled ZURVOD.TXT
    wine_prefix = os.environ.get("ZURVO_E2E_WINE_PREFIX")  # set: zurvo is a Windows program

    @staticmethod
    def command():
        """How the game is started."""
        return ["wine", Config.zurvo] if Config.wine_prefix else [Config.zurvo]

    @staticmethod
    def program_env():
        """What the game's environment adds: for Wine its prefix, and none of its debug lines."""
        return dict(WINEPREFIX=Config.wine_prefix, WINEDEBUG="-all") if Config.wine_prefix else {}

    @staticmethod
    def program_path(path):
        """A folder of this machine as the game names it: under Wine on drive Z:."""
        return "Z:" + path.replace("/", "\\") if Config.wine_prefix else path


def main():
    """Runs the unittest cases of the calling script with the paths given on its command line."""
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} <zurvo binary> <ZURVOD.TXT> [unittest options]")
    Config.zurvo = os.path.abspath(sys.argv[1])
    Config.word_list = os.path.abspath(sys.argv[2])
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing) + " (make test installs them)")
        sys.exit(SKIP)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


def wait_until(condition, what, timeout=START_TIMEOUT, interval=0.1):
    """Polls `condition` until it gives a true value, which it returns; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what} after {timeout} s")
        time.sleep(interval)


def free_display_env(**extra):
    """An environment without any way to a display; `extra` is added."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XAUTHORITY")}
    env.update(extra)
    return env


class Xvfb:
    """A private X server on a free display number, 1024×768 at 24 bits, no window manager."""

    def __init__(self, size="1024x768x24"):
        self.size = size
        self.proc = None
        self.display = None

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        stop(self.proc)

    def env(self, **extra):
        return free_display_env(DISPLAY=self.display, **extra)

    def run(self, *args, timeout=EXIT_TIMEOUT, check=True):
        """Runs an X client (xdotool, xprop…) against this server and returns its stdout."""
        done = subprocess.run(list(args), env=self.env(), capture_output=True, timeout=timeout)
        if check and done.returncode != 0:
            raise AssertionError(f"{' '.join(args)} failed: {done.stderr.decode(errors='replace')}")
        return done.stdout

    def visible_windows(self, name, pid=None):
        """Ids of the mapped windows whose title is exactly `name` (and of process `pid`)."""
        by_pid = ["--all", "--pid", str(pid)] if pid is not None else []
        out = self.run("xdotool", "search", "--onlyvisible", *by_pid, "--name",
                       f"^{re.escape(name)}$", check=False)
        return [int(w) for w in out.split()]


def stop(proc, grace=EXIT_TIMEOUT):
    """Ends a child process: politely first, then for good."""
    if proc is None or proc.poll() is not None:
        return
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


class Screenshot:
    """The pixels of a window's client area."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def region(self, x, y, w, h):
        """Every pixel of a rectangle, row by row."""
        return [self.pixel(x + i, y + j) for j in range(h) for i in range(w)]

    def colors(self, x, y, w, h):
        return set(self.region(x, y, w, h))

    def ink(self, x, y, font, brush, w=11, h=22):
        """How much of the font colour each pixel of a character cell shows, 0.0 (brush) to 1.0
        (font), row by row; None for a pixel that is no blend of the two colours."""
        # The channel in which the two colours differ most tells the blend best.
        k = max(range(3), key=lambda i: abs(font[i] - brush[i]))
        out = []
        for p in self.region(x, y, w, h):
            a = (p[k] - brush[k]) / (font[k] - brush[k])
            blend = tuple(brush[i] + a * (font[i] - brush[i]) for i in range(3))
            # Blending rounds each channel on its own; a few steps apart is still a blend.
            out.append(a if all(abs(blend[i] - p[i]) <= 4 for i in range(3)) else None)
        return out

    def save_png(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", path], input=bytes(self.rgb), check=True)


class Game:
    """The running game on an X server, in a folder of its own.

    `word_list` is copied into the folder as ZURVOD.TXT (None: the folder has no word list).
    """

    def __init__(self, xvfb, word_list="bundled", env=None, scale=1):
        self.xvfb = xvfb
        self.scale = scale  # window pixels per game pixel on a high-density desktop
        self.word_list = Config.word_list if word_list == "bundled" else word_list
        self.extra_env = env or {}
        self.folder = None
        self.proc = None
        self.window = None
        self._stderr = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="zurvo-e2e-")
        if self.word_list:
            shutil.copy(self.word_list, os.path.join(self.folder, "ZURVOD.TXT"))
        self._stderr = open(os.path.join(self.folder, "stderr.txt"), "w+b")
        # Beeps go to SDL's silent audio driver: the test machine has no sound card.
        env = self.xvfb.env(SDL_AUDIODRIVER="dummy", **Config.program_env(), **self.extra_env)
        self.proc = subprocess.Popen(Config.command(), cwd=self.folder, env=env,
                                     stdout=subprocess.DEVNULL, stderr=self._stderr)
        return self

    def __exit__(self, *exc):
        stop(self.proc)
        self._stderr.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- the window -------------------------------------------------------------------------

    def find_window(self, timeout=START_TIMEOUT):
        """Waits for the game's window to be shown and returns its id."""
        def shown():
            if self.proc.poll() is not None:
                raise AssertionError(f"zurvo ended with status {self.proc.returncode} before its "
                                     f"window showed: {self.stderr()!r}")
            if Config.wine_prefix:
                # Wine reuses X window ids between processes: the window is the one of this
                # process.
                return self.xvfb.visible_windows("Zurvo", pid=self.proc.pid)
            return self.xvfb.visible_windows("Zurvo")
        self.window = wait_until(shown, "the Zurvo window", timeout)[0]
        # Without a window manager, keys go where the focus is set.
        self.xvfb.run("xdotool", "windowfocus", "--sync", str(self.window))
        return self.window

    def geometry(self):
        """(x, y, width, height) of the client area on the screen."""
        out = self.xvfb.run("xwininfo", "-id", str(self.window)).decode()
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def property(self, name):
        return self.xprop(name).decode(errors="replace")

    def xprop(self, name):
        return self.xvfb.run("xprop", "-id", str(self.window), name)

    def screenshot(self):
        _, _, width, height = self.geometry()
        rgb = self.xvfb.run("import", "-window", str(self.window), "-depth", "8", "rgb:-")
        if len(rgb) != width * height * 3:
            raise AssertionError(f"screenshot of {len(rgb)} bytes for {width}x{height}")
        return Screenshot(width, height, rgb)

    def wait_for_screen(self, condition, what, timeout=START_TIMEOUT):
        """Takes screenshots until `condition(shot)` holds; returns that screenshot."""
        def check():
            shot = self.screenshot()
            return shot if condition(shot) else None
        return wait_until(check, what, timeout, interval=0.25)

    def watch(self, classify, until, what, timeout=START_TIMEOUT):
        """Screenshots of a screen that changes on its own, each taken while the game is held
        (SIGSTOP): the game only moves on in the short moments between two shots, so a state it
        shows for a second or more of the clock is seen however slow a screenshot is. Returns
        the `classify(shot)` values in the order seen, repeats dropped, up to the first for
        which `until` holds, and that screenshot."""
        seen = []
        def step():
            with self.held():
                shot = self.screenshot()
            kind = classify(shot)
            if not seen or seen[-1] != kind:
                seen.append(kind)
            return shot if until(kind) else None
        shot = wait_until(step, what, timeout, interval=0.05)
        return seen, shot

    def held(self):
        """Stops the game's process for the life of the context."""
        proc = self.proc

        class Held:
            def __enter__(self):
                proc.send_signal(signal.SIGSTOP)

            def __exit__(self, *exc):
                proc.send_signal(signal.SIGCONT)
        return Held()

    # --- input ------------------------------------------------------------------------------

    def key(self, *keys):
        """Presses keys by X keysym name: "Return", "ctrl+n", "f", "Cyrillic_ya"…"""
        self.xvfb.run("xdotool", "key", "--clearmodifiers", *keys)

    def cursor_cell(self, shot):
        """(row, col) of the field cell drawn on green (the cursor), or None."""
        for row in range(2, 7):
            for col in range(2, 7):
                x, y = (3 + col) * 11 + 1, (row - 1) * 22 + 1
                if shot.pixel(x * self.scale, y * self.scale) == GREEN:
                    return row, col
        return None

    def wait_for_input(self, timeout=START_TIMEOUT):
        """Waits until the game takes keys again: input sent while it is busy (the calibration,
        a pause, the computer's turn) is dropped, and keys pressed while the computer's move is
        on view are kept and all act once its pause ends. Arrow keys, enough to cross the row,
        send the cursor to the row's end, again until it is there; then keys the other way take
        it back. At the row's end an arrow changes nothing, so a key that acts only after the
        cursor was seen there (the game was slow to take it, or kept it) cannot move it off,
        and the keys back act after it, in the order they were sent."""
        start = self.wait_for_screen(self.cursor_cell, "the cursor", timeout)
        row, col = self.cursor_cell(start)
        there, back, end = ("Right", "Left", 6) if col < 6 else ("Left", "Right", 2)
        deadline = time.monotonic() + timeout
        while True:
            self.key(*[there] * 4)  # from any cell of the row to its end
            try:
                wait_until(lambda: self.cursor_cell(self.screenshot()) == (row, end),
                           "the cursor at the row's end", timeout=1)
                break
            except AssertionError:
                if time.monotonic() > deadline:
                    raise AssertionError(f"the game took no key within {timeout} s") from None
        self.key(*[back] * abs(end - col))
        self.wait_for_screen(lambda s: self.cursor_cell(s) == (row, col), "the cursor back")

    def hold_when(self, condition, what, run_for=0.02, timeout=START_TIMEOUT):
        """Holds the game (SIGSTOP) at a moment its screen satisfies `condition(shot)`, and
        returns the hold (its __exit__ lets the game go on). Each look is taken while the game
        is held, and between looks it runs for about `run_for` seconds: a state the game shows
        for several times that long of its running time is caught however slow a screenshot
        is. (The game's pauses count only its running time.)"""
        held = self.held()
        deadline = time.monotonic() + timeout
        while True:
            held.__enter__()
            if condition(self.screenshot()):
                return held
            held.__exit__(None, None, None)
            if time.monotonic() > deadline:
                raise AssertionError(f"gave up waiting for {what} after {timeout} s")
            time.sleep(run_for)

    def keycodes(self, *strokes):
        """Presses physical keys by X keycode through XTest, as a keyboard does: the active
        layout decides what they mean. A stroke is a keycode or a tuple of keycodes held
        together (modifiers first), e.g. (37, 57) for Ctrl with the key labelled N."""
        fake_keys(self.xvfb.display, strokes)

    def click(self, x, y, button=1):
        """A press and release at the game's pixel (x, y), the window's pixel on an enlarged one."""
        self.xvfb.run("xdotool", "mousemove", "--window", str(self.window), str(x * self.scale),
                      str(y * self.scale), "click", str(button))

    def close(self):
        """Asks the window to close, as its close button does (WM_DELETE_WINDOW)."""
        send_delete_window(self.xvfb.display, self.window)

    # --- the process ------------------------------------------------------------------------

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"zurvo still runs {timeout} s after it was asked to end")

    def running(self):
        return self.proc.poll() is None

    def stderr(self):
        self._stderr.flush()
        self._stderr.seek(0)
        text = self._stderr.read().decode(errors="replace")
        # Wine ends a Windows program's lines with CR LF.
        return text.replace("\r\n", "\n") if Config.wine_prefix else text


def run_without_window(args, env, cwd=None, timeout=EXIT_TIMEOUT):
    """Runs the game where it cannot show a window; returns (status, stdout, stderr)."""
    done = subprocess.run(args, env=env, cwd=cwd, capture_output=True, timeout=timeout)
    return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")


# --- XTest key presses and WM_DELETE_WINDOW through Xlib ------------------------------------

def _xlib():
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def fake_keys(display, strokes):
    """Presses and releases keys by keycode with the XTest extension (libXtst)."""
    xlib = _xlib()
    xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        raise AssertionError(f"cannot open display {display}")
    try:
        for stroke in strokes:
            keys = stroke if isinstance(stroke, tuple) else (stroke,)
            for k in keys:
                xtst.XTestFakeKeyEvent(dpy, k, 1, 0)
            for k in reversed(keys):
                xtst.XTestFakeKeyEvent(dpy, k, 0, 0)
            xlib.XSync(dpy, 0)
            time.sleep(0.02)
    finally:
        xlib.XCloseDisplay(dpy)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_delete_window(display, window):
    """Sends the window manager's close request to `window`, what a title bar's close button does."""
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        raise AssertionError(f"cannot open display {display}")
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
        xlib.XFlush(dpy)
    finally:
        xlib.XCloseDisplay(dpy)
