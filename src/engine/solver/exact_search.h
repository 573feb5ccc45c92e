// An exact search with no depth limit: backtracking over candidate masks that stops at the second
// solution. It settles the verdicts the level-limited search leaves open (a cut-off reads like a
// second solution) for puzzles the player types in or loads; the generator and the command-line
// tool keep the level-limited verdicts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game.h"
#include "engine/solver/solver_io.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

struct ExactSearchResult {
    int nSolutions = 0;             // 0, 1, or 2 for "two or more"
    std::vector<int16_t> solution;  // the first solution found, by flat cell index; else empty
    std::vector<int16_t> order;     // flat cell indices: the clues in index order, then the cells
                                    // in the order the search fixed them on the way to `solution`
};

// Searches the clues (flat cell index -> number, 0 for an open cell) of the tables' puzzle.
// Clashing clues give no solution.
[[nodiscard]] ExactSearchResult SearchExactly(const UnitTables& tables,
                                              const std::vector<int16_t>& clues);

// Whether every cell holds a number 1..N and no unit holds a number twice.
[[nodiscard]] bool IsCompleteWithoutClash(const UnitTables& tables,
                                          const std::vector<int16_t>& numbers);

// The verdict on a puzzle typed in or loaded (type, layout and Board set): SolveBoard with the
// check for a second solution, nothing stored yet. When that search reports several solutions
// without having completed the level it reports (it was cut off) or perhaps before a real second
// one, the exact search decides: none, exactly one (played with the rating the solver reached),
// or several.
struct TypedPuzzleVerdict {
    SolveOutcome outcome;       // bSolved and bMultiple as settled, nDifficulty as rated
    ExactSearchResult settled;  // the exact search's result, when it was asked (nSolutions > 0)
    bool bExact = false;        // the exact search decided; its first solution is the one stored
};
[[nodiscard]] TypedPuzzleVerdict CheckTypedPuzzle(Game& game);

// Stores the solution of an accepted verdict into Board and SolveOrder: the solver's level, or
// the exact search's solution when that decided.
void StoreTypedSolution(Game& game, const TypedPuzzleVerdict& verdict);

}  // namespace tessaly
