// Where the board's background, its cells and the main window's size go, in twips, for every
// puzzle type and layout. The dark background shows through the gaps between cells as the grid
// lines: 20 twips between the square cells of a block and 70 between blocks; triangle pairs sit
// edge to edge inside a block with 50 between blocks.
#pragma once

#include "engine/core/grid_geometry.h"
#include "engine/core/grid_layout.h"

namespace tessaly {

struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TwipsBox&) const = default;
};

struct TwipsSize {
    int width = 0;
    int height = 0;

    bool operator==(const TwipsSize&) const = default;
};

// nBlockHeight blocks stand side by side and nBlockWidth one above the other, so the background
// allows one 50-twip gap per block across and down, plus 50.
[[nodiscard]] constexpr TwipsBox BackgroundBox(PuzzleType type, const GridLayout& layout) {
    const int n = layout.nMaxNumber;
    if (type == PuzzleType::Tridoku) {
        return {1450, 500, n * 765 + layout.nBlockHeight * 50 + 50,
                n * 615 + layout.nBlockWidth * 50 + 50};
    }
    return {1450, 450, n * 630 + layout.nBlockHeight * 50 + 50,
            n * 630 + layout.nBlockWidth * 50 + 50};
}

// The cell control (square cell or triangle pair) of row r, column c.
[[nodiscard]] constexpr TwipsBox CellBox(PuzzleType type, const GridLayout& layout, int r, int c) {
    if (type == PuzzleType::Tridoku) {
        return {735 + 765 * c + 50 * BoundariesBeforeColumn(layout, c),
                615 * r - 65 + 50 * BoundariesAboveRow(layout, r), 765, 615};
    }
    return {870 + 630 * c + 50 * BoundariesBeforeColumn(layout, c),
            500 + 630 * (r - 1) + 50 * BoundariesAboveRow(layout, r), 610, 610};
}

[[nodiscard]] constexpr TwipsSize WindowSize(PuzzleType type, const GridLayout& layout) {
    const int n = layout.nMaxNumber;
    if (type == PuzzleType::Tridoku) {
        return {n * 765 + layout.nBlockHeight * 50 + 1700,
                n * 615 + layout.nBlockWidth * 50 + 1600};
    }
    return {n * 630 + layout.nBlockHeight * 50 + 1700, n * 630 + layout.nBlockWidth * 50 + 1550};
}

}  // namespace tessaly
