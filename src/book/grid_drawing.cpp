// Drawing a grid of square cells or of triangle pairs.
#include "book/grid_drawing.h"

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "engine/core/grid_geometry.h"
#include "engine/core/symbols.h"

namespace tessaly {

namespace {

// A triangle pair is 765 by 615 twips on the board.
constexpr double kPairAspect = 765.0 / 615.0;

const QColor kGridInk(0, 0, 0);
const QColor kSolvedInk(0x4D, 0x4D, 0x4D);
const QColor kDiagonalShade(0xE0, 0xE0, 0xE0);

// Line widths follow the cell, within limits that keep the thinnest line printable and the
// thickest from swallowing a small cell.
double ThinLine(double cell) {
    return std::clamp(cell * 0.025, 0.3, 0.7);
}
double ThickLine(double cell) {
    return std::clamp(cell * 0.08, 1.0, 2.4);
}

QPen LinePen(double width) {
    QPen pen(kGridInk, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A block boundary lies between column c and c + 1 (row r and r + 1).
bool BlockLineAfterColumn(const GridLayout& layout, int c) {
    return BoundariesBeforeColumn(layout, c + 1) != BoundariesBeforeColumn(layout, c);
}
bool BlockLineAfterRow(const GridLayout& layout, int r) {
    return BoundariesAboveRow(layout, r + 1) != BoundariesAboveRow(layout, r);
}

// The lines between the n columns and n rows of cells of width `w` and height `h` from `origin`:
// thin inside blocks first, then thick on block boundaries and around the grid, so that a thick
// line is never crossed by a thin one.
void DrawCellLines(QPainter& painter, const QPointF& origin, double w, double h,
                   const GridLayout& layout) {
    const int n = layout.nMaxNumber;
    const QRectF grid(origin, QSizeF(w * n, h * n));
    const double cell = std::min(w, h);
    for (const bool thick : {false, true}) {
        painter.setPen(LinePen(thick ? ThickLine(cell) : ThinLine(cell)));
        for (int i = 1; i < n; ++i) {
            if (BlockLineAfterColumn(layout, i) == thick) {
                const double x = grid.left() + w * i;
                painter.drawLine(QLineF(x, grid.top(), x, grid.bottom()));
            }
            if (BlockLineAfterRow(layout, i) == thick) {
                const double y = grid.top() + h * i;
                painter.drawLine(QLineF(grid.left(), y, grid.right(), y));
            }
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid);
}

void DrawNumber(QPainter& painter, const QPointF& centre, double size, int number, bool given,
                bool solved) {
    const char symbol = NumberSymbol(number);
    if (symbol == '\0') return;
    painter.setFont(PrintFont(*painter.device(), size, given && solved));
    painter.setPen(given || !solved ? kGridInk : kSolvedInk);
    const QRectF box(centre.x() - size, centre.y() - size, 2 * size, 2 * size);
    painter.drawText(box, Qt::AlignCenter, QString(QChar::fromLatin1(symbol)));
}

void DrawSquareGrid(QPainter& painter, const QRectF& area, PuzzleType type,
                    const GridLayout& layout, const Grid1<int16_t>& numbers,
                    const Grid1<int16_t>* givens) {
    const int n = layout.nMaxNumber;
    const double cell = area.width() / n;
    if (type == PuzzleType::SudokuX) {
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                if (!OnLongDiagonal(n, r, c)) continue;
                painter.fillRect(
                    QRectF(area.left() + cell * (c - 1), area.top() + cell * (r - 1), cell, cell),
                    kDiagonalShade);
            }
        }
    }
    DrawCellLines(painter, area.topLeft(), cell, cell, layout);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const QPointF centre(area.left() + cell * (c - 0.5), area.top() + cell * (r - 0.5));
            DrawNumber(painter, centre, cell * 0.62, numbers(r, c),
                       givens == nullptr || (*givens)(r, c) != 0, givens != nullptr);
        }
    }
}

// Pair (p, q) is cut from its top-left to its bottom-right corner: Board row 2p - 1 holds its
// upper-right triangle, row 2p its lower-left one.
void DrawTridokuGrid(QPainter& painter, const QRectF& area, const GridLayout& layout,
                     const Grid1<int16_t>& numbers, const Grid1<int16_t>* givens) {
    const int n = layout.nMaxNumber;
    const double w = area.width() / n;
    const double h = area.height() / n;
    for (const bool bold : {false, true}) {
        painter.setPen(LinePen(bold ? ThickLine(h) : ThinLine(h)));
        for (int p = 1; p <= n; ++p) {
            for (int q = 1; q <= n; ++q) {
                if (HasBoldDiagonal(layout, p, q) != bold) continue;
                const QPointF corner(area.left() + w * (q - 1), area.top() + h * (p - 1));
                painter.drawLine(QLineF(corner, corner + QPointF(w, h)));
            }
        }
    }
    DrawCellLines(painter, area.topLeft(), w, h, layout);
    // Each number sits at the centre of the circle inscribed in its right triangle, whose
    // radius is half of what the two legs are longer than the diagonal.
    const double inset = (w + h - std::hypot(w, h)) / 2;
    for (int p = 1; p <= n; ++p) {
        for (int q = 1; q <= n; ++q) {
            const double left = area.left() + w * (q - 1);
            const double top = area.top() + h * (p - 1);
            const QPointF upperRight(left + w - inset, top + inset);
            const QPointF lowerLeft(left + inset, top + h - inset);
            for (const auto& [row, centre] :
                 {std::pair{2 * p - 1, upperRight}, std::pair{2 * p, lowerLeft}}) {
                DrawNumber(painter, centre, h * 0.4, numbers(row, q),
                           givens == nullptr || (*givens)(row, q) != 0, givens != nullptr);
            }
        }
    }
}

}  // namespace

double GridAspect(PuzzleType type) {
    return type == PuzzleType::Tridoku ? kPairAspect : 1.0;
}

QFont PrintFont(const QPaintDevice& device, double size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // A point size is turned into the device's pixels, which the painter's transform then
    // scales again; so the size is given in the device's points.
    font.setPointSizeF(size * 72.0 / device.logicalDpiY());
    font.setBold(bold);
    return font;
}

void DrawGrid(QPainter& painter, const QRectF& area, PuzzleType type, const GridLayout& layout,
              const Grid1<int16_t>& numbers, const Grid1<int16_t>* givens) {
    if (layout.nMaxNumber <= 0 || area.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (type == PuzzleType::Tridoku) {
        DrawTridokuGrid(painter, area, layout, numbers, givens);
    } else {
        DrawSquareGrid(painter, area, type, layout, numbers, givens);
    }
    painter.restore();
}

}  // namespace tessaly
