#!/usr/bin/env python3
"""Runs the sanitized random player (zurvo_monkey) over many seeds, one process per core, and
prints one summary: games, events, words, failures with their seeds, peak memory.

Usage: soak.py MONKEY [--games N] [--per-run N] [--jobs N] [--first-seed N] [--timeout S]
                      [--log FILE]

Each run plays --per-run games from its own seed (first-seed, first-seed + 1, ...), so a failing
seed is replayed alone with `MONKEY <games> <seed>`. A run fails when it exits with a status other
than 0, is ended by a signal, prints no report, reports fewer games than it was asked for, or
takes longer than --timeout seconds (it is then killed). The summary is also written to --log
with the output of every failing run. The exit status is 1 when a run failed.
"""

import argparse
import os
import re
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

REPORT = re.compile(
    r"monkey: (\d+) games, (\d+) events; games ended (\d+) with a full field, (\d+) without a "
    r"computer's move, (\d+) by Esc, (\d+) by a new game; (\d+) player's words, (\d+) computer's "
    r"words, (\d+) refused words")
FIELDS = ("games", "events", "full_field", "no_move", "esc", "abandoned", "player_words",
          "computer_words", "refused_words")


def run_one(monkey, games, seed, timeout):
    """Runs one seed; returns (seed, games, why it failed or None, counts or None, peak KiB,
    output)."""
    proc = subprocess.Popen([monkey, str(games), str(seed)], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    killed = threading.Event()

    def kill():
        killed.set()
        proc.kill()

    timer = threading.Timer(timeout, kill)
    timer.start()
    try:
        out = proc.stdout.read()
        # wait4 rather than wait, for the run's peak resident memory.
        _, status, usage = os.wait4(proc.pid, 0)
    finally:
        timer.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    text = out.decode("utf-8", "replace")
    match = REPORT.search(text)
    counts = dict(zip(FIELDS, map(int, match.groups()))) if match else None
    if killed.is_set():
        why = f"killed after {timeout} s"
    elif proc.returncode < 0:
        why = f"ended by signal {-proc.returncode}"
    elif proc.returncode != 0:
        why = f"exit status {proc.returncode}"
    elif counts is None:
        why = "no report"
    elif counts["games"] < games:
        why = f"{counts['games']} games reported of {games}"
    else:
        why = None
    return seed, games, why, counts, usage.ru_maxrss, text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("monkey")
    parser.add_argument("--games", type=int, default=100000)
    parser.add_argument("--per-run", type=int, default=250)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=3600)
    parser.add_argument("--log", default="soak.log")
    args = parser.parse_args()
    if args.games < 1 or args.per_run < 1 or args.jobs < 1 or args.timeout <= 0:
        parser.error("--games, --per-run and --jobs must be at least 1, --timeout above 0")

    runs = []
    left, seed = args.games, args.first_seed
    while left > 0:
        runs.append((seed, min(args.per_run, left)))
        left -= args.per_run
        seed += 1

    totals = dict.fromkeys(FIELDS, 0)
    failures, peak, done, interrupted = [], 0, 0, False
    started = time.monotonic()
    with open(args.log, "w", encoding="utf-8") as log, \
            ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, args.monkey, games, s, args.timeout) for s, games in runs]
        try:
            for future in as_completed(futures):
                seed, games, why, counts, rss, text = future.result()
                done += 1
                peak = max(peak, rss)
                if counts:
                    for k in FIELDS:
                        totals[k] += counts[k]
                if why:
                    failures.append((seed, games))
                    log.write(f"--- seed {seed}, {games} games: {why}\n{text}\n")
                    log.flush()
                if done % max(1, len(runs) // 20) == 0 or done == len(runs):
                    print(f"soak: {done}/{len(runs)} runs, {totals['games']} games, "
                          f"{len(failures)} failed, {time.monotonic() - started:.0f} s", flush=True)
        except KeyboardInterrupt:
            # Ctrl-C has ended the runs under way (they share the terminal's process group);
            # the runs not started yet are dropped, and the summary covers the finished ones.
            interrupted = True
            for future in futures:
                future.cancel()
        elapsed = time.monotonic() - started
        summary = (
            (f"soak: interrupted after {done} of {len(runs)} runs\n" if interrupted else "") +
            f"soak: {totals['games']} games in {done} runs of up to {args.per_run} "
            f"(seeds {runs[0][0]}-{runs[-1][0]}), {args.jobs} at a time, {elapsed:.0f} s\n"
            f"soak: {totals['events']} events; {totals['player_words']} player's words, "
            f"{totals['computer_words']} computer's words, {totals['refused_words']} refused\n"
            f"soak: games ended {totals['full_field']} with a full field, {totals['no_move']} "
            f"without a computer's move, {totals['esc']} by Esc, {totals['abandoned']} by a new "
            f"game\n"
            f"soak: peak resident memory of one run {peak / 1024:.1f} MB\n"
            f"soak: {len(failures)} failed runs"
            + (": seeds " + " ".join(str(seed) for seed, _ in sorted(failures)) +
               f" (replay one with: {args.monkey} {sorted(failures)[0][1]} "
               f"{sorted(failures)[0][0]}; output in {args.log})"
               if failures else "") + "\n")
        log.write(summary)
    sys.stdout.write(summary)
    return 130 if interrupted else 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
