"""Input as players make it: what happens to keys, clicks and a close request while the game is
busy (dropped while a word is checked and the computer searches, kept during the pause that
shows its move), physical keys on a Russian and a Dvorak layout, the keypad and a held arrow key.

The word list is the one of the whole-game test (test_gameplay.py): КОШКА in row 4, СОК is the
player's word and the computer answers with ША. Input is sent during a busy period with the game
held (SIGSTOP), so that it surely arrives while the game is busy, however slow the machine.
"""


import test_gameplay
import zurvo_e2e as e2e
from test_gameplay import CHAR_W, LINE_H, alphabet_masks, brush_of, cell_xy, read_letter

# X keycodes of the keys by their place on a PC keyboard (the labels of a US keyboard).
ESC, RETURN, CTRL = 9, 36, 37
KEY_C, KEY_L, KEY_N = 54, 46, 57
UP, LEFT, RIGHT, DOWN = 111, 113, 114, 116
KP_8, KP_4, KP_6, KP_2, KP_ENTER = 80, 83, 85, 88, 104

EMPTY = "     "


class Input(test_gameplay.ScriptedGameTest):
    def setUp(self):
        super().setUp()
        shot = self.game.wait_for_screen(
            lambda s: e2e.WHITE in s.colors(33, 287, CHAR_W, LINE_H - 2)
            and brush_of(s, *cell_xy(4, 2)) == e2e.TEAL, "the first paint")
        self.masks = alphabet_masks(shot)
        self.game.wait_for_input()

    def row(self, shot, row):
        def letter(col):
            x, y = cell_xy(row, col)
            brush = brush_of(shot, x, y)
            font = e2e.YELLOW if e2e.YELLOW in shot.colors(x, y, CHAR_W, LINE_H) else e2e.WHITE
            return read_letter(shot, x, y, font, brush, self.masks)
        return "".join(letter(col) for col in range(2, 7))

    def wait_for_board(self, rows, what):
        return self.game.wait_for_screen(lambda s: [self.row(s, r) for r in range(2, 7)] == rows, what)

    def cursor(self):
        return self.game.cursor_cell(self.game.screenshot())

    def wait_for_cursor(self, cell, what):
        self.game.wait_for_screen(lambda s: self.game.cursor_cell(s) == cell, what)

    def hand_in_sok(self):
        """СОК traced from (3, 3) and handed in with the last Enter: the computer's turn runs."""
        self.game.key("Down", "Right", "c", "Return", "Down", "Return", "Left", "Return", "Return")

    def held_in_the_computers_move(self):
        """Holds the game while the computer's move is on view (ША in its column, its new letter
        А purple at (3, 4), the pause running). (The placed С is purple too while the word is
        checked.) The move's pause lasts about two seconds of the game's running time, and the
        word check's pause and the search before it about one: a quarter of a second between
        looks reaches it in a few looks and still sees it."""
        return self.game.hold_when(
            lambda s: (brush_of(s, *cell_xy(3, 4)) == e2e.PURPLE
                       and e2e.WHITE in s.colors(363, 44, 2 * CHAR_W, LINE_H - 1)),
            "the computer's move", run_for=0.25)

    # --- busy periods -------------------------------------------------------------------------

    def held_in_the_turn_before_the_move(self):
        """Holds the game while СОК stands in the player's column and the computer's column is
        still empty (the word check's last pause, then the search): some three quarters of a
        second of the game's running time, which a tenth of a second between looks sees."""
        return self.game.hold_when(
            lambda s: (e2e.WHITE in s.colors(242, 44, 3 * CHAR_W, LINE_H - 1)
                       and s.colors(363, 44, 2 * CHAR_W, LINE_H - 1) == {e2e.NAVY}),
            "the accepted word before the computer's move", run_for=0.1)

    def test_input_before_the_move_is_dropped_and_during_its_pause_kept(self):
        g = self.game
        self.hand_in_sok()
        # Sent while the accepted word is on view: handled, they would end the program, start
        # a new game and move the cursor down.
        held = self.held_in_the_turn_before_the_move()
        try:
            g.key("Escape")
            g.click(40, 185)  # the New box
            g.key("Down")
        finally:
            held.__exit__(None, None, None)
        # The computer's move on view, with the arrows hint: keys typed now act once it ends.
        held = self.held_in_the_computers_move()
        try:
            g.key("Right", "Right")
        finally:
            held.__exit__(None, None, None)
        # The turn ended as it would have (the computer's А plain on the board, no new game,
        # the program running), then the two arrows moved the cursor from (4, 2).
        self.wait_for_cursor((4, 4), "the cursor two cells right of (4, 2)")
        shot = self.wait_for_board([EMPTY, " СА  ", "КОШКА", EMPTY, EMPTY], "the computer's ША")
        self.assertEqual(brush_of(shot, *cell_xy(3, 4)), e2e.TEAL)
        self.assertTrue(g.running(), "Esc sent before the computer's move ended the game")
        # Nothing else was kept: a key now moves the cursor exactly one step.
        g.key("Up")
        self.wait_for_cursor((3, 4), "the cursor one row up")

    def test_a_click_during_the_moves_pause_acts_after_it(self):
        g = self.game
        self.hand_in_sok()
        held = self.held_in_the_computers_move()
        try:
            g.click(33 + 5, 286 + 10)  # А on the alphabet
        finally:
            held.__exit__(None, None, None)
        g.wait_for_screen(lambda s: brush_of(s, 33, 286) == e2e.PURPLE, "А marked after the pause")

    def test_closing_during_a_pause_ends_the_program(self):
        g = self.game
        self.hand_in_sok()
        held = self.held_in_the_computers_move()
        try:
            g.close()
        finally:
            held.__exit__(None, None, None)
        # Well within a second on any machine; the limit here only catches a hang (the bench
        # measures how long it takes), as generous as every other wait for the program's end.
        self.assertEqual(g.wait_exit(), 0)
        self.assertEqual(g.stderr(), "")

    # --- keys as players have them --------------------------------------------------------------

    def test_a_physical_key_on_the_russian_layout_places_its_letter(self):
        g = self.game
        self.xvfb.run("setxkbmap", "ru")
        g.keycodes(DOWN, RIGHT, KEY_C)  # the key labelled C is С on the Russian layout
        self.wait_for_board([EMPTY, " С   ", "КОШКА", EMPTY, EMPTY], "С placed at (3, 3)")
        # Enter and Esc keep their meaning: the word is begun, then the move cancelled.
        g.keycodes(RETURN, ESC)
        self.wait_for_board([EMPTY, EMPTY, "КОШКА", EMPTY, EMPTY], "the move cancelled")

    def test_ctrl_n_on_dvorak_goes_by_the_layouts_letter(self):
        g = self.game
        g.key("Down", "Right", "c")
        self.wait_for_board([EMPTY, " С   ", "КОШКА", EMPTY, EMPTY], "С placed at (3, 3)")
        self.xvfb.run("setxkbmap", "us", "-variant", "dvorak")
        # The key labelled N is B on Dvorak: Ctrl with it is no new game. Keys are taken in
        # order, so once the arrow after it has acted, so has the Ctrl key.
        g.keycodes((CTRL, KEY_N), LEFT)
        self.wait_for_cursor((3, 2), "the cursor moved left")
        self.assertEqual(self.row(self.game.screenshot(), 3), " С   ")
        # The key labelled L is N on Dvorak.
        g.keycodes((CTRL, KEY_L))
        self.wait_for_board([EMPTY, EMPTY, "КОШКА", EMPTY, EMPTY], "a new game")
        self.wait_for_cursor((2, 2), "the new game's cursor")

    def test_keypad_arrows_and_enter(self):
        g = self.game
        g.keycodes(KP_2, KP_2, KP_6, KP_6, KP_8, KP_4)
        self.wait_for_cursor((3, 3), "the cursor moved with the keypad")
        g.key("c")
        self.wait_for_board([EMPTY, " С   ", "КОШКА", EMPTY, EMPTY], "С placed at (3, 3)")
        # Keypad Enter confirms the placed letter as the word's first cell: once the cursor
        # has left it, it shows purple, a traced cell's colour.
        g.keycodes(KP_ENTER, KP_2)
        self.game.wait_for_screen(lambda s: brush_of(s, *cell_xy(3, 3)) == e2e.PURPLE,
                                  "С traced with the keypad's Enter")

    def test_a_held_arrow_key_repeats(self):
        self.xvfb.run("xdotool", "keydown", "Right")
        try:
            self.wait_for_cursor((2, 6), "the cursor at the row's end")
        finally:
            self.xvfb.run("xdotool", "keyup", "Right")


if __name__ == "__main__":
    e2e.main()
