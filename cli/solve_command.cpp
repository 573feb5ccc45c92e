// `tessaly-cli solve`: the verdict of the solver as one line of JSON.
#include "cli/solve_command.h"

#include <ostream>

#include "cli/puzzle_input.h"
#include "cli/standard_output.h"
#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/solver/solver_io.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli solve [--check-multiple] [--text [--type T] [--layout CODE]] FILE|-";

constexpr const char* kHelp =
    "Reads a puzzle file (standard input for -) as the game loads it, solves and rates it, and\n"
    "prints one line of JSON: the verdict, whether a second solution exists (with\n"
    "--check-multiple), the rating, the first cell the search had to guess, the solution and\n"
    "the order in which the solver filled the cells.\n"
    "Exit status: 0 done, 2 bad arguments, a file that is not a puzzle or a failed write.\n";

// For example, Pair(3, 7) gives "[3,7]", one solveOrder entry.
std::string Pair(int a, int b) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

}  // namespace

// Only the puzzle-file format is read here. The result is "" with `error` set when the text is no
// puzzle, and the JSON otherwise.
std::string SolvePuzzleFileText(std::string_view fileText, bool checkMultiple, std::string& error) {
    const PuzzleReadResult read = ReadPuzzleText(fileText);
    if (!read.puzzle) {
        error = PuzzleReadErrorText(read.error);
        return "";
    }
    return SolvePuzzleJson(*read.puzzle, checkMultiple);
}

std::string SolvePuzzleJson(const PuzzleDefinition& definition, bool checkMultiple) {
    Game game;
    LoadPuzzleDefinition(game, definition);
    // The board is printed as `rows` arrays of n numbers. The row count comes from Board, not from
    // n.
    const int rows = game.puzzle.Board.Rows();
    const int n = game.layout.nMaxNumber;
    // Solving fills game.puzzle.Board, SolveOrder and solver.nLevel, which the lines below read.
    const SolveOutcome outcome = SolveBoard(game, checkMultiple);

    std::string json = "{\"type\":\"" + PuzzleTypeName(definition.type) + "\"";
    json += ",\"layout\":" + std::to_string(definition.layoutCode);
    json += ",\"n\":" + std::to_string(n);
    json += std::string(",\"solved\":") + (outcome.bSolved ? "true" : "false");
    json += std::string(",\"multiple\":") + (outcome.bMultiple ? "true" : "false");
    json += ",\"rating\":" + std::to_string(outcome.nDifficulty);
    json += ",\"difficulty\":\"" + DifficultyName(outcome.nDifficulty) + "\"";
    json += ",\"guess\":[" + std::to_string(outcome.nGuessRow) + "," +
            std::to_string(outcome.nGuessColumn) + "," + std::to_string(outcome.nGuessValue) + "]";
    json += ",\"level\":" + std::to_string(game.solver.nLevel);
    // With no solution, board and solveOrder are null and the object is closed early.
    if (!outcome.bSolved) {
        json += ",\"board\":null,\"solveOrder\":null}";
        return json;
    }
    json += ",\"board\":[";
    // Rows, columns and SolveOrder are all indexed from 1.
    for (int r = 1; r <= rows; ++r) {
        if (r > 1) json += ',';
        json += '[';
        for (int c = 1; c <= n; ++c) {
            if (c > 1) json += ',';
            json += std::to_string(game.puzzle.Board(r, c).nNumber);
        }
        json += ']';
    }
    json += "],\"solveOrder\":[";
    for (int i = 1; i <= game.puzzle.SolveOrder.size(); ++i) {
        if (i > 1) json += ',';
        const CellRef cell = game.puzzle.SolveOrder(i);
        json += Pair(cell.nRow, cell.nColumn);
    }
    json += "]}";
    return json;
}

int RunSolve(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp << kPuzzleInputHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    bool checkMultiple = false;
    PuzzleInputOptions input;
    std::string path;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const InputOption taken = TakeInputOption(argc, argv, i, input);
        if (taken == InputOption::Taken) continue;
        // Only one path is taken. A second one is a usage error, and so is any other "--" option.
        // "-" and single-dash words such as "-x" count as paths.
        if (taken == InputOption::NotOurs && arg == "--check-multiple") {
            checkMultiple = true;
        } else if (taken == InputOption::NotOurs && path.empty() &&
                   (arg == "-" || arg.rfind("--", 0) != 0)) {
            path = arg;
        } else {
            err << kUsage << '\n';
            return 2;
        }
    }
    // Refused when there is no path, or when --type or --layout came without --text or name a
    // layout the type does not have.
    if (path.empty() || !InputOptionsFit(input)) {
        err << kUsage << '\n';
        return 2;
    }
    std::string error;
    bool readFailed = false;
    const auto puzzle = ReadPuzzleInput(path, input, error, readFailed);
    if (!puzzle) {
        // A read failure prints the reader's message alone. Text that is no puzzle is prefixed
        // with its path, as in "tessaly-cli: x.tsy: <error>". Both exit with status 2.
        err << "tessaly-cli: " << (readFailed ? "" : path + ": ") << error << '\n';
        return 2;
    }
    // Status 2 also when the JSON line cannot be flushed.
    out << SolvePuzzleJson(*puzzle, checkMultiple) << '\n';
    return FlushOutput(out, err) ? 0 : 2;
}

}  // namespace tessaly::cli
