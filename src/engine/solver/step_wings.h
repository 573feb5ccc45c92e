// Wings: a pivot cell and two pincers that see it, which between them leave a number z in one of
// the pincers (XY-wing) or in one of all three (XYZ-wing).
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// A pivot {x,y} and pincers {x,z}, {y,z} that see it: z leaves every cell seeing both pincers.
[[nodiscard]] std::optional<LogicalStep> FindXYWing(const StepBoard& board);

// A pivot {x,y,z} and pincers {x,z}, {y,z} that see it: z leaves every cell seeing all three.
[[nodiscard]] std::optional<LogicalStep> FindXYZWing(const StepBoard& board);

}  // namespace tessaly
