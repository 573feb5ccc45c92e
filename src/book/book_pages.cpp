// Drawing a book's pages and making its PDF.
#include "book/book_pages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "book/book_layout.h"
#include "book/book_text.h"
#include "book/grid_drawing.h"

namespace tessaly {

namespace {

constexpr double kHeadingFont = 13;
constexpr double kPageNumberFont = 9;
constexpr double kPuzzleCaptionFont = 10.5;
constexpr double kPuzzleCaptionHeight = 16;
constexpr double kSolutionCaptionFont = 9;
constexpr double kSolutionCaptionHeight = 13;

// Text in a box, cut with an ellipsis where it would not fit.
void DrawLine(QPainter& painter, const QRectF& box, const QString& text, double size, bool bold,
              Qt::Alignment alignment) {
    // PrintFont takes the painter's device so the size stays in points under the page's scaling.
    const QFont font = PrintFont(*painter.device(), size, bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    // A line never wraps; text wider than the box ends in an ellipsis.
    painter.drawText(box, alignment, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

// A run of pages, the puzzles or their solutions: its heading and how many grids a page.
struct PageRun {
    QString heading;
    int perPage = 1;
    // Picks the smaller solution captions and draws each solution with its puzzle's givens.
    bool bSolutions = false;
};

// One page of the run: the heading, the page number, and the grids of puzzles first ..
// first + perPage - 1 that exist, each under its caption.
void DrawPage(QPainter& painter, const QSizeF& paper, const PuzzleBook& book, const PageRun& run,
              int pageNumber, int first) {
    const PageFrame frame = FramePage(paper);
    if (!run.heading.isEmpty()) {
        DrawLine(painter, frame.heading, run.heading, kHeadingFont, true,
                 Qt::AlignHCenter | Qt::AlignTop);
    }
    DrawLine(painter, frame.footer, QString::number(pageNumber), kPageNumberFont, false,
             Qt::AlignHCenter | Qt::AlignBottom);
    const double captionHeight = run.bSolutions ? kSolutionCaptionHeight : kPuzzleCaptionHeight;
    // ArrangeGrids always returns run.perPage places; the loop below fills only those that have a
    // puzzle.
    const std::vector<GridSlot> places =
        ArrangeGrids(frame.content, run.perPage, GridAspect(book.type), captionHeight);
    const int count = static_cast<int>(book.puzzles.size());
    // On the last page of a run this stops at the book's end, so fewer grids than places can
    // appear.
    for (int i = 0; i < run.perPage && first + i < count; ++i) {
        const GridSlot& place = places[static_cast<std::size_t>(i)];
        const BookPuzzle& puzzle = book.puzzles[static_cast<std::size_t>(first + i)];
        const Qt::Alignment below = Qt::AlignHCenter | Qt::AlignBottom;
        if (run.bSolutions) {
            DrawLine(painter, place.caption, SolutionCaption(puzzle.nNumber), kSolutionCaptionFont,
                     true, below);
            // Passing the givens lets DrawGrid tell given numbers apart from solved ones.
            DrawGrid(painter, place.grid, book.type, book.layout, puzzle.Solution, &puzzle.Givens);
        } else {
            DrawLine(painter, place.caption,
                     PuzzleCaption(puzzle.nNumber, book.type, book.layout.nLayoutCode,
                                   puzzle.nDifficulty),
                     kPuzzleCaptionFont, false, below);
            DrawGrid(painter, place.grid, book.type, book.layout, puzzle.Givens);
        }
    }
}

}  // namespace

// Mirrors the runs DrawBook draws. 10 puzzles at 4 a page give 3 puzzle pages plus PagesFor(10, 9)
// = 2 solution pages, 5 in all; 0 puzzles give 0.
int BookPageCount(int puzzles, const BookOptions& options) {
    const int puzzlePages = PagesFor(puzzles, options.nPuzzlesPerPage);
    if (!options.bSolutions) return puzzlePages;
    return puzzlePages + PagesFor(puzzles, SolutionsPerPage(options.nPuzzlesPerPage));
}

bool DrawBook(QPainter& painter, QPagedPaintDevice& device, const PuzzleBook& book,
              const BookOptions& options) {
    const QPageLayout pageLayout = device.pageLayout();
    const QSizeF paper = pageLayout.fullRectPoints().size();
    // The painter starts at the printable area's corner unless the device prints the full page.
    const QPointF origin = pageLayout.mode() == QPageLayout::FullPageMode
                               ? QPointF()
                               : pageLayout.paintRectPoints().topLeft();
    const QString title = PrintableTitle(options.title);
    const int count = static_cast<int>(book.puzzles.size());

    // Shared by both runs, so the solution pages continue the puzzle pages' numbering. It also
    // marks the first page, which the device is already on, as needing no newPage.
    int pageNumber = 0;
    const auto drawRun = [&](const PageRun& run) {
        for (int first = 0; first < count; first += run.perPage) {
            // A refused page ends the whole book, so the solutions are never attempted.
            if (pageNumber > 0 && !device.newPage()) return false;
            ++pageNumber;
            // The transform is rebuilt on each page: first the scale from points (72 an inch) to
            // the device's pixels, then the translation, which is therefore in points.
            painter.resetTransform();
            painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
            painter.translate(-origin);
            DrawPage(painter, paper, book, run, pageNumber, first);
        }
        return true;
    };
    if (!drawRun({title, options.nPuzzlesPerPage, false})) return false;
    // Solution pages start only after every puzzle page.
    return !options.bSolutions ||
           drawRun({SolutionsHeading(title), SolutionsPerPage(options.nPuzzlesPerPage), true});
}

std::optional<QByteArray> BookPdf(const PuzzleBook& book, const BookOptions& options) {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tessaly"));
        const QString title = PrintableTitle(options.title);
        // An empty printable title gives the document a translated "Puzzle Book" title.
        writer.setTitle(title.isEmpty() ? QCoreApplication::translate("PuzzleBook", "Puzzle Book")
                                        : title);
        // Zero margins make the paint rectangle the whole paper, so DrawBook's origin is the
        // paper's corner.
        if (!writer.setPageLayout(
                QPageLayout(options.paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)))) {
            return std::nullopt;
        }
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        const bool drawn = DrawBook(painter, writer, book, options);
        // The painter is ended even when drawing failed; either failure yields no PDF.
        if (!painter.end() || !drawn) return std::nullopt;
    }
    return buffer.data();
}

}  // namespace tessaly
