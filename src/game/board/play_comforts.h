// The board side of the play comforts: notes tidied after a number is placed, numbers that
// stand twice in one unit, the numbers that match the cursor cell's, notes in a grid, and the
// cells left.
#pragma once

#include <cstdint>

#include "engine/core/grid_layout.h"
#include "game/board/board_controls.h"

namespace tessaly {

// Cell (r, c, l) and cell (R, C, L) lie in one unit: a row, a column or a block, and on a
// Sudoku-X board a long diagonal; on a Tridoku board a triangle row, a column line or an area.
// The location counts on Tridoku boards only. A cell shares a unit with itself.
[[nodiscard]] bool SharesUnit(PuzzleType type, const GridLayout& layout, int r, int c, int l, int R,
                              int C, int L);

// The number leaves the notes, flags and labels alike, of every other cell that shares a unit
// with cell (row, column, location).
void TidyNotes(BoardControls& board, PuzzleType type, const GridLayout& layout, int row, int column,
               int location, int16_t number);

// Every cell whose number stands again in a unit it belongs to is marked as repeated, every
// other cell is not; with bOn false no cell is marked.
void MarkRepeatedNumbers(BoardControls& board, PuzzleType type, const GridLayout& layout, bool bOn);

// Every cell that shows the number is marked as matching, except the cell at (index,
// location), which holds it, and the number is marked among every cell's notes; a number of 0
// marks none.
void MarkMatchingNumbers(BoardControls& board, int16_t number, int index, int location);

// Every cell shows its notes in a grid, or in the classic rows of labels.
void ShowNotesInGrid(BoardControls& board, bool bInGrid);

// The cells (for Tridoku the triangles) that show no number.
[[nodiscard]] int CellsLeft(const BoardControls& board);

}  // namespace tessaly
