// Finding the next step: mistakes, naked and hidden singles, naked sets of any size, the guess.
#include "engine/solver/next_step.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

#include "engine/core/symbols.h"

namespace tessaly {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

uint16_t BitOf(int number) {
    return static_cast<uint16_t>(NumberToBit(number));
}

// The board as the finder reads it: each cell's number and, for an empty cell, its candidates.
struct BoardState {
    const UnitTables& t;
    const Grid1<int16_t>& numbers;
    const Grid1<int16_t>& solution;
    std::vector<uint16_t> candidates;  // by cell index; 0 for a cell that holds a number

    [[nodiscard]] int16_t Number(int cell) const { return numbers.AtIndex(cell); }
    [[nodiscard]] uint16_t Candidates(int cell) const { return candidates[Index(cell)]; }
    [[nodiscard]] int Member(int unit, int slot) const {
        return t.unitMembers[Index(unit)][Index(slot)];
    }
};

BoardState ReadBoard(const UnitTables& t, const Grid1<int16_t>& numbers,
                     const Grid1<int16_t>& solution, const Grid1<uint16_t>& removed) {
    BoardState board{t, numbers, solution, std::vector<uint16_t>(Index(t.cells), 0)};
    std::vector<uint16_t> placedInUnit(Index(t.units), 0);
    for (int u = 0; u < t.units; ++u) {
        for (int slot = 0; slot < t.n; ++slot)
            placedInUnit[Index(u)] |= BitOf(board.Number(board.Member(u, slot)));
    }
    const auto all = static_cast<uint16_t>((1u << t.n) - 1);
    for (int cell = 0; cell < t.cells; ++cell) {
        if (board.Number(cell) != 0) continue;
        uint16_t mask = all & static_cast<uint16_t>(~removed.AtIndex(cell));
        for (const int16_t u : t.cellUnits[Index(cell)]) {
            if (u != kEmptySlot) mask &= static_cast<uint16_t>(~placedInUnit[Index(u)]);
        }
        board.candidates[Index(cell)] = mask;
    }
    return board;
}

LogicalStep PlacementStep(const BoardState& board, StepKind kind, int cell, int number, int unit) {
    LogicalStep step;
    step.kind = kind;
    step.unit = static_cast<int16_t>(unit);
    step.cell = board.t.CellAt(cell);
    step.number = static_cast<int16_t>(number);
    step.cells = {step.cell};
    return step;
}

// The first unit of the cell (in slot order) where another cell holds the same number, and that
// cell; nullopt when the number stands alone in each of them.
struct Clash {
    int unit = 0;  // 0-based
    int other = 0;
};
std::optional<Clash> FindClash(const BoardState& board, int cell) {
    const int16_t number = board.Number(cell);
    for (const int16_t u : board.t.cellUnits[Index(cell)]) {
        if (u == kEmptySlot) continue;
        for (int slot = 0; slot < board.t.n; ++slot) {
            const int other = board.Member(u, slot);
            if (other != cell && board.Number(other) == number) return Clash{u, other};
        }
    }
    return std::nullopt;
}

LogicalStep MistakeStep(const BoardState& board, int cell) {
    LogicalStep step = PlacementStep(board, StepKind::Mistake, cell, board.Number(cell), 0);
    if (const auto clash = FindClash(board, cell)) {
        step.unit = static_cast<int16_t>(clash->unit + 1);
        step.cells.push_back(board.t.CellAt(clash->other));
    }
    return step;
}

// A number that differs from the solution first; without a solution for a cell, the later of two
// equal numbers in one unit.
std::optional<LogicalStep> FindMistake(const BoardState& board) {
    for (int cell = 0; cell < board.t.cells; ++cell) {
        const int16_t number = board.Number(cell);
        const int16_t right = board.solution.AtIndex(cell);
        if (number != 0 && right != 0 && number != right) return MistakeStep(board, cell);
    }
    for (int cell = 0; cell < board.t.cells; ++cell) {
        if (board.Number(cell) == 0) continue;
        const auto clash = FindClash(board, cell);
        if (clash && clash->other < cell) return MistakeStep(board, cell);
    }
    return std::nullopt;
}

std::optional<LogicalStep> FindNakedSingle(const BoardState& board) {
    for (int cell = 0; cell < board.t.cells; ++cell) {
        const uint16_t mask = board.Candidates(cell);
        if (board.Number(cell) == 0 && IsSingleBit(mask, board.t.n)) {
            return PlacementStep(board, StepKind::NakedSingle, cell, BitToNumber(mask), 0);
        }
    }
    return std::nullopt;
}

std::optional<LogicalStep> FindHiddenSingle(const BoardState& board) {
    const UnitTables& t = board.t;
    for (int u = 0; u < t.units; ++u) {
        for (int number = 1; number <= t.n; ++number) {
            const uint16_t bit = BitOf(number);
            int places = 0;
            int place = -1;
            for (int slot = 0; slot < t.n && places < 2; ++slot) {
                const int cell = board.Member(u, slot);
                if (board.Number(cell) == number) {
                    places = 2;  // already placed in the unit: nothing to find
                } else if ((board.Candidates(cell) & bit) != 0) {
                    ++places;
                    place = cell;
                }
            }
            if (places == 1)
                return PlacementStep(board, StepKind::HiddenSingle, place, number, u + 1);
        }
    }
    return std::nullopt;
}

// The empty members of one unit, in slot order, with their candidates.
struct OpenMembers {
    std::array<int, kMaxNumber> cells{};
    std::array<uint16_t, kMaxNumber> masks{};
    int count = 0;
};

OpenMembers OpenMembersOf(const BoardState& board, int unit) {
    OpenMembers open;
    for (int slot = 0; slot < board.t.n; ++slot) {
        const int cell = board.Member(unit, slot);
        if (board.Number(cell) != 0) continue;
        open.cells[Index(open.count)] = cell;
        open.masks[Index(open.count)] = board.Candidates(cell);
        ++open.count;
    }
    return open;
}

// Chooses `size` of the open members, from `from` on, whose candidates together are `size`
// numbers and which leave one of those numbers in another open member; `chosen` holds a bit per
// member index. A choice whose candidates already pass `size` numbers cannot become a set.
bool ChooseNakedSet(const OpenMembers& open, int size, int from, uint32_t chosen, int count,
                    uint16_t together, uint32_t& found) {
    if (CountBits(together) > size) return false;
    if (count == size) {
        for (int i = 0; i < open.count; ++i) {
            if ((chosen & (1u << i)) == 0 && (open.masks[Index(i)] & together) != 0) {
                found = chosen;
                return true;
            }
        }
        return false;
    }
    for (int i = from; i <= open.count - (size - count); ++i) {
        if (ChooseNakedSet(open, size, i + 1, chosen | (1u << i), count + 1,
                           static_cast<uint16_t>(together | open.masks[Index(i)]), found)) {
            return true;
        }
    }
    return false;
}

LogicalStep NakedSetStep(const BoardState& board, int unit, const OpenMembers& open,
                         uint32_t chosen) {
    LogicalStep step;
    step.kind = StepKind::NakedSet;
    step.unit = static_cast<int16_t>(unit + 1);
    std::vector<int> setCells;
    std::vector<int> others;
    for (int i = 0; i < open.count; ++i) {
        if ((chosen & (1u << i)) != 0) {
            setCells.push_back(open.cells[Index(i)]);
            step.numbers |= open.masks[Index(i)];
        } else {
            others.push_back(open.cells[Index(i)]);
        }
    }
    std::sort(setCells.begin(), setCells.end());
    std::sort(others.begin(), others.end());
    for (const int cell : setCells)
        step.cells.push_back(board.t.CellAt(cell));
    for (const int cell : others) {
        const uint16_t taken = board.Candidates(cell) & step.numbers;
        for (int number = 1; number <= board.t.n; ++number) {
            if ((taken & BitOf(number)) != 0) {
                step.removes.push_back({board.t.CellAt(cell), static_cast<int16_t>(number)});
            }
        }
    }
    return step;
}

// The smallest naked set that takes a candidate out of its unit, the first unit first: pairs
// before triples, as people look for them. Sets of every size are found, not only those in
// which one cell holds all the set's numbers.
std::optional<LogicalStep> FindNakedSet(const BoardState& board) {
    std::vector<OpenMembers> units;
    int largest = 0;
    for (int u = 0; u < board.t.units; ++u) {
        units.push_back(OpenMembersOf(board, u));
        largest = std::max(largest, units.back().count);
    }
    for (int size = 2; size < largest; ++size) {
        for (int u = 0; u < board.t.units; ++u) {
            const OpenMembers& open = units[Index(u)];
            if (open.count <= size) continue;
            uint32_t chosen = 0;
            if (ChooseNakedSet(open, size, 0, 0, 0, 0, chosen)) {
                return NakedSetStep(board, u, open, chosen);
            }
        }
    }
    return std::nullopt;
}

// The empty cell with the fewest candidates, the first in row order on a tie; two candidates
// end the search, as the solver's own choice of a branch cell does.
std::optional<LogicalStep> FindGuess(const BoardState& board) {
    int best = -1;
    int fewest = kMaxNumber + 1;
    for (int cell = 0; cell < board.t.cells && fewest > 2; ++cell) {
        if (board.Number(cell) != 0) continue;
        const int count = CountBits(board.Candidates(cell));
        if (count < fewest) {
            best = cell;
            fewest = count;
        }
    }
    if (best < 0) return std::nullopt;
    LogicalStep step = PlacementStep(board, StepKind::Guess, best, board.solution.AtIndex(best), 0);
    step.numbers = board.Candidates(best);
    return step;
}

// Forgets the kept removals once a number they rest on has left the board, and never lets them
// take out a cell's own solution.
void KeepWhatStillHolds(ExplainedCandidates& kept, const Grid1<int16_t>& numbers,
                        const Grid1<int16_t>& solution) {
    bool holds = kept.removed.Rows() == numbers.Rows() &&
                 kept.removed.Columns() == numbers.Columns() &&
                 kept.basis.Rows() == numbers.Rows() && kept.basis.Columns() == numbers.Columns();
    for (int cell = 0; holds && cell < numbers.Rows() * numbers.Columns(); ++cell) {
        const int16_t was = kept.basis.AtIndex(cell);
        if (was != 0 && numbers.AtIndex(cell) != was) holds = false;
    }
    if (!holds) {
        kept.removed.Resize(numbers.Rows(), numbers.Columns(), 0);
        kept.basis.Resize(numbers.Rows(), numbers.Columns(), 0);
        return;
    }
    for (int cell = 0; cell < numbers.Rows() * numbers.Columns(); ++cell)
        kept.removed.AtIndex(cell) &= static_cast<uint16_t>(~BitOf(solution.AtIndex(cell)));
}

}  // namespace

