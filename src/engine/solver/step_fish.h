// Fish: a number whose places in k units of one family lie within k units of another (X-wing,
// swordfish, jellyfish), over rows, columns, blocks and the Tridoku rows, lines and areas.
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// The smallest fish of 2 to `most` base units that takes a candidate out, the lowest number first.
[[nodiscard]] std::optional<LogicalStep> FindFish(const StepBoard& board, int most);

}  // namespace tessaly
