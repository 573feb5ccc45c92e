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
#include <functional>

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
    const QFont font = PrintFont(*painter.device(), size, bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(box, alignment, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

// One page: the heading, the page number, and the grids of items first .. first + perPage - 1
// that exist, each under its caption.
struct PageContent {
    QString heading;
    int pageNumber = 0;
    int perPage = 1;
    double captionFont = kPuzzleCaptionFont;
    double captionHeight = kPuzzleCaptionHeight;
};

void DrawPage(QPainter& painter, const QSizeF& paper, const PuzzleBook& book,
              const PageContent& page, int first,
              const std::function<void(const GridSlot&, const BookPuzzle&)>& drawItem) {
    const PageFrame frame = FramePage(paper);
    if (!page.heading.isEmpty()) {
        DrawLine(painter, frame.heading, page.heading, kHeadingFont, true,
                 Qt::AlignHCenter | Qt::AlignTop);
    }
    DrawLine(painter, frame.footer, QString::number(page.pageNumber), kPageNumberFont, false,
             Qt::AlignHCenter | Qt::AlignBottom);
    const std::vector<GridSlot> places = ArrangeGrids(frame.content, page.perPage,
                                                     GridAspect(book.type), page.captionHeight);
    for (int i = 0; i < page.perPage; ++i) {
        const int item = first + i;
        if (item >= static_cast<int>(book.puzzles.size())) break;
        drawItem(places[static_cast<std::size_t>(i)], book.puzzles[static_cast<std::size_t>(item)]);
    }
}

}  // namespace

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

    int pageNumber = 0;
    const auto nextPage = [&]() {
        if (pageNumber > 0 && !device.newPage()) return false;
        ++pageNumber;
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        painter.translate(-origin);
        return true;
    };

    PageContent puzzles{title, 0, options.nPuzzlesPerPage, kPuzzleCaptionFont,
                        kPuzzleCaptionHeight};
    for (int first = 0; first < count; first += puzzles.perPage) {
        if (!nextPage()) return false;
        puzzles.pageNumber = pageNumber;
        DrawPage(painter, paper, book, puzzles, first,
                 [&](const GridSlot& slot, const BookPuzzle& puzzle) {
                     DrawLine(painter, slot.caption,
                              PuzzleCaption(puzzle.nNumber, book.type, book.layout.nLayoutCode,
                                            puzzle.nDifficulty),
                              kPuzzleCaptionFont, false, Qt::AlignHCenter | Qt::AlignBottom);
                     DrawGrid(painter, slot.grid, book.type, book.layout, puzzle.Givens);
                 });
    }
    if (!options.bSolutions) return true;

    PageContent solutions{SolutionsHeading(title), 0,
                          SolutionsPerPage(options.nPuzzlesPerPage), kSolutionCaptionFont,
                          kSolutionCaptionHeight};
    for (int first = 0; first < count; first += solutions.perPage) {
        if (!nextPage()) return false;
        solutions.pageNumber = pageNumber;
        DrawPage(painter, paper, book, solutions, first,
                 [&](const GridSlot& slot, const BookPuzzle& puzzle) {
                     DrawLine(painter, slot.caption, SolutionCaption(puzzle.nNumber),
                              kSolutionCaptionFont, true, Qt::AlignHCenter | Qt::AlignBottom);
                     DrawGrid(painter, slot.grid, book.type, book.layout, puzzle.Solution,
                              &puzzle.Givens);
                 });
    }
    return true;
}

std::optional<QByteArray> BookPdf(const PuzzleBook& book, const BookOptions& options) {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tessaly"));
        const QString title = PrintableTitle(options.title);
        writer.setTitle(title.isEmpty()
                            ? QCoreApplication::translate("PuzzleBook", "Puzzle Book")
                            : title);
        if (!writer.setPageLayout(QPageLayout(options.paper, QPageLayout::Portrait,
                                              QMarginsF(0, 0, 0, 0)))) {
            return std::nullopt;
        }
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        const bool drawn = DrawBook(painter, writer, book, options);
        if (!painter.end() || !drawn) return std::nullopt;
    }
    return buffer.data();
}

}  // namespace tessaly
