// tessaly-cli-book: the `book` command of tessaly-cli, a program of its own because it draws
// with Qt, which the other commands would otherwise load at every start. tessaly-cli runs it.
#include <QHashSeed>

#include <chrono>
#include <cstdio>
#include <iostream>

#include "cli/book_command.h"

int main(int argc, char** argv) {
    // The PDF writer lists the fonts in the order of a hash table; with a fixed seed the same
    // seed of the book gives the same file, byte for byte but for its creation date.
    QHashSeed::setDeterministicGlobalSeed();
    const auto start = std::chrono::steady_clock::now();
    // One line per finished puzzle, as `generate` reports its puzzles.
    const tessaly::cli::BookProgress progress = [&](int made, int count) {
        if (count <= 1) return;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        char line[96];
        std::snprintf(line, sizeof line, "%d/%d puzzles, %.1f s", made, count, seconds);
        std::cerr << line << '\n';
    };
    return tessaly::cli::RunBook(argc - 1, argv + 1, std::cout, std::cerr, progress);
}
