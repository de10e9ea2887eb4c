"""A whole game against the real program: keys of both layouts, a word traced with the arrows and
Enter, a refused word, a cancelled move, a pass and the computer's answer, a move made with the
mouse, the end of the game, a new game, the level and the exit with Esc.

The word list is written by the test so that every move is known in advance: the start word
КОШКА fills lines 1000..1999, the computer can play only ША and ОН (ША first, at the first cell
in row order that gives it), and the player's words СОК and НОША stand after line 2241, where
the computer never looks. What the screen shows is read from screenshots: cell colours, and
letters matched against the on-screen alphabet, which the game draws with the same font.
"""

import os
import tempfile
import unittest

import zurvo_e2e as e2e

CHAR_W, LINE_H = 11, 22
ALPHABET = [chr(c) for c in range(ord("А"), ord("Я") + 1)]

# Filler that the computer never plays: six letters, longer than any word it looks for.
FILLER = "ЖЖЖЖЖЖ"


def write_word_list(path):
    lines = ["ОН", "ША"]
    lines += [FILLER] * (999 - len(lines))
    lines += ["КОШКА"] * 1000          # lines 1000..1999: the start word
    lines += [FILLER] * (2300 - len(lines))
    lines += ["СОК", "НОША"]           # beyond the computer's line limits
    with open(path, "wb") as f:
        f.write("".join(word + "\r\n" for word in lines).encode("cp1251"))


def cell_xy(row, col):
    """Pixel origin of board cell (row, col), rows and columns 2..6."""
    return (3 + col) * CHAR_W, (row - 1) * LINE_H


def mask(shot, x, y, font, brush):
    """The glyph of the character cell at (x, y): which pixels lie nearer the font colour than the
    brush colour. The first and last pixel rows are left out, where the alphabet's grid lines run.
    """
    def nearer_font(p):
        dist = lambda q: sum((a - b) ** 2 for a, b in zip(p, q))
        return dist(font) < dist(brush)
    return tuple(nearer_font(shot.pixel(x + i, y + j)) for j in range(1, LINE_H - 1)
                 for i in range(CHAR_W))


