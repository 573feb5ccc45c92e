// The operations over the whole board: solutions handed out and read back, hints, errors,
// notes, candidates, restart, and the cursor following the cells.
#include <QTest>

#include <gtest/gtest.h>

#include "game/board/board_operations.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Helpers over the started puzzle's solve order and over the painted cells.
class BoardOperationsTest : public test::WindowTest {
protected:
    // The first SolveOrder entry that is not a given.
    CellRef FirstOpenEntry() const {
        // SolveOrder is indexed from 1. A default CellRef comes back when every entry is a given.
        const Puzzle& puzzle = session.game.puzzle;
        for (int i = 1; i <= puzzle.SolveOrder.size(); ++i) {
            const CellRef entry = puzzle.SolveOrder(i);
            if (!puzzle.Board(entry.nRow, entry.nColumn).bIsStartingNumber) return entry;
        }
        return {};
    }
    // Counts the cells painted in the hint colour, adding each comparison as 0 or 1.
    int HintedSquares() {
        int hinted = 0;
        for (const auto& [index, cell] : window->board.ceCell) {
            hinted += cell->BackColor() == session.colors.nColorCellHint;
        }
        return hinted;
    }
};

// Each triangle holds its solution in every case, but shows a number only where the puzzle marks
// it as given; elsewhere its value is 0.
TEST_F(BoardOperationsTest, SetCellSolutionsShowsTheGivensInTheirCells) {
    StartPuzzle(PuzzleType::Tridoku, 9);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            for (const int location : {0, 1}) {
                const BoardCell& record = Solution(r, c, location);
                sdTriangle& pair = Pair(r, c);
                EXPECT_EQ(pair.Solution(location), record.nNumber);
                EXPECT_EQ(pair.IsStartingNumber(location), record.bIsStartingNumber);
                EXPECT_EQ(pair.CellValue(location), record.bIsStartingNumber ? record.nNumber : 0);
            }
        }
    }
}

// Solution % 9 + 1 always differs from the solution in 1..9: 9 becomes 1 and 4 becomes 5. The hint
// still goes to that cell, which is the first open entry. After all cells are solved and the
// errors shown, no cell is hinted, and a further hint adds none.
TEST_F(BoardOperationsTest, AHintGoesToTheFirstUnsolvedCellEvenWhenItHoldsAWrongNumber) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    const CellRef first = FirstOpenEntry();
    sdCell& cell = Cell(first.nRow, first.nColumn);
    cell.SetCurrentNumber(
        static_cast<int16_t>(Solution(first.nRow, first.nColumn).nNumber % 9 + 1));
    cell.EnterNumber();
    HintNextCell(window->board, session.game.puzzle);
    EXPECT_EQ(cell.BackColor(), session.colors.nColorCellHint);
    EXPECT_EQ(HintedSquares(), 1);
    // Once every cell is solved a hint changes nothing.
    SolveAllCells(window->board);
    ShowAllErrors(window->board);
    HintNextCell(window->board, session.game.puzzle);
    EXPECT_EQ(HintedSquares(), 0);
}

// Puzzle rows are half rows: an odd row is the upper triangle (location 1) of pair row (row + 1) /
// 2, and an even row is the lower triangle. Row 3 gives pair row 2, location 1; row 4 gives pair
// row 2, location 0. Each pass solves the entries that come before the target and marks the target
// as given, so the next pass finds a new first open entry. The 32-pass cap is the 16 pairs times
// two triangles.
TEST_F(BoardOperationsTest, TridokuHintsTheTriangleOfTheEntrysRowParity) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    bool seen[2] = {false, false};
    for (int step = 0; step < 32 && !(seen[0] && seen[1]); ++step) {
        const CellRef entry = FirstOpenEntry();
        const int location = entry.nRow % 2 == 1 ? 1 : 0;
        sdTriangle& pair = Pair((entry.nRow + 1) / 2, entry.nColumn);
        // Solve the entries before this one, so that it is the first unsolved.
        const Puzzle& puzzle = session.game.puzzle;
        for (int i = 1; i <= puzzle.SolveOrder.size(); ++i) {
            const CellRef before = puzzle.SolveOrder(i);
            if (before == entry) break;
            Pair((before.nRow + 1) / 2, before.nColumn).Solve(before.nRow % 2 == 1 ? 1 : 0);
        }
        HintNextCell(window->board, puzzle);
        EXPECT_EQ(pair.BackColor(location), session.colors.nColorCellHint);
        EXPECT_NE(pair.BackColor(1 - location), session.colors.nColorCellHint);
        seen[location] = true;
        pair.Solve(location);
        session.game.puzzle.Board(entry.nRow, entry.nColumn).bIsStartingNumber = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// Showing errors clears the hint colour from a cell that is still empty.
TEST_F(BoardOperationsTest, ShowErrorsTakesTheHintFromAnEmptyCell) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    HintNextCell(window->board, session.game.puzzle);
    ASSERT_EQ(HintedSquares(), 1);
    ShowAllErrors(window->board);
    EXPECT_EQ(HintedSquares(), 0);
}

