// Tidy notes, repeated and matching numbers, and the count of cells left.
#include "game/board/play_comforts.h"

#include <vector>

#include "game/board/shading.h"

namespace tessaly {

namespace {

// One cell of the board with its place and the number it shows.
struct Shown {
    int row;
    int column;
    // For a square cell this is kLowerLeft; SharesUnit looks at the location only on Tridoku
    // boards, so the value never changes a result there.
    int location;
    int16_t number;
    sdCell* cell;      // a square cell, or
    sdTriangle* pair;  // a triangle pair with the location
};

// Flattens the board into one list: every square cell once, then every triangle pair twice, its
// upper-right triangle before its lower-left one. Each entry keeps a pointer back to its widget so
// callers can write to it.
std::vector<Shown> EveryCell(BoardControls& board) {
    std::vector<Shown> cells;
    for (const auto& [index, cell] : board.ceCell) {
        cells.push_back({RowOfIndex(index), ColumnOfIndex(index), kLowerLeft, cell->CellValue(),
                         cell, nullptr});
    }
    for (const auto& [index, pair] : board.ceTriangle) {
        for (const int location : {kUpperRight, kLowerLeft}) {
            cells.push_back({RowOfIndex(index), ColumnOfIndex(index), location,
                             pair->CellValue(location), nullptr, pair});
        }
    }
    return cells;
}

}  // namespace

bool SharesUnit(PuzzleType type, const GridLayout& layout, int r, int c, int l, int R, int C,
                int L) {
    // On Tridoku boards the triangle ranges alone decide; the square row, column and block test is
    // never consulted.
    if (type == PuzzleType::Tridoku) return InTriangleRanges(layout, r, c, l, R, C, L);
    if (InSquareRanges(layout, r, c, R, C)) return true;
    if (type != PuzzleType::SudokuX) return false;
    const int n = layout.nMaxNumber;
    // Both cells must lie on the same diagonal. Example, n = 9: (1, 9) and (9, 1) pass the
    // anti-diagonal test, since 9 == 9 - 1 + 1 and 1 == 9 - 9 + 1; (1, 1) and (9, 1) pass neither.
    const bool mainDiagonal = r == c && R == C;
    const bool antiDiagonal = c == n - r + 1 && C == n - R + 1;
    return mainDiagonal || antiDiagonal;
}

void TidyNotes(BoardControls& board, PuzzleType type, const GridLayout& layout, int row, int column,
               int location, int16_t number) {
    // A cleared cell (number 0) or an out-of-range number tidies nothing, so NoteBit only ever
    // sees 1..kMaxNumber.
    if (number < 1 || number > kMaxNumber) return;
    const uint16_t bit = NoteBit(number);
    for (const Shown& other : EveryCell(board)) {
        // Skips the cell that got the number. On Tridoku the other triangle of the same pair is a
        // different cell, so it is still tidied when it shares a unit.
        if (other.row == row && other.column == column &&
            (other.location == location || type != PuzzleType::Tridoku)) {
            continue;
        }
        if (!SharesUnit(type, layout, other.row, other.column, other.location, row, column,
                        location)) {
            continue;
        }
        CellMarks marks = other.cell ? other.cell->Marks() : other.pair->Marks(other.location);
        // Cells holding neither the flag nor the label of the number are left alone and are not
        // rewritten or repainted.
        if (((marks.notes | marks.shownNotes) & bit) == 0) continue;
        // Both the flag and the label are cleared, so a later ShowNotes cannot bring the note back
        // from its flag.
        marks.notes &= static_cast<uint16_t>(~bit);
        marks.shownNotes &= static_cast<uint16_t>(~bit);
        if (other.cell) {
            other.cell->SetMarks(marks);
        } else {
            other.pair->SetMarks(other.location, marks);
        }
    }
}

void MarkRepeatedNumbers(BoardControls& board, PuzzleType type, const GridLayout& layout,
                         bool bOn) {
    // The list is built once, so comparing addresses can tell an entry from itself. Each cell is
    // checked against every other cell.
    const std::vector<Shown> cells = EveryCell(board);
    for (const Shown& one : cells) {
        bool repeated = false;
        // With bOn false, or in an empty cell, repeated stays false, so the same pass also clears
        // marks left from earlier.
        if (bOn && one.number != 0) {
            for (const Shown& other : cells) {
                if (&other == &one || other.number != one.number) continue;
                if (SharesUnit(type, layout, other.row, other.column, other.location, one.row,
                               one.column, one.location)) {
                    repeated = true;
                    break;
                }
            }
        }
        if (one.cell) {
            one.cell->SetRepeated(repeated);
        } else {
            one.pair->SetRepeated(one.location, repeated);
        }
    }
}

void MarkMatchingNumbers(BoardControls& board, int16_t number, int index, int location) {
    for (const auto& [at, cell] : board.ceCell) {
        // Number 0 clears every mark. The note marker goes to every cell, the cursor cell
        // included.
        cell->SetMatching(number != 0 && at != index && cell->CellValue() == number);
        cell->SetMatchingNote(number);
    }
    for (const auto& [at, pair] : board.ceTriangle) {
        for (const int l : {kUpperRight, kLowerLeft}) {
            // For a triangle both the index and the location must match. The other triangle of the
            // cursor pair can still be marked.
            const bool self = at == index && l == location;
            pair->SetMatching(l, number != 0 && !self && pair->CellValue(l) == number);
        }
        pair->SetMatchingNote(number);
    }
}

void ShowNotesInGrid(BoardControls& board, bool bInGrid) {
    for (const auto& [at, cell] : board.ceCell)
        cell->SetNotesInGrid(bInGrid);
    for (const auto& [at, pair] : board.ceTriangle)
        pair->SetNotesInGrid(bInGrid);
}

// Each triangle of a pair counts on its own, so an empty pair adds 2.
int CellsLeft(const BoardControls& board) {
    int left = 0;
    for (const auto& [index, cell] : board.ceCell) {
        if (cell->CellValue() == 0) ++left;
    }
    for (const auto& [index, pair] : board.ceTriangle) {
        for (const int location : {kUpperRight, kLowerLeft}) {
            if (pair->CellValue(location) == 0) ++left;
        }
    }
    return left;
}

}  // namespace tessaly
