// Simple colouring: one number's conjugate pairs joined into clusters and coloured in turn.
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// The first cluster, lowest number first, of three cells or more in which two cells of one
// colour see each other (that colour is false everywhere) or a cell outside it sees both colours
// (it holds neither, so not the number).
[[nodiscard]] std::optional<LogicalStep> FindSimpleColouring(const StepBoard& board);

// The pairs of cells that are a number's only two places in some unit, each pair once, the
// lower cell first.
[[nodiscard]] std::vector<std::pair<int, int>> ConjugatePairs(const StepBoard& board, int number);

}  // namespace tessaly
