// Which cells share a unit with the cursor cell: the ranges ShadeBlocks shades and the cells
// GetCandidates reads.
#pragma once

#include "engine/core/grid_layout.h"

namespace tessaly {

// Triangle locations of a Tridoku pair.
inline constexpr int kLowerLeft = 0;
inline constexpr int kUpperRight = 1;

// Square cell (r, c) lies in the row, the column or the block of the cursor (R, C). The Sudoku-X
// diagonals are not shaded as ranges.
[[nodiscard]] constexpr bool InSquareRanges(const GridLayout& layout, int r, int c, int R, int C) {
    const bool sameBlock = (r - 1) / layout.nBlockHeight == (R - 1) / layout.nBlockHeight &&
                           (c - 1) / layout.nBlockWidth == (C - 1) / layout.nBlockWidth;
    return r == R || c == C || sameBlock;
}

// A block of a Tridoku board is cut by its diagonal into two triangular areas: the lower-left
// area holds the triangles left of the block's diagonal pairs and their lower-left triangles.
[[nodiscard]] constexpr bool InLowerLeftArea(int blockSide, int r, int c, int location) {
    const int i = (r - 1) % blockSide;
    const int k = (c - 1) % blockSide;
    return k < i || (k == i && location == kLowerLeft);
}

// Triangle (r, c, l) shares a unit with the cursor triangle (R, C, L): its triangle row, its
// column line or its area of the block. The cursor triangle itself is included.
[[nodiscard]] constexpr bool InTriangleRanges(const GridLayout& layout, int r, int c, int l, int R,
                                              int C, int L) {
    if (l == L && (r == R || c == C)) return true;
    const int s = layout.nBlockWidth;  // Tridoku blocks are square
    const bool sameBlock = (r - 1) / layout.nBlockHeight == (R - 1) / layout.nBlockHeight &&
                           (c - 1) / layout.nBlockWidth == (C - 1) / layout.nBlockWidth;
    return sameBlock && InLowerLeftArea(s, r, c, l) == InLowerLeftArea(s, R, C, L);
}

}  // namespace tessaly
