"""Starting where the game cannot run: one clear line on stderr and exit status 1, no crash."""

import os
import tempfile
import unittest

import zurvo_e2e as e2e


class StartFailures(unittest.TestCase):
    def assert_one_line_failure(self, status, stderr, *words):
        self.assertEqual(status, 1, stderr)
        lines = stderr.splitlines()
        self.assertEqual(len(lines), 1, f"expected one line on stderr, got {stderr!r}")
        self.assertTrue(lines[0].startswith("zurvo: "), lines[0])
        for word in words:
            self.assertIn(word, lines[0])

    def test_no_display_at_all(self):
        status, _, stderr = e2e.run_without_window([e2e.Config.zurvo], e2e.free_display_env())
        self.assert_one_line_failure(status, stderr, "graphical session")

    def test_display_without_a_server(self):
        with e2e.Xvfb() as xvfb:
            unused = ":" + str(int(xvfb.display[1:]) + 1000)
        status, _, stderr = e2e.run_without_window([e2e.Config.zurvo],
                                                   e2e.free_display_env(DISPLAY=unused))
        self.assert_one_line_failure(status, stderr, "graphical session")

    def test_no_fixed_pitch_font(self):
        # A font configuration that knows no fonts at all.
        with tempfile.TemporaryDirectory() as folder:
            conf = os.path.join(folder, "fonts.conf")
            with open(conf, "w") as f:
                f.write(f'<?xml version="1.0"?>\n<fontconfig><cachedir>{folder}</cachedir>'
                        '</fontconfig>\n')
            with e2e.Xvfb() as xvfb:
                status, _, stderr = e2e.run_without_window(
                    [e2e.Config.zurvo], xvfb.env(FONTCONFIG_FILE=conf), cwd=folder)
        self.assert_one_line_failure(status, stderr, '"courier new"', "fonts-liberation")


if __name__ == "__main__":
    e2e.main()
