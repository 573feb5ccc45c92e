// The first rungs of the ladder: naked and hidden singles, and locked candidates.
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// The first cell in row order with one candidate left.
[[nodiscard]] std::optional<LogicalStep> FindNakedSingle(const StepBoard& board);

// The first unit, then the lowest number, with one place left for the number in the unit.
[[nodiscard]] std::optional<LogicalStep> FindHiddenSingle(const StepBoard& board);

// A number confined within one unit to places that all see a cell outside them which may still
// hold it: the first unit, then the lowest number. Through any units: on Sudoku-X a cell can see
// the places through a row and a diagonal.
[[nodiscard]] std::optional<LogicalStep> FindLockedCandidates(const StepBoard& board);

// A placement of `number` in `cell`, pointing to `unit` (from 0; -1 for none).
[[nodiscard]] LogicalStep PlacementStep(const StepBoard& board, StepKind kind, int cell, int number,
                                        int unit);

}  // namespace tessaly
