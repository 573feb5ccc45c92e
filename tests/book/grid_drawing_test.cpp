// A grid drawn into a picture and looked at pixel by pixel, the places worked out from the grid's
// own geometry: shaded Sudoku-X diagonals, thick lines where the blocks of each layout meet, the
// bold diagonal of each Tridoku block, and each number in its own cell or triangle.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "book/grid_drawing.h"
#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"

namespace tessaly {
namespace {

constexpr int kBorder = 10;  // white around the grid

GridLayout Layout(int16_t code) {
    return LayoutFromCode(code).value();
}

// The grid of the type and layout drawn `width` pixels wide, with `numbers` (or none).
QImage Draw(PuzzleType type, int16_t code, int width, const Grid1<int16_t>* numbers = nullptr) {
    const GridLayout layout = Layout(code);
    const int n = layout.nMaxNumber;
    const int height = static_cast<int>(std::lround(width / GridAspect(type)));
    QImage image(width + 2 * kBorder, height + 2 * kBorder, QImage::Format_RGB32);
    image.fill(Qt::white);
    const Grid1<int16_t> empty(RowCount(type, n), n);
    QPainter painter(&image);
    DrawGrid(painter, QRectF(kBorder, kBorder, width, height), type, layout,
             numbers != nullptr ? *numbers : empty);
    painter.end();
    return image;
}

// How dark a pixel is, 0 white to 1 black.
double Darkness(const QImage& image, int x, int y) {
    return 1.0 - qGray(image.pixel(x, y)) / 255.0;
}

// The ink across a line: darkness summed over a few pixels either side of (x, y), along x or y.
double InkAcross(const QImage& image, double x, double y, bool alongX) {
    double ink = 0;
    for (int d = -5; d <= 5; ++d) {
        const int px = static_cast<int>(std::lround(x)) + (alongX ? d : 0);
        const int py = static_cast<int>(std::lround(y)) + (alongX ? 0 : d);
        ink += Darkness(image, px, py);
    }
    return ink;
}

TEST(GridDrawingTest, SudokuXShadesTheCellsOfBothLongDiagonalsOnly) {
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX}) {
        const int n = 9, cell = 60;
        const QImage image = Draw(type, 9, n * cell);
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                // A point inside the cell, clear of its lines.
                const double shade =
                    Darkness(image, kBorder + (c - 1) * cell + 15, kBorder + (r - 1) * cell + 15);
                const bool diagonal = type == PuzzleType::SudokuX && (r == c || r + c == n + 1);
                if (diagonal) {
                    EXPECT_GT(shade, 0.05) << "cell " << r << "," << c;
                    EXPECT_LT(shade, 0.3) << "cell " << r << "," << c << ": too dark to write on";
                } else {
                    EXPECT_EQ(shade, 0) << "cell " << r << "," << c;
                }
            }
        }
    }
}

TEST(GridDrawingTest, BlockLinesAreThickWhereTheBlocksOfTheLayoutMeet) {
    // Lines after these columns and rows are block lines; every other inner line is thin.
    const struct {
        int16_t code;
        std::set<int> thickAfterColumn;
        std::set<int> thickAfterRow;
    } cases[] = {
        {9, {3, 6}, {3, 6}},          {126, {6}, {2, 4, 6, 8, 10}},  // blocks 6 wide and 2 high
        {124, {4, 8}, {3, 6, 9}},                                    // blocks 4 wide and 3 high
        {15, {5, 10}, {3, 6, 9, 12}}, {14, {7}, {2, 4, 6, 8, 10, 12}},
    };
    for (const auto& c : cases) {
        const int n = Layout(c.code).nMaxNumber, cell = 100;
        const QImage image = Draw(PuzzleType::Sudoku, c.code, n * cell);
        const double middle = kBorder + cell / 2.0;  // across the first row or column
        for (int i = 1; i < n; ++i) {
            const double at = kBorder + i * cell;
            const double column = InkAcross(image, at, middle, true);
            const double row = InkAcross(image, middle, at, false);
            const bool thickColumn = c.thickAfterColumn.count(i) != 0;
            const bool thickRow = c.thickAfterRow.count(i) != 0;
            EXPECT_EQ(column > 1.5, thickColumn)
                << "layout " << c.code << ", line after column " << i << ": ink " << column;
            EXPECT_EQ(row > 1.5, thickRow)
                << "layout " << c.code << ", line after row " << i << ": ink " << row;
            EXPECT_GT(column, 0.3) << "layout " << c.code << ": no line after column " << i;
            EXPECT_GT(row, 0.3) << "layout " << c.code << ": no line after row " << i;
        }
    }
}

