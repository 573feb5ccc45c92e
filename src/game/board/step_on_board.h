// An explained step on the board of cells: the step found from what the cells show, its marks on
// the cells, and carrying it out as a help does.
#pragma once

#include "engine/core/game.h"
#include "engine/solver/next_step.h"
#include "game/board/board_controls.h"

namespace tessaly {

// What explaining keeps between steps: the unit tables of the board in play and the candidates
// that explained naked sets took out.
struct BoardExplainer {
    UnitTables tables;
    ExplainedCandidates kept;
};

// The next step from the numbers the cells show and the solutions they were handed. The
// explainer's tables follow the puzzle's type and layout; its kept candidates are updated.
[[nodiscard]] LogicalStep NextStepOnBoard(const BoardControls& board, const Game& game,
                                          BoardExplainer& explainer);

// Shades the step's unit, outlines its cells and crosses out the candidates it takes out, on the
// cells that show notes; every other cell loses such marks.
void MarkStep(BoardControls& board, const BoardExplainer& explainer, const LogicalStep& step);
void ClearStepMarks(BoardControls& board);

// Carries the step out on the cells: a placement shows the cell's solution as Solve does, a
// mistake is deleted, a naked set's candidates leave the player's notes. Nothing is kept as a
// move of the player.
void CarryOutStep(BoardControls& board, PuzzleType type, const LogicalStep& step);

}  // namespace tessaly
