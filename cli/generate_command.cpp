/*
 * Runs the generate command. It parses and checks the options, prepares the output folder, then
 * runs a puzzle batch whose callback writes each finished puzzle to standard output or as a new
 * file that never replaces an existing one. Progress goes to standard error in a mode chosen from
 * --verbose and whether standard error is a terminal, and messages there first clear the progress
 * or status line. A failed write stops the batch through the callback's false return. The exit
 * status tells a puzzle that could not be made (1) from bad arguments or a failed write (2).
 */
#include "cli/generate_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>

#include "cli/batch_options.h"
#include "cli/file_output.h"
#include "cli/progress_line.h"
#include "cli/standard_output.h"
#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/generator/generator.h"
#include "engine/generator/puzzle_batch.h"
#include "engine/storage/puzzle_text.h"
#include "engine/storage/stale_temporaries.h"

namespace tessaly::cli {

namespace {

namespace fs = std::filesystem;

// The highest --first: with any count, the puzzle numbers stay within an int.
constexpr unsigned long long kMaxFirstPuzzle = 1'000'000'000;

// Printed alone to standard error on any parse failure, and with the help text to standard output
// for --help or -h.
constexpr const char* kUsage =
    "usage: tessaly-cli generate --type sudoku|sudokux|tridoku --layout CODE "
    "--difficulty easy|average|hard|difficult|any [--count K] [--first I] [--seed S] [--jobs N] "
    "[--out DIR] [--verbose]";

constexpr const char* kHelp =
    "Makes K puzzles (default 1) of the type, layout and difficulty given, as the game makes\n"
    "them, and writes them as puzzle files into DIR (named by type, layout, difficulty and\n"
    "number; an existing file is never replaced), or one after the other to standard output.\n"
    "  --type        sudoku, sudokux or tridoku\n"
    "  --layout      4, 6, 8, 9, 10, 126 (12x12 in blocks of 6x2), 124 (4x3), 14, 15;\n"
    "                tridoku 4 or 9\n"
    "  --difficulty  easy, average, hard, difficult or any\n"
    "  --seed S      the same seed gives the same puzzles, in the same order, for any N\n"
    "  --first I     make puzzles I to I+K-1 of the seed (default 1), the same as in one run\n"
    "                from 1, so that runs over ranges of one seed join into one batch\n"
    "  --jobs N      puzzles made at a time (default: one per processor)\n"
    "  --verbose     report every solver trial on standard error, as the game's status bar does;\n"
    "                otherwise a terminal shows a progress line and anything else nothing\n"
    "Exit status: 0 done, 1 a puzzle of that difficulty could not be made, 2 bad arguments or a\n"
    "failed write.\n";

// The parsed command line. first is one-based, as the user gives it, and becomes zero-based for
// the batch; an unset seed or jobs is filled in by the run.
struct GenerateOptions {
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layout = 0;
    int16_t difficulty = kAnyDifficulty;
    int count = 1;
    int first = 1;  // the number of the first puzzle
    bool verbose = false;
    std::optional<uint64_t> seed;
    std::optional<int> jobs;
    std::string outDir;
};

// Reads flags paired with a value, except --verbose, which stands alone. A flag with no value
// after it, an unknown flag, a bad number or an unknown name fails the whole parse, and a repeated
// flag keeps its last value.
std::optional<GenerateOptions> ParseOptions(int argc, char** argv) {
    GenerateOptions options;
    bool haveType = false, haveLayout = false, haveDifficulty = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--type") {
            const auto type = ParseType(value);
            if (!type) return std::nullopt;
            options.type = *type;
            haveType = true;
        } else if (arg == "--layout") {
            const auto code = ParseWhole<int16_t>(value, 999);
            if (!code) return std::nullopt;
            options.layout = *code;
            haveLayout = true;
        } else if (arg == "--difficulty") {
            const auto difficulty = ParseDifficulty(value);
            if (!difficulty) return std::nullopt;
            options.difficulty = *difficulty;
            haveDifficulty = true;
        } else if (arg == "--count") {
            const auto count = ParseWhole<int>(value, 1'000'000);
            // With count at most 1,000,000 and first at most kMaxFirstPuzzle, the last number,
            // first + count - 1, stays under 1,001,000,000, inside a 32-bit int.
            if (!count || *count < 1) return std::nullopt;
            options.count = *count;
        } else if (arg == "--first") {
            const auto first = ParseWhole<int>(value, kMaxFirstPuzzle);
            if (!first || *first < 1) return std::nullopt;
            options.first = *first;
        } else if (arg == "--seed") {
            const auto seed = ParseSeed(value);
            if (!seed) return std::nullopt;
            options.seed = *seed;
        } else if (arg == "--jobs") {
            const auto jobs = ParseJobs(value);
            if (!jobs) return std::nullopt;
            options.jobs = *jobs;
        } else if (arg == "--out") {
            if (value.empty()) return std::nullopt;
            options.outDir = value;
        } else {
            return std::nullopt;
        }
    }
    // Type, layout and difficulty are all required, and the layout must be one the type offers.
    if (!haveType || !haveLayout || !haveDifficulty) return std::nullopt;
    if (!TypeHasLayout(options.type, options.layout)) return std::nullopt;
    return options;
}

