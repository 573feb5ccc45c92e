// The calls of the generator that make one puzzle: the three calls after which a player used to
// be told that no puzzle could be made, then, for a combination that can be made at all, further
// calls on the same random stream while the caller allows. A call that gives up is an ordinary
// event for a few combinations (6x6 Sudoku Hard, 4x4 Tridoku Hard), so a player who asks for one
// gets a puzzle instead of a message.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/game.h"
#include "engine/generator/progress.h"

namespace tessaly {

struct GenerateCalls {
    bool bMade = false;  // Board holds the puzzle
    int nCalls = 0;      // GeneratePuzzle calls made, the last one included
};

// Calls GeneratePuzzle up to kGenerateCallsPerPuzzle times; when all of them give up and the
// combination is not one that can never be made, goes on calling while goOn(calls so far) is
// true. The first kGenerateCallsPerPuzzle calls draw exactly as they always have, so a seed's
// first puzzle does not change.
[[nodiscard]] GenerateCalls GenerateWithCalls(Game& game, int16_t code, int16_t difficulty,
                                              const ProgressReporter& progress,
                                              const std::function<bool(int calls)>& goOn);

}  // namespace tessaly
