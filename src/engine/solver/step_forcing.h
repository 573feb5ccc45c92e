// Forcing chains: a candidate assumed and followed by singles alone.
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// A cell all of whose candidates, or a unit all of whose places for a number, lead by singles to
// one placement (a candidate that leads to a contradiction leads anywhere): that placement, the
// shortest first. Failing that, the candidate whose placement leads most shortly to a
// contradiction (a cell without candidates, or a number without a place in a unit), taken out.
[[nodiscard]] std::optional<LogicalStep> FindForcingChain(const StepBoard& board);

}  // namespace tessaly