TEST(GridDrawingTest, EachTridokuBlockHasOneBoldDiagonal) {
    // A block's diagonal runs from its top-left to its bottom-right corner through the pairs
    // whose place in the block is as far down as across.
    for (const int16_t code : {int16_t{4}, int16_t{9}}) {
        const int n = Layout(code).nMaxNumber;
        const int side = code == 4 ? 2 : 3;  // pairs each way in a block
        const int width = n * 124;
        const QImage image = Draw(PuzzleType::Tridoku, code, width);
        const double w = width / static_cast<double>(n);
        const double h = w / GridAspect(PuzzleType::Tridoku);
        for (int p = 1; p <= n; ++p) {
            for (int q = 1; q <= n; ++q) {
                // Down through the middle of the pair, where its diagonal crosses.
                const double ink =
                    InkAcross(image, kBorder + (q - 0.5) * w, kBorder + (p - 0.5) * h, false);
                const bool bold = (p - 1) % side == (q - 1) % side;
                EXPECT_EQ(ink > 2, bold)
                    << "Tridoku " << code << ", pair " << p << "," << q << ": ink " << ink;
                EXPECT_GT(ink, 0.3) << "pair " << p << "," << q << " has no diagonal";
            }
        }
    }
}

// The ink in a small square around a point.
double InkAround(const QImage& image, double x, double y) {
    double ink = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx)
            ink += Darkness(image, static_cast<int>(x) + dx, static_cast<int>(y) + dy);
    }
    return ink;
}

TEST(GridDrawingTest, ANumberStandsInItsOwnCell) {
    // 4x4 Sudoku: the number of row 2, column 3 in that cell and nowhere else.
    Grid1<int16_t> square(4, 4);
    square(2, 3) = 4;
    const int cell = 100;
    const QImage grid = Draw(PuzzleType::Sudoku, 4, 4 * cell, &square);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const double ink =
                InkAround(grid, kBorder + (c - 0.5) * cell, kBorder + (r - 0.5) * cell);
            EXPECT_EQ(ink > 5, r == 2 && c == 3) << "cell " << r << "," << c << ": ink " << ink;
        }
    }

    // 4x4 Tridoku: Board row 3 holds the upper-right triangles of pair row 2, row 4 the
    // lower-left ones.
    for (const int row : {3, 4}) {
        Grid1<int16_t> triangles(8, 4);
        triangles(row, 2) = 3;
        const int width = 4 * 124;
        const QImage pairs = Draw(PuzzleType::Tridoku, 4, width, &triangles);
        const double w = width / 4.0, h = w / GridAspect(PuzzleType::Tridoku);
        for (int p = 1; p <= 4; ++p) {
            for (int q = 1; q <= 4; ++q) {
                const double left = kBorder + (q - 1) * w, top = kBorder + (p - 1) * h;
                // Points well inside each triangle, away from the diagonal.
                const double upperRight = InkAround(pairs, left + 0.75 * w, top + 0.28 * h);
                const double lowerLeft = InkAround(pairs, left + 0.25 * w, top + 0.72 * h);
                const bool here = p == 2 && q == 2;
                EXPECT_EQ(upperRight > 5, here && row == 3)
                    << "row " << row << ", pair " << p << "," << q << ": " << upperRight;
                EXPECT_EQ(lowerLeft > 5, here && row == 4)
                    << "row " << row << ", pair " << p << "," << q << ": " << lowerLeft;
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
