"""How the Windows edition ends from outside, the Windows ways: Alt+F4, and the end of the session
(signing out, shutting down), which ends it at once, also while it is busy."""

import os
import subprocess
import unittest

import zurvo_e2e as e2e


def end_session():
    """What Windows does when the user signs out: every window is asked, then told, the end."""
    env = dict(os.environ, WINEPREFIX=e2e.Config.wine_prefix, WINEDEBUG="-all")
    env.pop("DISPLAY", None)
    subprocess.run(["wine", "wineboot", "--end-session"], env=env, check=True,
                   timeout=e2e.EXIT_TIMEOUT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class WindowsEnding(unittest.TestCase):
    def test_alt_f4_ends_the_program(self):
        with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
            g.find_window()
            g.wait_for_input()
            g.key("alt+F4")
            self.assertEqual(g.wait_exit(), 0)
            self.assertEqual(g.stderr(), "")

    def test_the_end_of_the_session_ends_it_at_rest_and_while_busy(self):
        for busy in (False, True):
            with self.subTest(busy=busy), e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
                g.find_window()  # the calibration runs now
                if not busy:
                    g.wait_for_input()
                end_session()
                self.assertEqual(g.wait_exit(), 0)
                self.assertEqual(g.stderr(), "")


if __name__ == "__main__":
    e2e.main()
