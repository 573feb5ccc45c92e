// The pages of a puzzle book, drawn as vectors on any paged device (a PDF writer, a printer):
// the puzzles with their captions, several to a page, then their solutions, smaller and more to a
// page, matched by number; a title at the top and the page number at the bottom of every page.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <optional>

#include "book/book_puzzles.h"

class QPagedPaintDevice;
class QPainter;

namespace tessaly {

struct BookOptions {
    int nPuzzlesPerPage = 4;  // one of kPuzzlesPerPageChoices
    bool bSolutions = true;
    QPageSize paper = QPageSize(QPageSize::A4);  // for the PDF; a printer keeps its own
    QString title;  // printed on top of every page as PrintableTitle makes it; may be empty
};

// Pages of a book of `puzzles` puzzles: the puzzle pages, then the solution pages, if any.
[[nodiscard]] int BookPageCount(int puzzles, const BookOptions& options);

// Draws every page of the book with the painter, which is active on the device and on its first
// page, from the paper's top-left corner on the device's own page size and orientation. False
// when the device would not start a new page.
[[nodiscard]] bool DrawBook(QPainter& painter, QPagedPaintDevice& device, const PuzzleBook& book,
                            const BookOptions& options);

// The book as the bytes of a PDF file on the options' paper; nullopt when the PDF could not be
// made.
[[nodiscard]] std::optional<QByteArray> BookPdf(const PuzzleBook& book, const BookOptions& options);

}  // namespace tessaly
