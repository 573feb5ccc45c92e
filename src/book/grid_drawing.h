// One puzzle grid drawn with a painter, as lines, shapes and text only: thin lines between cells,
// thick lines around blocks and the grid, Sudoku-X diagonals shaded, each Tridoku block cut by its
// bold diagonal, and the numbers in their cells.
#pragma once

#include <QFont>
#include <QRectF>

#include <cstdint>

#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"

class QPainter;
class QPaintDevice;

namespace tessaly {

// Width over height of a grid: 1 for the square types; a Tridoku grid has N triangle pairs each
// way, each pair as wide and tall as on the board.
[[nodiscard]] double GridAspect(PuzzleType type);

// The printed font (Arial, as the board uses) with an em of `size` units of the painter's
// coordinates, whatever the device's resolution.
[[nodiscard]] QFont PrintFont(const QPaintDevice& device, double size, bool bold = false);

// Draws the grid filling `area` (which has the grid's aspect) and the numbers of `numbers`
// (R by N as Board is numbered, 0 for none). With `givens`, the numbers that are not givens are
// the solver's: they are drawn lighter, and the givens bold.
void DrawGrid(QPainter& painter, const QRectF& area, PuzzleType type, const GridLayout& layout,
              const Grid1<int16_t>& numbers, const Grid1<int16_t>* givens = nullptr);

}  // namespace tessaly
