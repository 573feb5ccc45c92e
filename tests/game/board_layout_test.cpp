// Building the board: where the background, the cells and the window go for every type and
// layout, the Sudoku-X diagonals, the bold Tridoku diagonals, and the shading around the cursor.
#include <QPointer>
#include <QSettings>

#include <gtest/gtest.h>

#include "game/board/board_geometry.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Dereferences without a check, so only layout codes that LayoutFromCode accepts may be passed.
GridLayout Layout(int16_t code) {
    return *LayoutFromCode(code);
}

class BoardLayoutTest : public test::WindowTest {
protected:
    // Adds each cell's ShadedBlock() as 0 or 1 to count the shaded cells.
    int ShadedSquares() {
        int shaded = 0;
        for (const auto& [index, cell] : window->board.ceCell)
            shaded += cell->ShadedBlock();
        return shaded;
    }
};

// The background starts 50 twips above and to the left of cell (1,1), at 1450, 450. Cells are 610
// wide and step 630 apart. The step across the block boundary is 2130 + 680 = 2810. The window
// adds 1700 twips of width and 1550 of height to the board.
TEST_F(BoardLayoutTest, FourByFourSquareBoardStandsOnItsBackground) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    EXPECT_EQ(window->shpBackground->geometry(),
              TwipsRect(1450, 450, 4 * 630 + 2 * 50 + 50, 4 * 630 + 2 * 50 + 50));
    EXPECT_FALSE(window->shpBackground->isHidden());
    // 630 apart inside a block, 680 across a block boundary: 70 of background shows there.
    EXPECT_EQ(Cell(1, 1).geometry(), TwipsRect(1500, 500, 610, 610));
    EXPECT_EQ(Cell(1, 2).geometry(), TwipsRect(2130, 500, 610, 610));
    EXPECT_EQ(Cell(1, 3).geometry(), TwipsRect(2810, 500, 610, 610));
    EXPECT_EQ(Cell(3, 1).geometry(), TwipsRect(1500, 1810, 610, 610));
    EXPECT_EQ(window->size(), QSize(Twips(4 * 630 + 100 + 1700), Twips(4 * 630 + 100 + 1550)));
}

// Rows have three block boundaries and columns two, so the background is one 50-twip gap taller
// than it is wide. The window adds 150 more twips to the width than to the height, which leaves
// 150 - 50 = 100. With blocks 6 wide and 2 high there are five row boundaries against one column
// boundary, which gives 4 * 50 = 200.
TEST(BoardGeometryTest, BlockGapsFollowTheBlockShape) {
    // 12x12 with blocks 4 wide and 3 high: gaps after columns 4 and 8, after rows 3, 6 and 9.
    const GridLayout layout = Layout(124);
    for (int c = 1; c < 12; ++c) {
        const int step = CellBox(PuzzleType::Sudoku, layout, 1, c + 1).left -
                         CellBox(PuzzleType::Sudoku, layout, 1, c).left;
        EXPECT_EQ(step, c % 4 == 0 ? 680 : 630) << "after column " << c;
    }
    for (int r = 1; r < 12; ++r) {
        const int step = CellBox(PuzzleType::Sudoku, layout, r + 1, 1).top -
                         CellBox(PuzzleType::Sudoku, layout, r, 1).top;
        EXPECT_EQ(step, r % 3 == 0 ? 680 : 630) << "after row " << r;
    }
    const TwipsBox background = BackgroundBox(PuzzleType::Sudoku, layout);
    EXPECT_EQ(background.height - background.width, 50);
    const TwipsSize window = WindowSize(PuzzleType::Sudoku, layout);
    EXPECT_EQ(window.width - window.height, 100);

    // Blocks 6 wide and 2 high: six block rows, two block columns.
    const TwipsBox tall = BackgroundBox(PuzzleType::Sudoku, Layout(126));
    EXPECT_EQ(tall.height - tall.width, 200);
    // Width exceeds height by only 50 here, so this board is 100 twips taller than wide, after the
    // 150 the window adds to its width.
    const TwipsSize wide = WindowSize(PuzzleType::Sudoku, Layout(15));
    EXPECT_EQ(wide.width - wide.height, 50);
}

