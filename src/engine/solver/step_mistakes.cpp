// Mistakes on the board and in the player's notes.
#include "engine/solver/step_mistakes.h"

#include "engine/solver/step_singles.h"

namespace tessaly {

namespace {

// The first unit of the cell (in slot order) where another cell holds the same number, and that
// cell; nullopt when the number stands alone in each of them.
struct Clash {
    int unit = 0;  // from 0
    int other = 0;
};
std::optional<Clash> FindClash(const StepBoard& board, int cell) {
    const int16_t number = board.Number(cell);
    for (const int16_t u : board.t.cellUnits[Index(cell)]) {
        if (u == kEmptySlot) continue;
        for (int slot = 0; slot < board.t.n; ++slot) {
            const int other = board.Member(u, slot);
            if (other != cell && board.Number(other) == number) return Clash{u, other};
        }
    }
    return std::nullopt;
}

LogicalStep MistakeStep(const StepBoard& board, int cell) {
    LogicalStep step = PlacementStep(board, StepKind::Mistake, cell, board.Number(cell), -1);
    if (const auto clash = FindClash(board, cell)) {
        step.unit = static_cast<int16_t>(clash->unit + 1);
        step.cells.push_back(board.t.CellAt(clash->other));
    }
    return step;
}

}  // namespace

std::optional<LogicalStep> FindMistake(const StepBoard& board, const Grid1<uint16_t>* notes) {
    for (int cell = 0; cell < board.t.cells; ++cell) {
        const int16_t number = board.Number(cell);
        const int16_t right = board.solution.AtIndex(cell);
        if (number != 0 && right != 0 && number != right) return MistakeStep(board, cell);
    }
    for (int cell = 0; cell < board.t.cells; ++cell) {
        if (board.Number(cell) == 0) continue;
        const auto clash = FindClash(board, cell);
        if (clash && clash->other < cell) return MistakeStep(board, cell);
    }
    if (notes == nullptr) return std::nullopt;
    for (int cell = 0; cell < board.t.cells; ++cell) {
        const int16_t right = board.solution.AtIndex(cell);
        const uint16_t noted = notes->AtIndex(cell);
        if (board.Number(cell) != 0 || right == 0 || noted == 0 || (noted & BitOf(right)) != 0)
            continue;
        LogicalStep step = PlacementStep(board, StepKind::Mistake, cell, right, -1);
        step.bNotesLeaveOut = true;
        return step;
    }
    return std::nullopt;
}

}  // namespace tessaly
