// XY-wings and XYZ-wings, the pivot in row order first, then its pincers in row order.
#include "engine/solver/step_wings.h"

#include <bit>

namespace tessaly {

namespace {

// The peers of the pivot with two candidates, both among `within`.
std::vector<int> Pincers(const StepBoard& board, int pivot, uint16_t within) {
    // Only peers of the pivot qualify, and each must share at least one candidate with `within`;
    // FindWing applies the exact XY or XYZ pattern afterwards, so this list may hold cells that
    // later fail it.
    std::vector<int> pincers;
    ForEachCell(board.peers[Index(pivot)], [&](int cell) {
        const uint16_t mask = board.Candidates(cell);
        if (std::popcount(mask) == 2 && (mask & within) != 0) pincers.push_back(cell);
    });
    return pincers;
}

// The cells that may lose z must see both pincers, and for an XYZ-wing also the pivot, since there
// the pivot may itself be the cell holding z. A pattern that removes nothing gives nullopt, so the
// caller moves on to the next pair rather than reporting an empty step.
std::optional<LogicalStep> WingStep(const StepBoard& board, StepKind kind, int pivot, int first,
                                    int second, int z) {
    CellSet seeing{};
    Add(seeing, first);
    Add(seeing, second);
    if (kind == StepKind::XYZWing) Add(seeing, pivot);
    std::vector<Removal> removals;
    AddRemovals(board, board.SeenByAll(seeing), z, removals);
    if (removals.empty()) return std::nullopt;
    LogicalStep step;
    step.kind = kind;
    step.cells = CellRefs(board, {pivot, first, second});
    // The step's numbers are the union of the three cells' candidates, so z appears among them.
    step.numbers = static_cast<uint16_t>(board.Candidates(pivot) | board.Candidates(first) |
                                         board.Candidates(second));
    step.removes = RemovesInRowOrder(board, std::move(removals));
    return step;
}

std::optional<LogicalStep> FindWing(const StepBoard& board, StepKind kind) {
    // An XY-wing pivot has exactly two candidates and an XYZ-wing pivot exactly three.
    const int pivotCount = kind == StepKind::XYWing ? 2 : 3;
    for (int pivot = 0; pivot < board.t.cells; ++pivot) {
        const uint16_t mask = board.Candidates(pivot);
        if (std::popcount(mask) != pivotCount) continue;
        const std::vector<int> pincers = Pincers(board, pivot, mask);
        for (std::size_t i = 0; i < pincers.size(); ++i) {
            for (std::size_t j = i + 1; j < pincers.size(); ++j) {
                const uint16_t a = board.Candidates(pincers[i]);
                const uint16_t b = board.Candidates(pincers[j]);
                const auto shared = static_cast<uint16_t>(a & b);
                // Two pincers with the same pair, or sharing zero or two numbers, can't name a
                // single z. For a = 0b101 and b = 0b110, shared is 0b100, so z = 2 + 1 = 3.
                if (a == b || std::popcount(shared) != 1) continue;
                const int z = std::countr_zero(shared) + 1;
                bool fits = false;
                if (kind == StepKind::XYWing) {
                    // Each pincer holds one of the pivot's numbers and z, which the pivot lacks.
                    fits = (mask & shared) == 0 &&
                           std::popcount(static_cast<unsigned>(a & mask)) == 1 &&
                           std::popcount(static_cast<unsigned>(b & mask)) == 1 &&
                           (a & b & mask) == 0;
                } else {
                    // Both pincers within the pivot, together all three of its numbers.
                    fits = (a & ~mask) == 0 && (b & ~mask) == 0 && (a | b) == mask;
                }
                if (!fits) continue;
                // The first pivot and pair that both fit and remove something wins; a fitting pair
                // that removes nothing is skipped.
                if (auto step = WingStep(board, kind, pivot, pincers[i], pincers[j], z))
                    return step;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicalStep> FindXYWing(const StepBoard& board) {
    return FindWing(board, StepKind::XYWing);
}

std::optional<LogicalStep> FindXYZWing(const StepBoard& board) {
    return FindWing(board, StepKind::XYZWing);
}

}  // namespace tessaly
