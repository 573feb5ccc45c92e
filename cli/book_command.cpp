// Making a puzzle book from the command line.
#include "cli/book_command.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QString>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "book/book_layout.h"
#include "book/book_pages.h"
#include "book/book_paper.h"
#include "book/book_puzzles.h"
#include "cli/batch_options.h"
#include "cli/file_output.h"
#include "cli/progress_line.h"
#include "cli/standard_output.h"
#include "engine/generator/generator.h"
#include "engine/generator/puzzle_batch.h"

namespace tessaly::cli {

namespace {

// Printed on its own after bad arguments, and before kHelp for --help.
constexpr const char* kUsage =
    "usage: tessaly-cli book --type sudoku|sudokux|tridoku --layout CODE "
    "--difficulty easy|average|hard|difficult|any --count K [--per-page 1|2|4|6] [--seed S] "
    "[--jobs N] [--no-solutions] [--paper a4|letter] [--title TEXT] --out FILE.pdf";

constexpr const char* kHelp =
    "Makes K puzzles as 'generate' makes them (the same puzzles for the same seed) and writes\n"
    "them as a PDF file ready to print: the puzzles several to a page, each with its caption,\n"
    "then their solutions, smaller, matched by number. An existing FILE is replaced only once\n"
    "the new one is complete.\n"
    "  --type        sudoku, sudokux or tridoku\n"
    "  --layout      4, 6, 8, 9, 10, 126 (12x12 in blocks of 6x2), 124 (4x3), 14, 15;\n"
    "                tridoku 4 or 9\n"
    "  --difficulty  easy, average, hard, difficult or any\n"
    "  --count K     puzzles in the book, 1 to 500\n"
    "  --per-page    puzzles on a page: 1, 2, 4 (the default) or 6\n"
    "  --seed S      the same seed gives the same book\n"
    "  --jobs N      puzzles made at a time (default: one per processor)\n"
    "  --no-solutions  leave out the solution pages\n"
    "  --paper       a4 or letter (default: the paper of the locale's region)\n"
    "  --title TEXT  printed at the top of every page\n"
    "Exit status: 0 written, 1 a puzzle of that difficulty could not be made, 2 bad arguments or\n"
    "a failed write.\n";

// Also serves as the parse limit for --count, so a number above it fails in ParseWhole before the
// check for zero.
constexpr int kMaxBookPuzzles = 500;

// The seed and jobs stay empty when they are not given, so RunBook can fill in a fresh seed and
// the default job count.
struct BookArguments {
    PuzzleBatch batch;
    BookOptions options;
    std::optional<uint64_t> seed;
    std::optional<int> jobs;
    std::string out;
};

// argv starts after the command's name. Every option except --no-solutions takes the next argument
// as its value. An option with no value left, an unknown word or a bad value fails the whole
// parse. A repeated option keeps its last value.
std::optional<BookArguments> ParseArguments(int argc, char** argv) {
    BookArguments arguments;
    // The locale's paper is set before the loop, so --paper anywhere in the arguments overrides
    // it.
    arguments.options.paper = QPageSize(PaperForLocale(PaperLocale()));
    bool haveType = false, haveLayout = false, haveDifficulty = false, haveCount = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-solutions") {
            arguments.options.bSolutions = false;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--type") {
            const auto type = ParseType(value);
            if (!type) return std::nullopt;
            arguments.batch.type = *type;
            haveType = true;
        } else if (arg == "--layout") {
            // Only the number is parsed here. Whether the layout exists for the type is checked
            // after the loop, because --type may come later.
            const auto code = ParseWhole<int16_t>(value, 999);
            if (!code) return std::nullopt;
            arguments.batch.layout = *code;
            haveLayout = true;
        } else if (arg == "--difficulty") {
            const auto difficulty = ParseDifficulty(value);
            if (!difficulty) return std::nullopt;
            arguments.batch.difficulty = *difficulty;
            haveDifficulty = true;
        } else if (arg == "--count") {
            const auto count = ParseWhole<int>(value, kMaxBookPuzzles);
            if (!count || *count < 1) return std::nullopt;
            arguments.batch.count = *count;
            haveCount = true;
        } else if (arg == "--per-page") {
            // Accepts up to 9 when parsing, then IsPuzzlesPerPageChoice narrows the value to the
            // allowed counts.
            const auto perPage = ParseWhole<int>(value, 9);
            if (!perPage || !IsPuzzlesPerPageChoice(*perPage)) return std::nullopt;
            arguments.options.nPuzzlesPerPage = *perPage;
        } else if (arg == "--seed") {
            const auto seed = ParseSeed(value);
            if (!seed) return std::nullopt;
            arguments.seed = *seed;
        } else if (arg == "--jobs") {
            const auto jobs = ParseJobs(value);
            if (!jobs) return std::nullopt;
            arguments.jobs = *jobs;
        } else if (arg == "--paper") {
            if (value == "a4") {
                arguments.options.paper = QPageSize(QPageSize::A4);
            } else if (value == "letter") {
                arguments.options.paper = QPageSize(QPageSize::Letter);
            } else {
                return std::nullopt;
            }
        } else if (arg == "--title") {
            arguments.options.title = QString::fromLocal8Bit(value.c_str());
        } else if (arg == "--out") {
            // An empty path or one ending in '/' cannot name a file and is rejected.
            if (value.empty() || value.back() == '/') return std::nullopt;
            arguments.out = value;
        } else {
            return std::nullopt;
        }
    }
    // Type, layout, difficulty, count and --out are all required. Per-page, seed, jobs, paper,
    // title and --no-solutions are optional.
    if (!haveType || !haveLayout || !haveDifficulty || !haveCount || arguments.out.empty()) {
        return std::nullopt;
    }
    if (!TypeHasLayout(arguments.batch.type, arguments.batch.layout)) return std::nullopt;
    return arguments;
}

