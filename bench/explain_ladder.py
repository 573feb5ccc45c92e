#!/usr/bin/env python3
"""The explainer's ladder against the step finder before it, over generated Difficult sets.

Makes (once) 100 Difficult puzzles of each set with the given tessaly-cli and a fixed seed, then
in one run counts the puzzles that the earlier build's `tessaly-cli explain` explains without a
guess, and runs `explain_ladder_bench` of this build over the same files: the share without a
guess with the ladder stopped after each rung, and the time of each step and explanation.

Usage: explain_ladder.py --cli CLI --before OLD_CLI --bench EXPLAIN_LADDER_BENCH [--out DIR]
"""
import argparse
import os
import subprocess

SETS = (("sudoku", "9", "sudoku9"), ("sudokux", "9", "sudokux9"),
        ("sudokux", "15", "sudokux15"), ("tridoku", "9", "tridoku9"))
COUNT = 100
SEED = "29"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="tessaly-cli that makes the puzzles")
    parser.add_argument("--before", required=True, help="tessaly-cli of the earlier build")
    parser.add_argument("--bench", required=True, help="explain_ladder_bench of this build")
    parser.add_argument("--out", default="explain-sets")
    options = parser.parse_args()

    folders = []
    for puzzle_type, layout, name in SETS:
        folder = os.path.join(options.out, name)
        if not os.path.isdir(folder):
            subprocess.run([options.cli, "generate", "--type", puzzle_type, "--layout", layout,
                            "--difficulty", "difficult", "--count", str(COUNT), "--seed", SEED,
                            "--jobs", "1", "--out", folder],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        folders.append(folder)

    print("| before: the earlier step finder | explained without a guess |\n|---|---:|")
    for folder in folders:
        files = sorted(f for f in os.listdir(folder) if f.endswith(".tsy"))
        without = 0
        for file in files:
            lines = subprocess.run([options.before, "explain", os.path.join(folder, file)],
                                   check=True, capture_output=True, text=True).stdout
            without += '"technique":"guess"' not in lines
        print(f"| {os.path.basename(folder)} | {without} of {len(files)} |")
    print()
    subprocess.run([options.bench] + folders, check=True)


if __name__ == "__main__":
    main()
