// tessaly-cli: the engine from the command line.
#include <iostream>
#include <string>

#include "cli/generate_command.h"
#include "cli/solve_command.h"

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli solve [--check-multiple] FILE|-\n"
    "       tessaly-cli generate --type sudoku|sudokux|tridoku --layout CODE\n"
    "                            --difficulty easy|average|hard|difficult|any\n"
    "                            [--count K] [--seed S] [--out DIR]";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const std::string command = argv[1];
    if (command == "solve") return tessaly::cli::RunSolve(argc - 2, argv + 2, std::cout, std::cerr);
    if (command == "generate") {
        return tessaly::cli::RunGenerate(argc - 2, argv + 2, std::cout, std::cerr);
    }
    std::cerr << kUsage << '\n';
    return 2;
}
