"""How the program ends from outside: the signals a desktop or a terminal sends end it like a
close of its window, and a display that goes away ends it with one line of its own."""

import signal
import unittest

import zurvo_e2e as e2e


class Signals(unittest.TestCase):
    # SIGHUP: the terminal it was started from closed; SIGQUIT: Ctrl+\ there.
    SIGNALS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT]

    def test_each_ends_the_program_like_a_close_at_rest(self):
        for sig in self.SIGNALS:
            with self.subTest(signal=sig.name), e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
                g.find_window()
                g.wait_for_input()
                g.proc.send_signal(sig)
                self.assertEqual(g.wait_exit(), 0)
                self.assertEqual(g.stderr(), "")

    def test_each_ends_the_program_while_it_is_busy(self):
        # Right after the window shows, the first paint's calibration keeps the game busy for
        # seconds; the signal arrives in it (or, on a slow machine, just before it).
        for sig in (signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal=sig.name), e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
                g.find_window()
                g.proc.send_signal(sig)
                self.assertEqual(g.wait_exit(), 0)
                self.assertEqual(g.stderr(), "")

    def test_a_hang_up_ignored_from_the_start_stays_ignored(self):
        # What nohup does: the game keeps running after the terminal has gone.
        previous = signal.signal(signal.SIGHUP, signal.SIG_IGN)
        try:
            with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
                signal.signal(signal.SIGHUP, previous)
                g.find_window()
                g.wait_for_input()
                g.proc.send_signal(signal.SIGHUP)
                # Still there: it takes keys, and Esc then ends it as always.
                g.wait_for_input()
                self.assertTrue(g.running())
                g.key("Escape")
                self.assertEqual(g.wait_exit(), 0, g.stderr())
        finally:
            signal.signal(signal.SIGHUP, previous)


class Esc(unittest.TestCase):
    def test_right_after_a_key_ends_the_program_cleanly(self):
        # The window goes down with the program; nothing of that may end in an X error.
        for _ in range(3):
            with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
                g.find_window()
                g.wait_for_input()
                g.key("Left", "Escape")
                self.assertEqual(g.wait_exit(), 0, g.stderr())
                self.assertEqual(g.stderr(), "")


class LostDisplay(unittest.TestCase):
    def assert_one_line_about_the_display(self, g):
        self.assertEqual(g.wait_exit(), 1)
        lines = g.stderr().split("\n")
        self.assertEqual(len(lines), 2, f"expected one line on stderr, got {g.stderr()!r}")
        self.assertEqual(lines[1], "")
        self.assertRegex(lines[0], r"^zurvo: lost the connection to the display :\d+$")

    def test_the_x_server_killed_under_the_game_at_rest(self):
        with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
            g.find_window()
            g.wait_for_input()
            xvfb.proc.kill()
            self.assert_one_line_about_the_display(g)

    def test_the_x_server_killed_while_the_game_is_busy(self):
        with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
            g.find_window()  # the calibration runs now
            xvfb.proc.kill()
            self.assert_one_line_about_the_display(g)


if __name__ == "__main__":
    e2e.main()
