#!/usr/bin/env python3
"""Sudoku-X generation against the peer generator, side by side in one run.

For 9x9, 12x12 (blocks of 4x3) and 15x15 Sudoku-X, each round runs the peer
(`sgt-solo --generate 20 3x3xadt`, `4x3xadt`, `5x3xadt`, its Trivial level) and then
`tessaly-cli generate ... --count 20 --jobs 1` of every build named, at Easy and Average, on the
round's own seed. A figure is a process's processor time (user and system, from wait4) divided by
its 20 puzzles; the table shows the median over the rounds, and for a second build the median of
the rounds' own ratios to the first (both ran the same seed).

Usage: compare_with_peer.py [--rounds N] [--peer PATH] CLI [CLI ...]
"""
import argparse
import os
import statistics
import subprocess

PUZZLES = 20
SIZES = ((9, "3x3xadt", "9"), (12, "4x3xadt", "124"), (15, "5x3xadt", "15"))
LEVELS = ("easy", "average")


def processor_ms_per_puzzle(argv):
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        raise SystemExit(f"{' '.join(argv)} failed with status {status}")
    return (usage.ru_utime + usage.ru_stime) * 1000 / PUZZLES


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--peer", default="/usr/games/sgt-solo")
    parser.add_argument("clis", nargs="+", metavar="CLI", help="tessaly-cli builds to compare")
    options = parser.parse_args()

    times = {}
    for round_number in range(1, options.rounds + 1):
        seed = str(1000 + round_number)
        for size, peer_spec, layout in SIZES:
            times.setdefault((size, "peer"), []).append(
                processor_ms_per_puzzle([options.peer, "--generate", str(PUZZLES), peer_spec]))
            for level in LEVELS:
                for index, cli in enumerate(options.clis):
                    times.setdefault((size, level, index), []).append(processor_ms_per_puzzle(
                        [cli, "generate", "--type", "sudokux", "--layout", layout,
                         "--difficulty", level, "--count", str(PUZZLES), "--seed", seed,
                         "--jobs", "1"]))

    builds = range(len(options.clis))
    header = ["size", "level", "peer ms"] + [f"build {i + 1} ms" for i in builds]
    if len(options.clis) > 1:
        header += [f"build {i + 1} vs build 1" for i in builds if i > 0]
    header += [f"build {i + 1} vs peer" for i in builds]
    print("| " + " | ".join(header) + " |")
    print("|---|---|" + "---:|" * (len(header) - 2))
    for size, _, _ in SIZES:
        peer = statistics.median(times[(size, "peer")])
        for level in LEVELS:
            medians = [statistics.median(times[(size, level, i)]) for i in builds]
            row = [f"{size}x{size}", level, f"{peer:.2f}"] + [f"{m:.2f}" for m in medians]
            for i in builds:
                if i == 0:
                    continue
                ratios = [a / b for a, b in zip(times[(size, level, i)], times[(size, level, 0)])]
                row.append(f"{statistics.median(ratios):.2f}x")
            row += [f"{m / peer:.2f}x" for m in medians]
            print("| " + " | ".join(row) + " |")
    for index, cli in enumerate(options.clis):
        print(f"\nbuild {index + 1}: {cli}", end="")
    print()


if __name__ == "__main__":
    main()
