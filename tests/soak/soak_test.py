#!/usr/bin/env python3
"""Tests of the soak runner with a stand-in for zurvo_monkey: a shell script that plays no game
but prints the random player's report, and fails in a different way for a few seeds."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOAK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "../../tools/soak/soak.py")

# Seed 3 breaks a rule (status 1, after its report), 5 aborts, 7 reports a game fewer than it
# was asked for, 8 exits 0 without a report, 9 never ends. Every other seed passes, with 10
# events, 3 player's words and 4 computer's words per game.
FAKE_MONKEY = r"""#!/bin/sh
report() {
  echo "monkey: $1 games, $(($1 * 10)) events; games ended $1 with a full field, 0 without a \
computer's move, 0 by Esc, 0 by a new game; $(($1 * 3)) player's words, $(($1 * 4)) computer's \
words, 1 refused words"
}
case $2 in
  3) echo "monkey: game 2, event 40: a letter outside the field" >&2
     report "$1"; echo "monkey: seed 3, a rule was broken"; exit 1 ;;
  5) kill -ABRT $$ ;;
  7) report $(($1 - 1)); exit 0 ;;
  8) exit 0 ;;
  9) exec sleep 1000 ;;
esac
report "$1"
echo "monkey: seed $2, all rules kept"
"""


class SoakRunner(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.monkey = os.path.join(self.dir.name, "monkey")
        with open(self.monkey, "w") as f:
            f.write(FAKE_MONKEY)
        os.chmod(self.monkey, 0o755)
        self.log = os.path.join(self.dir.name, "soak.log")

    def tearDown(self):
        self.dir.cleanup()

    def soak(self, *args):
        return subprocess.run([sys.executable, SOAK, self.monkey, "--log", self.log, *args],
                              capture_output=True, text=True, timeout=240)

    def test_passing_runs_are_added_up(self):
        # Seeds 10..14: four runs of 3 games and a last one of 2.
        r = self.soak("--games", "14", "--per-run", "3", "--jobs", "2", "--first-seed", "10")
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn("soak: 14 games in 5 runs of up to 3 (seeds 10-14)", r.stdout)
        self.assertIn("soak: 140 events; 42 player's words, 56 computer's words, 5 refused",
                      r.stdout)
        self.assertIn("games ended 14 with a full field", r.stdout)
        self.assertRegex(r.stdout, r"peak resident memory of one run \d+\.\d MB")
        self.assertTrue(r.stdout.endswith("soak: 0 failed runs\n"), r.stdout)

    def test_every_kind_of_failure_is_named_by_its_seed(self):
        # Seeds 1..10, 2 games each; the run that never ends is killed after the timeout,
        # which is far above what the other runs take.
        r = self.soak("--games", "20", "--per-run", "2", "--jobs", "4", "--timeout", "15")
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertRegex(r.stdout, r"soak: 5 failed runs: seeds 3 5 7 8 9 \(replay one with: "
                         + re.escape(self.monkey) + r" 2 3; output in ")
        # The reports that were printed still count: 5 passing runs, seed 3 and seed 7.
        self.assertIn("soak: 13 games in 10 runs", r.stdout)
        with open(self.log, encoding="utf-8") as f:
            log = f.read()
        for expected in ("--- seed 3, 2 games: exit status 1\n",
                         "monkey: game 2, event 40: a letter outside the field",
                         "--- seed 5, 2 games: ended by signal 6\n",
                         "--- seed 7, 2 games: 1 games reported of 2\n",
                         "--- seed 8, 2 games: no report\n",
                         "--- seed 9, 2 games: killed after 15.0 s\n"):
            self.assertIn(expected, log)
        self.assertNotIn("--- seed 1,", log)
        self.assertTrue(log.endswith(r.stdout[r.stdout.index("soak: 13 games"):]))


if __name__ == "__main__":
    unittest.main()
