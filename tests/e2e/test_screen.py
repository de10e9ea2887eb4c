"""The first screen of the real game, in real pixels: the calibration's messages, then the
board, the header, the legend, the alphabet and the message panel where the layout puts them."""

import os
import unittest

import zurvo_e2e as e2e

CW, LH = 11, 22  # the character grid
CH = LH - 1  # a character cell: the font's height, the grid's last row left as it was

# Every frame line of the legend, the alphabet and the message panel, as (x1, y1, x2, y2).
FRAME_LINES = (
    # legend: outer box, middle line, dividers
    [(16, 164, 214, 164), (214, 164, 214, 252), (214, 252, 16, 252), (16, 252, 16, 164),
     (16, 208, 214, 208), (82, 208, 82, 164), (148, 208, 148, 164), (104, 208, 104, 252)]
    # alphabet: top, bottom, columns, rows
    + [(27, 281, 203, 281), (27, 377, 203, 377)]
    + [(x, 281, x, 377) for x in (27, 49, 71, 93, 115, 137, 159, 181, 203)]
    + [(27, y, 203, y) for y in (307, 329, 351)]
    # message panel
    + [(16, 428, 335, 428), (335, 428, 335, 516), (335, 516, 16, 516), (16, 516, 16, 428)]
    # key underlines of ^New, ^Sound, ^Level
    + [(33, 196, 43, 196), (33, 240, 43, 240), (122, 240, 132, 240)])


def line_pixels(x1, y1, x2, y2):
    if y1 == y2:
        return [(x, y1) for x in range(min(x1, x2), max(x1, x2) + 1)]
    return [(x1, y) for y in range(min(y1, y2), max(y1, y2) + 1)]


def has_ink(shot, x, y, chars, font=e2e.WHITE, brush=e2e.NAVY, h=LH):
    """Some pixel of the text cells from (x, y) shows the font colour."""
    return any(a is not None and a > 0.5
               for k in range(chars) for a in shot.ink(x + k * CW, y, font, brush, h=h))


def panel(shot):
    """Which message the panel shows: the please-wait message has a blank first line and text
    in its second; the welcome message has text in its first line."""
    if has_ink(shot, 33, 440, 26):
        return "welcome"
    if has_ink(shot, 33, 462, 26):
        return "please wait"
    return "nothing yet"


def same_glyph(a, b):
    """Two cells' inks agree. Left out: the bottom pixel row, which the alphabet's row lines
    run through, and the outer pixel columns, which a wide neighbour's glyph may reach into."""
    inner = [j * CW + i for j in range(LH - 1) for i in range(1, CW - 1)]
    return all((a[k] is None) == (b[k] is None) and (a[k] is None or abs(a[k] - b[k]) < 0.06)
               for k in inner)


