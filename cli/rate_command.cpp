// Rating puzzle files and puzzle lines.
#include "cli/rate_command.h"

#include <unistd.h>

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/progress_line.h"
#include "cli/puzzle_input.h"
#include "cli/standard_output.h"
#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/solver/exact_search.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/shared_puzzle_text.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli rate [--text [--type T] [--layout CODE]] FILE...\n"
    "       tessaly-cli rate --lines [--type T] [--layout CODE] -";

constexpr const char* kHelp =
    "Solves and rates each puzzle and prints one line for it, fields separated by tabs: the\n"
    "file (or the line number), the verdict (unique, multiple, unsolvable, or error and the\n"
    "reason) and the rating (Easy, Average, Hard, Difficult; - unless the solution is unique).\n"
    "  --lines       read standard input: one puzzle per line, its cells row by row, . or 0 for\n"
    "                an empty cell, 1-9 then A-F; empty lines and lines starting with # are\n"
    "                skipped; --type and --layout as for --text\n"
    "Exit status: 0 every puzzle was read, 1 a file or line could not be, 2 bad arguments or a\n"
    "failed write.\n";

// A line is far shorter; anything longer is refused without being kept.
constexpr std::size_t kMaxLineLength = 1024;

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

// A puzzle of one line, or why the line is not one (the place named by its column alone).
std::optional<PuzzleDefinition> ReadPuzzleLine(const std::string& line,
                                               const SharedTextHints& hints, std::string& error) {
    PuzzleDefinition puzzle;
    if (auto fault = ReadSharedPuzzleText(line, hints, puzzle)) {
        fault->line = 0;
        error = SharedTextErrorText(*fault);
        return std::nullopt;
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

int RateLines(std::istream& in, std::ostream& out, std::ostream& err,
              const SharedTextHints& hints) {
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
        if (!tooLong) puzzle = ReadPuzzleLine(line, hints, error);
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

int RateFiles(const std::vector<std::string>& paths, const PuzzleInputOptions& input,
              std::ostream& out, std::ostream& err) {
    int status = 0;
    RateProgress progress(err, static_cast<int>(paths.size()));
    for (const std::string& path : paths) {
        std::string error;
        bool readFailed = false;
        const auto puzzle = ReadPuzzleInput(path, input, error, readFailed);
        if (!puzzle) {
            progress.BeforeLine();
            out << path << "\terror\t" << error << '\n';
            status = 1;
        } else {
            Game game;
            LoadPuzzleDefinition(game, *puzzle);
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
        out << kUsage << "\n\n" << kHelp << kPuzzleInputHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    bool lines = false;
    PuzzleInputOptions input;
    std::vector<std::string> paths;
    bool onlyFiles = false;  // after "--" every argument is a file
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const InputOption taken =
            onlyFiles ? InputOption::NotOurs : TakeInputOption(argc, argv, i, input);
        if (taken == InputOption::Taken) continue;
        if (taken == InputOption::Bad) {
            err << kUsage << '\n';
            return 2;
        }
        if (onlyFiles || arg == "-" || arg.rfind("-", 0) != 0) {
            paths.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--lines") {
            lines = true;
        } else {
            err << kUsage << '\n';
            return 2;
        }
    }
    // Lines are texts, one a line, and come from standard input only, named "-".
    if (lines) input.text = true;
    const bool linesWell = paths.size() == 1 && paths[0] == "-";
    if ((lines ? !linesWell : paths.empty()) || !InputOptionsFit(input)) {
        err << kUsage << '\n';
        return 2;
    }
    if (lines) return RateLines(in, out, err, input.hints);
    return RateFiles(paths, input, out, err);
}

}  // namespace tessaly::cli
