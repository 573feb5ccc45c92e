// The board-wide operations.
#include "game/board/board_operations.h"

#include "game/board/shading.h"

namespace tessaly {

namespace {

// Triangle pairs are visited upper right first, then lower left; every per-location action in this
// file that goes through ForEveryCell follows this order.
constexpr int kLocationsInOrder[] = {kUpperRight, kLowerLeft};

// Runs `square` on each loaded square cell, then `triangle` twice on each loaded pair, once per
// location. Each array is a map keyed by row * 100 + column, so cells go in row-major order.
template <typename SquareAction, typename TriangleAction>
void ForEveryCell(BoardControls& board, SquareAction square, TriangleAction triangle) {
    for (const auto& [index, cell] : board.ceCell)
        square(*cell);
    for (const auto& [index, pair] : board.ceTriangle) {
        for (const int location : kLocationsInOrder)
            triangle(*pair, location);
    }
}

// The number a cell of the board shows, 0 when it shows none or does not exist.
int ShownNumber(const BoardControls& board, PuzzleType type, int r, int c, int location) {
    // Tridoku cells live only in ceTriangle and other boards only in ceCell, so the type picks the
    // array. `location` matters only for a triangle pair.
    if (type == PuzzleType::Tridoku) {
        const sdTriangle* pair = board.ceTriangle(CellIndex(r, c));
        // A missing control reads as 0, which GetCandidates' remove ignores because 0 is outside
        // 1..n.
        return pair ? pair->CellValue(location) : 0;
    }
    const sdCell* cell = board.ceCell(CellIndex(r, c));
    return cell ? cell->CellValue() : 0;
}

}  // namespace

void FollowBoardColors(BoardControls& board, const CellColors& before) {
    // Each pair is called once, not once per location, unlike the ForEveryCell actions below.
    for (const auto& [index, cell] : board.ceCell)
        cell->FollowColors(before);
    for (const auto& [index, pair] : board.ceTriangle)
        pair->FollowColors(before);
}

void ClearHighlights(BoardControls& board) {
    ForEveryCell(
        board,
        [](sdCell& cell) {
            // Both the cursor frame and the block shading go off, so no trace of the old cursor
            // ranges remains.
            cell.SetHighlightVisible(false);
            cell.SetShadedBlock(false);
        },
        [](sdTriangle& pair, int location) {
            pair.SetHighlightVisible(location, false);
            pair.SetShadedBlock(location, false);
        });
}

void SolveAllCells(BoardControls& board) {
    ForEveryCell(
        board, [](sdCell& cell) { cell.Solve(); },
        [](sdTriangle& pair, int location) { pair.Solve(location); });
}

void ShowAllErrors(BoardControls& board) {
    ForEveryCell(
        board, [](sdCell& cell) { cell.ShowError(); },
        [](sdTriangle& pair, int location) { pair.ShowError(location); });
}

void ResetAllCells(BoardControls& board) {
    ForEveryCell(
        board, [](sdCell& cell) { cell.ResetCell(); },
        [](sdTriangle& pair, int location) { pair.ResetCell(location); });
}

void HintNextCell(BoardControls& board, const Puzzle& puzzle) {
    const bool tridoku = puzzle.nPuzzleType == PuzzleType::Tridoku;
    // SolveOrder and Board are 1-based, so the loop runs from 1 to size inclusive. If every listed
    // cell is solved, no hint is shown.
    for (int i = 1; i <= puzzle.SolveOrder.size(); ++i) {
        const CellRef entry = puzzle.SolveOrder(i);
        // For Tridoku, an entry holds a Board row and column, not a cell index. TriangleOfBoardRow
        // turns it into the pair's index and the triangle's location.
        if (tridoku) {
            const TrianglePosition at = TriangleOfBoardRow(entry.nRow, entry.nColumn);
            sdTriangle* pair = board.ceTriangle(at.index);
            // Missing controls and solved triangles are passed over, so the hint lands on the
            // first unsolved entry. The return below stops after that one.
            if (pair == nullptr || pair->IsSolved(at.location)) continue;
            pair->ShowHint(at.location);
            return;
        }
        sdCell* cell = board.ceCell(CellIndex(entry.nRow, entry.nColumn));
        if (cell == nullptr || cell->IsSolved()) continue;
        cell->ShowHint();
        return;
    }
}

void SetCellSolutions(BoardControls& board, const Puzzle& puzzle) {
    const bool tridoku = puzzle.nPuzzleType == PuzzleType::Tridoku;
    // `t` walks Board rows. On Tridoku these are Board coordinates, translated per cell, not row
    // numbers of the pair array.
    for (int t = 1; t <= puzzle.Board.Rows(); ++t) {
        for (int c = 1; c <= puzzle.Board.Columns(); ++c) {
            const BoardCell& record = puzzle.Board(t, c);
            if (tridoku) {
                const TrianglePosition at = TriangleOfBoardRow(t, c);
                if (sdTriangle* pair = board.ceTriangle(at.index)) {
                    pair->SetSolution(at.location, record.nNumber, record.bIsStartingNumber);
                }
            } else if (sdCell* cell = board.ceCell(CellIndex(t, c))) {
                cell->SetSolution(record.nNumber, record.bIsStartingNumber);
            }
        }
    }
}

void ReadBoardFromCells(const BoardControls& board, Puzzle& puzzle) {
    const bool tridoku = puzzle.nPuzzleType == PuzzleType::Tridoku;
    for (int t = 1; t <= puzzle.Board.Rows(); ++t) {
        for (int c = 1; c <= puzzle.Board.Columns(); ++c) {
            // Stays 0 when no control exists at this place, so such a cell is stored as empty.
            int16_t number = 0;
            if (tridoku) {
                const TrianglePosition at = TriangleOfBoardRow(t, c);
                if (const sdTriangle* pair = board.ceTriangle(at.index)) {
                    number = pair->CellValue(at.location);
                }
            } else if (const sdCell* cell = board.ceCell(CellIndex(t, c))) {
                number = cell->CellValue();
            }
            // A shown 7 becomes {true, 7}, a given. An empty cell becomes {false, 0}, so nothing
            // the player left blank survives as a given.
            puzzle.Board(t, c) = {number != 0, number};
        }
    }
}

void ShowBoardNumbers(BoardControls& board, const Puzzle& puzzle) {
    const bool tridoku = puzzle.nPuzzleType == PuzzleType::Tridoku;
    for (int t = 1; t <= puzzle.Board.Rows(); ++t) {
        for (int c = 1; c <= puzzle.Board.Columns(); ++c) {
            // The number is shown whether or not Board marks it as a given.
            const int16_t number = puzzle.Board(t, c).nNumber;
            if (tridoku) {
                const TrianglePosition at = TriangleOfBoardRow(t, c);
                if (sdTriangle* pair = board.ceTriangle(at.index)) {
                    pair->SetCellValue(at.location, number);
                }
            } else if (sdCell* cell = board.ceCell(CellIndex(t, c))) {
                cell->SetCellValue(number);
            }
        }
    }
}

void FillAllNotes(BoardControls& board, PuzzleType type, const GridLayout& layout) {
    const int n = layout.nMaxNumber;
    // Unlike the Board walks above, this walks control indexes directly over 1..n for both row and
    // column.
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            if (type == PuzzleType::Tridoku) {
                sdTriangle* pair = board.ceTriangle(CellIndex(r, c));
                if (pair == nullptr) continue;
                pair->SetNotes(kUpperRight, GetCandidates(board, type, layout, r, c, kUpperRight));
                pair->SetNotes(kLowerLeft, GetCandidates(board, type, layout, r, c, kLowerLeft));
            } else if (sdCell* cell = board.ceCell(CellIndex(r, c))) {
                // Square boards ignore the location in GetCandidates; kLowerLeft is passed only to
                // fill the parameter.
                cell->SetNotes(GetCandidates(board, type, layout, r, c, kLowerLeft));
            }
        }
    }
}

