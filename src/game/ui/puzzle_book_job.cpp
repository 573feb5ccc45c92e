// Making, drawing and writing or printing a puzzle book.
#include "game/ui/puzzle_book_job.h"

#include <QCoreApplication>
#include <QPrinter>

#include <exception>

#include "game/storage/whole_file_write.h"
#include "game/ui/printing.h"

namespace tessaly {

BookJobResult RunBookJob(const BookJob& job, const std::atomic<bool>& cancelled,
                         const BookJobProgress& progress) {
    // end starts as Cancelled, so every return below that sets nothing reports a cancel.
    BookJobResult result;
    PuzzleBook book;
    // The callback reports each puzzle to the window and returns false to stop the making once
    // `cancelled` is set.
    const BookEnd end = MakeBookPuzzles(job.batch, book, [&](int made) {
        if (progress.puzzleMade) progress.puzzleMade(made);
        return !cancelled.load();
    });
    // Checked first: a puzzle that could not be made is reported even when a cancel came at the
    // same time.
    if (end == BookEnd::Unmade) {
        result.end = BookJobEnd::Unmade;
        return result;
    }
    if (end == BookEnd::Stopped || cancelled.load()) return result;
    if (progress.drawing) progress.drawing();
    // Counted from the puzzles actually made.
    result.pages = BookPageCount(static_cast<int>(book.puzzles.size()), job.options);

    if (job.printer == nullptr) {
        // The whole file is drawn in memory first, so that a failure or a cancel leaves no part
        // of it on disk.
        const std::optional<QByteArray> pdf = BookPdf(book, job.options);
        // Checked again after the drawing, which can take long, and before anything reaches the
        // disk.
        if (cancelled.load()) return result;
        if (!pdf) {
            result.end = BookJobEnd::Failed;
            result.error =
                QCoreApplication::translate("PuzzleBook_frm", "the pages could not be drawn");
            return result;
        }
        try {
            WriteWholeFile(job.pdfPath, *pdf);
        } catch (const FileWriteError& failure) {
            result.end = BookJobEnd::Failed;
            result.error = failure.Reason();
            return result;
        }
        result.end = BookJobEnd::Written;
        return result;
    }

    // The last look at the flag; after this the copies go to the printer and the job runs to its
    // end.
    if (cancelled.load()) return result;
    try {
        // The copy count the print dialog set; PrintCopies prints that many copies as pages of
        // their own and throws PrintError, a std::exception, when the printer fails.
        PrintCopies(*job.printer, job.printer->copyCount(), [&](QPainter& painter) {
            return DrawBook(painter, *job.printer, book, job.options);
        });
    } catch (const std::exception& failure) {
        result.end = BookJobEnd::Failed;
        result.error = QString::fromUtf8(failure.what());
        return result;
    }
    result.end = BookJobEnd::Written;
    return result;
}

}  // namespace tessaly