// "sudokux-12x12-6x2-hard-003.tsy": type, layout, difficulty and the puzzle's number.
std::string PuzzleFileName(const GenerateOptions& options, int index) {
    // The parts are lowercased so that the name matches kGeneratedFileName, which the stale-file
    // cleanup depends on.
    std::string type = PuzzleTypeName(options.type);
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string layout;
    // Spaces in the layout caption become dashes and brackets are dropped, giving the dash-joined
    // layout part of the example.
    for (const char c : LayoutCaption(options.layout)) {
        if (c == ' ')
            layout += '-';
        else if (c != '(' && c != ')')
            layout += c;
    }
    std::string difficulty =
        options.difficulty == kAnyDifficulty ? "any" : DifficultyName(options.difficulty);
    for (char& c : difficulty)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char number[16];
    // The number is zero-padded to at least three digits: 3 gives "003" and 1234 stays "1234"; the
    // buffer fits any int.
    std::snprintf(number, sizeof number, "%03d", index);
    return type + "-" + layout + "-" + difficulty + "-" + number + ".tsy";
}

// The names PuzzleFileName gives ("sudokux-12x12-6x2-hard-003.tsy"), which its temporary files
// carry: the only names whose hidden temporary files this command may remove.
constexpr const char* kGeneratedFileName =
    R"((sudoku|sudokux|tridoku)-\d+x\d+(-\d+x\d+)?-(easy|average|hard|difficult|any)-\d{3,}\.tsy)";

// Gives the complete temporary file the name, never replacing an existing file: link() and
// renameat2(RENAME_NOREPLACE) both fail with EEXIST where the name is taken. -1 on success,
// else the errno.
int LinkNew(const fs::path& temporary, const fs::path& target) {
    // On success the temporary name is removed, so the file remains under the target name only.
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return -1;
    }
    // These errors mean the file system cannot make the link. Any other error, above all EEXIST,
    // goes back to the caller.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return errno;
    // A file system without hard links.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return -1;
    }
    return errno;
}

