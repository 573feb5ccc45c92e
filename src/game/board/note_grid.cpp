// The places of notes in a grid, square and triangular, and their painting.
#include "game/board/note_grid.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/grid_layout.h"
#include "engine/core/symbols.h"
#include "game/board/cell_colors.h"
#include "game/board/cell_text.h"
#include "game/board/shading.h"
#include "game/core/color_settings.h"

namespace tessaly {

namespace {

// A note's ink fills this share of its place's width and height at most: the rest keeps
// neighbours apart.
constexpr double kFill = 0.85;
constexpr int kMeasuredPixels = 100;

QFont NoteFace(int pixels) {
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(pixels);
    return face;
}

// The ink box of a face of `pixels`, centred in a place.
QRectF InkIn(const QRectF& place, QSizeF inkPerPixel, int pixels) {
    const QSizeF ink = inkPerPixel * pixels;
    return QRectF(place.center() - QPointF(ink.width() / 2, ink.height() / 2), ink);
}

// The rows of a triangle's notes from its sharp corner: 1, 3, 5, ..., the last one what is left.
std::vector<int> TriangleRows(int maxNumber) {
    std::vector<int> rows;
    for (int row = 1, placed = 0; placed < maxNumber; ++row) {
        const int length = std::min(2 * row - 1, maxNumber - placed);
        rows.push_back(length);
        placed += length;
    }
    return rows;
}

// The places of a lower-left triangle's notes for a face of `pixels`, rows from the top, each
// row flush with the left edge and the rows stacked on the bottom edge; empty when they do not
// all stand at least `margin` inside the triangle.
std::vector<std::vector<QRectF>> LowerLeftPlaces(const std::vector<int>& rows, QSizeF area,
                                                 double margin, QSizeF inkPerPixel, double pixels) {
    const double w = area.width();
    const double h = area.height();
    const double diagonal = std::hypot(w, h);
    const QSizeF ink = inkPerPixel * pixels;
    const double pitchX = ink.width() / kFill;
    const double pitchY = ink.height() / kFill;
    const auto count = static_cast<double>(rows.size());
    if (count * pitchY > h - 2 * margin) return {};
    std::vector<std::vector<QRectF>> places;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const double top = h - margin - (count - static_cast<double>(row)) * pitchY;
        // The last note's ink, nearest the diagonal at its top right corner, keeps the margin
        // from it: the distance of (x, y) from the diagonal is (w y - h x) / its length.
        const double inkRight = margin + rows[row] * pitchX - (pitchX - ink.width()) / 2;
        const double inkTop = top + (pitchY - ink.height()) / 2;
        if ((w * inkTop - h * inkRight) / diagonal < margin) return {};
        std::vector<QRectF> line;
        for (int k = 0; k < rows[row]; ++k)
            line.emplace_back(margin + k * pitchX, top, pitchX, pitchY);
        places.push_back(std::move(line));
    }
    return places;
}

}  // namespace

QSizeF NoteInkPerPixel(int maxNumber) {
    const QFontMetricsF metrics(NoteFace(kMeasuredPixels));
    double width = 0;
    double height = 0;
    for (int n = 1; n <= maxNumber && n <= kMaxNumber; ++n) {
        // A glyph's own box: no text layout, so a cell measures its face quickly.
        const QRectF ink = metrics.boundingRect(QChar::fromLatin1(NumberSymbol(n)));
        width = std::max(width, ink.width());
        height = std::max(height, ink.height());
    }
    return QSizeF(width, height) / kMeasuredPixels;
}

