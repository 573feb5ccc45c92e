// The cell controls of the board: square cells for Sudoku and Sudoku-X, triangle pairs for
// Tridoku. Only one of the two arrays holds cells at a time.
#pragma once

#include "game/board/control_array.h"
#include "game/board/square_cell.h"
#include "game/board/triangle_cell.h"

namespace tessaly {

struct BoardControls {
    ControlArray<sdCell> ceCell;
    ControlArray<sdTriangle> ceTriangle;
};

// The triangle pair and location of a Board position (t, c) of a Tridoku board: odd rows hold
// the upper-right triangles of pair row (t + 1) / 2, even rows the lower-left ones of t / 2.
struct TrianglePosition {
    int index = 0;
    int location = 0;
};
[[nodiscard]] constexpr TrianglePosition TriangleOfBoardRow(int t, int c) {
    return t % 2 == 1 ? TrianglePosition{CellIndex((t + 1) / 2, c), 1}
                      : TrianglePosition{CellIndex(t / 2, c), 0};
}

}  // namespace tessaly
