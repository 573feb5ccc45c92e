// An explained step in the player's words: its heading and the sentence that says why, with the
// numbers as the board shows them and the cells and units named as the player sees them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/core/grid_layout.h"
#include "engine/solver/next_step.h"

namespace tessaly {

class StepWording {
    Q_DECLARE_TR_FUNCTIONS(StepWording)

public:
    // "Naked single", "Hidden single", "Naked set", "A guess is needed", "A mistake".
    [[nodiscard]] static QString Heading(StepKind kind);
    // The whole explanation, one or two sentences; empty for a finished board.
    [[nodiscard]] static QString Text(const LogicalStep& step, PuzzleType type,
                                      const GridLayout& layout);

    // "row 4, column 6"; on Tridoku "the upper triangle of pair (3, 5)".
    [[nodiscard]] static QString CellName(PuzzleType type, const CellRef& cell);
    // "row 4", "the block of rows 4-6, columns 1-3", "the diagonal from top left to bottom
    // right"; on Tridoku "the upper triangles of row 3", "the lower triangles of column 5",
    // "the upper area of the block of rows 1-3, columns 4-6".
    [[nodiscard]] static QString UnitTitle(PuzzleType type, const GridLayout& layout, int unit);
};

}  // namespace tessaly