NoteGrid SquareNoteGrid(int maxNumber, const QRectF& free, QSizeF inkPerPixel,
                        double largestPixels) {
    NoteGrid grid;
    if (maxNumber < 1 || maxNumber > kMaxNumber || inkPerPixel.isEmpty() || free.isEmpty()) {
        return grid;
    }
    const int columns = static_cast<int>(std::ceil(std::sqrt(maxNumber)));
    const int rows = (maxNumber + columns - 1) / columns;
    const double placeWidth = free.width() / columns;
    const double placeHeight = free.height() / rows;
    const double pixels = std::min({kFill * placeWidth / inkPerPixel.width(),
                                    kFill * placeHeight / inkPerPixel.height(), largestPixels});
    grid.fontPixels = std::max(0, static_cast<int>(std::floor(pixels)));
    if (grid.fontPixels == 0) return grid;
    for (int n = 1; n <= maxNumber; ++n) {
        const QRectF place(free.left() + ((n - 1) % columns) * placeWidth,
                           free.top() + ((n - 1) / columns) * placeHeight, placeWidth, placeHeight);
        grid.place[n] = place;
        grid.ink[n] = InkIn(place, inkPerPixel, grid.fontPixels);
    }
    return grid;
}

NoteGrid TriangleNoteGrid(int maxNumber, int location, QSizeF area, double margin,
                          QSizeF inkPerPixel, double largestPixels) {
    NoteGrid grid;
    if (maxNumber < 1 || maxNumber > kMaxNumber || inkPerPixel.isEmpty() || area.isEmpty()) {
        return grid;
    }
    const std::vector<int> rows = TriangleRows(maxNumber);
    // The largest face whose rows fit, to a hundredth of a pixel.
    double fits = 0;
    double fails = largestPixels + 0.01;
    while (fails - fits > 0.01) {
        const double middle = (fits + fails) / 2;
        if (LowerLeftPlaces(rows, area, margin, inkPerPixel, middle).empty()) {
            fails = middle;
        } else {
            fits = middle;
        }
    }
    grid.fontPixels = static_cast<int>(std::floor(fits));
    if (grid.fontPixels == 0) return grid;
    std::vector<std::vector<QRectF>> places =
        LowerLeftPlaces(rows, area, margin, inkPerPixel, fits);
    if (location == kUpperRight) {
        // The upper-right triangle is the lower-left one turned half a turn about the area's
        // centre: its longest row at the top, flush with the right edge.
        std::reverse(places.begin(), places.end());
        for (std::vector<QRectF>& line : places) {
            for (QRectF& place : line) {
                place = QRectF(area.width() - place.right(), area.height() - place.bottom(),
                               place.width(), place.height());
            }
            std::reverse(line.begin(), line.end());
        }
    }
    int n = 1;
    for (const std::vector<QRectF>& line : places) {
        for (const QRectF& place : line) {
            grid.place[n] = place;
            grid.ink[n] = InkIn(place, inkPerPixel, grid.fontPixels);
            ++n;
        }
    }
    return grid;
}

void PaintNoteGrid(QPainter& painter, const NoteGrid& grid, const std::array<bool, 16>& visible,
                   int matching, const CellColors& colors) {
    if (grid.fontPixels == 0) return;
    painter.save();
    const QFont face = NoteFace(grid.fontPixels);
    painter.setFont(face);
    const QFontMetricsF metrics(face);
    for (int n = 1; n <= kMaxNumber; ++n) {
        if (!visible[n] || grid.place[n].isEmpty()) continue;
        const QString symbol = SymbolText(n);
        // The ink, not the line of text, is centred in its box.
        const QPointF origin = grid.ink[n].center() -
                               metrics.boundingRect(QChar::fromLatin1(NumberSymbol(n))).center();
        if (n == matching) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(MatchingRingColor(colors)));
            const double round = grid.place[n].height() / 4;
            painter.drawRoundedRect(grid.place[n], round, round);
            // White on the deep violet, black on the dark look's light violet.
            painter.setPen(colors.bDark ? Qt::black : Qt::white);
        } else {
            painter.setPen(ToQColor(NoteInkColor(colors)));
        }
        painter.drawText(origin, symbol);
    }
    painter.restore();
}

}  // namespace tessaly
