#!/usr/bin/env python3
"""Runs the libFuzzer targets at once for a given time and prints one summary per target.

Usage: fuzz.py BUILD_DIR [--seconds N] [--targets word_list board saved_game]

BUILD_DIR is the CMake build folder holding tests/fuzz/fuzz_word_list, tests/fuzz/fuzz_board and
tests/fuzz/fuzz_saved_game.
Everything a run makes stays in BUILD_DIR/fuzz-run:
  seeds-word_list/   large seeds made from data/ZURVOD.TXT: the whole list, cut copies and
                     mutated copies (made again on every run, never committed)
  corpus-TARGET/     the inputs the runs found, kept from one run to the next
  artifacts-TARGET/  a crash, leak, timeout or out-of-memory input, to be fixed and then added
                     to tests/fuzz/corpus/TARGET as a reproducer
  TARGET.log         libFuzzer's output
The corpus in tests/fuzz/corpus is only read. The exit status is 1 when a target failed.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The word list target reads inputs up to 1 MiB: the shipped list (552 KB) and copies of it a
# little longer, or saved as UTF-8 (about twice as many bytes per letter), still fit.
SETTINGS = {
    "word_list": ["-max_len=1048576", "-timeout=300",
                  "-dict=" + os.path.join(SOURCE, "tests/fuzz/word_list.dict")],
    "board": ["-max_len=16384", "-timeout=20"],
    "saved_game": ["-max_len=16384", "-timeout=60"],
}

STATUS = re.compile(r"^#(\d+)\s+(\w+)\s+cov: (\d+) ft: (\d+) corp: (\d+)/(\S+)(?: lim: (\d+))?")


def word_list_seeds(folder):
    """Writes whole, cut and mutated copies of the shipped word list into `folder`."""
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    data = open(os.path.join(SOURCE, "data/ZURVOD.TXT"), "rb").read()
    lines = data.split(b"\r\n")
    crlf = b"\r\n".join
    rng = random.Random(22)

    def flipped(count):
        out = bytearray(data)
        for _ in range(count):
            out[rng.randrange(len(out))] = rng.randrange(256)
        return bytes(out)

    seeds = {
        "whole": data,
        "lf_only": data.replace(b"\r\n", b"\n"),
        "utf8": data.decode("cp1251").encode("utf-8"),
        # Cut at a line end: too few lines, the list ending among the start words or just after,
        # a tenth of the list.
        "lines_999": crlf(lines[:999]),
        "lines_1500": crlf(lines[:1500]),
        "lines_1999": crlf(lines[:1999]),
        "lines_5000": crlf(lines[:5000]) + b"\r\n",
        # Cut in the middle of a line, and between the CR and the LF of a line end.
        "half": data[:len(data) // 2],
        "before_lf": data[:data.index(b"\r\n", len(data) * 3 // 4) + 1],
        # A Ctrl-Z that ends the list early, a start word in small letters, an overlong line,
        # lone CRs, and the words in reverse order (the start lines then hold long words).
        "ctrl_z": crlf(lines[:3000]) + b"\x1a" + crlf(lines[3000:]),
        "small_start_word": crlf(lines[:1499] + [lines[1499].decode("cp1251").lower()
                                                  .encode("cp1251")] + lines[1500:]),
        "long_line": crlf(lines[:2500] + [b"\xc0" * 5000] + lines[2500:]),
        "lone_cr": data.replace(b"\r\n", b"\r", 200),
        "reversed": crlf(lines[::-1]),
        "flipped_10": flipped(10),
        "flipped_1000": flipped(1000),
    }
    for name, content in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
    return len(seeds)


def start(build, target, seconds):
    run = os.path.join(build, "fuzz-run")
    corpus = os.path.join(run, "corpus-" + target)
    artifacts = os.path.join(run, "artifacts-" + target)
    os.makedirs(corpus, exist_ok=True)
    os.makedirs(artifacts, exist_ok=True)
    earlier = set(os.listdir(artifacts))  # failing inputs of earlier runs are not reported again
    folders = [corpus, os.path.join(SOURCE, "tests/fuzz/corpus", target)]
    if target == "word_list":
        seeds = os.path.join(run, "seeds-word_list")
        word_list_seeds(seeds)
        folders.append(seeds)
    command = [os.path.join(build, "tests/fuzz/fuzz_" + target), f"-max_total_time={seconds}",
               "-print_final_stats=1", "-artifact_prefix=" + artifacts + "/",
               *SETTINGS[target], *folders]
    env = dict(os.environ)
    env.setdefault("LSAN_OPTIONS",
                   "suppressions=" + os.path.join(SOURCE, "tests/sanitizer-suppressions.txt"))
    log = open(os.path.join(run, target + ".log"), "wb")
    print(f"fuzz: {target}: {' '.join(command)}", flush=True)
    return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env), log, corpus, \
        artifacts, earlier


def summary(target, status, log_path, corpus, artifacts, earlier, seconds):
    text = open(log_path, "rb").read().decode("utf-8", "replace")
    statuses = [m for m in map(STATUS.match, text.splitlines()) if m]
    stats = dict(re.findall(r"^stat::(\w+):\s+(\d+)", text, re.M))
    sizes = [os.path.getsize(os.path.join(corpus, n)) for n in os.listdir(corpus)]
    found = sorted(set(os.listdir(artifacts)) - earlier)
    lines = [f"fuzz: {target}: exit status {status}, {seconds:.0f} s"]
    inited = next((m for m in statuses if m.group(2) == "INITED"), None)
    if inited:
        lines.append(f"fuzz: {target}: seeds kept {inited.group(5)} ({inited.group(6)}), "
                     f"cov {inited.group(3)} ft {inited.group(4)} at the start")
    if statuses:
        last = statuses[-1]
        lines.append(f"fuzz: {target}: {last.group(1)} executions, cov {last.group(3)} ft "
                     f"{last.group(4)}, corpus {last.group(5)} ({last.group(6)})"
                     + (f", longest mutation {last.group(7)} bytes" if last.group(7) else ""))
    if stats:
        lines.append(f"fuzz: {target}: {stats.get('average_exec_per_sec', '?')} exec/s, "
                     f"{stats.get('new_units_added', '?')} new inputs, slowest "
                     f"{stats.get('slowest_unit_time_sec', '?')} s, peak memory "
                     f"{stats.get('peak_rss_mb', '?')} MB")
    lines.append(f"fuzz: {target}: largest input kept in {corpus}: "
                 f"{max(sizes) if sizes else 0} bytes")
    if status != 0 or found:
        lines.append(f"fuzz: {target}: FAILED, see {log_path}"
                     + (f"; inputs in {artifacts}: {' '.join(found)}" if found else ""))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--seconds", type=int, default=3600)
    parser.add_argument("--targets", nargs="+", default=list(SETTINGS), choices=list(SETTINGS))
    args = parser.parse_args()
    if args.seconds < 1:
        parser.error("--seconds must be at least 1")
    build = os.path.abspath(args.build)
    began = time.monotonic()
    runs = {t: start(build, t, args.seconds) for t in args.targets}
    ended = {}
    while len(ended) < len(runs):
        time.sleep(1)
        for target, (proc, log, _, _, _) in runs.items():
            if target not in ended and proc.poll() is not None:
                log.close()
                ended[target] = time.monotonic() - began
    reports = [summary(t, proc.returncode, log.name, corpus, artifacts, earlier, ended[t])
               for t, (proc, log, corpus, artifacts, earlier) in runs.items()]
    print("\n".join(reports))
    failed = any(proc.returncode != 0 for proc, *_ in runs.values())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
