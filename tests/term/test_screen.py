"""What the terminal shows: the start screen's text, colours and frames against the reference on
terminals of direct, 256 and 8 colours; a terminal too small for the grid, told so until it is
large enough; a resize that shows the whole grid again."""

import tempfile
import unittest

import zurvo_tmux as t


def welcome(s):
    return "Зурво" in s.text(20)


class StartScreen(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.words = t.scripted_word_list(self.folder.name)
        self.addCleanup(self.folder.cleanup)

    def test_matches_the_reference_in_every_colour_depth(self):
        text, looks = t.reference_screen()
        # tmux-direct: the exact colours; tmux-256color: the nearest of 256 (navy is 18, (0, 0,
        # 135)), exact when COLORTERM says the terminal has true colour; screen: the nearest of
        # 8, also with COLORTERM, since no description of direct colour belongs to it.
        for term, env, shown_as in (("tmux-direct", {}, "tmux-direct"),
                                    ("tmux-256color", {}, "tmux-256color"),
                                    ("tmux-256color", {"COLORTERM": "truecolor"}, "tmux-direct"),
                                    ("screen", {}, "screen"),
                                    ("screen", {"COLORTERM": "24bit"}, "screen"),
                                    # UTF-8 also where the locale is not.
                                    ("tmux-direct", {"LC_ALL": "C"}, "tmux-direct")):
            with self.subTest(term=term, env=env), \
                    t.Game(term=term, env=env, word_list=self.words) as g:
                s = g.wait_for(welcome, "the welcome")
                s.colour = t.colour_on(shown_as)
                self.assertEqual(s.lines(), text)
                self.assertEqual(t.looks(s), looks)
                self.assertEqual(g.stderr(), "")

    def test_exact_colours_with_direct_colour(self):
        with t.Game(term="tmux-direct", word_list=self.words) as g:
            s = g.wait_for(welcome, "the welcome")
            self.assertEqual(s.cell(5, 20).bg, ("rgb", 0, 0, 128))
            self.assertEqual(s.board_cell(4, 2).bg, ("rgb", 0, 128, 128))
            self.assertEqual(s.board_cell(2, 2).fg, ("rgb", 255, 255, 0))

    def test_the_frames_are_box_drawing_characters(self):
        # Legend and panel frames through the middles of their hyphens and bars; the
        # alphabet's columns as bars, its outline and rows as the underline.
        with t.Game(word_list=self.words) as g:
            s = g.wait_for(welcome, "the welcome")
            self.assertEqual(s.text(7, 1, 19), "┌─────┬─────┬─────┐")
            self.assertEqual(s.text(9, 1, 19), "├─────┴─┬───┴─────┤")
            self.assertEqual(s.text(11, 1, 19), "└───────┴─────────┘")
            self.assertEqual(s.text(13, 2, 17), "│А│Б│В│Г│Д│Е│Ж│З│")
            self.assertEqual(s.text(23, 1, 30), "└" + "─" * 28 + "┘")
            self.assertTrue(all(s.cell(r, c).underline for r in range(12, 17) for c in range(2, 19)))
            # The key letters N, S and L underlined, and nothing beside them.
            self.assertEqual([c for c in range(1, 20) if s.cell(8, c).underline], [3])
            self.assertEqual([c for c in range(1, 20) if s.cell(10, c).underline], [3, 11])


class Size(unittest.TestCase):
    def test_a_small_terminal_is_told_and_the_game_waits_until_it_is_large_enough(self):
        with t.Game(cols=30, rows=20, start=False) as g:
            s = g.wait_for(lambda s: "40 x 25" in "".join(s.lines(20)), "the size message")
            self.assertNotIn("Игрок", "".join(s.lines(20)))
            g.resize(80, 30)
            # The game starts only now: its first paint with the please-wait message.
            g.wait_for(lambda s: "Игрок" in s.text(1) and s.text(24, 10, 11) == "Version 1.2",
                       "the game's screen")
            g.wait_for(welcome, "the welcome")
            g.wait_for_input()
            before = g.screen().lines()
            # Too narrow by one column, then as large as the grid.
            g.resize(39, 25)
            g.wait_for(lambda s: "40 x 25" in "".join(s.lines(25)), "the size message again")
            g.key("Escape")  # dropped while the game waits: the game goes on
            g.resize(40, 25)
            s = g.wait_for(lambda s: s.lines() == before, "the whole grid again")
            self.assertTrue(g.running())

    def test_a_resize_shows_the_whole_grid_again(self):
        with t.Game() as g:
            g.wait_for(welcome, "the welcome")
            g.wait_for_input()
            before = g.screen()
            g.resize(60, 28)
            after = g.wait_for(lambda s: s.lines() == before.lines(), "the same screen")
            self.assertEqual(t.looks(after), t.looks(before))


if __name__ == "__main__":
    t.main()
