/*
 * SetGridLayout publishes a code's layout, sizes SolveOrder and passes the solver state to
 * ResetSolverState; ResetBoard then sizes Board to that layout.
 */
#include "engine/core/game.h"

namespace tessaly {

bool SetGridLayout(Game& game, int16_t code) {
    const auto layout = LayoutFromCode(code);
    if (!layout) return false;
    game.layout = *layout;
    // Rows come from the puzzle type already stored, so set nPuzzleType first: Tridoku 9 gives 18
    // rows, 162 slots.
    const int rows = RowCount(game.puzzle.nPuzzleType, layout->nMaxNumber);
    game.puzzle.SolveOrder.Resize(rows * layout->nMaxNumber);
    ResetSolverState(game.solver, game.layout);
    return true;
}

void ResetBoard(Game& game) {
    const int n = game.layout.nMaxNumber;
    game.puzzle.Board.Resize(RowCount(game.puzzle.nPuzzleType, n), n);
}

}  // namespace tessaly
