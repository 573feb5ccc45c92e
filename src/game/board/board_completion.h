// Whether the numbers the cells show make a finished board by the rules alone: every cell holds
// a number and no unit holds one twice, whatever solution the cells were handed.
#pragma once

#include "engine/core/game.h"
#include "game/board/board_controls.h"

namespace tessaly {

[[nodiscard]] bool IsBoardCompleteWithoutClash(const BoardControls& board, const Game& game);

// The numbers the cells show become the solution of Board and of every cell, so that a board
// finished with another of the puzzle's solutions is not shown as wrong afterwards.
void AdoptShownSolution(BoardControls& board, Puzzle& puzzle);

}  // namespace tessaly
