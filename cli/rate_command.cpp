// Rating puzzle files and puzzle lines.
#include "cli/rate_command.h"

#include <unistd.h>

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/progress_line.h"
#include "cli/standard_output.h"
#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/core/shown_text.h"
#include "engine/solver/exact_search.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/bounded_read.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli rate FILE... | rate --lines [--type sudoku|sudokux] [--layout CODE] -";

constexpr const char* kHelp =
    "Solves and rates each puzzle and prints one line for it, fields separated by tabs: the\n"
    "file (or the line number), the verdict (unique, multiple, unsolvable, or error and the\n"
    "reason) and the rating (Easy, Average, Hard, Difficult; - unless the solution is unique).\n"
    "  --lines       read standard input: one puzzle per line, N*N characters row by row, . or 0\n"
    "                for an empty cell, 1-9 then A-F; empty lines and lines starting with # are\n"
    "                skipped\n"
    "  --type        sudoku (default) or sudokux\n"
    "  --layout      the layout the lines must have; for 144 characters 126 (default) or 124\n"
    "Exit status: 0 every puzzle was read, 1 a file or line could not be, 2 bad arguments or a\n"
    "failed write.\n";

// A line is far shorter; anything longer is refused without being kept.
constexpr std::size_t kMaxLineLength = 1024;

// The layout code of an N by N square grid, with 12 choosing between its two layouts.
std::optional<int16_t> SquareLayoutOfSize(int n, std::optional<int16_t> chosen) {
    if (chosen) {
        const auto chosenLayout = LayoutFromCode(*chosen);
        if (chosenLayout && chosenLayout->nMaxNumber == n) return chosen;
        return std::nullopt;
    }
    if (n == 12) return int16_t{126};
    for (const int16_t code : kLayoutCodes) {
        if (code == n) return code;
    }
    return std::nullopt;
}

// On a terminal, a progress line once the rating has taken a second; nothing elsewhere.
class RateProgress {
public:
    RateProgress(std::ostream& err, int total) {
        if (::isatty(STDERR_FILENO) != 0) {
            line_.emplace(err, total, "puzzles", std::chrono::seconds(1));
        }
        outputOnTerminal_ = ::isatty(STDOUT_FILENO) != 0;
    }
    // Before a puzzle's line is written, and after.
    void BeforeLine() {
        if (line_ && outputOnTerminal_) line_->Clear();
    }
    void AfterLine() {
        if (line_) line_->Advance();
    }

private:
    std::optional<ProgressLine> line_;
    bool outputOnTerminal_ = false;
};

// The verdict and rating fields of a puzzle on the game, settled as the game settles a loaded
// puzzle's: a search cut off at its level limit is decided by the exact search.
std::string VerdictOf(Game& game) {
    const SolveOutcome outcome = CheckTypedPuzzle(game).outcome;
    if (!outcome.bSolved) return "unsolvable\t-";
    if (outcome.bMultiple) return "multiple\t-";
    return "unique\t" + DifficultyName(outcome.nDifficulty);
}

// A puzzle of one line of dot notation, or why the line is not one.
std::optional<PuzzleDefinition> ReadPuzzleLine(const std::string& line, PuzzleType type,
                                               std::optional<int16_t> layout, std::string& error) {
    int n = 1;
    while (n * n < static_cast<int>(line.size()))
        ++n;
    const auto code =
        n * n == static_cast<int>(line.size()) ? SquareLayoutOfSize(n, layout) : std::nullopt;
    if (!code) {
        error = std::to_string(line.size()) + " characters, not the N*N of a grid" +
                (layout ? " of layout " + std::to_string(*layout) : std::string());
        return std::nullopt;
    }
    PuzzleDefinition puzzle;
    puzzle.type = type;
    puzzle.layoutCode = *code;
    puzzle.n = static_cast<int16_t>(n);
    puzzle.numbers = Grid1<int16_t>(n, n);
    for (int i = 0; i < n * n; ++i) {
        const char c = line[static_cast<std::size_t>(i)];
        int number = -1;
        if (c == '.' || c == '0') number = 0;
        if (c >= '1' && c <= '9') number = c - '0';
        if (c >= 'A' && c <= 'F') number = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') number = c - 'a' + 10;
        if (number < 0 || number > n) {
            // The character came from outside: a NUL or an escape byte is shown, not sent.
            error = "character " + std::to_string(i + 1) + " ('" +
                    EscapedText(std::string_view(&c, 1), 1) + "') is not a number of a " +
                    std::to_string(n) + "x" + std::to_string(n) + " grid";
            return std::nullopt;
        }
        puzzle.numbers(i / n + 1, i % n + 1) = static_cast<int16_t>(number);
    }
    return puzzle;
}

