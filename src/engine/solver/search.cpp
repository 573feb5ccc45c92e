// SolvePuzzle and branching over a list of levels.
#include "engine/solver/search.h"

#include "engine/core/symbols.h"
#include "engine/solver/logic.h"

namespace tessaly {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// Walks the bits from low to high, counting the set ones; for mask 0b1011 and n = 3 it returns
// 0b1000. An n of 0 or less never matches, so it also returns 0.
uint16_t NthCandidate(uint16_t mask, int n) {
    int seen = 0;
    for (int bit = 0; bit < kMaxNumber; ++bit) {
        const auto b = static_cast<uint16_t>(1u << bit);
        if ((mask & b) != 0 && ++seen == n) return b;
    }
    return 0;
}

// One assignment copies the whole block, the contradiction flag and both due masks included.
void CopyLevel(SolverState& s, int from, int to) {
    s.At(to) = s.At(from);
}

BranchCell ChooseBranchCell(const SolverState& s) {
    // A count of n + 1 loses to any unplaced cell; with none unplaced the result stays cell -1.
    BranchCell best{-1, s.n + 1};
    const Level& l = s.At(s.nLevel);
    for (int cell = 0; cell < s.tables.cells; ++cell) {
        const CellState& state = l.cells[Index(cell)];
        if (state.bPlaced) continue;
        const int k = CountBits(state.nCandidates);
        if (k < best.count) {
            best = {cell, k};
            // The scan ends at the first two-candidate cell, so no later cell is compared.
            if (k == 2) break;
        }
    }
    return best;
}

void BranchOnCell(SolverState& s) {
    const BranchCell branch = ChooseBranchCell(s);
    // This also catches a count of n + 1, when no cell is unplaced.
    if (branch.count < 2) {
        // Only a stuck level is split, and every single candidate is placed as it arises, so
        // this means a cell with no candidate left (a board with an impossible number).
        s.At(s.nLevel).bContradiction = true;
        return;
    }
    // SolvePuzzle zeroes the guess cell, so only the first branch of a solve records it.
    if (s.nGuessRow == 0) {
        const CellRef ref = s.tables.CellAt(branch.cell);
        s.nGuessRow = ref.nRow;
        s.nGuessColumn = ref.nColumn;
    }
    const int k = branch.count;
    // With k = 3 and top 5: newTop is 7; level 7 gets the lowest candidate, level 6 the second,
    // and nLevel keeps the highest.
    const int newTop = s.Top() + k - 1;
    s.levels.resize(Index(newTop + 1));  // within the reserved capacity: no reallocation
    const uint16_t mask = s.At(s.nLevel).cells[Index(branch.cell)].nCandidates;
    for (int i = 0; i <= k - 2; ++i) {
        CopyLevel(s, s.nLevel, newTop - i);
        PlaceNumber(s, branch.cell, NthCandidate(mask, i + 1), newTop - i);
    }
    // The highest candidate goes on nLevel last, because every copy must be taken before nLevel
    // changes.
    PlaceNumber(s, branch.cell, NthCandidate(mask, k), s.nLevel);
}

bool SolvePuzzle(SolverState& s, bool& bCheckMultiple, int16_t& nDifficulty, int16_t& nGuessRow,
                 int16_t& nGuessColumn, int16_t& nGuessValue) {
    s.At(s.nLevel).bContradiction = false;
    s.nRating = 0;
    s.nGuessRow = 0;
    s.nGuessColumn = 0;
    int firstSolution = -1;
    bool result = false;
    bool multiple = false;

    enum class Step { Work, Solution, NextLevel, Done };
    Step step = Step::Work;

    // InitSolver leaves each clue a one-bit, unplaced cell, so this pass places the clues;
    // clashing clues end the search at once.
    PlaceNakedSingles(s);
    if (s.At(s.nLevel).bContradiction) step = Step::Done;

    while (step != Step::Done) {
        switch (step) {
            case Step::Work: {
                if (s.At(s.nLevel).bContradiction) {  // a branch placement killed this level
                    step = Step::NextLevel;
                    break;
                }
                if (s.IsComplete(s.nLevel)) {
                    step = Step::Solution;
                    break;
                }
                const LogicOutcome outcome = RunLogicPhase(s);
                if (outcome == LogicOutcome::Complete) {
                    step = Step::Solution;
                    break;
                }
                if (outcome == LogicOutcome::Contradiction) {
                    step = Step::NextLevel;
                    break;
                }
                BranchOnCell(s);
                // Any branch sets the rating to 3, whatever the logic phase had raised it to.
                s.nRating = 3;
                // A cut-off ends the search as if it had multiple solutions, with the level being
                // worked on as its result.
                if (s.Top() > kLevelLimit) {
                    firstSolution = s.nLevel;
                    multiple = true;
                    result = true;
                    step = Step::Done;
                }
                break;
            }
            case Step::Solution:
                // A second complete level with checking on means at least two solutions.
                if (bCheckMultiple && firstSolution != -1) {
                    multiple = true;
                    result = true;
                    step = Step::Done;
                    break;
                }
                firstSolution = s.nLevel;
                if (bCheckMultiple) {
                    // With checking on, the search goes on through the remaining levels looking
                    // for another solution.
                    step = Step::NextLevel;
                } else {
                    result = true;
                    step = Step::Done;
                }
                break;
            case Step::NextLevel:
                // Levels are worked in index order; passing the top ends the search, successful
                // only if a solution was seen.
                if (s.nLevel < s.Top()) {
                    ++s.nLevel;
                    step = Step::Work;
                } else {
                    result = firstSolution != -1;
                    step = Step::Done;
                }
                break;
            case Step::Done:
                break;
        }
    }

    // The guess value is the number the first solution, or the cut-off level, holds in the guess
    // cell.
    if (multiple) {
        const int guessCell = s.tables.CellIndex(s.nGuessRow, s.nGuessColumn);
        s.nGuessValue = static_cast<int16_t>(
            BitToNumber(s.At(firstSolution).cells[Index(guessCell)].nCandidates));
    }
    bCheckMultiple = multiple;
    nDifficulty = s.nRating;
    // -1 when no solution was found.
    s.nLevel = firstSolution;
    nGuessRow = s.nGuessRow;
    nGuessColumn = s.nGuessColumn;
    nGuessValue = s.nGuessValue;
    return result;
}

}  // namespace tessaly
