// The arithmetic of a book's pages.
#include "book/book_layout.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

constexpr double kMargin = 42.5;       // 15 mm around the page
constexpr double kHeadingHeight = 28;  // the title or the solutions heading and the gap below it
constexpr double kFooterHeight = 22;   // the page number and the gap above it
constexpr double kGutter = 18;         // between two places for grids
constexpr double kCaptionGap = 3;      // between a caption and its grid

// Columns and rows for an upright page.
std::pair<int, int> Arrangement(int perPage) {
    // Any count not listed goes into one column: 3 gives 1 column and 3 rows, while 0 or a
    // negative count still gives one place.
    switch (perPage) {
        case 1:
            return {1, 1};
        case 2:
            return {1, 2};
        case 4:
            return {2, 2};
        case 6:
            return {2, 3};
        case 9:
            return {3, 3};
        case 12:
            return {3, 4};
        default:
            return {1, std::max(perPage, 1)};
    }
}

}  // namespace

bool IsPuzzlesPerPageChoice(int perPage) {
    return std::find(kPuzzlesPerPageChoices.begin(), kPuzzlesPerPageChoices.end(), perPage) !=
           kPuzzlesPerPageChoices.end();
}

// Every count other than 1, 2 or 4 gives 12, including 6.
int SolutionsPerPage(int puzzlesPerPage) {
    switch (puzzlesPerPage) {
        case 1:
            return 4;
        case 2:
            return 6;
        case 4:
            return 9;
        default:
            return 12;
    }
}

int PagesFor(int count, int perPage) {
    if (count <= 0 || perPage <= 0) return 0;
    // Rounds up: 10 items at 4 a page give (10 + 3) / 4 = 3 pages.
    return (count + perPage - 1) / perPage;
}

PageFrame FramePage(const QSizeF& paper) {
    const QRectF inner(kMargin, kMargin, paper.width() - 2 * kMargin, paper.height() - 2 * kMargin);
    PageFrame frame;
    frame.heading = QRectF(inner.left(), inner.top(), inner.width(), kHeadingHeight);
    frame.footer =
        QRectF(inner.left(), inner.bottom() - kFooterHeight, inner.width(), kFooterHeight);
    // The content takes whatever height is left between the heading and the footer.
    frame.content = QRectF(inner.left(), frame.heading.bottom(), inner.width(),
                           frame.footer.top() - frame.heading.bottom());
    return frame;
}

std::vector<GridSlot> ArrangeGrids(const QRectF& content, int perPage, double aspect,
                                   double captionHeight) {
    auto [columns, rows] = Arrangement(perPage);
    // A wide content area swaps the arrangement: 6 grids become 3 columns and 2 rows.
    if (content.width() > content.height()) std::swap(columns, rows);
    // The gutters come out before the space is divided: 510 points over 2 columns give (510 - 18)
    // / 2 = 246 each.
    const double width = (content.width() - kGutter * (columns - 1)) / columns;
    const double height = (content.height() - kGutter * (rows - 1)) / rows;
    std::vector<GridSlot> places;
    for (int i = 0; i < perPage; ++i) {
        const double left = content.left() + (width + kGutter) * (i % columns);
        const double top = content.top() + (height + kGutter) * (i / columns);
        const double room = height - captionHeight - kCaptionGap;
        // The grid is limited by the place's width and by the height left under the caption, and
        // never goes below zero. A place 246 wide with 200 of room at aspect 1 gives a 200 by 200
        // grid, 23 in from either side.
        const double gridWidth = std::max(0.0, std::min(width, room * aspect));
        const double gridHeight = gridWidth / aspect;
        GridSlot slot;
        slot.caption = QRectF(left, top, width, captionHeight);
        slot.grid = QRectF(left + (width - gridWidth) / 2, top + captionHeight + kCaptionGap,
                           gridWidth, gridHeight);
        places.push_back(slot);
    }
    return places;
}

}  // namespace tessaly
