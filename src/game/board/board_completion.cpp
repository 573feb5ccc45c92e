// A full board checked against the unit tables of its type and layout.
#include "game/board/board_completion.h"

#include <cstddef>
#include <vector>

#include "engine/solver/exact_search.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

bool IsBoardCompleteWithoutClash(const BoardControls& board, const Game& game) {
    const PuzzleType type = game.puzzle.nPuzzleType;
    const int n = game.layout.nMaxNumber;
    // Tridoku has two Board rows per pair row, one for each triangle. With n = 9 that is 18 rows
    // of 9 columns, 162 numbers.
    const int rows = type == PuzzleType::Tridoku ? 2 * n : n;
    std::vector<int16_t> numbers(static_cast<std::size_t>(rows * n), 0);
    // The cheap test first: a board with an empty cell is not finished.
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= n; ++column) {
            int16_t number = 0;
            if (type == PuzzleType::Tridoku) {
                const TrianglePosition at = TriangleOfBoardRow(row, column);
                if (const sdTriangle* pair = board.ceTriangle(at.index)) {
                    number = pair->CellValue(at.location);
                }
            } else if (const sdCell* cell = board.ceCell(CellIndex(row, column))) {
                number = cell->CellValue();
            }
            if (number == 0) return false;
            // The numbers are stored row-major from zero: with n = 9, row 2 column 3 goes to slot
            // 9 + 2 = 11.
            numbers[static_cast<std::size_t>((row - 1) * n + (column - 1))] = number;
        }
    }
    UnitTables tables;
    // The unit tables follow the puzzle type and layout, so the clash test uses the same units the
    // board is played with.
    BuildUnitTables(tables, type, game.layout);
    return IsCompleteWithoutClash(tables, numbers);
}

void AdoptShownSolution(BoardControls& board, Puzzle& puzzle) {
    // Loops over the Board's own size, not the controls, so a position with no control keeps its
    // stored number.
    for (int row = 1; row <= puzzle.Board.Rows(); ++row) {
        for (int column = 1; column <= puzzle.Board.Columns(); ++column) {
            BoardCell& cell = puzzle.Board(row, column);
            // Starting numbers are fixed and already right, so only the player's cells are
            // adopted.
            if (cell.bIsStartingNumber) continue;
            if (puzzle.nPuzzleType == PuzzleType::Tridoku) {
                const TrianglePosition at = TriangleOfBoardRow(row, column);
                if (sdTriangle* pair = board.ceTriangle(at.index)) {
                    // The shown value becomes the Board number, then the cell's solution, then its
                    // value again, so the three agree.
                    cell.nNumber = pair->CellValue(at.location);
                    pair->SetSolution(at.location, cell.nNumber, false);
                    pair->SetCellValue(at.location, cell.nNumber);
                }
            } else if (sdCell* square = board.ceCell(CellIndex(row, column))) {
                cell.nNumber = square->CellValue();
                square->SetSolution(cell.nNumber, false);
                square->SetCellValue(cell.nNumber);
            }
        }
    }
}

}  // namespace tessaly