// Writes a new file whole or not at all: the bytes go to a temporary file beside it, which takes
// the name only once it is complete on disk. An existing file of that name is never replaced: a
// suffix is added instead. Nothing is left behind when the write fails.
bool WriteNewFile(const fs::path& folder, const std::string& name, const std::string& text,
                  fs::path& written, std::string& error) {
    const std::optional<fs::path> temporary = WriteTemporaryFile(folder, name, text, error);
    if (!temporary) return false;
    const fs::path base = folder / name;
    // Tries the plain name first, then name-2, name-3 and so on up to suffix 9999, and takes the
    // first free one; the temporary file is written only once.
    for (int suffix = 1; suffix < 10000; ++suffix) {
        fs::path candidate = base;
        if (suffix > 1) {
            // stem() drops ".tsy", so the suffix goes before it: "sudoku-9x9-hard-003.tsy" becomes
            // "sudoku-9x9-hard-003-2.tsy".
            candidate.replace_filename(base.stem().string() + "-" + std::to_string(suffix) +
                                       ".tsy");
        }
        const int failure = LinkNew(*temporary, candidate);
        if (failure == -1) {
            written = candidate;
            return true;
        }
        // Only a taken name moves on to the next suffix. Any other error removes the temporary
        // file and ends the write.
        if (failure == EEXIST) continue;
        error = "cannot write " + candidate.string() + ": " + std::strerror(failure);
        ::unlink(temporary->c_str());
        return false;
    }
    ::unlink(temporary->c_str());
    error = "too many files named like " + base.string();
    return false;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int RunGenerate(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // Help is recognised only as the sole argument; anywhere else --help is an unknown flag and
    // fails the parse.
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        err << kUsage << '\n';
        return 2;
    }
    if (!options->outDir.empty()) {
        std::error_code ec;
        fs::create_directories(options->outDir, ec);
        if (ec || !fs::is_directory(options->outDir)) {
            err << "tessaly-cli: cannot create folder " << options->outDir << '\n';
            return 2;
        }
        // A run killed in the middle of a write (a file-size limit, a signal) left its hidden
        // temporary file; this run clears those, and nothing else.
        const std::regex generated(kGeneratedFileName);
        // The filter admits only hidden temporary files whose target matches the generated-name
        // pattern, so other files in the folder are left alone.
        RemoveStaleTemporaries(options->outDir, TemporaryNaming::HiddenBesideTarget,
                               [&generated](std::string_view target) {
                                   return std::regex_match(target.begin(), target.end(), generated);
                               });
    }

    PuzzleBatch batch;
    batch.type = options->type;
    batch.layout = options->layout;
    batch.difficulty = options->difficulty;
    batch.count = options->count;
    // The batch counts puzzles from 0, so --first 1 becomes 0.
    batch.first = options->first - 1;
    batch.seed = options->seed ? *options->seed : FreshBatchSeed();
    batch.jobs = options->jobs ? *options->jobs : DefaultJobCount();

    // By default nothing is reported per trial: on a terminal a progress line counts the
    // puzzles, and anywhere else only what goes wrong is said. --verbose reports every trial
    // as the game's status bar shows it: over one line on a terminal, a line each elsewhere.
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    // Before output, the progress line needs clearing only when standard output shares the
    // terminal with it.
    const bool outputOnTerminal = options->outDir.empty() && ::isatty(STDOUT_FILENO) != 0;
    std::optional<ProgressLine> line;
    ProgressReporter progress;
    if (options->verbose) {
        // In verbose mode, on a terminal, each non-empty status text overwrites the last one by a
        // carriage return and an erase-to-end-of-line sequence; elsewhere it takes a line of its
        // own.
        progress.SetStatusText = [&](std::string_view text) {
            if (text.empty()) return;
            if (terminal) {
                err << '\r' << text << "\x1b[K" << std::flush;
            } else {
                err << text << '\n';
            }
        };
    } else if (terminal) {
        // In quiet mode on a terminal, each status text only ticks the progress line, which is
        // built with the puzzle count. Off a terminal, SetStatusText stays unset.
        line.emplace(err, options->count, "puzzles");
        progress.SetStatusText = [&](std::string_view) { line->Tick(); };
    }
    // Before anything else is written where the progress line stands.
    const auto clearLine = [&](bool forOutput) {
        if (options->verbose && terminal) err << "\r\x1b[K";
        if (line && (!forOutput || outputOnTerminal)) line->Clear();
    };

    const auto start = std::chrono::steady_clock::now();
    int writeFailure = 0;
    int delivered = 0;
    const BatchEnd end =
        MakePuzzleBatch(batch, progress, [&](int index, const BatchPuzzle& puzzle) {
            const int number = index + 1;
            const std::string& text = puzzle.text;
            clearLine(true);
            // nCalls counts the generator calls for this puzzle, so 3 calls report that it gave up
            // 2 times.
            if (puzzle.nCalls > 1) {
                clearLine(false);
                err << "tessaly-cli: puzzle " << number << ": the generator gave up "
                    << puzzle.nCalls - 1 << (puzzle.nCalls == 2 ? " time" : " times")
                    << " before it made one\n";
            }
            if (options->outDir.empty()) {
                out << text;
                // Flushed after each puzzle, so a failing standard output stops the batch at that
                // puzzle.
                if (!FlushOutput(out, err)) {
                    writeFailure = 2;
                    return false;
                }
            } else {
                fs::path written;
                std::string error;
                if (!WriteNewFile(options->outDir, PuzzleFileName(*options, number), text, written,
                                  error)) {
                    clearLine(false);
                    err << "tessaly-cli: " << error << '\n';
                    writeFailure = 2;
                    return false;
                }
            }
            ++delivered;
            // With more than one puzzle, verbose mode adds a line such as "3/10 puzzles, 4.2 s"
            // after each puzzle.
            if (options->verbose && options->count > 1) {
                char progressLine[96];
                std::snprintf(progressLine, sizeof progressLine, "%d/%d puzzles, %.1f s", delivered,
                              options->count, SecondsSince(start));
                err << progressLine << '\n';
            }
            if (line) line->Advance();
            return true;
        });
    if (line) line->Finish();
    if (end == BatchEnd::Unmade) {
        if (options->verbose && terminal) err << "\r\x1b[K";
        // The puzzles delivered came before the one that failed: with --first 5 and two delivered,
        // puzzle 7 is reported.
        ReportUnmadePuzzle(err, batch, options->first + delivered);
        return 1;
    }
    // A stop comes from the callback returning false, which sets writeFailure to 2 first.
    if (end == BatchEnd::Stopped) return writeFailure;
    return 0;
}

}  // namespace tessaly::cli
