"""The main window as the desktop sees it: title, size, place, fixed size, icon, closing."""

import re
import unittest

import zurvo_e2e as e2e


class MainWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.xvfb = e2e.Xvfb().__enter__()
        cls.game = e2e.Game(cls.xvfb).__enter__()
        cls.game.find_window()

    @classmethod
    def tearDownClass(cls):
        cls.game.__exit__(None, None, None)
        cls.xvfb.__exit__(None, None, None)

    def test_exactly_one_window_titled_zurvo(self):
        self.assertEqual(self.xvfb.visible_windows("Zurvo"), [self.game.window])
        self.assertIn('"Zurvo"', self.game.property("WM_NAME"))

    def test_client_area_is_440_by_550_at_192_122(self):
        self.assertEqual(self.game.geometry(), (192, 122, 440, 550))

    def test_size_is_fixed(self):
        hints = self.game.property("WM_NORMAL_HINTS")
        self.assertIn("minimum size: 440 by 550", hints)
        self.assertIn("maximum size: 440 by 550", hints)

    def test_has_an_icon_of_its_own(self):
        self.assertIn("Icon (32 x 32)", self.game.property("_NET_WM_ICON"))

    def test_background_is_navy(self):
        # The bottom right corner lies outside everything the game draws.
        shot = self.game.wait_for_screen(lambda s: s.pixel(430, 545) == e2e.NAVY, "a navy window")
        self.assertEqual(shot.pixel(439, 549), e2e.NAVY)

    def test_z_closing_the_window_ends_the_program(self):
        # Runs last (the name orders it): afterwards the window is gone.
        self.game.close()
        self.assertEqual(self.game.wait_exit(), 0)
        self.assertEqual(self.game.stderr(), "")


if __name__ == "__main__":
    e2e.main()
