// Where a grid's lines fall, whatever draws it (the board's cells, a printed page): block
// boundaries, the long diagonals of Sudoku-X and the bold diagonal of each Tridoku block.
#pragma once

#include "engine/core/grid_layout.h"

namespace tessaly {

// Block boundaries before column c and above row r (both from 1).
[[nodiscard]] constexpr int BoundariesBeforeColumn(const GridLayout& layout, int c) {
    return (c - 1) / layout.nBlockWidth;
}
[[nodiscard]] constexpr int BoundariesAboveRow(const GridLayout& layout, int r) {
    return (r - 1) / layout.nBlockHeight;
}

// The cell (r, c) of an N by N grid lies on one of the two long diagonals (the centre cell of an
// odd N on both).
[[nodiscard]] constexpr bool OnLongDiagonal(int n, int r, int c) {
    return r == c || c == n - r + 1;
}

// The triangle pair at a block's diagonal position draws its diagonal bold, so each block shows
// one thick line between its two triangular areas.
[[nodiscard]] constexpr bool HasBoldDiagonal(const GridLayout& layout, int r, int c) {
    return c % layout.nBlockHeight == r % layout.nBlockWidth;
}

}  // namespace tessaly
