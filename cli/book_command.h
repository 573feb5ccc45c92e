// `tessaly-cli book`: a puzzle book as a PDF file, the same puzzles for a seed as `generate`.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

// Makes the book the arguments describe and writes it. Exit status 0 when it is written, 1 when a
// puzzle could not be made, 2 for bad arguments or a failed write; no file is left but a
// complete one. Creates the drawing's application on the offscreen platform, so no display is
// needed; there must be none already. When `err` is a terminal, a book that takes longer than a
// second shows a progress line there while its puzzles are made.
int RunBook(int argc, char** argv, std::ostream& out, std::ostream& err, bool errIsTerminal);

}  // namespace tessaly::cli
