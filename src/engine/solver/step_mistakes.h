// Mistakes: a placed number that is wrong, and notes that leave out a cell's number.
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// A number that differs from the solution first; without a solution for a cell, the later of two
// equal numbers in one unit; then, with `notes` given, the first cell whose notes are not empty
// and leave out its solution.
[[nodiscard]] std::optional<LogicalStep> FindMistake(const StepBoard& board,
                                                     const Grid1<uint16_t>* notes);

}  // namespace tessaly
