"""Input as a terminal delivers it: what happens to keys and clicks while the game is busy
(dropped while a word is checked and the computer searches, kept during the pause that shows its
move), Alt with a key and keys the terminal's description does not know, arrows with Ctrl and
Shift, and mouse reports that the game does not use. Input is sent with the game held (SIGSTOP),
so that it surely arrives while the game is busy, however slow the machine. The word list is the
scripted game's (see zurvo_tmux.scripted_word_list)."""

import tempfile
import unittest

import zurvo_tmux as t

EMPTY = "     "


class Input(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.game = t.Game(word_list=t.scripted_word_list(self.folder.name)).__enter__()
        self.addCleanup(self.game.__exit__, None, None, None)
        self.game.wait_for_input()

    def hand_in_sok(self):
        """СОК traced from (3, 3) and handed in with the last Enter: the computer's turn runs."""
        self.game.key("Down", "Right", "c", "Enter", "Down", "Enter", "Left", "Enter", "Enter")

    def test_input_before_the_move_is_dropped_and_during_its_pause_kept(self):
        g = self.game
        self.hand_in_sok()
        # СОК accepted, the computer's column still empty: the word check's pause and the
        # search. Handled, these would end the program, start a new game and move the cursor.
        held = g.hold_when(lambda s: s.text(2, 22, 3) == "СОК" and s.text(2, 33, 2) == "  ",
                           "the accepted word before the computer's move", run_for=0.1)
        try:
            g.key("Escape")
            g.click(3, 8)  # the New box
            g.key("Down")
        finally:
            held.release()
        # The computer's move on view (ША, its new А purple): keys typed now act after it.
        held = g.hold_when(lambda s: s.text(2, 33, 2) == "ША"
                           and s.board_cell(3, 4).bg == g.colour(t.PURPLE),
                           "the computer's move", run_for=0.25)
        try:
            g.key("Right", "Right")
        finally:
            held.release()
        g.wait_for(lambda s: s.cursor() == (4, 4), "the cursor two cells right of (4, 2)")
        s = g.wait_for_board([EMPTY, " СА  ", "КОШКА", EMPTY, EMPTY], "the computer's ША")
        self.assertEqual(s.board_cell(3, 4).bg, g.colour(t.TEAL))
        self.assertTrue(g.running(), "Esc sent before the computer's move ended the game")
        g.key("Up")
        g.wait_for(lambda s: s.cursor() == (3, 4), "the cursor one row up")

    def test_a_click_during_the_moves_pause_acts_after_it(self):
        g = self.game
        self.hand_in_sok()
        held = g.hold_when(lambda s: s.text(2, 33, 2) == "ША"
                           and s.board_cell(3, 4).bg == g.colour(t.PURPLE),
                           "the computer's move", run_for=0.25)
        try:
            g.click(3, 13)  # А on the alphabet
        finally:
            held.release()
        g.wait_for(lambda s: s.cell(13, 3).bg == g.colour(t.PURPLE), "А marked after the pause")

    def test_alt_with_a_key_and_unknown_keys_do_nothing(self):
        g = self.game
        # Alt+F (ESC f: neither Esc, which would end the game, nor the letter А), F13 (a
        # sequence that no description names), then arrows with Ctrl and Shift, which move the
        # cursor like the plain keys: once they have, the keys before them were handled.
        g.key("M-f")
        g.raw(b"\x1b[99;9~")
        g.key("C-Right", "S-Down")
        s = g.wait_for(lambda s: s.cursor() == (3, 3), "the cursor at (3, 3)")
        self.assertEqual(s.board(), [EMPTY, EMPTY, "КОШКА", EMPTY, EMPTY])
        self.assertTrue(g.running())

    def test_the_wheel_and_releases_are_ignored_and_the_game_goes_on(self):
        g = self.game
        g.raw(bytes([0x1b, 0x5b, 0x4d, 32 + 64, 33 + 3, 33 + 13]))  # the wheel over А
        g.raw(bytes([0x1b, 0x5b, 0x4d, 32 + 3, 33 + 3, 33 + 13]))   # a lone release
        g.click(5, 13)  # Б: taken, so nothing before it is waiting for more input
        s = g.wait_for(lambda s: s.cell(13, 5).bg == g.colour(t.PURPLE), "Б marked")
        self.assertEqual(s.cell(13, 3).bg, g.colour(t.NAVY))


if __name__ == "__main__":
    t.main()
