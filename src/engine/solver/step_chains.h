// Chains of strong and weak links between candidates: X-chains (one number), XY-chains (cells of
// two candidates) and alternating inference chains (any candidates).
#pragma once

#include <optional>

#include "engine/solver/step_board.h"

namespace tessaly {

// The shortest chain of one number, starting and ending with a strong link, whose two ends see
// a cell that may hold the number: one end holds it, so that cell does not.
[[nodiscard]] std::optional<LogicalStep> FindXChain(const StepBoard& board);

// The shortest chain through cells of two candidates whose two ends are the same number.
[[nodiscard]] std::optional<LogicalStep> FindXYChain(const StepBoard& board);

// The shortest chain over any candidates: ends of one number take it out of the cells that see
// both; ends of two numbers in one cell leave that cell only those two; ends of two numbers in
// cells that see each other take each end's number out of the other end's cell.
[[nodiscard]] std::optional<LogicalStep> FindAlternatingChain(const StepBoard& board);

}  // namespace tessaly
