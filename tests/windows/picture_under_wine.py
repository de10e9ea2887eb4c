"""The Windows edition's first screen under Wine against the Linux desktop edition's, pixel for
pixel: both draw the same picture from the same glyphs, so once each shows its welcome, every
pixel of the two windows agrees but for the start word (drawn at random) and the welcome's last
line (the edition's credit line).

    python3 picture_under_wine.py ZURVO.EXE ZURVO ZURVOD.TXT WINEPREFIX

ZURVO is the desktop edition's program.
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import zurvo_e2e as e2e  # noqa: E402
from test_screen import panel  # noqa: E402

CW, LH = 11, 22
# What may differ, as (x, y, width, height): the start word in row 4, columns 2 to 6, and the
# third line of the message panel.
MASKED = [((3 + 2) * CW, 3 * LH, 5 * CW, LH), (33, 484, 26 * CW, LH)]


class Editions:
    exe = native = prefix = None


def masked(x, y):
    return any(mx <= x < mx + mw and my <= y < my + mh for mx, my, mw, mh in MASKED)


def welcome_screen(program, wine_prefix):
    """The screenshot of the program's window once it shows its welcome and stands still."""
    e2e.Config.zurvo, e2e.Config.wine_prefix = program, wine_prefix
    with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as game:
        game.find_window()
        game.watch(panel, lambda p: p == "welcome", "the welcome message")
        last = [None]

        def still(shot):
            # The calibration's last drawing is the welcome: once two looks agree, it is whole.
            same = last[0] is not None and shot.rgb == last[0].rgb
            last[0] = shot
            return same and panel(shot) == "welcome"
        return game.wait_for_screen(still, "the whole welcome screen")


class SamePicture(unittest.TestCase):
    def test_the_first_screen_is_the_desktops(self):
        desktop = welcome_screen(Editions.native, None)
        windows = welcome_screen(Editions.exe, Editions.prefix)
        self.assertEqual((windows.width, windows.height), (desktop.width, desktop.height))
        differ = [(x, y) for y in range(desktop.height) for x in range(desktop.width)
                  if not masked(x, y) and desktop.pixel(x, y) != windows.pixel(x, y)]
        if differ:
            out = os.path.join(os.getcwd(), "windows-first-screen.png")
            windows.save_png(out)
            self.fail(f"{len(differ)} pixels differ, the first at {differ[0]}; "
                      f"the Windows edition's screen is in {out}")
        # The masked credit line does differ: each edition names its own rules.
        x, y, w, h = MASKED[1]
        self.assertNotEqual(desktop.region(x, y, w, h), windows.region(x, y, w, h))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(f"usage: {sys.argv[0]} ZURVO.EXE ZURVO ZURVOD.TXT WINEPREFIX")
    Editions.exe, Editions.native = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    e2e.Config.word_list, Editions.prefix = os.path.abspath(sys.argv[3]), os.path.abspath(sys.argv[4])
    unittest.main(argv=[sys.argv[0]], verbosity=2)