void ShowAllNotes(BoardControls& board, const GridLayout& layout) {
    const int n = layout.nMaxNumber;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            // Both arrays are checked at every index, so no puzzle type is needed: only the kind
            // of control present is touched.
            if (sdCell* cell = board.ceCell(CellIndex(r, c))) cell->ShowNotes();
            if (sdTriangle* pair = board.ceTriangle(CellIndex(r, c))) {
                pair->ShowNotes(kUpperRight);
                pair->ShowNotes(kLowerLeft);
            }
        }
    }
}

Notes GetCandidates(const BoardControls& board, PuzzleType type, const GridLayout& layout, int row,
                    int column, int location) {
    const int n = layout.nMaxNumber;
    // Every number 1..n starts as a candidate and is struck out as a number shown in a shared
    // range is found.
    Notes candidates(n, true);
    const auto remove = [&](int number) {
        // Drops 0 (an empty or missing cell) and any number above n, so only real numbers strike
        // candidates.
        if (number >= 1 && number <= n) candidates(number) = false;
    };
    if (type == PuzzleType::Tridoku) {
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                for (const int l : {kLowerLeft, kUpperRight}) {
                    // Every triangle of the n by n board is tested for sharing a range with the
                    // target triangle: 2 * n * n tests per call.
                    if (InTriangleRanges(layout, r, c, l, row, column, location)) {
                        remove(ShownNumber(board, type, r, c, l));
                    }
                }
            }
        }
        return candidates;
    }
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            // The main diagonal counts only when both the target cell and cell (r, c) lie on it.
            const bool onMainDiagonal = row == column && r == c;
            // For n = 9 and target (3, 7), 3 == 9 - 7 + 1, so the target is on the anti-diagonal.
            // Cell (1, 9) then also counts, since 9 == 9 - 1 + 1.
            const bool onAntiDiagonal = row == n - column + 1 && c == n - r + 1;
            // Diagonals add a shared unit only on Sudoku-X boards.
            const bool diagonal = type == PuzzleType::SudokuX && (onMainDiagonal || onAntiDiagonal);
            if (InSquareRanges(layout, r, c, row, column) || diagonal) {
                remove(ShownNumber(board, type, r, c, kLowerLeft));
            }
        }
    }
    return candidates;
}

bool IsBoardSolved(const BoardControls& board) {
    for (const auto& [index, cell] : board.ceCell) {
        if (!cell->IsSolved()) return false;
    }
    for (const auto& [index, pair] : board.ceTriangle) {
        // A pair counts as solved only when both of its triangles are.
        if (!pair->IsSolved(kUpperRight) || !pair->IsSolved(kLowerLeft)) return false;
    }
    return true;
}

}  // namespace tessaly
