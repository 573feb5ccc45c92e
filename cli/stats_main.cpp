// tessaly-cli-stats: the `stats` command of tessaly-cli, a program of its own because it reads the
// game's history through Qt SQL, which the other commands would otherwise load at every start.
// tessaly-cli runs it.
#include <iostream>

#include "cli/stats_command.h"

int main(int argc, char** argv) {
    return tessaly::cli::RunStats(argc - 1, argv + 1, std::cout, std::cerr);
}
