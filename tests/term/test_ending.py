"""Every way out leaves the terminal as it was: its settings (stty), and the modes that the game
sets (alternate screen, hidden cursor, keypad and mouse reports) back off. Esc and the legend's
Esc end the game; SIGTERM, SIGINT, SIGHUP, SIGQUIT and Ctrl+C (a character in raw mode) end it
like a close of the desktop's window, at rest and while it is busy; a terminal that cannot be
used ends it with a message."""

import signal
import subprocess
import unittest

import zurvo_tmux as t

# What the pane shows after a program that restored everything: no alternate screen, the
# cursor on, keypad and mouse modes off.
RESTORED = "0 1 0 0"


class WaysOut(unittest.TestCase):
    def assert_restored(self, g):
        self.assertEqual(g.wait_exit(), 0)
        self.assertEqual(g.stderr(), "")
        before, after = g.terminal_settings()
        self.assertEqual(after, before)
        self.assertEqual(g.modes(), RESTORED)

    def test_each_way_out_at_rest(self):
        ways = {
            "Esc": lambda g: g.key("Escape"),
            "the legend's Esc": lambda g: g.click(9, 8),
            "Ctrl+C": lambda g: g.key("C-c"),
            "SIGTERM": lambda g: g.send_signal(signal.SIGTERM),
            "SIGINT": lambda g: g.send_signal(signal.SIGINT),
            "SIGHUP": lambda g: g.send_signal(signal.SIGHUP),
            "SIGQUIT": lambda g: g.send_signal(signal.SIGQUIT),
        }
        for name, way in ways.items():
            with self.subTest(way=name), t.Game() as g:
                g.wait_for_input()
                self.assertNotEqual(g.modes(), RESTORED)
                way(g)
                self.assert_restored(g)

    def test_a_signal_while_the_game_is_busy(self):
        # The first paint's calibration keeps the game busy for seconds after the start.
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=sig.name), t.Game() as g:
                g.wait_for(lambda s: "подождите" in s.text(21), "the calibration")
                g.send_signal(sig)
                self.assert_restored(g)

    def test_the_terminal_going_away(self):
        # The pane closed under the game: a hang-up, and a terminal that takes no more output.
        with t.Game() as g:
            g.wait_for_input()
            pid = g.pid()
            g.tmux("kill-pane")
            def ended():
                try:
                    with open(f"/proc/{pid}/stat") as f:
                        return f.read().rsplit(")", 1)[1].split()[0] == "Z"
                except FileNotFoundError:
                    return True
            t.wait_until(ended, "the game's end")

    def test_while_the_terminal_is_too_small(self):
        with t.Game(cols=30, rows=20, start=False) as g:
            g.wait_for(lambda s: "40 x 25" in "".join(s.lines(20)), "the size message")
            g.key("C-c")
            self.assert_restored(g)


class NoTerminal(unittest.TestCase):
    def run_game(self, **kw):
        return subprocess.run([t.Config.zurvo], capture_output=True, timeout=t.TIMEOUT, **kw)

    def test_without_a_terminal(self):
        done = self.run_game(stdin=subprocess.DEVNULL)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode(),
                         "zurvo-term: needs a terminal for its input and output\n")

    def test_an_unknown_terminal_type(self):
        with t.Game(start=False, env={"TERM": "no-such-terminal"}) as g:
            self.assertEqual(g.wait_exit(), 1)
            self.assertEqual(g.stderr(),
                             "zurvo-term: cannot use this terminal: TERM=no-such-terminal\n")
            before, after = g.terminal_settings()
            self.assertEqual(after, before)


if __name__ == "__main__":
    t.main()
