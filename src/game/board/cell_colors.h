// The colour rule shared by square cells and triangles: a cell keeps one of four normal colours
// and paints the shaded version of it while it lies in the ranges around the cursor.
#pragma once

#include <cstdint>
#include <optional>

#include "game/core/game_session.h"

namespace tessaly {

// The background a cell asked for nColorBackground takes: the Sudoku-X colour on a diagonal.
[[nodiscard]] inline int32_t NormalColor(const CellColors& colors, bool partOfSudokuX) {
    return partOfSudokuX ? colors.nColorSudokuX : colors.nColorBackground;
}

// The shaded version of a normal colour, the first of the four that matches; nullopt when none
// does, which happens only when the colour settings changed during a game.
[[nodiscard]] inline std::optional<int32_t> ShadedColor(const CellColors& colors, int32_t color) {
    if (color == colors.nColorBackground) return colors.nColorHighBackground;
    if (color == colors.nColorCellHint) return colors.nColorHighCellHint;
    if (color == colors.nColorError) return colors.nColorHighError;
    if (color == colors.nColorSudokuX) return colors.nColorHighSudokuX;
    return std::nullopt;
}

// The ring that marks a number equal to the cursor cell's: a deep violet that none of the
// background colours takes, so it reads on every one of them.
inline constexpr int32_t kMatchingRing = 0xA02080;

}  // namespace tessaly