// Builds up state to throw away: a number, a note, a second number, a hint, elapsed time and the
// pause. Restart must return to solving with a running clock at 0. The cursor and its shading must
// stay, while each cell is left with only its given number, the background colour and no notes.
TEST_F(BoardOperationsTest, RestartKeepsTheCursorButEmptiesEveryCell) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const CellRef open = FirstOpenEntry();
    window->ceCell_HighlightCell(CellIndex(open.nRow, open.nColumn));
    Type('1');
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Type('2');
    HintNextCell(window->board, session.game.puzzle);
    session.play.dElapsedTime = 0.5;
    window->SetScreenMode(ScreenMode::Pause);
    const int row = window->nCurrentRow;
    const int column = window->nCurrentColumn;

    window->RestartPuzzle();

    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_EQ(session.play.dElapsedTime, 0);
    EXPECT_EQ(window->nCurrentRow, row);
    EXPECT_EQ(window->nCurrentColumn, column);
    EXPECT_TRUE(Cell(row, column).HighlightVisible());
    EXPECT_TRUE(Cell(row, 1).ShadedBlock());
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const BoardCell& record = Solution(r, c);
            EXPECT_EQ(Cell(r, c).CellValue(), record.bIsStartingNumber ? record.nNumber : 0);
            EXPECT_EQ(Cell(r, c).BackColor(), session.colors.nColorBackground);
            for (int n = 1; n <= 4; ++n)
                EXPECT_FALSE(Cell(r, c).NoteFlag(n));
        }
    }
}

// Places 17 numbers at cells where (r*7 + c*3) % 5 == 0, stopping once 17 are placed. Whether the
// values clash does not matter here. Reading the board must make each nonzero cell a given and
// leave each empty cell as 0 and not given.
TEST_F(BoardOperationsTest, TypedNumbersBecomeTheGivensOfBoard) {
    StartManualEntry(PuzzleType::Sudoku, 9);
    int typed = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            if ((r * 7 + c * 3) % 5 != 0 || typed == 17) continue;
            Cell(r, c).SetCellValue(static_cast<int16_t>((r + c) % 9 + 1));
            ++typed;
        }
    }
    ASSERT_EQ(typed, 17);
    ReadBoardFromCells(window->board, session.game.puzzle);
    int givens = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const BoardCell& record = session.game.puzzle.Board(r, c);
            EXPECT_EQ(record.nNumber, Cell(r, c).CellValue());
            EXPECT_EQ(record.bIsStartingNumber, record.nNumber != 0);
            givens += record.bIsStartingNumber;
        }
    }
    EXPECT_EQ(givens, 17);
}

// Pair row 2 covers puzzle rows 3 and 4. The upper triangle (location 1) goes into row 3, the
// lower one into row 4, and the pair at column 4 stays empty.
TEST_F(BoardOperationsTest, TypedTrianglesAreReadIntoTheirHalfRows) {
    StartManualEntry(PuzzleType::Tridoku, 4);
    Pair(2, 3).SetCellValue(1, 4);
    Pair(2, 3).SetCellValue(0, 2);
    ReadBoardFromCells(window->board, session.game.puzzle);
    EXPECT_EQ(session.game.puzzle.Board(3, 3), (BoardCell{true, 4}));
    EXPECT_EQ(session.game.puzzle.Board(4, 3), (BoardCell{true, 2}));
    EXPECT_EQ(session.game.puzzle.Board(4, 4), (BoardCell{false, 0}));
}

