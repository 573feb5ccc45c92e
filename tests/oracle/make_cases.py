#!/usr/bin/env python3
"""Writes the golden solver cases into tests/data/solve/.

How to rerun (from the repository root):

    python3 tests/oracle/make_cases.py            # rewrites tests/data/solve/
    python3 tests/oracle/make_cases.py --check    # also runs tessaly-cli on every case
    python3 tests/oracle/make_cases.py --check-only [--cli PATH]   # only compare

The script is deterministic: every random choice comes from random.Random
seeded with SEED and the case's name, so a rerun writes the same files.  It
takes about five minutes (the reference solver is slow on purpose).

Every type and layout gets a uniquely solvable puzzle of each rating it can
have.  Unique 4x4 puzzles are almost always solved by the opening pass: trying
every subset of givens of a few grids finds only "Easy" for 4x4 Sudoku and
only "Easy" and "Average" for 4x4 Sudoku-X.

For each case NAME it writes
    NAME.tsy       the puzzle file, CR LF line ends, as the game's writer makes it
    NAME.expected  two lines: the reference solver's JSON for `solve NAME.tsy`
                   and for `solve --check-multiple NAME.tsy`

Puzzles are made from a complete valid grid (filled by a small randomised
backtracking search, independent of the solver under test) by removing givens
in random order while the solution stays unique; the states along the way are
kept when the reference solver rates them at the wanted difficulty.  Every
case whose solution count matters is confirmed by a separate brute-force
counter.
"""

import argparse
import os
import random
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import literal_solver as ls  # noqa: E402

SEED = 20251
REPO = os.path.dirname(os.path.dirname(HERE))
OUT_DIR = os.path.join(REPO, "tests", "data", "solve")
CLI_CANDIDATES = [os.path.join(REPO, "build-dev", "cli", "tessaly-cli"),
                  os.path.join(REPO, "build-dev", "src", "cli", "tessaly-cli")]
CLI = next((p for p in CLI_CANDIDATES if os.path.exists(p)), CLI_CANDIDATES[0])

TYPE_TAGS = {ls.SUDOKU: "sudoku", ls.SUDOKU_X: "sudokux", ls.TRIDOKU: "tridoku"}
RATING_TAGS = ["easy", "average", "hard", "difficult"]
SQUARE_CODES = [4, 6, 8, 9, 10, 126, 124, 14, 15]
TRIDOKU_CODES = [4, 9]


def rng_for(name):
    return random.Random(SEED * 1000003 + zlib.crc32(name.encode()))


# ------------------------------------------------------------- grid geometry

class Geometry:
    """Unit tables of one type and layout, taken from the reference solver."""

    def __init__(self, ptype, code):
        s = ls.Solver(ptype, code)
        s.units = s._build_units()
        self.ptype, self.code = ptype, code
        self.n, self.bw, self.bh, self.rows = s.n, s.bw, s.bh, s.rows
        self.units = [None] + [[(r - 1, c - 1) for (r, c) in s.units[u]]
                               for u in range(1, s.n_units + 1)]
        self.cell_units = {}
        for r in range(1, s.rows + 1):
            for c in range(1, s.n + 1):
                self.cell_units[(r - 1, c - 1)] = [
                    u for u in s._cell_slots(r, c)[1:] if u != -1]
        self.cells = [(r, c) for r in range(self.rows) for c in range(self.n)]
        self.full = (1 << self.n) - 1

    def empty_board(self):
        return [[0] * self.n for _ in range(self.rows)]

    def clashes(self, board):
        for u in range(1, len(self.units)):
            seen = [board[r][c] for (r, c) in self.units[u] if board[r][c]]
            if len(seen) != len(set(seen)):
                return True
        return False

    def can_place(self, board, r, c, number):
        for u in self.cell_units[(r, c)]:
            for (mr, mc) in self.units[u]:
                if board[mr][mc] == number:
                    return False
        return True


