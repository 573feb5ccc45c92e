// Where things go on the pages of a puzzle book, in points from the paper's top-left corner:
// the margins, the heading and the page number, and the places of the grids on a page.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>
#include <vector>

namespace tessaly {

// Puzzles on a page, as a book may have them.
inline constexpr std::array<int, 4> kPuzzlesPerPageChoices = {1, 2, 4, 6};
[[nodiscard]] bool IsPuzzlesPerPageChoice(int perPage);

// Solutions are smaller: more of them share a page than puzzles do (4, 6, 9 or 12).
[[nodiscard]] int SolutionsPerPage(int puzzlesPerPage);

// Pages for `count` items at `perPage` a page.
[[nodiscard]] int PagesFor(int count, int perPage);

// A page: the heading at the top, the page number at the bottom, the grids in between.
struct PageFrame {
    QRectF heading;
    QRectF content;
    QRectF footer;
};
[[nodiscard]] PageFrame FramePage(const QSizeF& paper);

// One place for a grid: its caption above, the grid below it.
struct GridSlot {
    QRectF caption;
    QRectF grid;  // as large as the place allows at the aspect, centred under the caption
};

// The places of `perPage` grids of the aspect (width over height) in the content: in columns and
// rows, more rows than columns on an upright page and the other way round on a wide one, filled
// row by row. `captionHeight` is the height of a caption line.
[[nodiscard]] std::vector<GridSlot> ArrangeGrids(const QRectF& content, int perPage, double aspect,
                                                 double captionHeight);

}  // namespace tessaly
