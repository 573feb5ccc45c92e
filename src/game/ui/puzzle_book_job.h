// The work behind the puzzle book window, run off the window's thread: make the puzzles, draw the
// pages, then write the PDF file whole or print the pages. A cancelled job writes and prints
// nothing.
#pragma once

#include <QString>

#include <atomic>
#include <functional>

#include "book/book_pages.h"
#include "book/book_puzzles.h"
#include "engine/generator/puzzle_batch.h"

class QPrinter;

namespace tessaly {

struct BookJob {
    PuzzleBatch batch;
    BookOptions options;
    QString pdfPath;              // "Save as PDF...": the file; empty when printing
    QPrinter* printer = nullptr;  // "Print...": the printer chosen, used by the job alone
};

enum class BookJobEnd {
    Written,    // the file is written or the pages went to the printer
    Unmade,     // a puzzle could not be made
    Cancelled,  // nothing written, nothing printed
    Failed,     // the file or the printer failed: `error` says why
};

struct BookJobResult {
    BookJobEnd end = BookJobEnd::Cancelled;
    int pages = 0;
    QString error;
};

// What the job tells the window as it goes; each is called on the job's thread.
struct BookJobProgress {
    std::function<void(int made)> puzzleMade;
    std::function<void()> drawing;  // every puzzle is made; the pages are being drawn
};

// Runs the job. `cancelled` is looked at after each puzzle and before the pages are written or
// printed; once printing has begun the job goes to its end.
[[nodiscard]] BookJobResult RunBookJob(const BookJob& job, const std::atomic<bool>& cancelled,
                                       const BookJobProgress& progress);

}  // namespace tessaly