def backtrack(geo, board, limit, rng=None, node_limit=None):
    """Counts solutions up to `limit`; returns (count, first solution or None).

    Depth-first search over candidate masks: after every choice it fills cells
    with one candidate and numbers with one place in a unit until nothing more
    follows, then branches on the open cell with the fewest candidates.  With
    `rng` the candidates are tried in random order (used to fill grids).
    Returns (None, None) when `node_limit` nodes were used up.
    """
    n, full = geo.n, geo.full
    width = geo.n
    cells = len(geo.cells)
    units = [[r * width + c for (r, c) in members] for members in geo.units[1:]]
    peers = [set() for _ in range(cells)]
    for members in units:
        for i in members:
            peers[i].update(members)
    for i in range(cells):
        peers[i].discard(i)
    peers = [sorted(p) for p in peers]
    bits = [1 << b for b in range(n)]

    def single(m):
        return m != 0 and m & (m - 1) == 0

    def propagate(cand, done):
        changed = True
        while changed:
            changed = False
            for i in range(cells):
                m = cand[i]
                if m == 0:
                    return False
                if not done[i] and single(m):
                    done[i] = True
                    changed = True
                    for p in peers[i]:
                        if cand[p] & m:
                            if done[p]:
                                return False
                            cand[p] &= ~m
                            if cand[p] == 0:
                                return False
            for members in units:
                for bit in bits:
                    where = [i for i in members if cand[i] & bit]
                    if not where:
                        return False
                    if len(where) == 1 and cand[where[0]] != bit:
                        cand[where[0]] = bit
                        changed = True
        return True

    cand = [full] * cells
    for (r, c) in geo.cells:
        if board[r][c]:
            cand[r * width + c] = 1 << (board[r][c] - 1)
    state = {"count": 0, "first": None, "nodes": 0}

    def rec(cand, done):
        state["nodes"] += 1
        if node_limit is not None and state["nodes"] > node_limit:
            raise TimeoutError
        if not propagate(cand, done):
            return False
        best, best_k = None, n + 1
        for i in range(cells):
            k = bin(cand[i]).count("1")
            if 1 < k < best_k:
                best, best_k = i, k
        if best is None:
            state["count"] += 1
            if state["first"] is None:
                state["first"] = [[cand[r * width + c].bit_length()
                                   for c in range(width)]
                                  for r in range(geo.rows)]
            return state["count"] >= limit
        values = [bit for bit in bits if cand[best] & bit]
        if rng is not None:
            rng.shuffle(values)
        for bit in values:
            trial = cand[:]
            trial[best] = bit
            if rec(trial, done[:]):
                return True
        return False

    # Clues that clash with each other leave no solution.
    for (r, c) in geo.cells:
        v = board[r][c]
        if v and any(board[p // width][p % width] == v for p in peers[r * width + c]):
            return 0, None
    try:
        rec(cand, [False] * cells)
    except TimeoutError:
        return None, None
    return state["count"], state["first"]


def count_solutions(geo, board, limit=3):
    return backtrack(geo, board, limit, node_limit=200000)


def full_grid(geo, rng):
    for _ in range(50):
        count, grid = backtrack(geo, geo.empty_board(), 1, rng=rng,
                                node_limit=20000)
        if count:
            assert not geo.clashes(grid)
            return grid
    raise RuntimeError("could not fill a grid for %s %s" % (geo.ptype, geo.code))


# --------------------------------------------------------- reference solver

class Verdict:
    def __init__(self, geo, board, check):
        s = ls.Solver(geo.ptype, geo.code)
        s.init_solver(board)
        (self.solved, self.multiple, self.rating,
         g_row, g_col, g_value) = s.solve_puzzle(check)
        self.cut_off = len(s.levels) - 1 > ls.LEVEL_LIMIT
        self.level = s.n_level
        self.board = s.store_solution()[0] if self.solved else None


def oracle_lines(geo, board):
    return [ls.solve_to_json(geo.ptype, geo.code, board, check)
            for check in (False, True)]


# ------------------------------------------------------------- file writing

def tsy_text(geo, board):
    type_name = ls.TYPE_NAMES[geo.ptype]
    lines = [
        '<?xml version="1.0"?>',
        "<SudokuPuzzle>",
        "  <Definition>",
        "    <PuzzleType>%s</PuzzleType>" % type_name,
        "    <PuzzleSize>%d</PuzzleSize>" % geo.n,
        "    <ColumnGroups>%d</ColumnGroups>" % geo.bh,
        "    <RowGroups>%d</RowGroups>" % geo.bw,
        "  </Definition>",
        "  <Board>",
    ]
    for row in board:
        lines.append("    <Row>%s</Row>" % ",".join(str(v) for v in row))
    lines += ["  </Board>", "</SudokuPuzzle>"]
    return "".join(line + "\r\n" for line in lines)


class CaseWriter:
    def __init__(self):
        self.cases = []   # (name, category)

    def add(self, name, category, geo, board):
        assert name not in [c[0] for c in self.cases], name
        text = tsy_text(geo, board)
        with open(os.path.join(OUT_DIR, name + ".tsy"), "wb") as handle:
            handle.write(text.encode("ascii"))
        # The expected lines come from the file text, through the loader.
        expected = [ls.solve_file_text(text, check) for check in (False, True)]
        assert expected == oracle_lines(geo, board)
        with open(os.path.join(OUT_DIR, name + ".expected"), "w") as handle:
            handle.write("\n".join(expected) + "\n")
        self.cases.append((name, category))
        print("  %-40s %s" % (name, category), flush=True)


# ------------------------------------------------------------ case makers

def givens_of(board):
    return [(r, c) for r in range(len(board)) for c in range(len(board[0]))
            if board[r][c]]


def removal_path(geo, grid, rng):
    """Removes givens in random order while the solution stays unique.

    Uniqueness along the way is the reference solver's verdict (the brute-force
    counter is far slower); the states that become cases are confirmed by the
    counter afterwards.

    Returns the list of (puzzle, rating) states along the way, the full grid
    first and the final (minimal) puzzle last.
    """
    board = [row[:] for row in grid]
    states = [([row[:] for row in board], 0)]
    order = givens_of(board)
    rng.shuffle(order)
    for (r, c) in order:
        keep = board[r][c]
        board[r][c] = 0
        verdict = Verdict(geo, board, True)
        if verdict.solved and not verdict.multiple:
            states.append(([row[:] for row in board], verdict.rating))
            continue
        board[r][c] = keep
    return states


def pick_by_rating(states):
    """For each rating the state with that rating nearest the middle of its run."""
    picks = {}
    for rating in range(4):
        idx = [i for i, (_, rt) in enumerate(states) if rt == rating]
        if idx:
            picks[rating] = states[idx[len(idx) // 2]][0]
    return picks


def confirm_unique(geo, board, rating):
    count, solution = count_solutions(geo, board, 2)
    assert count == 1
    for check in (False, True):
        v = Verdict(geo, board, check)
        assert v.solved and not v.multiple and v.rating == rating
        assert v.board == solution, "reference solution differs from brute force"


def make_rated(writer, geo, minimal_store, tries):
    tag = "%s%d" % (TYPE_TAGS[geo.ptype], geo.code)
    rng = rng_for(tag + "-rated")
    found = {}
    for attempt in range(tries):
        grid = full_grid(geo, rng)
        states = removal_path(geo, grid, rng)
        minimal_store.setdefault((geo.ptype, geo.code), []).append(
            (grid, states))
        for rating, board in pick_by_rating(states).items():
            found.setdefault(rating, board)
        if len(found) == 4:
            break
    if len(found) < 4 and len(geo.cells) <= 16:
        # Rare ratings of the smallest grids: try every subset of givens of a
        # few grids, fewest givens first.
        masks = sorted(range(1 << len(geo.cells)), key=lambda m: (bin(m).count("1"), m))
        for grid in [full_grid(geo, rng) for _ in range(3)]:
            for mask in masks:
                board = geo.empty_board()
                for i, (r, c) in enumerate(geo.cells):
                    if mask >> i & 1:
                        board[r][c] = grid[r][c]
                v = Verdict(geo, board, True)
                if v.solved and not v.multiple and v.rating not in found:
                    found[v.rating] = board
            if len(found) == 4:
                break
    for rating in sorted(found):
        board = found[rating]
        confirm_unique(geo, board, rating)
        writer.add("%s_%s" % (tag, RATING_TAGS[rating]), "rated", geo, board)
    return sorted(found)


def make_two_solutions(writer, geo, minimal_store):
    tag = "%s%d" % (TYPE_TAGS[geo.ptype], geo.code)
    rng = rng_for(tag + "-two")
    for grid, states in minimal_store[(geo.ptype, geo.code)]:
        # From the sparsest unique puzzles back to the denser ones: one given
        # less leaves exactly two solutions.
        for board, _ in reversed(states[-20:]):
            cells = givens_of(board)
            rng.shuffle(cells)
            for (r, c) in cells:
                trial = [row[:] for row in board]
                trial[r][c] = 0
                count, _ = count_solutions(geo, trial, 3)
                if count != 2:
                    continue
                v = Verdict(geo, trial, True)
                if v.cut_off:
                    continue
                assert v.solved and v.multiple
                writer.add(tag + "_two_solutions", "two solutions", geo, trial)
                return True
    return False


def make_no_solution(writer, geo, minimal_store, wanted):
    """Clash-free puzzles without a solution, one for each wanted way of
    finding out: 'opening' (the clues' own cascade), 'logic' (the logic phase
    at level 0) and 'search' (every branch dies)."""
    tag = "%s%d" % (TYPE_TAGS[geo.ptype], geo.code)
    rng = rng_for(tag + "-none")
    made = set()
    for grid, states in minimal_store[(geo.ptype, geo.code)]:
        picks = list(range(0, len(states), max(1, len(states) // 12)))
        picks.append(len(states) - 1)
        for i in reversed(picks):
            board = states[i][0]
            cells = givens_of(board)
            rng.shuffle(cells)
            for (r, c) in cells[:20]:
                values = [v for v in range(1, geo.n + 1) if v != board[r][c]]
                rng.shuffle(values)
                for value in values:
                    trial = [row[:] for row in board]
                    trial[r][c] = 0
                    if not geo.can_place(trial, r, c, value):
                        continue
                    trial[r][c] = value
                    v = Verdict(geo, trial, True)
                    if v.solved:
                        continue
                    kind = {0: "opening", 1: "logic", 2: "logic", 3: "search"}[v.rating]
                    if kind not in wanted or kind in made:
                        continue
                    count, _ = count_solutions(geo, trial, 1)
                    assert count == 0
                    writer.add("%s_nosolution_%s" % (tag, kind), "no solution",
                               geo, trial)
                    made.add(kind)
                    if made == set(wanted):
                        return made
                    break
    return made


def make_clash(writer, name, geo, board, cells_values):
    trial = [row[:] for row in board]
    for (r, c, v) in cells_values:
        trial[r][c] = v
    assert geo.clashes(trial)
    v = Verdict(geo, trial, True)
    assert not v.solved and v.rating == 0
    writer.add(name, "clashing clues", geo, trial)


def make_clashes(writer, store):
    # 9x9 Sudoku: two equal clues in one row, on an otherwise easy puzzle.
    geo = Geometry(ls.SUDOKU, 9)
    grid, states = store[(ls.SUDOKU, 9)][0]
    board = [row[:] for row in states[len(states) // 2][0]]
    r = next(r for r in range(9) if 0 in board[r] and any(board[r]))
    empties = [c for c in range(9) if board[r][c] == 0]
    filled = [c for c in range(9) if board[r][c] != 0]
    make_clash(writer, "sudoku9_clash_row", geo, board,
               [(r, empties[-1], board[r][filled[0]])])

    # 9x9 Sudoku: equal clues in one column, nothing else on the board.
    board = geo.empty_board()
    board[0][3] = 7
    board[8][3] = 7
    board[4][4] = 2
    make_clash(writer, "sudoku9_clash_column", geo, board, [])

    # 12x12 (6x2): equal clues in one block only (different rows and columns).
    geo = Geometry(ls.SUDOKU, 126)
    board = geo.empty_board()
    board[0][0] = 11
    board[1][5] = 11
    board[6][6] = 3
    make_clash(writer, "sudoku126_clash_block", geo, board, [])

    # 9x9 Sudoku-X: equal clues on the main diagonal only, in a minimal puzzle.
    geo = Geometry(ls.SUDOKU_X, 9)
    grid, states = store[(ls.SUDOKU_X, 9)][0]
    board = [row[:] for row in states[-1][0]]
    board[0][0] = board[8][8] = 0
    # A number that (0, 0) may take and that clashes at (8, 8) only through
    # the main diagonal it shares with (0, 0).
    corner = [board[8][k] for k in range(9)] + [board[k][8] for k in range(9)] + [
        board[rr][cc] for rr in range(6, 9) for cc in range(6, 9)]
    value = next(v for v in range(1, 10)
                 if geo.can_place(board, 0, 0, v) and v not in corner)
    make_clash(writer, "sudokux9_clash_diagonal", geo, board,
               [(0, 0, value), (8, 8, value)])

    # 4x4 Tridoku: equal clues in one triangular area only.  Triangles (3, 1)
    # and (4, 2) share only the lower-left area of the first block.
    geo = Geometry(ls.TRIDOKU, 4)
    board = geo.empty_board()
    make_clash(writer, "tridoku4_clash_area", geo, board, [(2, 0, 3), (3, 1, 3)])

    # 9x9 Tridoku: equal clues on one column line (upper-right triangles of
    # pair column 5), on an otherwise solvable puzzle.
    geo = Geometry(ls.TRIDOKU, 9)
    grid, states = store[(ls.TRIDOKU, 9)][0]
    board = [row[:] for row in states[len(states) // 2][0]]
    col = 4
    rows = [t for t in range(0, 18, 2) if board[t][col] == 0]
    given_rows = [t for t in range(0, 18, 2) if board[t][col] != 0]
    make_clash(writer, "tridoku9_clash_column_line", geo, board,
               [(rows[0], col, board[given_rows[0]][col])])


def make_empty(writer, ptype, code):
    geo = Geometry(ptype, code)
    name = "%s%d_empty" % (TYPE_TAGS[ptype], code)
    writer.add(name, "empty grid", geo, geo.empty_board())


def make_cut_off(writer, ptype, code, n_givens, want_unchecked_cut):
    """Sparse puzzles (a few givens of a complete grid) whose search reaches
    the level limit in the checked mode, and also unchecked when asked."""
    geo = Geometry(ptype, code)
    tag = "%s%d" % (TYPE_TAGS[ptype], code)
    rng = rng_for(tag + "-cut")
    grid = full_grid(geo, rng)
    for _ in range(200):
        cells = list(geo.cells)
        rng.shuffle(cells)
        board = geo.empty_board()
        for (r, c) in cells[:n_givens]:
            board[r][c] = grid[r][c]
        checked = Verdict(geo, board, True)
        unchecked = Verdict(geo, board, False)
        if not checked.cut_off or unchecked.cut_off != want_unchecked_cut:
            continue
        suffix = "cutoff_unchecked" if want_unchecked_cut else "cutoff"
        writer.add("%s_%s" % (tag, suffix), "cut-off", geo, board)
        return True
    return False


# ------------------------------------------------------------------- main

def generate():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name in os.listdir(OUT_DIR):
        if name.endswith(".tsy") or name.endswith(".expected"):
            os.remove(os.path.join(OUT_DIR, name))
    writer = CaseWriter()
    store = {}
    unreachable = []

    print("rated puzzles", flush=True)
    for ptype, codes in ((ls.SUDOKU, SQUARE_CODES), (ls.SUDOKU_X, SQUARE_CODES),
                         (ls.TRIDOKU, TRIDOKU_CODES)):
        for code in codes:
            geo = Geometry(ptype, code)
            tries = {4: 300, 6: 80, 8: 20, 9: 20, 10: 10}.get(geo.n, 4)
            got = make_rated(writer, geo, store, tries)
            missing = [RATING_TAGS[r] for r in range(4) if r not in got]
            if missing:
                unreachable.append("%s%d: %s" % (TYPE_TAGS[ptype], code,
                                                 ", ".join(missing)))

    print("exactly two solutions", flush=True)
    for ptype, code in ((ls.SUDOKU, 4), (ls.SUDOKU, 9), (ls.SUDOKU, 124),
                        (ls.SUDOKU_X, 8), (ls.SUDOKU_X, 6), (ls.TRIDOKU, 9),
                        (ls.TRIDOKU, 4)):
        make_two_solutions(writer, Geometry(ptype, code), store)

    print("no solution", flush=True)
    make_no_solution(writer, Geometry(ls.SUDOKU, 9), store,
                     {"opening", "logic", "search"})
    make_no_solution(writer, Geometry(ls.SUDOKU_X, 10), store, {"logic", "search"})
    make_no_solution(writer, Geometry(ls.SUDOKU, 15), store, {"search"})
    make_no_solution(writer, Geometry(ls.TRIDOKU, 9), store, {"logic", "search"})
    make_no_solution(writer, Geometry(ls.SUDOKU, 6), store, {"opening"})

    print("clashing clues", flush=True)
    make_clashes(writer, store)

    print("empty grids", flush=True)
    for ptype, code in ((ls.SUDOKU, 4), (ls.SUDOKU, 6), (ls.SUDOKU, 9),
                        (ls.SUDOKU, 126), (ls.SUDOKU, 15), (ls.SUDOKU_X, 4),
                        (ls.SUDOKU_X, 9), (ls.SUDOKU_X, 14), (ls.TRIDOKU, 4),
                        (ls.TRIDOKU, 9)):
        make_empty(writer, ptype, code)

    print("cut-off", flush=True)
    make_cut_off(writer, ls.SUDOKU, 9, 10, False)
    make_cut_off(writer, ls.SUDOKU, 126, 20, True)
    make_cut_off(writer, ls.SUDOKU_X, 9, 8, True)
    make_cut_off(writer, ls.SUDOKU_X, 124, 30, False)
    make_cut_off(writer, ls.TRIDOKU, 9, 12, False)

    summary = {}
    for _, category in writer.cases:
        summary[category] = summary.get(category, 0) + 1
    print("\n%d cases" % len(writer.cases))
    for category, count in summary.items():
        print("  %-16s %d" % (category, count))
    if unreachable:
        print("ratings not reached:")
        for line in unreachable:
            print("  " + line)
    return writer.cases


def run_cli_check(cli):
    """Runs the C++ tool on every case and reports the first differing field."""
    import json
    names = sorted(f[:-4] for f in os.listdir(OUT_DIR) if f.endswith(".tsy"))
    failures = 0
    for name in names:
        path = os.path.join(OUT_DIR, name + ".tsy")
        with open(os.path.join(OUT_DIR, name + ".expected")) as handle:
            expected = handle.read().splitlines()
        for mode, args in enumerate(([], ["--check-multiple"])):
            proc = subprocess.run([cli, "solve"] + args + [path],
                                  capture_output=True, text=True)
            got = proc.stdout.strip()
            if got == expected[mode]:
                continue
            failures += 1
            label = "checked" if mode else "unchecked"
            try:
                got_obj = json.loads(got)
                exp_obj = json.loads(expected[mode])
                field = next((k for k in exp_obj if got_obj.get(k) != exp_obj[k]),
                             "key order")
                print("%s [%s]: %s: expected %s, got %s" % (
                    name, label, field, json.dumps(exp_obj.get(field)),
                    json.dumps(got_obj.get(field))))
            except ValueError:
                print("%s [%s]: unreadable output (rc %d): %r %r" % (
                    name, label, proc.returncode, got[:200], proc.stderr[:200]))
    print("%d passed, %d failed" % (2 * len(names) - failures, failures))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true",
                        help="also run tessaly-cli on every case")
    parser.add_argument("--check-only", action="store_true",
                        help="only run tessaly-cli on the existing cases")
    parser.add_argument("--cli", default=CLI)
    args = parser.parse_args()
    if not args.check_only:
        generate()
    if args.check or args.check_only:
        return 1 if run_cli_check(args.cli) else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
