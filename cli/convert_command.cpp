// Converting a puzzle between the puzzle file and the one-line text.
#include "cli/convert_command.h"

#include <ostream>
#include <string>

#include "cli/puzzle_input.h"
#include "cli/standard_output.h"
#include "engine/storage/bounded_read.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli convert FILE|- --to tsy|line [--type sudoku|sudokux|tridoku]\n"
    "                           [--layout CODE]";

// Printed after kUsage only for --help.
constexpr const char* kHelp =
    "Reads a puzzle (standard input for -), either a puzzle file (.tsy) or a text players\n"
    "share, and writes its givens to standard output in the form --to names:\n"
    "  tsy           a puzzle file as the game writes it, without the player's progress\n"
    "  line          one line: each cell's number (1-9, A-F) or . for an empty cell, row by\n"
    "                row; a Tridoku's Board rows, 2N of N, odd rows the upper triangles of a\n"
    "                pair row, even rows the lower ones\n"
    "  --type        what a text cannot tell: sudoku (default) or sudokux; tridoku\n"
    "  --layout      for 144 cells 126 (blocks of 6x2, default) or 124 (4x3)\n"
    "A puzzle file names its own type and layout. Exit status: 0 done, 2 bad arguments, an\n"
    "input that is not a puzzle or a failed write.\n";

// Every nonzero number of the puzzle becomes a given cell and every zero an empty, non-given one.
// The board has the same size as the numbers grid, so the written file holds givens only.
Grid1<BoardCell> GivensBoard(const PuzzleDefinition& puzzle) {
    Grid1<BoardCell> board(puzzle.numbers.Rows(), puzzle.numbers.Columns());
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c) {
            const int16_t number = puzzle.numbers(r, c);
            board(r, c) = {number != 0, number};
        }
    }
    return board;
}

}  // namespace

int RunConvert(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    PuzzleInputOptions input;
    std::string path;
    std::string to;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each argument is offered to TakeInputOption first. Only arguments it does not recognise
        // as its own are tried as --to or the path, and any other result is a usage error.
        const InputOption taken = TakeInputOption(argc, argv, i, input);
        if (taken == InputOption::Taken) continue;
        // --to is accepted once and needs a following value. A second --to is a usage error.
        if (taken == InputOption::NotOurs && arg == "--to" && i + 1 < argc && to.empty()) {
            to = argv[++i];
        } else if (taken == InputOption::NotOurs && path.empty() &&
                   (arg == "-" || arg.rfind("--", 0) != 0)) {
            path = arg;
        } else {
            err << kUsage << '\n';
            return 2;
        }
    }
    // The input says which form it is in; the hints are for a text.
    input.text = true;
    // input.text is set before this check so InputOptionsFit judges --type and --layout as hints
    // for a text. --to must be exactly "tsy" or "line".
    if (path.empty() || (to != "tsy" && to != "line") || !InputOptionsFit(input)) {
        err << kUsage << '\n';
        return 2;
    }
    BoundedReadError readError;
    // The input is read up to kMaxPuzzleFileBytes, and a read failure is reported with its own
    // message, without the path.
    const auto text = ReadBounded(path, kMaxPuzzleFileBytes, readError);
    if (!text) {
        err << "tessaly-cli: " << readError.message << '\n';
        return 2;
    }
    const bool file = IsPuzzleFileText(*text);
    // The hints are checked against the real form of the input: they are refused for a puzzle
    // file, which names its own type and layout.
    if (file && (input.hints.type || input.hints.layout)) {
        err << "tessaly-cli: " << path
            << ": a puzzle file names its own type and layout; --type and --layout are for a "
               "text\n";
        return 2;
    }
    // input.text now reflects the form actually found, so ReadPuzzleInputText parses the input as
    // a text or as a file accordingly.
    input.text = !file;
    std::string error;
    const auto puzzle = ReadPuzzleInputText(*text, input, error);
    if (!puzzle) {
        err << "tessaly-cli: " << path << ": " << error << '\n';
        return 2;
    }
    if (to == "line") {
        out << WritePuzzleLine(puzzle->numbers) << '\n';
    } else {
        // The puzzle's own type and layout code are used, and the board holds only givens, so the
        // written file carries no progress.
        out << WritePuzzleText(puzzle->type, *LayoutFromCode(puzzle->layoutCode),
                               GivensBoard(*puzzle));
    }
    // Even after successful output, a failed flush gives exit status 2.
    return FlushOutput(out, err) ? 0 : 2;
}

}  // namespace tessaly::cli
