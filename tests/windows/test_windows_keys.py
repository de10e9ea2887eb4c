"""Ctrl with a letter key on the Russian layout goes by the key's place, as on the desktop: the
key labelled L switches the level."""

import unittest

import zurvo_e2e as e2e

CTRL, KEY_L = 37, 46  # X keycodes by the keys' places (the labels of a US keyboard)


class RussianLayout(unittest.TestCase):
    def test_ctrl_with_the_key_labelled_l_switches_the_level(self):
        # Russian first, with a Latin group beside it, as Russian desktops have it.
        with e2e.Xvfb() as xvfb, e2e.Game(xvfb) as g:
            g.find_window()
            g.wait_for_input()
            xvfb.run("setxkbmap", "-layout", "ru,us")
            level = lambda s: s.region(187, 220, 11, 22)  # the level's digit in the legend
            five = level(g.screenshot())
            g.keycodes((CTRL, KEY_L))
            g.wait_for_screen(lambda s: level(s) != five, "the level 4 in the legend")
            g.keycodes((CTRL, KEY_L))
            g.wait_for_screen(lambda s: level(s) == five, "the level 5 again")


if __name__ == "__main__":
    e2e.main()
