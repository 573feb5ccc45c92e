// Notes in a grid: each note of a cell at a fixed place of its own, 1 to N in rows as on a keypad,
// sized from the room the cell leaves inside its cursor frame, so that the notes grow and shrink
// with the cell and never stand under the frame. A triangle's notes stand inside the triangle in
// rows of 1, 3, 5, ... from its sharp corner, each row as long as the triangle is wide there.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>

#include "game/board/cell_colors.h"

class QPainter;

namespace tessaly {

// A note's face is at most this share of the face of the cell's number, so that a note never
// looks like a placed number.
inline constexpr double kLargestNoteShare = 0.55;

struct NoteGrid {
    int fontPixels = 0;              // the face's pixel size; 0 when there is no room for notes
    std::array<QRectF, 16> place{};  // 1..N: note n's place; places never overlap
    std::array<QRectF, 16> ink{};    // 1..N: the box note n's ink fills, centred in its place
};

// The ink of the widest and of the tallest of the symbols 1..maxNumber in the notes' face, per
// pixel of the face's size.
[[nodiscard]] QSizeF NoteInkPerPixel(int maxNumber);

// The notes of a square cell in the free rectangle: ceil(sqrt(N)) columns and as many rows as the
// numbers need, every place the same size; the face no larger than largestPixels.
[[nodiscard]] NoteGrid SquareNoteGrid(int maxNumber, const QRectF& free, QSizeF inkPerPixel,
                                      double largestPixels);

// The notes of one triangle of a pair whose triangles halve `area` (from (0, 0), cut from its
// top-left to its bottom-right corner; location 1 the upper-right, 0 the lower-left triangle):
// rows of 1, 3, 5, ... notes, the last row taking what is left, reading from the top row down and
// each row from the left, every note at least `margin` inside each edge of its triangle.
[[nodiscard]] NoteGrid TriangleNoteGrid(int maxNumber, int location, QSizeF area, double margin,
                                        QSizeF inkPerPixel, double largestPixels);

// Draws the visible notes (visible[n] for n = 1..15) at their places in the notes' face and ink of
// the look in `colors`; the note of `matching` (0 for none) stands out on its place filled with
// the matching-numbers colour.
void PaintNoteGrid(QPainter& painter, const NoteGrid& grid, const std::array<bool, 16>& visible,
                   int matching, const CellColors& colors);

}  // namespace tessaly