def alphabet_masks(shot):
    """The 32 capitals as the game draws them on its alphabet, white on navy."""
    masks = {}
    for k, letter in enumerate(ALPHABET):
        masks[letter] = mask(shot, 33 + 22 * (k % 8), 286 + 22 * (k // 8), e2e.WHITE, e2e.NAVY)
    return masks


def read_letter(shot, x, y, font, brush, masks):
    """The capital whose glyph best matches the cell at (x, y), or " " for an empty cell."""
    m = mask(shot, x, y, font, brush)
    if not any(m):
        return " "
    return max(masks, key=lambda letter: sum(a == b for a, b in zip(masks[letter], m)))


def brush_of(shot, x, y):
    """The background colour of a character cell: its most common colour."""
    pixels = shot.region(x, y, CHAR_W, LINE_H)
    return max(set(pixels), key=pixels.count)


class ScriptedGameTest(unittest.TestCase):
    """The real game on its own X server, with the word list above."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.words = os.path.join(self.folder.name, "ZURVOD.TXT")
        write_word_list(self.words)
        self.xvfb = e2e.Xvfb().__enter__()
        self.game = e2e.Game(self.xvfb, word_list=self.words).__enter__()
        self.game.find_window()
        self.masks = None

    def tearDown(self):
        self.game.__exit__(None, None, None)
        self.xvfb.__exit__(None, None, None)
        self.folder.cleanup()


class Gameplay(ScriptedGameTest):
    # --- reading the screen -------------------------------------------------------------------

    def cell(self, shot, row, col):
        """(letter, font colour, brush colour) of a board cell. The font colour is yellow on the
        cursor and the move's cells and white elsewhere."""
        x, y = cell_xy(row, col)
        brush = brush_of(shot, x, y)
        colors = set(shot.region(x, y, CHAR_W, LINE_H))
        font = e2e.YELLOW if e2e.YELLOW in colors else e2e.WHITE
        return read_letter(shot, x, y, font, brush, self.masks), font, brush

    def board_row(self, shot, row):
        return "".join(self.cell(shot, row, col)[0] for col in range(2, 7))

    def text(self, shot, x, y, n, font=e2e.WHITE, brush=e2e.NAVY):
        """n capitals (or blanks) from pixel (x, y) on."""
        return "".join(read_letter(shot, x + i * CHAR_W, y, font, brush, self.masks)
                       for i in range(n))

    def wait_for(self, condition, what):
        return self.game.wait_for_screen(condition, what)

    def wait_for_board(self, rows, what):
        """Waits until field rows 2..6 read `rows` (five texts of five characters)."""
        seen = []

        def matches(shot):
            seen[:] = [self.board_row(shot, r) for r in range(2, 7)]
            return seen == rows
        try:
            return self.wait_for(matches, what)
        except AssertionError as e:
            raise AssertionError(f"{e}; the field reads {seen}") from None

    # --- the game -----------------------------------------------------------------------------

    def test_a_whole_game_with_keys_of_both_layouts_and_the_mouse(self):
        g = self.game
        # The first paint draws the alphabet, which serves as the reference for every letter.
        shot = self.wait_for(lambda s: e2e.WHITE in s.colors(33, 287, CHAR_W, LINE_H - 2)
                             and brush_of(s, *cell_xy(4, 2)) == e2e.TEAL, "the first paint")
        self.masks = alphabet_masks(shot)
        self.assertEqual(len(set(self.masks.values())), 32, "the alphabet's glyphs differ")
        empty = "     "
        self.wait_for_board([empty, empty, "КОШКА", empty, empty], "the start word in row 4")
        # Keys sent during the calibration would be dropped.
        g.wait_for_input()
        # The cursor starts on the top left field cell, yellow on green.
        self.assertEqual(brush_of(self.game.screenshot(), *cell_xy(2, 2)), e2e.GREEN)

        # A letter on the Latin layout: "c" gives С, placed above the О of КОШКА.
        g.key("Down", "Right", "c")
        shot = self.wait_for_board([empty, " С   ", "КОШКА", empty, empty], "С placed at (3, 3)")
        self.assertEqual(self.cell(shot, 3, 3), ("С", e2e.YELLOW, e2e.BLACK))  # cursor on it

        # СОК traced with the arrows and Enter, the last cell confirmed twice.
        g.key("Return", "Down", "Return")
        shot = self.wait_for(lambda s: self.cell(s, 4, 3) == ("О", e2e.YELLOW, e2e.NAVY),
                             "the cursor on the traced О")
        self.assertEqual(self.cell(shot, 3, 3), ("С", e2e.YELLOW, e2e.PURPLE))
        g.key("Left", "Return", "Return")
        # Accepted into the player's column; the computer answers with ША, А above Ш.
        shot = self.wait_for(lambda s: self.text(s, 242, 44, 3) == "СОК"
                             and self.text(s, 363, 44, 2) == "ША", "СОК and the computer's ША")
        self.wait_for_board([empty, " СА  ", "КОШКА", empty, empty], "А at (3, 4)")
        shot = self.wait_for(lambda s: self.cell(s, 3, 4) == ("А", e2e.WHITE, e2e.TEAL),
                             "the computer's letter drawn plain")

        # A letter on the Russian layout (a Cyrillic keysym, which gives text but no key down),
        # typed right after an arrow key: the arrow moves the cursor once, and Т goes below К.
        # ТК is not in the list.
        g.key("Down", "Cyrillic_te")
        shot = self.wait_for_board([empty, " СА  ", "КОШКА", "Т    ", empty], "Т placed at (5, 2)")
        g.key("Return", "Up", "Return", "Return")
        # " Слова ТК" on the first panel line.
        shot = self.wait_for(lambda s: self.text(s, 33 + 7 * CHAR_W, 440, 2) == "ТК",
                             "the refusal of ТК in the panel")
        self.wait_for_board([empty, " СА  ", "КОШКА", empty, empty], "Т taken back")
        self.assertEqual(self.text(self.game.screenshot(), 242, 66, 3), "   ")

        # Esc while tracing cancels the move; the program goes on.
        g.key("Down", "n")
        self.wait_for_board([empty, " СА  ", "КОШКА", "Т    ", empty], "Т placed again")
        g.key("Return", "Escape")
        self.wait_for_board([empty, " СА  ", "КОШКА", empty, empty], "the move cancelled")
        self.assertTrue(g.running())

        # A pass: the computer plays ОН, Н below О.
        g.key("space")
        shot = self.wait_for(lambda s: self.text(s, 363, 66, 2) == "ОН", "the computer's ОН")
        self.wait_for_board([empty, " СА  ", "КОШКА", " Н   ", empty], "Н at (5, 3)")
        g.wait_for_input()  # the computer's move stays on view for a pause

        # A whole move with the mouse: А picked on the alphabet, put below Ш, НОША clicked cell
        # by cell, the last cell twice.
        g.click(33 + 5, 286 + 10)
        shot = self.wait_for(lambda s: brush_of(s, 33, 286) == e2e.PURPLE, "А marked")
        g.click(*self.cell_centre(5, 4))
        self.wait_for_board([empty, " СА  ", "КОШКА", " НА  ", empty], "А placed at (5, 4)")
        for cell in [(5, 3), (4, 3), (4, 4), (5, 4), (5, 4)]:
            g.click(*self.cell_centre(*cell))
        # Accepted; the computer, having no word left, ends the game.
        # The panel's first and third lines then begin with " Конец игры." and " Компьютер".
        shot = self.wait_for(lambda s: self.text(s, 242, 66, 4) == "НОША"
                             and self.text(s, 44, 440, 1) == "К" and self.text(s, 44, 484, 1) == "К",
                             "НОША and the end of the game")

        # Ctrl+N: a fresh game with the same start word and empty columns.
        g.key("ctrl+n")
        shot = self.wait_for_board([empty, empty, "КОШКА", empty, empty], "a new game")
        g.wait_for_input()  # the new game's pause
        self.wait_for(lambda s: self.text(s, 242, 44, 4) == "    "
                      and self.text(s, 363, 44, 2) == "  ", "empty word columns")

        # Ctrl+L switches the level shown in the legend and back.
        level_cell = (11 + 16 * CHAR_W, 220)
        level = lambda s: mask(s, *level_cell, e2e.WHITE, e2e.NAVY)
        five = level(self.game.screenshot())
        g.key("ctrl+l")
        four = self.wait_for(lambda s: level(s) != five, "the level 4 in the legend")
        g.key("ctrl+l")
        self.wait_for(lambda s: level(s) == five, "the level 5 in the legend again")
        self.assertNotEqual(level(four), five)

        # Esc in the placing stage ends the program at once, with exit status 0.
        g.key("Escape")
        self.assertEqual(g.wait_exit(), 0)

    @staticmethod
    def cell_centre(row, col):
        x, y = cell_xy(row, col)
        return x + CHAR_W // 2, y + LINE_H // 2


if __name__ == "__main__":
    e2e.main()