class FirstScreen(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.xvfb = e2e.Xvfb().__enter__()
        cls.game = e2e.Game(cls.xvfb).__enter__()
        try:
            cls.game.find_window()
            cls.panels, cls.shot = cls.game.watch(panel, lambda p: p == "welcome",
                                                  "the welcome message")
            # The screen after the calibration, for the README.
            out = os.environ.get("ZURVO_SCREENSHOT")
            if out:
                cls.shot.save_png(out)
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.game.__exit__(None, None, None)
        cls.xvfb.__exit__(None, None, None)

    def cell(self, r, c):
        """Pixel position of board cell (r, c)."""
        return (3 + c) * CW, (r - 1) * LH

    def test_calibration_shows_please_wait_then_welcome(self):
        self.assertEqual([p for p in self.panels if p != "nothing yet"], ["please wait", "welcome"])
        self.assertTrue(self.game.running())

    def test_background_is_navy_outside_the_drawn_areas(self):
        for x, y in [(20, 60), (150, 100), (300, 150), (430, 300), (250, 400), (420, 545), (5, 540)]:
            self.assertEqual(self.shot.pixel(x, y), e2e.NAVY, (x, y))

    def test_empty_field_cells_are_teal_and_the_cursor_green(self):
        for r in (2, 3, 5, 6):
            for c in range(2, 7):
                x, y = self.cell(r, c)
                expected = e2e.GREEN if (r, c) == (2, 2) else e2e.TEAL
                self.assertEqual(self.shot.colors(x, y, CW, CH), {expected}, (r, c))
                # Each row of the field keeps the navy background in the grid's last row.
                self.assertEqual(self.shot.colors(x, y + CH, CW, 1), {e2e.NAVY}, (r, c))
        self.assertEqual(self.cell(2, 2), (55, 22))

    def test_start_word_stands_in_row_4_white_on_teal(self):
        word = self.read_start_word()
        with open(e2e.Config.word_list, "rb") as f:
            five_letter_words = [l.rstrip(b"\r\n") for l in f.read().split(b"\n")[999:1999]]
        self.assertIn(word.encode("cp1251"), five_letter_words, word)

    def read_start_word(self):
        """The letters of row 4, recognised by their glyphs on the on-screen alphabet."""
        alphabet = {}
        for k in range(32):
            x, y = 33 + 22 * (k % 8), 286 + 22 * (k // 8)
            alphabet[chr(ord("А") + k)] = self.shot.ink(x, y, e2e.WHITE, e2e.NAVY, h=CH)
        word = ""
        for c in range(2, 7):
            x, y = self.cell(4, c)
            ink = self.shot.ink(x, y, e2e.WHITE, e2e.TEAL, h=CH)
            self.assertNotIn(None, ink, f"cell (4, {c}) is not white on teal")
            letters = [l for l, glyph in alphabet.items() if same_glyph(glyph, ink)]
            self.assertEqual(len(letters), 1, f"cell (4, {c}) matches {letters}")
            word += letters[0]
        return word

    def test_header_is_yellow(self):
        for x, chars in [(242, 5), (363, 6)]:  # "Игрок", "Компик"
            self.assertTrue(has_ink(self.shot, x, 22, chars, e2e.YELLOW), x)
            self.assertNotIn(None, [a for k in range(chars)
                                    for a in self.shot.ink(x + k * CW, 22, e2e.YELLOW, e2e.NAVY)])

    def test_frame_lines_are_white(self):
        for line in FRAME_LINES:
            for x, y in line_pixels(*line):
                self.assertEqual(self.shot.pixel(x, y), e2e.WHITE, f"{line} at {(x, y)}")

    def test_sound_mark_is_red_at_start(self):
        self.assertTrue(has_ink(self.shot, 22, 220, 1, e2e.RED))

    def test_legend_alphabet_and_panel_texts_are_white_on_navy(self):
        for x, y, chars in [(11, 176, 19), (11, 220, 19), (22, 286, 17), (22, 352, 17),
                            (33, 440, 26), (33, 462, 26), (33, 484, 26)]:
            self.assertTrue(has_ink(self.shot, x, y, chars), (x, y))
        # The version line's cells end at the window's bottom edge.
        self.assertTrue(has_ink(self.shot, 108, 529, 11, h=CH))


class WithoutWordList(unittest.TestCase):
    """A folder without ZURVOD.TXT: the game still starts, says so once on stderr and shows a
    message in the panel in place of the welcome."""

    def test_starts_and_tells_where_it_looked(self):
        with e2e.Xvfb() as xvfb, e2e.Game(xvfb, word_list=None) as game:
            game.find_window()
            game.watch(panel, lambda p: p == "welcome", "the message after the calibration")
            self.assertTrue(game.running())
            lines = game.stderr().splitlines()
            self.assertEqual(len(lines), 1, lines)
            self.assertIn("ZURVOD.TXT", lines[0])
            self.assertIn(e2e.Config.program_path(os.path.realpath(game.folder)), lines[0])
            # No start word: row 4 keeps the edge mark "e" of its second column and is empty
            # after it.
            self.assertFalse(has_ink(game.screenshot(), 66, 66, 4, e2e.WHITE, e2e.TEAL))


if __name__ == "__main__":
    e2e.main()
