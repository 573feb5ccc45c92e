#!/usr/bin/env python3
"""Slow, literal reference solver and rater for Tessaly puzzles.

This is an independent re-implementation of the solver used to produce the
golden outputs that `tessaly-cli solve` is checked against.  It favours being
obviously faithful to the documented algorithm over speed: arrays are indexed
from 1 like the game's own tables, every step is written out in its stated
order, and nothing is "optimised away" (a single-candidate test after clearing
a bit runs whether or not the bit was there, a hidden-singles pass goes on
after a contradiction, and so on).

Usage:
    literal_solver.py solve [--check-multiple] FILE|-
    literal_solver.py [--check-multiple] FILE|-

It prints the same one-line JSON object as the C++ tool.

Contradictions belong to a level: each level has its own flag.  PlaceNumber at
level L sets and reads L's flag only.  A level whose flag is set when its turn
comes in the search is dead and is skipped (never a solution).
"""

import json
import sys

sys.setrecursionlimit(20000)

# layout code -> (N, block width = columns per block, block height = rows per block)
LAYOUTS = {
    4: (4, 2, 2),
    6: (6, 3, 2),
    8: (8, 4, 2),
    9: (9, 3, 3),
    10: (10, 5, 2),
    126: (12, 6, 2),
    124: (12, 4, 3),
    14: (14, 7, 2),
    15: (15, 5, 3),
}

SUDOKU, SUDOKU_X, TRIDOKU = 0, 1, 2
TYPE_NAMES = {SUDOKU: "Sudoku", SUDOKU_X: "SudokuX", TRIDOKU: "Tridoku"}
LEVEL_LIMIT = 100  # the search is cut off once the top level index exceeds this


def difficulty_name(value):
    return {0: "Easy", 1: "Average", 2: "Hard", 3: "Difficult"}.get(value, "")


# ---------------------------------------------------------------- bit helpers

def number_to_bit(n):
    return 1 << (n - 1) if 1 <= n <= 15 else 0


def bit_to_number(mask):
    for n in range(1, 16):
        if mask == 1 << (n - 1):
            return n
    return 0


def count_bits(mask):
    return sum(1 for b in range(15) if mask & (1 << b))


def is_single_bit(mask, n_max):
    if mask > (1 << (n_max - 1)):
        return False
    return mask in [1 << b for b in range(15)]


# -------------------------------------------------------------- solver state

class Level:
    """Working state of one search level (cells and units indexed from 1)."""

    def __init__(self, rows, n, n_units):
        self.placed = [[False] * (n + 1) for _ in range(rows + 1)]
        self.cand = [[0] * (n + 1) for _ in range(rows + 1)]
        self.unplaced = [0] * (n_units + 1)
        self.complete = [False] * (n_units + 1)
        self.placed_count = 0
        self.order = [(0, 0)] * (rows * n + 1)
        self.contradiction = False

    def copy_from(self, other):
        # CopyLevel: cell states, unit states, the placement order and the count.
        # The contradiction flag is not part of the copy.
        self.placed = [row[:] for row in other.placed]
        self.cand = [row[:] for row in other.cand]
        self.unplaced = other.unplaced[:]
        self.complete = other.complete[:]
        self.order = other.order[:]
        self.placed_count = other.placed_count


