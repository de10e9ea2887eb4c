"""The Windows edition on a high-density screen (Windows' density at 192 dots an inch, two steps of
96): the window is enlarged twice, pixel for pixel the desktop edition's plain picture doubled,
clicks hit the same targets; where the enlarged window would not fit the screen's work area, it
stays plain.

    python3 hidpi_under_wine.py ZURVO.EXE ZURVO WINEPREFIX

ZURVO is the desktop edition's program; WINEPREFIX is a prefix of this test's own, whose density
it sets (Wine reads it when its server starts).
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import zurvo_e2e as e2e  # noqa: E402
from test_gameplay import write_word_list  # noqa: E402
from test_hidpi import upscaled  # noqa: E402


class Editions:
    exe = native = prefix = None


def wine(*args):
    env = dict(os.environ, WINEPREFIX=Editions.prefix, WINEDEBUG="-all")
    env.pop("DISPLAY", None)
    subprocess.run(list(args), env=env, check=True, timeout=120, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


class HighDensity(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
             "REG_DWORD", "/d", "192", "/f")
        wine("wineserver", "-k")
        wine("wineserver", "-w")
        cls.folder = tempfile.TemporaryDirectory()
        cls.words = os.path.join(cls.folder.name, "ZURVOD.TXT")
        write_word_list(cls.words)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def start(self, xvfb, program, prefix, scale):
        e2e.Config.zurvo, e2e.Config.wine_prefix = program, prefix
        game = e2e.Game(xvfb, word_list=self.words, scale=scale).__enter__()
        self.addCleanup(game.__exit__, None, None, None)
        game.find_window()
        game.wait_for_input()  # past the calibration, the welcome on view
        return game

    def test_twice_as_large_the_desktops_picture_doubled_and_clicks_hit(self):
        with e2e.Xvfb() as plain_x, e2e.Xvfb(size="2048x1536x24") as dense_x:
            plain = self.start(plain_x, Editions.native, None, 1)
            dense = self.start(dense_x, Editions.exe, Editions.prefix, 2)
            self.assertEqual(dense.geometry(), (192, 122, 880, 1100))
            self.assertIn("minimum size: 880 by 1100", dense.property("WM_NORMAL_HINTS"))
            self.assertEqual(dense.screenshot().rgb, upscaled(plain.screenshot(), 2))
            # A click on board cell (3, 3) takes the cursor there.
            dense.click(6 * 11 + 5, 2 * 22 + 11)
            dense.wait_for_screen(lambda s: dense.cursor_cell(s) == (3, 3), "the cursor at (3, 3)")

    def test_stays_plain_where_twice_would_not_fit(self):
        # At (192, 122), 880 × 1100 runs past a 1024-row screen.
        with e2e.Xvfb(size="1280x1024x24") as xvfb:
            game = self.start(xvfb, Editions.exe, Editions.prefix, 1)
            self.assertEqual(game.geometry(), (192, 122, 440, 550))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} ZURVO.EXE ZURVO WINEPREFIX")
    Editions.exe, Editions.native, Editions.prefix = (os.path.abspath(a) for a in sys.argv[1:4])
    unittest.main(argv=[sys.argv[0]], verbosity=2)
