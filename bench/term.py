"""The terminal edition's figures: the real program in tmux, watched through capture-pane.

Reports:
  - S, the span of the pause calibration (from the start of its measuring loop to the welcome);
  - Esc to its effect: from the key (tmux send-keys) until the cancelled move is off the screen,
    beside an arrow key's time to its effect, which is what the watching itself costs;
  - the wait of a whole move: from the Enter that hands in an accepted word until a key is
    taken again (a key sent while the computer's move is on view is kept, and acts when its
    pause ends), and that wait against S;
  - the processor time while the game waits for the player (10 s) and over the whole move;
  - the resident memory (now and at its peak) after the move.

The word list is the scripted game's of the tests (tests/term/zurvo_tmux.py). Nothing is
asserted: this is a measurement, and the figures vary with the machine's load.

    /usr/bin/python3 bench/term.py <zurvo-term binary> [--runs N]

(`make bench` runs it.) Needs tmux.
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "term"))
import zurvo_tmux as t  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def memory_kb(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = value.strip()
    return int(values["VmRSS"].split()[0]), int(values["VmHWM"].split()[0])


def until(condition, timeout=t.TIMEOUT):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("gave up waiting")
    return time.monotonic()


def to_effect(g, key, condition):
    sent = time.monotonic()
    g.key(key)
    return until(lambda: condition(g.screen())) - sent


def one_run(words):
    out = {}
    with t.Game(word_list=words, start=False) as g:
        t_wait = until(lambda: "подождите" in g.screen().text(21))
        wall = time.time()
        until(lambda: "Зурво" in g.screen().text(20))
        # The measuring loop starts at once unless the seconds' units digit is 7, 8 or 9.
        digit = int(wall) % 10
        start = t_wait if digit < 7 else t_wait + (10 - (wall % 10))
        out["S (calibration span, s)"] = time.monotonic() - start
        g.wait_for_input()
        pid = g.pid()
        cpu0 = cpu_seconds(pid)
        time.sleep(10)
        out["CPU while waiting for the player (core-s in 10 s)"] = cpu_seconds(pid) - cpu0

        # Esc and an arrow in the tracing stage: Т placed at (5, 2), the cursor moved off it
        # and back, then Esc takes the letter back.
        escs, arrows = [], []
        for _ in range(5):
            g.key("Down", "Down", "Down", "n")
            g.wait_for(lambda s: s.board_row(5) == "Т    ", "Т placed")
            arrows.append(to_effect(g, "Right", lambda s: s.cursor() == (5, 3)))
            g.key("Left")
            g.wait_for(lambda s: s.cursor() == (5, 2), "the cursor back on Т")
            escs.append(to_effect(g, "Escape", lambda s: s.board_row(5) == "     "))
            g.key("Up", "Up", "Up")
            g.wait_for(lambda s: s.cursor() == (2, 2), "the cursor home")
        out["Esc to its effect (s, median of 5)"] = statistics.median(escs)
        out["an arrow to its effect (s, median of 5)"] = statistics.median(arrows)

        # СОК handed in; a Right sent while the computer's move is on view moves the cursor
        # when the move's pause ends.
        g.key("Down", "Right", "c", "Enter", "Down", "Enter", "Left", "Enter")
        g.wait_for(lambda s: s.cursor() == (4, 2), "СОК traced")
        cpu_enter = cpu_seconds(pid)
        t_enter = time.monotonic()
        g.key("Enter")
        until(lambda: g.screen().text(2, 33, 2) == "ША")
        time.sleep(0.1)
        g.key("Right")
        t_key = until(lambda: g.screen().cursor() == (4, 3))
        out["whole move wait (s)"] = t_key - t_enter
        out["whole move wait / S"] = out["whole move wait (s)"] / out["S (calibration span, s)"]
        out["CPU over the whole move (core-s)"] = cpu_seconds(pid) - cpu_enter
        rss, peak = memory_kb(pid)
        out["resident memory (MB)"] = rss / 1024
        out["peak resident memory (MB)"] = peak / 1024
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    t.Config.zurvo = os.path.abspath(args.binary)
    with tempfile.TemporaryDirectory() as folder:
        words = t.scripted_word_list(folder)
        runs = [one_run(words) for _ in range(args.runs)]
    print(f"zurvo-term in tmux, {args.runs} runs (min / median / max):")
    for key in runs[0]:
        values = sorted(r[key] for r in runs)
        print(f"  {key:52} {values[0]:8.3f} {statistics.median(values):8.3f} {values[-1]:8.3f}")


if __name__ == "__main__":
    main()