LogicalStep FindNextStep(const UnitTables& tables, const Grid1<int16_t>& numbers,
                         const Grid1<int16_t>& solution, ExplainedCandidates& kept,
                         const StepOptions& options) {
    assert(numbers.Rows() == tables.rows && numbers.Columns() == tables.n);
    assert(solution.Rows() == tables.rows && solution.Columns() == tables.n);
    KeepWhatStillHolds(kept, numbers, solution);
    const BoardState board = ReadBoard(tables, numbers, solution, kept.removed);

    if (auto step = FindMistake(board)) return *step;
    if (auto step = FindNakedSingle(board)) return *step;
    if (auto step = FindHiddenSingle(board)) return *step;
    if (options.lastTechnique >= StepKind::NakedSet) {
        if (auto step = FindNakedSet(board)) {
            for (const CandidateRemoval& removal : step->removes) {
                kept.removed(removal.cell.nRow, removal.cell.nColumn) |= BitOf(removal.number);
            }
            kept.basis = numbers;
            return *step;
        }
    }
    if (auto step = FindGuess(board)) return *step;
    return {};
}

void ApplyStep(const LogicalStep& step, Grid1<int16_t>& numbers) {
    if (step.kind == StepKind::Finished) return;
    if (step.kind == StepKind::Mistake) {
        // Notes that leave a number out change no number: the game writes the note back.
        if (!step.bNotesLeaveOut) numbers(step.cell.nRow, step.cell.nColumn) = 0;
        return;
    }
    // Every other step that names a cell and a number places it; the rest only take candidates
    // out, which the kept candidates hold.
    if (step.number != 0 && step.cell.nRow != 0)
        numbers(step.cell.nRow, step.cell.nColumn) = step.number;
}

ExplanationSummary SummariseExplanation(const UnitTables& tables, Grid1<int16_t> numbers,
                                        const Grid1<int16_t>& solution,
                                        const StepOptions& options) {
    ExplanationSummary summary;
    ExplainedCandidates kept;
    for (;;) {
        const LogicalStep step = FindNextStep(tables, numbers, solution, kept, options);
        if (step.kind == StepKind::Finished) break;
        ++summary.steps;
        ++summary.counts[static_cast<std::size_t>(step.kind)];
        if (step.kind == StepKind::Guess) ++summary.guesses;
        if (summary.hardest == StepKind::Finished || step.kind > summary.hardest)
            summary.hardest = step.kind;
        ApplyStep(step, numbers);
    }
    return summary;
}

}  // namespace tessaly
