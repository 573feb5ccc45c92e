// `tessaly-cli book`: a puzzle book as a PDF file, the same puzzles for a seed as `generate`.
#pragma once

#include <functional>
#include <iosfwd>

namespace tessaly::cli {

// Told after each puzzle of the book is made: how many are made and how many the book holds.
using BookProgress = std::function<void(int made, int count)>;

// Makes the book the arguments describe and writes it. Exit status 0 when it is written, 1 when a
// puzzle could not be made, 2 for bad arguments or a failed write; no file is left but a
// complete one. Creates the drawing's application on the offscreen platform, so no display is
// needed; there must be none already.
int RunBook(int argc, char** argv, std::ostream& out, std::ostream& err,
            const BookProgress& progress);

}  // namespace tessaly::cli
