#!/usr/bin/env python3
"""Start-up and window frame cost, measured side by side under one Xvfb server.

Runs the game and the minimal SDL2 program (app/reference/MinimalWindow.cpp) in turns, the order
swapped every round, each from a fresh process; both say when they presented their first picture
on the monotonic clock, so the figure is the time from starting the process to that picture. Then
runs the game with SDL's software renderer through its start and some self-played duel (--autoplay)
and reads the work per frame it reports.

Writes the rows for the benchmark table (tab-separated: name, figure, q1, q3, unit, goal kind,
limit, check, passed) to --rows, or prints them when no file is given.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIRST = re.compile(r"First frame presented at ([0-9.]+) ms")
FRAMES = re.compile(r"work per frame median ([0-9.]+) ms, 99th percentile ([0-9.]+) ms")


def quartiles(values):
    values = sorted(values)
    if len(values) == 1:
        return values[0], values[0]
    def at(q):
        i = q * (len(values) - 1)
        lo = int(i)
        hi = min(lo + 1, len(values) - 1)
        return values[lo] * (1 - (i - lo)) + values[hi] * (i - lo)
    return at(0.25), at(0.75)


def write_rows(rows, path, mode):
    """The table's rows as tab-separated lines, into path (opened with mode) or to stdout."""
    text = "".join("\t".join(str(c) for c in row) + "\n" for row in rows)
    if path:
        with open(path, mode) as f:
            f.write(text)
    else:
        sys.stdout.write(text)


def run(cmd, env, timeout=60):
    start = time.monotonic_ns() / 1e6
    out = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout,
                         text=True, check=False).stdout
    return start, out


def first_frame_ms(cmd, env):
    start, out = run(cmd, env)
    m = FIRST.search(out)
    if not m:
        raise RuntimeError("no first frame reported by %s:\n%s" % (cmd[0], out[-2000:]))
    return float(m.group(1)) - start, out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--reference", required=True)
    ap.add_argument("--rounds", type=int, default=int(os.environ.get("SCORVALE_STARTUP_ROUNDS", "15")))
    ap.add_argument("--rows")
    args = ap.parse_args()

    if not shutil.which("Xvfb"):
        print("Xvfb is not installed: start-up not measured", file=sys.stderr)
        return 0
    display = ":%d" % (90 + os.getpid() % 500)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1200x2600x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rows = []
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display)
        data = tempfile.mkdtemp(prefix="scorvale-startup-")
        def game(extra, frames):
            d = tempfile.mkdtemp(dir=data)
            return [args.game, "--size", "414x896", "--frames", str(frames), "--data-dir", d] + extra
        # One of each first, unmeasured: caches warm for both.
        first_frame_ms([args.reference], env)
        first_frame_ms(game([], 3), env)
        ours, theirs, ratios = [], [], []
        renderer = ""
        for r in range(args.rounds):
            if r % 2 == 0:
                a, out = first_frame_ms(game([], 3), env)
                b, _ = first_frame_ms([args.reference], env)
            else:
                b, _ = first_frame_ms([args.reference], env)
                a, out = first_frame_ms(game([], 3), env)
            m = re.search(r"Renderer: ([^\n]*)", out)
            renderer = m.group(1).strip() if m else "?"
            ours.append(a)
            theirs.append(b)
            ratios.append(a / b)
        q1, q3 = quartiles(ratios)
        rows.append(["first frame: game / minimal SDL2 program (414x896, Xvfb)",
                     statistics.median(ours) / statistics.median(theirs), q1, q3, "", "<=", 1.3,
                     "renderer " + renderer, 1])
        q1, q3 = quartiles(ours)
        rows.append(["first frame of the game (minimal program %.0f ms)" % statistics.median(theirs),
                     statistics.median(ours), q1, q3, "ms", "<=", 250, "", 1])

        # The window with SDL's software renderer: the work of each frame against 60 a second,
        # over the start screen, its cover, the lobby and the first shots of a duel.
        soft = dict(env, SDL_RENDER_DRIVER="software")
        p99s, medians, named = [], [], True
        for _ in range(max(3, args.rounds // 5)):
            _, out = run(game(["--autoplay"], 1200), soft, timeout=180)
            m = FRAMES.search(out)
            if not m:
                raise RuntimeError("no frame report:\n" + out[-2000:])
            named = named and "Renderer: software" in out
            medians.append(float(m.group(1)))
            p99s.append(float(m.group(2)))
        q1, q3 = quartiles(p99s)
        rows.append(["software renderer 414x896, start and self-played duel: 99th percentile frame work "
                     "(median %.2f ms)" % statistics.median(medians),
                     statistics.median(p99s), q1, q3, "ms", "<=", 1000.0 / 60, "says 'Renderer: software'",
                     1 if named else 0])
        shutil.rmtree(data, ignore_errors=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    write_rows(rows, args.rows, "w")
    return 0


if __name__ == "__main__":
    sys.exit(main())
