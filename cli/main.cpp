// tessaly-cli: the engine from the command line.
#include <iostream>
#include <string>

#include "cli/solve_command.h"

namespace {

constexpr const char* kUsage = "usage: tessaly-cli solve [--check-multiple] FILE|-";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const std::string command = argv[1];
    if (command == "solve") return tessaly::cli::RunSolve(argc - 2, argv + 2, std::cout, std::cerr);
    std::cerr << kUsage << '\n';
    return 2;
}
