// tessaly-cli: the engine from the command line.
#include <cstring>
#include <iostream>
#include <string>

#include "cli/companion_program.h"
#include "cli/convert_command.h"
#include "cli/explain_command.h"
#include "cli/generate_command.h"
#include "cli/rate_command.h"
#include "cli/solve_command.h"
#include "cli/standard_output.h"

namespace {

// Printed to standard error, with status 2, for an unknown command or a wrong count of arguments;
// ShowUsage prints it to standard output instead, with more help after it.
constexpr const char* kUsage =
    "usage: tessaly-cli solve [--check-multiple] [TEXT OPTIONS] FILE|-\n"
    "       tessaly-cli explain [--summary | --hints] [TEXT OPTIONS] FILE|-\n"
    "       tessaly-cli generate --type sudoku|sudokux|tridoku --layout CODE\n"
    "                            --difficulty easy|average|hard|difficult|any\n"
    "                            [--count K] [--first I] [--seed S] [--jobs N] [--out DIR]\n"
    "                            [--verbose]\n"
    "       tessaly-cli rate [TEXT OPTIONS] FILE...\n"
    "       tessaly-cli rate --lines [--type T] [--layout CODE] -\n"
    "       tessaly-cli convert FILE|- --to tsy|line [--type T] [--layout CODE]\n"
    "       tessaly-cli book --type sudoku|sudokux|tridoku --layout CODE\n"
    "                        --difficulty easy|average|hard|difficult|any --count K\n"
    "                        [--per-page 1|2|4|6] [--seed S] [--jobs N] [--no-solutions]\n"
    "                        [--paper a4|letter] [--title TEXT] --out FILE.pdf\n"
    "       tessaly-cli stats [--type sudoku|sudokux|tridoku] [--layout CODE]\n"
    "                         [--difficulty easy|average|hard|difficult] [--csv]\n"
    "       tessaly-cli help [COMMAND]\n"
    "       tessaly-cli --help | --version";

// Runs one command with the arguments that follow its name.
int RunCommand(const std::string& command, int argc, char** argv) {
    // Each command gets only the arguments after its name. "rate" is the only one given standard
    // input, and "book" and "stats" get no standard output stream.
    if (command == "solve") return tessaly::cli::RunSolve(argc, argv, std::cout, std::cerr);
    if (command == "explain") return tessaly::cli::RunExplain(argc, argv, std::cout, std::cerr);
    if (command == "convert") return tessaly::cli::RunConvert(argc, argv, std::cout, std::cerr);
    if (command == "generate") return tessaly::cli::RunGenerate(argc, argv, std::cout, std::cerr);
    if (command == "book") {
        return tessaly::cli::RunCompanionProgram(tessaly::cli::kBookProgram, argc, argv, std::cerr);
    }
    if (command == "stats") {
        return tessaly::cli::RunCompanionProgram(tessaly::cli::kStatsProgram, argc, argv,
                                                 std::cerr);
    }
    if (command == "rate") {
        return tessaly::cli::RunRate(argc, argv, std::cin, std::cout, std::cerr);
    }
    // Any name not matched ends here. That includes an option put in the command's place, such as
    // "--foo".
    std::cerr << kUsage << '\n';
    return 2;
}

int ShowUsage() {
    std::cout << kUsage << "\n\n"
              << "Puzzle files are the game's .tsy files. TEXT OPTIONS read a text players share\n"
                 "instead: --text [--type sudoku|sudokux|tridoku] [--layout CODE]. 'tessaly-cli\n"
                 "help COMMAND' tells more about a command.\n";
    // Status 0 only when FlushOutput reports that the help reached standard output; otherwise 2.
    return tessaly::cli::FlushOutput(std::cout, std::cerr) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    // No command name at all: usage on standard error, status 2.
    if (argc < 2) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") return ShowUsage();
    if (command == "--version" || command == "-v") {
        // The version string comes from the TESSALY_VERSION macro, which the build must define.
        std::cout << "tessaly-cli " << TESSALY_VERSION << '\n';
        return tessaly::cli::FlushOutput(std::cout, std::cerr) ? 0 : 2;
    }
    if (command == "help") {
        // Plain "help" gives the same output as "--help".
        if (argc == 2) return ShowUsage();
        if (argc == 3) {
            // "help COMMAND" builds a one-argument argv, {"--help"}, ended by a null pointer, so
            // the command's own check for a single "--help" fires. For example, "help rate"
            // becomes RunRate(1, {"--help"}). The array is mutable because argv is char**, not
            // const.
            char help[] = "--help";
            char* arguments[] = {help, nullptr};
            // An unknown COMMAND reaches RunCommand's fallback: usage and status 2.
            return RunCommand(argv[2], 1, arguments);
        }
        std::cerr << kUsage << '\n';
        return 2;
    }
    // Skips the program name and the command name. For "tessaly-cli solve x.tsy", argc - 2 is 1
    // and argv + 2 points at "x.tsy".
    return RunCommand(command, argc - 2, argv + 2);
}
