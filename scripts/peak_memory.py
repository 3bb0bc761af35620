#!/usr/bin/env python3
"""Peak memory of the game against bare Bullet holding the same bodies, measured side by side.

Runs the headless game playing by itself (--autoplay) and app/reference/BareBulletWorlds.cpp (two
Bullet worlds with Bullet's default set-up, the field's bodies and a stream of balls) in turns,
the order swapped every round, each a fresh process whose peak resident set size the kernel
reads while it runs. Then runs the game for a long stretch of game time: its peak at the end must
be about its peak half way through.

Writes the rows for the benchmark table (tab-separated: name, figure, q1, q3, unit, goal kind,
limit, check, passed), appended to --rows, or prints them when no file is given.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from first_frame import quartiles, write_rows  # noqa: E402


def peak_kib(cmd, timeline=None):
    """Runs cmd to its end and returns its peak resident set size in KiB; timeline, when given,
    receives (seconds since start, peak so far) as the run goes.

    Read from the process's own high-water mark while it runs, not from the rusage of the child:
    that one also counts this interpreter's pages, which the child held between fork and exec.
    """
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = 0
    start = time.monotonic()
    while child.poll() is None:
        try:
            with open("/proc/%d/status" % child.pid) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        peak = max(peak, int(line.split()[1]))
        except OSError:
            pass
        if timeline is not None:
            timeline.append((time.monotonic() - start, peak))
        time.sleep(0.02)
    if child.returncode != 0:
        raise RuntimeError("%s exited with %d" % (" ".join(cmd), child.returncode))
    return peak


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--reference", required=True)
    ap.add_argument("--rounds", type=int, default=int(os.environ.get("SCORVALE_MEMORY_ROUNDS", "3")))
    ap.add_argument("--seconds", type=int, default=600, help="game time of one measured run")
    ap.add_argument("--long-seconds", type=int, default=3600, help="game time of the long run")
    ap.add_argument("--rows")
    args = ap.parse_args()

    data = tempfile.mkdtemp(prefix="scorvale-memory-")
    try:
        def game(seconds, seed):
            d = tempfile.mkdtemp(dir=data)
            return [args.game, "--headless", "--autoplay", "--seconds", str(seconds), "--seed", str(seed),
                    "--data-dir", d]
        bare = [args.reference, "--seconds", str(args.seconds)]
        ours, theirs, ratios = [], [], []
        for r in range(args.rounds):
            if r % 2 == 0:
                a = peak_kib(game(args.seconds, r + 1))
                b = peak_kib(bare)
            else:
                b = peak_kib(bare)
                a = peak_kib(game(args.seconds, r + 1))
            ours.append(a)
            theirs.append(b)
            ratios.append(a / b)
        rows = []
        q1, q3 = quartiles(ratios)
        rows.append(["peak memory: game / bare Bullet, same bodies (%.1f / %.1f MiB)"
                     % (statistics.median(ours) / 1024, statistics.median(theirs) / 1024),
                     statistics.median(ours) / statistics.median(theirs), q1, q3, "", "<=", 2.0, "", 1])
        # Flat: the peak at the end of a long run against its own peak half way through, so
        # levels, seeds and content are the same on both sides (the first levels of a run still
        # meet new fields and fill the pools).
        timeline = []
        end_peak = peak_kib(game(args.long_seconds, 1), timeline)
        cut = timeline[-1][0] / 2
        early_peak = max(p for t, p in timeline if t <= cut)
        rows.append(["peak memory: end of a %d s run / its half-way point (flat)" % args.long_seconds,
                     end_peak / early_peak, end_peak / early_peak, end_peak / early_peak, "", "<=", 1.05, "", 1])
    finally:
        shutil.rmtree(data, ignore_errors=True)
    write_rows(rows, args.rows, "a")
    return 0


if __name__ == "__main__":
    sys.exit(main())