// Reads one line of at most kMaxLineLength characters into `line` (without its end); a longer
// line is read to its end but not kept, and `tooLong` set. False at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineLength) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    return any;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

int RateLines(std::istream& in, std::ostream& out, std::ostream& err, PuzzleType type,
              std::optional<int16_t> layout) {
    int status = 0;
    std::string raw;
    bool tooLong = false;
    RateProgress progress(err, 0);
    for (long number = 1; ReadBoundedLine(in, raw, tooLong); ++number) {
        const std::string line = Trimmed(raw);
        if (!tooLong && (line.empty() || line[0] == '#')) continue;
        std::string error = tooLong
                                ? "longer than " + std::to_string(kMaxLineLength) + " characters"
                                : std::string();
        std::optional<PuzzleDefinition> puzzle;
        if (!tooLong) puzzle = ReadPuzzleLine(line, type, layout, error);
        if (!puzzle) {
            progress.BeforeLine();
            out << number << "\terror\t" << error << '\n';
            status = 1;
        } else {
            Game game;
            LoadPuzzleDefinition(game, *puzzle);
            const std::string verdict = VerdictOf(game);
            progress.BeforeLine();
            out << number << '\t' << verdict << '\n';
        }
        progress.AfterLine();
        if (!out) break;
    }
    return FlushOutput(out, err) ? status : 2;
}

int RateFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
    int status = 0;
    RateProgress progress(err, static_cast<int>(paths.size()));
    for (const std::string& path : paths) {
        BoundedReadError readError;
        const auto text = ReadBounded(path, kMaxPuzzleFileBytes, readError);
        PuzzleReadResult read;
        if (text) read = ReadPuzzleText(*text);
        if (!text) {
            progress.BeforeLine();
            out << path << "\terror\t" << readError.message << '\n';
            status = 1;
        } else if (!read.puzzle) {
            progress.BeforeLine();
            out << path << "\terror\t" << PuzzleReadErrorText(read.error) << '\n';
            status = 1;
        } else {
            Game game;
            LoadPuzzleDefinition(game, *read.puzzle);
            const std::string verdict = VerdictOf(game);
            progress.BeforeLine();
            out << path << '\t' << verdict << '\n';
        }
        progress.AfterLine();
        if (!out) break;
    }
    return FlushOutput(out, err) ? status : 2;
}

}  // namespace

int RunRate(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    bool lines = false;
    PuzzleType type = PuzzleType::Sudoku;
    std::optional<int16_t> layout;
    bool typeGiven = false;
    std::vector<std::string> paths;
    bool onlyFiles = false;  // after "--" every argument is a file
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (onlyFiles || arg == "-" || arg.rfind("-", 0) != 0) {
            paths.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--lines") {
            lines = true;
        } else if (arg == "--type" && hasValue) {
            const std::string value = argv[++i];
            if (value != "sudoku" && value != "sudokux") {
                err << kUsage << '\n';
                return 2;
            }
            type = value == "sudoku" ? PuzzleType::Sudoku : PuzzleType::SudokuX;
            typeGiven = true;
        } else if (arg == "--layout" && hasValue) {
            const std::string value = argv[++i];
            const bool digits = !value.empty() && value.size() <= 3 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            if (!digits ||
                !TypeHasLayout(PuzzleType::Sudoku, static_cast<int16_t>(std::stoi(value)))) {
                err << kUsage << '\n';
                return 2;
            }
            layout = static_cast<int16_t>(std::stoi(value));
        } else {
            err << kUsage << '\n';
            return 2;
        }
    }
    // Lines come from standard input only, named "-"; type and layout belong to lines only.
    const bool linesWell = paths.size() == 1 && paths[0] == "-";
    if (lines ? !linesWell : (paths.empty() || typeGiven || layout)) {
        err << kUsage << '\n';
        return 2;
    }
    if (lines) return RateLines(in, out, err, type, layout);
    return RateFiles(paths, out, err);
}

}  // namespace tessaly::cli
