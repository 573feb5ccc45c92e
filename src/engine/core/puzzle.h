// The puzzle in play: its type, the board of givens (later its solution) and the solve order.
#pragma once

#include <cstdint>

#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"

namespace tessaly {

// One cell of Board. For Tridoku, row 2p-1 holds the upper-right triangles of pair row p and
// row 2p its lower-left triangles.
struct BoardCell {
    bool bIsStartingNumber = false;  // a given of the puzzle
    int16_t nNumber = 0;             // 0 empty, else 1..N

    bool operator==(const BoardCell&) const = default;
};

// A cell of Board. (-1, -1) marks an empty slot; (0, 0) names no cell.
struct CellRef {
    int16_t nRow = 0;
    int16_t nColumn = 0;

    bool operator==(const CellRef&) const = default;
};

inline constexpr int16_t kEmptySlot = -1;

// The numbers of a board, 0 for an empty cell, without the given flags.
[[nodiscard]] inline Grid1<int16_t> BoardNumbers(const Grid1<BoardCell>& board) {
    Grid1<int16_t> numbers(board.Rows(), board.Columns());
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c)
            numbers(r, c) = board(r, c).nNumber;
    }
    return numbers;
}

struct Puzzle {
    PuzzleType nPuzzleType = PuzzleType::Sudoku;
    Grid1<BoardCell> Board;      // R rows by N columns
    Array1<CellRef> SolveOrder;  // 1..R*N, filled by StoreSolution
    bool bManualPuzzle = false;
    int16_t nDifficulty = 0;
};

}  // namespace tessaly