// Pairs are 765 by 615 and touch inside a block: 1500 + 765 = 2265. Across a block boundary they
// step 765 + 50: 2265 + 815 = 3080. Rows step 615, and 615 + 50 across blocks, which gives 550,
// 1165 and 1830. The Tridoku background starts 50 twips lower than the Sudoku one.
TEST_F(BoardLayoutTest, FourByFourTridokuPairsTouchInsideABlock) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    EXPECT_EQ(window->shpBackground->geometry().topLeft(), TwipsRect(1450, 500, 0, 0).topLeft());
    EXPECT_EQ(Pair(1, 1).geometry(), TwipsRect(1500, 550, 765, 615));
    EXPECT_EQ(Pair(1, 2).geometry(), TwipsRect(2265, 550, 765, 615));
    EXPECT_EQ(Pair(1, 3).geometry(), TwipsRect(3080, 550, 765, 615));
    EXPECT_EQ(Pair(2, 1).geometry(), TwipsRect(1500, 1165, 765, 615));
    EXPECT_EQ(Pair(3, 1).geometry(), TwipsRect(1500, 1830, 765, 615));
    EXPECT_EQ(window->size(), QSize(Twips(4 * 765 + 100 + 1700), Twips(4 * 615 + 100 + 1600)));
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const bool bold = (r + c) % 2 == 0;  // (1,1), (1,3), (2,2), (2,4), (3,1), ...
            EXPECT_EQ(Pair(r, c).DiagonalBold(), bold) << r << "," << c;
        }
    }
}

// In a 9x9 Tridoku the bold diagonal repeats every three pairs. A pair is bold when its row and
// column are at the same place inside their groups of three, for example (1,4), (2,5) or (4,7).
TEST_F(BoardLayoutTest, NineByNineTridokuHasOneBoldDiagonalPerBlockRow) {
    StartPuzzle(PuzzleType::Tridoku, 9);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(Pair(r, c).DiagonalBold(), (r - 1) % 3 == (c - 1) % 3) << r << "," << c;
        }
    }
}

// A diagonal cell is one with r == c, or with c == 10 - r on the anti-diagonal. After the cursor
// reset, (1,1) is both diagonal and shaded and takes the shaded diagonal colour. (9,9) is diagonal
// but unshaded, and (9,8) is neither.
TEST_F(BoardLayoutTest, SudokuXDiagonalCellsTakeTheDiagonalColour) {
    StartPuzzle(PuzzleType::SudokuX, 9);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const bool diagonal = r == c || c == 10 - r;
            EXPECT_EQ(Cell(r, c).IsPartOfSudokuX(), diagonal) << r << "," << c;
        }
    }
    window->ResetGridCursor();  // the cursor at (1, 1) shades row 1, column 1 and block 1
    EXPECT_EQ(Cell(1, 1).PaintedColor(), session.colors.nColorHighSudokuX);
    EXPECT_EQ(Cell(9, 9).PaintedColor(), session.colors.nColorSudokuX);
    EXPECT_EQ(Cell(9, 8).PaintedColor(), session.colors.nColorBackground);
}

// A QPointer becomes null when its widget is deleted, so the old cells are destroyed rather than
// hidden. The square-cell map is emptied, and the 4x4 Tridoku has 16 pairs. A lookup at row 5
// finds nothing left from the 9x9 board.
TEST_F(BoardLayoutTest, ANewBoardReplacesTheOldOneWhole) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    const QPointer<sdCell> old = &Cell(1, 1);
    StartPuzzle(PuzzleType::Tridoku, 4);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(window->board.ceCell.Count(), 0);
    EXPECT_EQ(window->board.ceTriangle.Count(), 16);
    EXPECT_EQ(window->board.ceTriangle(CellIndex(5, 1)), nullptr);
}

// Builds the board directly, without starting a puzzle. Every cell comes out hidden and empty.
// Each cell copies the window's current number, 4, and has one note slot for each number of the
// 6x6 layout.
TEST_F(BoardLayoutTest, BuiltCellsAreHiddenEmptyAndKnowTheCurrentAndHighestNumber) {
    session.game.puzzle.nPuzzleType = PuzzleType::Sudoku;
    ASSERT_TRUE(SetGridLayout(session.game, 6));
    window->SetCurrentNumber(4);
    window->BuildBoard();
    ASSERT_EQ(window->board.ceCell.Count(), 36);
    for (const auto& [index, cell] : window->board.ceCell) {
        EXPECT_TRUE(cell->isHidden());
        EXPECT_EQ(cell->CellValue(), 0);
        EXPECT_EQ(cell->CurrentNumber(), 4);
        EXPECT_EQ(cell->Notes().size(), 6);
    }
}

// A new board must not resize a maximised window to the board's own size.
TEST_F(BoardLayoutTest, AMaximisedWindowKeepsItsSize) {
    window->showMaximized();
    const QSize maximised = window->size();
    StartPuzzle(PuzzleType::Sudoku, 4);
    EXPECT_EQ(window->size(), maximised);
}

