// tessaly-cli-book: the `book` command of tessaly-cli, a program of its own because it draws
// with Qt, which the other commands would otherwise load at every start. tessaly-cli runs it.
#include <QHashSeed>

#include <unistd.h>

#include <iostream>

#include "cli/book_command.h"

int main(int argc, char** argv) {
    // The PDF writer lists the fonts in the order of a hash table; with a fixed seed the same
    // seed of the book gives the same file, byte for byte but for its creation date.
    QHashSeed::setDeterministicGlobalSeed();
    return tessaly::cli::RunBook(argc - 1, argv + 1, std::cout, std::cerr,
                                 ::isatty(STDERR_FILENO) != 0);
}
