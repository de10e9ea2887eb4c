"""A high-density desktop (the X resource Xft.dpi at 192): the game's window is enlarged twice,
pixel for pixel, and clicks hit the same targets as on a plain desktop. Enlarged, the window
still has to fit the screen: where it would not, it stays plain."""

import os
import subprocess
import tempfile
import unittest

import zurvo_e2e as e2e
from test_gameplay import write_word_list


def upscaled(shot, k):
    """The screenshot enlarged k times, each pixel a k × k square, as raw RGB bytes."""
    out = bytearray()
    for y in range(shot.height):
        row = shot.rgb[y * shot.width * 3:(y + 1) * shot.width * 3]
        wide = b"".join(row[i:i + 3] * k for i in range(0, len(row), 3))
        out += wide * k
    return bytes(out)


class HighDensity(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.words = os.path.join(self.folder.name, "ZURVOD.TXT")
        write_word_list(self.words)
        resources = os.path.join(self.folder.name, "resources")
        with open(resources, "w") as f:
            f.write("Xft.dpi: 192\n")
        self.plain = e2e.Xvfb().__enter__()
        self.dense = e2e.Xvfb(size="2048x1536x24").__enter__()
        subprocess.run(["xrdb", "-merge", resources], env=self.dense.env(), check=True,
                       timeout=e2e.EXIT_TIMEOUT)
        self.one = e2e.Game(self.plain, word_list=self.words).__enter__()
        self.two = e2e.Game(self.dense, word_list=self.words, scale=2).__enter__()
        for g in (self.one, self.two):
            g.find_window()
            g.wait_for_input()  # past the calibration, the welcome on view

    def tearDown(self):
        for g in (self.two, self.one):
            g.__exit__(None, None, None)
        self.dense.__exit__(None, None, None)
        self.plain.__exit__(None, None, None)
        self.folder.cleanup()

    def assert_same_picture(self, what):
        one, two = self.one.screenshot(), self.two.screenshot()
        self.assertEqual((two.width, two.height), (880, 1100))
        if two.rgb != upscaled(one, 2):
            two.save_png(os.path.join(self.folder.name, "two.png"))
            self.fail(f"{what}: the enlarged window is not the plain one doubled")

    def test_window_is_twice_as_large_and_shows_the_same_picture(self):
        self.assertEqual(self.two.geometry(), (192, 122, 880, 1100))
        hints = self.two.property("WM_NORMAL_HINTS")
        self.assertIn("minimum size: 880 by 1100", hints)
        self.assertIn("maximum size: 880 by 1100", hints)
        self.assert_same_picture("the start screen")

    def test_clicks_hit_the_same_targets(self):
        # The level's digit in the legend, in window pixels.
        level = lambda g, s: s.region(187 * g.scale, 220 * g.scale, 11 * g.scale, 22 * g.scale)
        for g in (self.one, self.two):
            five = level(g, g.screenshot())
            g.click(6 * 11 + 5, 2 * 22 + 11)  # board cell (3, 3): the cursor goes there
            g.click(150, 230)                 # the Level box: level 4 in the legend
            g.wait_for_screen(lambda s, g=g: g.cursor_cell(s) == (3, 3), "the cursor at (3, 3)")
            g.wait_for_screen(lambda s, g=g: level(g, s) != five, "the level 4 in the legend")
        self.assert_same_picture("after a click on a cell and on the Level box")


class FitsTheScreen(unittest.TestCase):
    """GDK_SCALE=2 on screens of two sizes: the window opens at the largest factor that fits."""

    CASES = [
        # (screen, factor): at (192, 122), 880 × 1100 runs past a 1024-row screen.
        ("1280x1024x24", 1),
        ("2048x1536x24", 2),
    ]

    def test_the_factor_follows_the_screen(self):
        with tempfile.TemporaryDirectory() as folder:
            words = os.path.join(folder, "ZURVOD.TXT")
            write_word_list(words)
            for screen, factor in self.CASES:
                with self.subTest(screen=screen), e2e.Xvfb(size=screen) as xvfb, \
                        e2e.Game(xvfb, word_list=words, env={"GDK_SCALE": "2"},
                                 scale=factor) as g:
                    g.find_window()
                    self.assertEqual(g.geometry(), (192, 122, 440 * factor, 550 * factor))
                    # Clicks map back by the factor chosen: board cell (3, 3) takes the cursor.
                    g.wait_for_input()
                    g.click(6 * 11 + 5, 2 * 22 + 11)
                    g.wait_for_screen(lambda s, g=g: g.cursor_cell(s) == (3, 3),
                                      "the cursor at (3, 3)")


if __name__ == "__main__":
    e2e.main()