// The book's pages as PDF bytes. Fonts come from a platform, so an application is made for
// them, on the offscreen platform, which needs no display; Qt's own notices stay off the
// tool's standard error.
std::optional<QByteArray> DrawOffscreen(const PuzzleBook& book, const BookOptions& options) {
    // The previous handler is saved so it can be restored once drawing is done.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // These are writable char arrays because QGuiApplication takes char*. The list ends in a null
    // pointer, and the count of 3 leaves that pointer out.
    char name[] = "tessaly-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {name, platformOption, platform, nullptr};
    int qtArgc = 3;
    std::optional<QByteArray> pdf;
    {
        // The application lives only inside this block, so it is destroyed before the message
        // handler is restored. BookPdf runs while the application exists.
        const QGuiApplication application(qtArgc, qtArgv);
        pdf = BookPdf(book, options);
    }
    qInstallMessageHandler(previous);
    return pdf;
}

}  // namespace

int RunBook(int argc, char** argv, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    // Help is shown only when it is the sole argument. With other arguments, "--help" reaches the
    // parser and gives a usage error.
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    std::optional<BookArguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        err << kUsage << '\n';
        return 2;
    }
    PuzzleBatch& batch = arguments->batch;
    // Without --seed each run gets a fresh seed, so only a given seed reproduces a book.
    batch.seed = arguments->seed ? *arguments->seed : FreshBatchSeed();
    batch.jobs = arguments->jobs ? *arguments->jobs : DefaultJobCount();

    // A book that takes longer than a second shows how far it has come, on a terminal only.
    std::optional<ProgressLine> line;
    // The progress line is made with the puzzle count, the word for the items and a one-second
    // threshold.
    if (errIsTerminal) line.emplace(err, batch.count, "puzzles", std::chrono::seconds(1));
    PuzzleBook book;
    // The callback ignores its argument and always returns true, so making the puzzles is never
    // stopped from here.
    const BookEnd end = MakeBookPuzzles(batch, book, [&](int) {
        if (line) line->Advance();
        return true;
    });
    // The progress line is destroyed before anything else can be written to err.
    line.reset();
    if (end != BookEnd::Done) {
        // The unmade puzzle is the one after those already in the book. For example, 3 made means
        // puzzle 4 is reported.
        ReportUnmadePuzzle(err, batch, static_cast<int>(book.puzzles.size()) + 1);
        return 1;
    }

    // Pages are drawn only once every puzzle has been made.
    const std::optional<QByteArray> pdf = DrawOffscreen(book, arguments->options);
    if (!pdf) {
        err << "tessaly-cli: the pages of " << arguments->out << " could not be drawn\n";
        return 2;
    }
    std::string error;
    // The whole PDF is handed over as bytes, and any failure to write it gives exit status 2.
    if (!ReplaceFile(arguments->out, pdf->toStdString(), error)) {
        err << "tessaly-cli: " << error << '\n';
        return 2;
    }
    return 0;
}

}  // namespace tessaly::cli
