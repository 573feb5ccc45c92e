// Moving a puzzle between Board and the solver: loading the clues, storing the solution.
#pragma once

#include "engine/core/game.h"

namespace tessaly {

// Builds the unit tables for the current type and layout and loads level 0 from Board: every
// cell with a number is a clue (whatever its given flag says), unplaced until the search places
// the clues, so that clashing clues are found there.
void InitSolver(Game& game);

// Copies level nLevel into Board (numbers; given flags handed back unchanged) and SolveOrder.
// Only after SolvePuzzle returned true.
void StoreSolution(Game& game);

// SetGridLayout of the current layout code, InitSolver and SolvePuzzle, and StoreSolution when
// it returned true: the sequence every caller of the solver runs.
struct SolveOutcome {
    bool bSolved = false;
    bool bMultiple = false;
    int16_t nDifficulty = 0;
    int16_t nGuessRow = 0;
    int16_t nGuessColumn = 0;
    int16_t nGuessValue = 0;
};
SolveOutcome SolveBoard(Game& game, bool bCheckMultiple, bool bStore = true);

}  // namespace tessaly
