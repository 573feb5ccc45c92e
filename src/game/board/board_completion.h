// Whether the numbers the cells show make a finished board by the rules alone: every cell holds
// a number and no unit holds one twice, whatever solution the cells were handed.
#pragma once

#include "engine/core/game.h"
#include "game/board/board_controls.h"

namespace tessaly {

[[nodiscard]] bool IsBoardCompleteWithoutClash(const BoardControls& board, const Game& game);

}  // namespace tessaly
