// The search: when the logic is stuck, branch on the cell with the fewest candidates, keeping
// every alternative as a level of its own, and work through the levels in index order.
#pragma once

#include <cstdint>

#include "engine/solver/solver_state.h"

namespace tessaly {

// Places the clues, runs the logic and searches. bCheckMultiple asks the search to go on after
// the first solution; out, it is true when a second solution was found or the search was cut
// off. nGuessValue receives the solver's guess value, which only a call that finds multiple
// solutions (or the cut-off) changes. Afterwards nLevel is the level
// of the first solution (-1 when there is none; the level being worked on after a cut-off).
bool SolvePuzzle(SolverState& s, bool& bCheckMultiple, int16_t& nDifficulty, int16_t& nGuessRow,
                 int16_t& nGuessColumn, int16_t& nGuessValue);

// The unplaced cell at nLevel with the fewest candidates, the first in row-major order on a tie;
// a cell with two candidates ends the scan. Returns the cell index and its candidate count.
struct BranchCell {
    int cell = -1;
    int count = 0;
};
[[nodiscard]] BranchCell ChooseBranchCell(const SolverState& s);

// Splits nLevel on the branch cell: the highest candidate stays on nLevel, the second highest
// goes to top + 1, the next to top + 2, and so on down to the lowest on the new top level.
void BranchOnCell(SolverState& s);

// The bit of the n-th candidate of the mask, counting numbers up from 1; 0 when there are fewer.
[[nodiscard]] uint16_t NthCandidate(uint16_t mask, int n);

void CopyLevel(SolverState& s, int from, int to);

}  // namespace tessaly
