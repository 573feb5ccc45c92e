// The generator: scatters givens that do not clash, then asks the solver for its verdict and
// changes the givens one step at a time until the unique solution has the requested rating.
#pragma once

#include <cstdint>

#include "engine/core/game.h"
#include "engine/generator/progress.h"

namespace tessaly {

inline constexpr int16_t kAnyDifficulty = -1;
// Rated trials (unique solutions) a call may make before it gives up.
inline constexpr int kGeneratorAttemptLimit = 100;
// How many times the game calls GeneratePuzzle before it tells the player it could not.
inline constexpr int kGenerateCallsPerPuzzle = 3;

inline constexpr const char* kUnableToGenerateMessage =
    "Unable to generate a puzzle that matches the grid size and difficulty you have selected.";
inline constexpr const char* kChooseAnotherDifficultyMessage =
    "Please choose a different difficulty level and try again.";

// Makes a puzzle of the current type and the given layout whose unique solution the solver rates
// at `difficulty` (kAnyDifficulty for any). True when Board holds it (givens only); false after
// kGeneratorAttemptLimit rated trials, with Board as the last trial left it.
[[nodiscard]] bool GeneratePuzzle(Game& game, int16_t code, int16_t difficulty,
                                  const ProgressReporter& progress = {});

// n > 0 adds n random givens that do not clash with the givens on Board; n < 0 removes -n random
// givens. False when that cannot be done (no given left to remove, or no free cell that any
// number may take), which the draw loops would otherwise never leave.
bool AdjustClues(Game& game, int n);

// True when no member of any unit of the cell holds the number on Board.
[[nodiscard]] bool CanPlaceNumber(const Game& game, int row, int column, int number);

// Builds the generator's unit tables for the current type and layout.
void BuildGeneratorUnits(Game& game);

}  // namespace tessaly
