// The state of one game: the published layout, the puzzle, and the solver's and generator's
// working state. One Game is owned by whoever runs the game (the main window, a command-line
// run, a test) and handed to every operation; there is no program-wide instance.
#pragma once

#include <cstdint>

#include "engine/core/grid_layout.h"
#include "engine/core/puzzle.h"
#include "engine/core/random_source.h"
#include "engine/generator/generator_state.h"
#include "engine/solver/solver_state.h"

namespace tessaly {

struct Game {
    GridLayout layout;
    Puzzle puzzle;
    SolverState solver;
    GeneratorState generator;
    RandomSource random;
};

// Publishes the layout of a code for the current puzzle type, dimensions SolveOrder and empties
// the solver's levels. Board is the caller's to dimension. False for a code that is not a layout.
bool SetGridLayout(Game& game, int16_t code);

// Dimensions Board for the current type and layout (R rows by N columns) with every cell empty.
void ResetBoard(Game& game);

}  // namespace tessaly
