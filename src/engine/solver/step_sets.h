// Naked and hidden sets: k cells of a unit whose candidates together are k numbers, and k numbers
// confined within a unit to k cells.
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// The smallest naked set of `fewest` to `most` cells (pairs before triples, as people look for
// them), the first unit first, that takes a candidate out of a cell seeing all of its cells.
// Sets of every size are found, not only those in which one cell holds all the set's numbers.
[[nodiscard]] std::optional<LogicalStep> FindNakedSet(const StepBoard& board, int fewest, int most);

// The smallest hidden set of 2 to `most` numbers, the first unit first, whose cells hold another
// candidate to take out.
[[nodiscard]] std::optional<LogicalStep> FindHiddenSet(const StepBoard& board, int most);

}  // namespace tessaly
