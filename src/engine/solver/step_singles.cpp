// Naked and hidden singles, and locked candidates in their general form.
#include "engine/solver/step_singles.h"

#include "engine/core/symbols.h"

namespace tessaly {

// `unit` counts from 0, with -1 for none; the step stores it from 1, so none becomes 0. The placed
// cell is the only cell shown.
LogicalStep PlacementStep(const StepBoard& board, StepKind kind, int cell, int number, int unit) {
    LogicalStep step;
    step.kind = kind;
    step.unit = static_cast<int16_t>(unit + 1);
    step.cell = board.t.CellAt(cell);
    step.number = static_cast<int16_t>(number);
    step.cells = {step.cell};
    return step;
}

// The first empty cell, in cell order, whose candidates come to one number.
std::optional<LogicalStep> FindNakedSingle(const StepBoard& board) {
    for (int cell = 0; cell < board.t.cells; ++cell) {
        const uint16_t mask = board.Candidates(cell);
        if (board.Number(cell) == 0 && IsSingleBit(mask, board.t.n)) {
            return PlacementStep(board, StepKind::NakedSingle, cell, BitToNumber(mask), -1);
        }
    }
    return std::nullopt;
}

// Units in order, and numbers from 1 within each, so the first unit holding a number with one
// place left wins.
std::optional<LogicalStep> FindHiddenSingle(const StepBoard& board) {
    for (int u = 0; u < board.t.units; ++u) {
        for (int number = 1; number <= board.t.n; ++number) {
            if (board.IsPlacedIn(u, number)) continue;
            const CellSet places = board.PlacesIn(u, number);
            if (Count(places) == 1) {
                return PlacementStep(board, StepKind::HiddenSingle, CellsOf(places)[0], number, u);
            }
        }
    }
    return std::nullopt;
}

std::optional<LogicalStep> FindLockedCandidates(const StepBoard& board) {
    for (int u = 0; u < board.t.units; ++u) {
        for (int number = 1; number <= board.t.n; ++number) {
            if (board.IsPlacedIn(u, number)) continue;
            const CellSet places = board.PlacesIn(u, number);
            // One place is a hidden single, found before this rung.
            if (Count(places) < 2) continue;
            // Cells that see every place and are also among the number's places on the board can
            // lose it, because the number must go in one of the unit's places. As u may be any
            // unit, this covers both directions of locked candidates.
            const CellSet targets = Both(board.SeenByAll(places), board.Places(number));
            if (IsEmpty(targets)) continue;
            LogicalStep step;
            step.kind = StepKind::LockedCandidates;
            step.unit = static_cast<int16_t>(u + 1);
            step.numbers = BitOf(number);
            step.cells = CellRefs(board, CellsOf(places));
            // UnitsHoldingAll counts units from 1, so comparing with u + 1 drops the unit where
            // the places were found and keeps the others that also hold all of them.
            for (const int16_t other : board.UnitsHoldingAll(places)) {
                if (other != u + 1) step.units.push_back(other);
            }
            std::vector<Removal> removals;
            AddRemovals(board, targets, number, removals);
            step.removes = RemovesInRowOrder(board, removals);
            return step;
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