// Each placed number except 7 shares a unit with the centre: the cell itself, a diagonal, its row,
// its column or its block. That leaves only 7, 8 and 9 as candidates. At (4,5), off the diagonals,
// the 2 on the main diagonal is allowed again. Plain Sudoku never counts diagonals, so 2 is
// allowed there while the 4 in row 5 is still excluded.
TEST_F(BoardOperationsTest, CandidatesLeaveOutEveryNumberOfTheCellsUnits) {
    StartManualEntry(PuzzleType::SudokuX, 9);
    Cell(5, 5).SetCellValue(1);  // the cell itself counts
    Cell(1, 1).SetCellValue(2);  // main diagonal
    Cell(9, 1).SetCellValue(3);  // anti-diagonal
    Cell(5, 9).SetCellValue(4);  // row
    Cell(2, 5).SetCellValue(5);  // column
    Cell(6, 4).SetCellValue(6);  // block
    Cell(1, 2).SetCellValue(7);  // no unit of the centre
    const Notes centre =
        GetCandidates(window->board, PuzzleType::SudokuX, session.game.layout, 5, 5, 0);
    ASSERT_EQ(centre.size(), 9);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(centre(n), n >= 7) << n;
    // Off the diagonals the diagonals do not count; on plain Sudoku they never do.
    const Notes offDiagonal =
        GetCandidates(window->board, PuzzleType::SudokuX, session.game.layout, 4, 5, 0);
    EXPECT_TRUE(offDiagonal(2));
    const Notes plain =
        GetCandidates(window->board, PuzzleType::Sudoku, session.game.layout, 5, 5, 0);
    EXPECT_TRUE(plain(2));
    EXPECT_FALSE(plain(4));
}

// Filling sets each cell's note flags to its candidates, but showing displays them only in cells
// without a number. An empty cell's solution must always be among its visible notes.
TEST_F(BoardOperationsTest, AllNotesShowOnlyInCellsWithoutANumber) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    FillAllNotes(window->board, PuzzleType::Sudoku, session.game.layout);
    ShowAllNotes(window->board, session.game.layout);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            sdCell& cell = Cell(r, c);
            const Notes candidates =
                GetCandidates(window->board, PuzzleType::Sudoku, session.game.layout, r, c, 0);
            for (int n = 1; n <= 4; ++n) {
                EXPECT_EQ(cell.NoteFlag(n), candidates(n));
                EXPECT_EQ(cell.NoteVisible(n), cell.CellValue() == 0 && candidates(n));
            }
            if (cell.CellValue() == 0) {
                EXPECT_TRUE(cell.NoteVisible(Solution(r, c).nNumber)) << r << "," << c;
            }
        }
    }
}

// Each empty triangle's solution must be among its visible notes, since its candidates come from
// the units of that triangle.
TEST_F(BoardOperationsTest, TridokuNotesComeFromTheTrianglesUnits) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    FillAllNotes(window->board, PuzzleType::Tridoku, session.game.layout);
    ShowAllNotes(window->board, session.game.layout);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            for (const int location : {0, 1}) {
                if (Pair(r, c).CellValue(location) != 0) continue;
                const int solution = Solution(r, c, location).nNumber;
                EXPECT_TRUE(Pair(r, c).NoteVisible(location, solution)) << r << "," << c;
            }
        }
    }
}

// The highlight starts on (1,1)'s upper triangle. A click at (3,35) lands in the lower-left
// triangle and moves the cursor there, location 0. A click at (45,3) on pair (3,2) lands in its
// upper-right triangle, and the old pair's lines lose their highlight.
TEST_F(BoardOperationsTest, AClickOnATriangleMovesTheCursorThere) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    using L = sdTriangle::Line;
    sdTriangle& first = Pair(1, 1);
    ASSERT_TRUE(first.HighlightVisible(1));
    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(3, 35));  // its lower-left triangle
    EXPECT_EQ(window->nCurrentLocation, 0);
    EXPECT_TRUE(first.HighlightVisible(0));
    EXPECT_FALSE(first.LineHighlighted(L::kTop));
    QTest::mouseClick(&Pair(3, 2), Qt::LeftButton, {}, QPoint(45, 3));
    EXPECT_EQ(window->nCurrentRow, 3);
    EXPECT_EQ(window->nCurrentColumn, 2);
    EXPECT_EQ(window->nCurrentLocation, 1);
    EXPECT_FALSE(first.LineHighlighted(L::kDiagonal));
    EXPECT_FALSE(first.LineHighlighted(L::kBottom));
    EXPECT_TRUE(Pair(3, 2).HighlightVisible(1));
}

// With no cells, no cell is unsolved, so the empty board counts as solved. A started puzzle is not
// solved until SolveAllCells fills every cell.
TEST_F(BoardOperationsTest, ABoardWithoutCellsCountsAsSolved) {
    EXPECT_TRUE(IsBoardSolved(window->board));
    StartPuzzle(PuzzleType::SudokuX, 6);
    EXPECT_FALSE(IsBoardSolved(window->board));
    SolveAllCells(window->board);
    EXPECT_TRUE(IsBoardSolved(window->board));
}

}  // namespace
}  // namespace tessaly
