"""A whole game in the terminal: letters of the Latin and the Russian layout, a word traced with
the arrows, Enter and the keypad's Enter, a refused word, a cancelled move, a pass and the
computer's answer, a move made with mouse reports, the end of the game, a new game, the level,
the sound and the exit with Esc. The word list is the desktop whole-game test's, so that every
move is known in advance (see zurvo_tmux.scripted_word_list)."""

import tempfile
import unittest

import zurvo_tmux as t

EMPTY = "     "


class WholeGame(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.words = t.scripted_word_list(self.folder.name)
        self.addCleanup(self.folder.cleanup)

    def looks(self, g, s, row, col):
        """(letter, font, brush) of a board cell, in the game's colours."""
        cell = s.board_cell(row, col)
        names = {g.colour(c): c for c in (t.NAVY, t.WHITE, t.YELLOW, t.TEAL, t.PURPLE, t.MAROON,
                                          t.GREEN, t.BLACK)}
        return cell.ch, names.get(cell.fg), names.get(cell.bg)

    def test_a_whole_game_with_keys_of_both_layouts_and_the_mouse(self):
        with t.Game(word_list=self.words) as g:
            g.wait_for_board([EMPTY, EMPTY, "КОШКА", EMPTY, EMPTY], "the start word in row 4")
            g.wait_for_input()
            s = g.screen()
            self.assertEqual(self.looks(g, s, 2, 2), (" ", t.YELLOW, t.GREEN))

            # A letter on the Latin layout: "c" gives С, placed above the О of КОШКА.
            g.key("Down", "Right", "c")
            s = g.wait_for_board([EMPTY, " С   ", "КОШКА", EMPTY, EMPTY], "С placed at (3, 3)")
            self.assertEqual(self.looks(g, s, 3, 3), ("С", t.YELLOW, t.BLACK))

            # СОК traced with the arrows, Enter and the keypad's Enter, the last cell twice.
            g.key("Enter", "Down", "KPEnter")
            s = g.wait_for(lambda s: self.looks(g, s, 4, 3) == ("О", t.YELLOW, t.NAVY),
                           "the cursor on the traced О")
            self.assertEqual(self.looks(g, s, 3, 3), ("С", t.YELLOW, t.PURPLE))
            g.key("Left", "Enter", "Enter")
            g.wait_for(lambda s: s.text(2, 22, 3) == "СОК" and s.text(2, 33, 2) == "ША",
                       "СОК and the computer's ША")
            g.wait_for(lambda s: s.board()[1] == " СА  "
                       and self.looks(g, s, 3, 4) == ("А", t.WHITE, t.TEAL),
                       "the computer's А drawn plain")

            # A letter on the Russian layout, typed as UTF-8: Т below К. ТК is not in the list.
            g.key("Down")
            g.text("т")
            g.wait_for_board([EMPTY, " СА  ", "КОШКА", "Т    ", EMPTY], "Т placed at (5, 2)")
            g.key("Enter", "Up", "Enter", "Enter")
            g.wait_for(lambda s: s.text(20, 3, 9) == " Слова ТК", "the refusal of ТК")
            s = g.wait_for_board([EMPTY, " СА  ", "КОШКА", EMPTY, EMPTY], "Т taken back")
            self.assertEqual(s.text(3, 22, 3), "   ")

            # Esc while tracing cancels the move; the program goes on.
            g.key("Down", "n")
            g.wait_for_board([EMPTY, " СА  ", "КОШКА", "Т    ", EMPTY], "Т placed again")
            g.key("Enter", "Escape")
            g.wait_for_board([EMPTY, " СА  ", "КОШКА", EMPTY, EMPTY], "the move cancelled")
            self.assertTrue(g.running())

            # A pass: the computer plays ОН, Н below О.
            g.key("Space")
            g.wait_for(lambda s: s.text(3, 33, 2) == "ОН", "the computer's ОН")
            g.wait_for_board([EMPTY, " СА  ", "КОШКА", " Н   ", EMPTY], "Н at (5, 3)")
            g.wait_for_input()

            # A whole move with mouse reports: А picked on the alphabet, put below Ш, НОША
            # clicked cell by cell, the last cell twice; then the computer has no move.
            g.click(3, 13)
            g.wait_for(lambda s: s.cell(13, 3).bg == g.colour(t.PURPLE), "А marked")
            g.click(3 + 4, 5 - 1)
            g.wait_for_board([EMPTY, " СА  ", "КОШКА", " НА  ", EMPTY], "А placed at (5, 4)")
            for row, col in [(5, 3), (4, 3), (4, 4), (5, 4), (5, 4)]:
                g.click(3 + col, row - 1)
            g.wait_for(lambda s: s.text(3, 22, 4) == "НОША" and "Конец игры" in s.text(20),
                       "НОША and the end of the game")

            # Ctrl+N: a fresh game with the same start word and empty columns.
            g.key("C-n")
            g.wait_for_board([EMPTY, EMPTY, "КОШКА", EMPTY, EMPTY], "a new game")
            g.wait_for_input()
            g.wait_for(lambda s: s.text(2, 22, 18).strip() == "", "empty word columns")

            # Ctrl+L and Ctrl+S (which raw keys let through) switch the level and the sound.
            g.key("C-l")
            g.wait_for(lambda s: "^Level 4" in s.text(10), "the level 4")
            g.key("C-l", "C-s")
            g.wait_for(lambda s: "^Level 5" in s.text(10) and s.cell(10, 2).fg == g.colour(t.LIME),
                       "the level 5 and the sound on")

            # Esc in the placing stage ends the program, with exit status 0.
            g.key("Escape")
            self.assertEqual(g.wait_exit(), 0)

    def test_each_beep_is_a_bell_of_its_own(self):
        # With the sound on, a refused word beeps four times, while its message is on view.
        # tmux counts bells apart only when they do not reach it together (which a loaded
        # machine may still make of two of them): not all four as one.
        with t.Game(word_list=self.words) as g:
            g.wait_for_input()
            g.key("C-s", "Down", "Down", "Down", "n", "Enter", "Up", "Enter", "Enter")
            g.wait_for(lambda s: s.text(20, 3, 9) == " Слова ТК", "the refusal of ТК")
            g.wait_for_board([EMPTY, EMPTY, "КОШКА", EMPTY, EMPTY], "Т taken back")
            t.wait_until(lambda: g.bells() >= 2, "bells apart")
            self.assertLessEqual(g.bells(), 4)

    def test_mouse_reports_in_the_sgr_encoding(self):
        # xterm-256color's mouse reports are SGR's (ESC [ < b ; x ; y M); every button acts.
        with t.Game(term="xterm-256color", word_list=self.words) as g:
            g.wait_for_input()
            g.click(5, 13, sgr=True)  # Б
            g.wait_for(lambda s: s.cell(13, 5).bg == g.colour(t.PURPLE), "Б marked")
            g.click(2, 10, sgr=True)  # the Sound box
            g.wait_for(lambda s: s.cell(10, 2).fg == g.colour(t.LIME), "the sound on")
            g.raw(b"\x1b[<2;13;11M\x1b[<2;13;11m")  # the Level box, the right button
            g.wait_for(lambda s: "^Level 4" in s.text(10), "the level 4")


if __name__ == "__main__":
    t.main()