// At (5,5) on a 9x9 board, the row and the column cover 9 + 9 - 1 = 17 cells. The block's 9 cells
// include 3 + 3 - 1 = 5 that are already counted, so it adds 4, for 21 in all.
TEST_F(BoardLayoutTest, ShadingCoversRowColumnAndBlockOfTheCursor) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    window->nCurrentRow = 5;
    window->nCurrentColumn = 5;
    window->ShadeBlocks();
    EXPECT_EQ(ShadedSquares(), 21);
    EXPECT_TRUE(Cell(4, 6).ShadedBlock());
    EXPECT_TRUE(Cell(5, 1).ShadedBlock());
    EXPECT_TRUE(Cell(9, 5).ShadedBlock());
    EXPECT_FALSE(Cell(4, 7).ShadedBlock());
    EXPECT_EQ(Cell(4, 7).PaintedColor(), session.colors.nColorBackground);
    EXPECT_EQ(Cell(4, 6).PaintedColor(), session.colors.nColorHighBackground);

    // 12x12 (6 wide, 2 high): the block of (3, 8) is rows 3-4, columns 7-12.
    StartPuzzle(PuzzleType::Sudoku, 126);
    window->nCurrentRow = 3;
    window->nCurrentColumn = 8;
    window->ShadeBlocks();
    // Row and column: 23 cells; the block adds its 5 cells outside both.
    EXPECT_EQ(ShadedSquares(), 28);
    EXPECT_TRUE(Cell(4, 12).ShadedBlock());
    EXPECT_FALSE(Cell(5, 12).ShadedBlock());
}

// With the setting off, Down and Right move the cursor to (2,2) without reshading. Row 1 keeps its
// old shading, and row 2 gets none. ResetGridCursor still clears all shading and puts the
// highlight back on (1,1).
TEST_F(BoardLayoutTest, WithShadingOffOldShadingStaysUntilTheCursorIsReset) {
    StartPuzzle(PuzzleType::Sudoku, 9);  // the cursor at (1, 1) shades its ranges
    EXPECT_EQ(ShadedSquares(), 21);
    StoreSetting("Settings", "ShadeCurrentRanges", "0");
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    EXPECT_TRUE(Cell(1, 9).ShadedBlock());
    EXPECT_FALSE(Cell(2, 9).ShadedBlock());
    window->ResetGridCursor();
    EXPECT_EQ(ShadedSquares(), 0);
    EXPECT_TRUE(Cell(1, 1).HighlightVisible());
}

// Location 1 is the upper-right triangle and 0 the lower-left one. The cursor's units shade 23
// triangles in all: single triangles in its triangle row and column line, both triangles of the
// pairs in its upper-right area, and nothing in the lower-left area. Each triangle of a pair is
// painted on its own.
TEST_F(BoardLayoutTest, TridokuShadingFollowsTheTrianglesUnits) {
    StartPuzzle(PuzzleType::Tridoku, 9);  // the cursor is the upper-right triangle of (1, 1)
    int shaded = 0;
    for (const auto& [index, pair] : window->board.ceTriangle) {
        shaded += pair->ShadedBlock(0) + pair->ShadedBlock(1);
    }
    EXPECT_EQ(shaded, 23);
    EXPECT_TRUE(Pair(1, 1).ShadedBlock(1));
    EXPECT_FALSE(Pair(1, 1).ShadedBlock(0));
    EXPECT_TRUE(Pair(1, 9).ShadedBlock(1));  // its triangle row
    EXPECT_FALSE(Pair(1, 9).ShadedBlock(0));
    EXPECT_TRUE(Pair(9, 1).ShadedBlock(1));                         // its column line
    for (const auto& [r, c] : {std::pair{1, 2}, {1, 3}, {2, 3}}) {  // the upper-right area
        EXPECT_TRUE(Pair(r, c).ShadedBlock(0)) << r << "," << c;
        EXPECT_TRUE(Pair(r, c).ShadedBlock(1)) << r << "," << c;
    }
    EXPECT_TRUE(Pair(3, 3).ShadedBlock(1));
    EXPECT_FALSE(Pair(3, 3).ShadedBlock(0));
    EXPECT_FALSE(Pair(2, 1).ShadedBlock(0));  // the lower-left area
    // A shaded triangle paints the shaded colour; its unshaded partner the normal one.
    EXPECT_EQ(Pair(1, 1).PaintedColor(1), session.colors.nColorHighBackground);
    EXPECT_EQ(Pair(1, 1).PaintedColor(0), session.colors.nColorBackground);
}

}  // namespace
}  // namespace tessaly