class Solver:
    def __init__(self, puzzle_type, code):
        # SetGridLayout
        self.ptype = puzzle_type
        self.code = code
        self.n, self.bw, self.bh = LAYOUTS[code]
        n = self.n
        self.block_count = int(round((n / self.bw) * (n / self.bh)))
        self.rows = 2 * n if puzzle_type == TRIDOKU else n
        if puzzle_type == SUDOKU:
            self.n_units = 3 * n
        elif puzzle_type == SUDOKU_X:
            self.n_units = 3 * n + 2
        else:
            self.n_units = 6 * n
        self.all_cand = (1 << n) - 1
        self.levels = [Level(self.rows, n, self.n_units)]
        self.n_level = 0
        self.rating = 0
        self.guess_row = 0
        self.guess_col = 0
        self.guess_value = 0
        self.units = [None] * (self.n_units + 1)       # members, slots 1..N
        self.cell_units = None                          # [r][c] -> 5 slots
        self.is_given = None

    # ------------------------------------------------------------ unit tables

    def _build_units(self):
        n, bw, bh = self.n, self.bw, self.bh
        units = [None] * (self.n_units + 1)
        if self.ptype in (SUDOKU, SUDOKU_X):
            for r in range(1, n + 1):
                units[r] = [(r, c) for c in range(1, n + 1)]
            for c in range(1, n + 1):
                units[n + c] = [(r, c) for r in range(1, n + 1)]
            for b in range(n):
                r0 = (b // bh) * bh + 1
                c0 = (b % bh) * bw + 1
                units[2 * n + b + 1] = [(r0 + i, c0 + j)
                                        for i in range(bh) for j in range(bw)]
            if self.ptype == SUDOKU_X:
                units[3 * n + 1] = [(i, i) for i in range(1, n + 1)]
                units[3 * n + 2] = [(i, n - i + 1) for i in range(1, n + 1)]
        else:
            s = bw
            for t in range(1, 2 * n + 1):
                units[t] = [(t, c) for c in range(1, n + 1)]
            for c in range(1, n + 1):
                units[2 * n + 2 * c - 1] = [(2 * p, c) for p in range(1, n + 1)]
                units[2 * n + 2 * c] = [(2 * p - 1, c) for p in range(1, n + 1)]
            for b in range(n):
                p0 = (b // s) * s + 1
                c0 = (b % s) * s + 1
                lower = []
                for i in range(s):
                    lower += [(2 * (p0 + i), c) for c in range(c0, c0 + i + 1)]
                for i in range(1, s):
                    lower += [(2 * (p0 + i) - 1, c) for c in range(c0, c0 + i)]
                upper = []
                for i in range(s):
                    upper += [(2 * (p0 + i) - 1, c) for c in range(c0 + i, c0 + s)]
                for i in range(s - 1):
                    upper += [(2 * (p0 + i), c) for c in range(c0 + i + 1, c0 + s)]
                units[4 * n + 1 + b] = lower
                units[5 * n + 1 + b] = upper
        for u in range(1, self.n_units + 1):
            assert len(units[u]) == n, (u, units[u])
        return units

    def find_tridoku_area(self, row, col):
        n = self.n
        for u in range(4 * n + 1, 6 * n + 1):
            if (row, col) in self.units[u]:
                return u
        return -1

    def _cell_slots(self, r, c):
        n, bw, bh = self.n, self.bw, self.bh
        slots = [-1] * 6  # index 1..5
        if self.ptype in (SUDOKU, SUDOKU_X):
            slots[1] = r
            slots[2] = n + c
            slots[3] = 2 * n + ((r - 1) // bh) * bh + (c - 1) // bw + 1
            if self.ptype == SUDOKU_X:
                if r == c:
                    slots[4] = 3 * n + 1
                    if r == n - c + 1:
                        slots[5] = 3 * n + 2
                elif r == n - c + 1:
                    slots[4] = 3 * n + 2
        else:
            slots[1] = r
            slots[2] = 2 * n + 2 * c if r % 2 == 1 else 2 * n + 2 * c - 1
            slots[3] = self.find_tridoku_area(r, c)
        return slots

    def init_solver(self, numbers, givens=None):
        """InitSolver from a board of numbers (rows 1..R as a 0-based list of lists)."""
        n = self.n
        self.units = self._build_units()
        lev = self.levels[0]
        for u in range(1, self.n_units + 1):
            lev.unplaced[u] = self.all_cand
            lev.complete[u] = False
        self.cell_units = [[None] * (n + 1) for _ in range(self.rows + 1)]
        self.is_given = [[False] * (n + 1) for _ in range(self.rows + 1)]
        for r in range(1, self.rows + 1):
            for c in range(1, n + 1):
                number = numbers[r - 1][c - 1]
                if givens is None:
                    self.is_given[r][c] = number != 0
                else:
                    self.is_given[r][c] = bool(givens[r - 1][c - 1])
                lev.placed[r][c] = False
                lev.cand[r][c] = number_to_bit(number) if number != 0 else self.all_cand
                self.cell_units[r][c] = self._cell_slots(r, c)

    # ------------------------------------------------------------- placement

    def single(self, mask):
        return is_single_bit(mask, self.n)

    def place_number(self, row, col, bit, level):
        lev = self.levels[level]
        # 1. fix the cell
        lev.placed[row][col] = True
        lev.cand[row][col] = bit
        # 2. count it and record the order
        lev.placed_count += 1
        lev.order[lev.placed_count] = (row, col)
        # 3. propagate through each unit of the cell
        for slot in range(1, 6):
            u = self.cell_units[row][col][slot]
            if u == -1:
                continue
            if lev.complete[u]:
                lev.contradiction = True
            lev.unplaced[u] &= ~bit
            if lev.unplaced[u] == 0:
                lev.complete[u] = True
            for (mr, mc) in self.units[u]:
                if lev.contradiction:
                    return
                if lev.placed[mr][mc]:
                    if lev.cand[mr][mc] == bit and (mr, mc) != (row, col):
                        lev.contradiction = True
                        return
                    continue
                lev.cand[mr][mc] &= ~bit
                if lev.cand[mr][mc] == 0:
                    lev.contradiction = True
                    return
                if self.single(lev.cand[mr][mc]):
                    self.place_number(mr, mc, lev.cand[mr][mc], level)

    def place_naked_singles(self):
        lev = self.levels[self.n_level]
        for r in range(1, self.rows + 1):
            for c in range(1, self.n + 1):
                if not lev.placed[r][c] and self.single(lev.cand[r][c]):
                    self.place_number(r, c, lev.cand[r][c], self.n_level)
                if lev.contradiction:
                    return

    def place_hidden_singles(self):
        lev = self.levels[self.n_level]
        for u in range(1, self.n_units + 1):
            for number in range(1, self.block_count + 1):
                bit = number_to_bit(number)
                first = None
                held = False
                done = False
                for (mr, mc) in self.units[u]:
                    if lev.cand[mr][mc] & bit:
                        held = True
                        if lev.placed[mr][mc]:
                            done = True
                            break
                        if first is None:
                            first = (mr, mc)
                        else:
                            done = True
                            break
                if done:
                    continue
                if not held:
                    lev.contradiction = True
                else:
                    self.place_number(first[0], first[1], bit, self.n_level)

    def eliminate_naked_sets(self):
        lev = self.levels[self.n_level]
        changed = False
        for u in range(1, self.n_units + 1):
            if lev.complete[u]:
                continue
            remaining = count_bits(lev.unplaced[u])
            members = self.units[u]
            for (jr, jc) in members:
                if lev.placed[jr][jc]:
                    continue
                m = lev.cand[jr][jc]
                k = count_bits(m)
                if k == remaining:
                    continue
                marked = []
                for (lr, lc) in members:
                    mask = lev.cand[lr][lc]
                    marked.append((mask & m) != 0 and (mask & ~m) == 0)
                if sum(marked) != k:
                    continue
                for idx, (lr, lc) in enumerate(members):
                    if marked[idx]:
                        continue
                    mask = lev.cand[lr][lc]
                    new = mask & ~m
                    if new != mask:
                        if self.single(new):
                            self.place_number(lr, lc, new, self.n_level)
                        else:
                            lev.cand[lr][lc] = new
                        changed = True
        return changed

    def level_complete(self, level):
        return self.levels[level].placed_count == self.rows * self.n

    def logic_phase(self):
        """Returns 'contradiction', 'complete' or 'stuck'."""
        lev = self.levels[self.n_level]
        if self.rating == 0:
            self.rating = 1
        lev.contradiction = False
        last_count = 0
        last_elim = None
        while True:
            if lev.placed_count == last_count and last_elim is not True:
                return "stuck"
            last_count = lev.placed_count
            self.place_hidden_singles()
            if lev.contradiction:
                return "contradiction"
            if self.level_complete(self.n_level):
                return "complete"
            last_elim = self.eliminate_naked_sets()
            if self.rating == 1:
                self.rating = 2
            if lev.contradiction:
                return "contradiction"

    # ---------------------------------------------------------------- search

    def nth_candidate(self, mask, nth):
        seen = 0
        for number in range(1, self.n + 1):
            bit = number_to_bit(number)
            if mask & bit:
                seen += 1
                if seen == nth:
                    return bit
        return 0

    def choose_branch_cell(self):
        lev = self.levels[self.n_level]
        best = self.n + 1
        choice = (0, 0, 0)
        for r in range(1, self.rows + 1):
            for c in range(1, self.n + 1):
                if lev.placed[r][c]:
                    continue
                k = count_bits(lev.cand[r][c])
                if k < best:
                    choice = (r, c, k)
                    best = k
                    if k == 2:
                        return choice
        return choice

    def branch_on_cell(self):
        row, col, k = self.choose_branch_cell()
        if self.guess_row == 0:
            self.guess_row, self.guess_col = row, col
        top = len(self.levels) - 1
        new_top = top + k - 1
        while len(self.levels) - 1 < new_top:
            self.levels.append(Level(self.rows, self.n, self.n_units))
        mask = self.levels[self.n_level].cand[row][col]
        for i in range(0, k - 1):
            self.levels[new_top - i].copy_from(self.levels[self.n_level])
            self.place_number(row, col, self.nth_candidate(mask, i + 1), new_top - i)
        self.place_number(row, col, self.nth_candidate(mask, k), self.n_level)

    def solve_puzzle(self, check_multiple):
        """SolvePuzzle; returns (result, check_multiple_out, rating, guess_row, guess_col, guess_value)."""
        # 1.
        self.levels[self.n_level].contradiction = False
        self.rating = 0
        self.guess_row = 0
        self.guess_col = 0
        first_solution = -1
        # 2.
        self.place_naked_singles()
        if self.levels[self.n_level].contradiction:
            step, result = 6, False
        else:
            step, result = 3, None
        while True:
            if step == 3:
                lev = self.levels[self.n_level]
                if lev.contradiction:           # a dead level
                    step = 5
                    continue
                if self.level_complete(self.n_level):
                    step = 4
                    continue
                outcome = self.logic_phase()
                if outcome == "complete":
                    step = 4
                    continue
                if outcome == "contradiction":
                    step = 5
                    continue
                self.branch_on_cell()
                self.rating = 3
                if len(self.levels) - 1 > LEVEL_LIMIT:
                    first_solution = self.n_level
                    step = 7
                    continue
                if lev.contradiction:
                    step = 5
                    continue
                step = 3
                continue
            if step == 4:
                if check_multiple and first_solution != -1:
                    step = 7
                    continue
                first_solution = self.n_level
                if check_multiple:
                    step = 5
                    continue
                step, result = 6, True
                continue
            if step == 5:
                if self.n_level < len(self.levels) - 1:
                    self.n_level += 1
                    step = 3
                    continue
                step, result = 6, first_solution != -1
                continue
            if step == 6:
                check_multiple = False
                break
            if step == 7:
                check_multiple = True
                if self.guess_row != 0:
                    mask = self.levels[first_solution].cand[self.guess_row][self.guess_col]
                    self.guess_value = bit_to_number(mask)
                else:
                    self.guess_value = bit_to_number(0)
                result = True
                break
        # 8.
        self.n_level = first_solution
        return (result, check_multiple, self.rating,
                self.guess_row, self.guess_col, self.guess_value)

    def store_solution(self):
        lev = self.levels[self.n_level]
        board = [[bit_to_number(lev.cand[r][c]) for c in range(1, self.n + 1)]
                 for r in range(1, self.rows + 1)]
        order = [lev.order[i] for i in range(1, self.rows * self.n + 1)]
        return board, order


# ------------------------------------------------------------- puzzle files

class PuzzleFileError(Exception):
    pass


def get_element(text, name, occurrence):
    opening = "<" + name + ">"
    closing = "</" + name + ">"
    pos = -1
    count = 0
    while True:
        pos = text.find(opening, pos + 1)
        if pos < 0:
            return ""
        count += 1
        if count == occurrence:
            end = text.find(closing, pos)
            if end < 0:
                return ""
            return text[pos + len(opening):end]


def _integer_part(item):
    try:
        value = float(item)
    except ValueError:
        raise PuzzleFileError("not a number: %r" % item)
    return int(value)


def read_puzzle_text(raw):
    """Returns (type, layout code, board rows).  Raises PuzzleFileError."""
    lines = raw.splitlines()
    text = "".join(
        line.replace(" ", "").replace("\t", "").replace("\r", "").replace("\n", "")
        for line in lines)
    type_text = get_element(text, "PuzzleType", 1)
    types = {"Sudoku": SUDOKU, "SudokuX": SUDOKU_X, "Tridoku": TRIDOKU}
    if type_text not in types:
        raise PuzzleFileError("unknown puzzle type")
    ptype = types[type_text]
    n = _integer_part(get_element(text, "PuzzleSize", 1))
    groups_c = _integer_part(get_element(text, "ColumnGroups", 1))
    groups_r = _integer_part(get_element(text, "RowGroups", 1))
    if groups_c * groups_r != n:
        raise PuzzleFileError("groups do not match the size")
    board_text = get_element(text, "Board", 1)
    rows = 2 * n if ptype == TRIDOKU else n
    board = []
    for r in range(1, rows + 1):
        row_text = get_element(board_text, "Row", r)
        items = row_text.split(",")
        if len(items) != n:
            raise PuzzleFileError("row %d has %d items" % (r, len(items)))
        board.append([_integer_part(item) for item in items])
    if n == 12:
        code = 126 if (groups_c == 6 or groups_r == 6) else 124
    else:
        code = n
    if code not in LAYOUTS:
        raise PuzzleFileError("no such layout")
    return ptype, code, board


def solve_to_json(ptype, code, board, check_multiple):
    solver = Solver(ptype, code)
    solver.init_solver(board)
    result, multiple, rating, g_row, g_col, g_value = solver.solve_puzzle(check_multiple)
    out_board = None
    order = None
    if result:
        out_board, order_cells = solver.store_solution()
        order = [[r, c] for (r, c) in order_cells]
    out = {
        "type": TYPE_NAMES[ptype],
        "layout": code,
        "n": solver.n,
        "solved": bool(result),
        "multiple": bool(multiple),
        "rating": rating,
        "difficulty": difficulty_name(rating),
        "guess": [g_row, g_col, g_value],
        "level": solver.n_level,
        "board": out_board,
        "solveOrder": order,
    }
    return json.dumps(out, separators=(",", ":"))


def solve_file_text(raw, check_multiple):
    ptype, code, board = read_puzzle_text(raw)
    return solve_to_json(ptype, code, board, check_multiple)


def main(argv):
    args = list(argv)
    if args and args[0] == "solve":
        args = args[1:]
    check = False
    if args and args[0] == "--check-multiple":
        check = True
        args = args[1:]
    if len(args) != 1:
        sys.stderr.write("usage: literal_solver.py [solve] [--check-multiple] FILE|-\n")
        return 2
    if args[0] == "-":
        raw = sys.stdin.buffer.read().decode("latin-1")
    else:
        with open(args[0], "rb") as handle:
            raw = handle.read().decode("latin-1")
    try:
        print(solve_file_text(raw, check))
    except PuzzleFileError as err:
        sys.stderr.write("invalid puzzle file: %s\n" % err)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
