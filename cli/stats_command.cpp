// Reading the history through the game's store and printing its figures as text or CSV.
#include "cli/stats_command.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch_options.h"
#include "cli/standard_output.h"
#include "engine/core/grid_layout.h"
#include "engine/generator/generator.h"
#include "engine/storage/csv_text.h"
#include "engine/storage/elapsed_time.h"
#include "engine/storage/history_figures.h"
#include "game/storage/history_store.h"

namespace tessaly::cli {

namespace {

// Printed alone on any bad argument, and above kHelp for --help or -h.
constexpr const char* kUsage =
    "usage: tessaly-cli stats [--type sudoku|sudokux|tridoku] [--layout CODE]\n"
    "                         [--difficulty easy|average|hard|difficult] [--csv]";

constexpr const char* kHelp =
    "Prints the figures of the game history (history.db in the game's data folder,\n"
    "~/.local/share/Tessaly): games played, games finished without help, the finish rate (the\n"
    "games solved by the player of those that have ended), the best, median and mean time of\n"
    "the games the player solved, and the current and longest streak of days with a game.\n"
    "It only reads the history, also while the game is running.\n"
    "  --type        sudoku, sudokux or tridoku (default: every type)\n"
    "  --layout      a layout code: 4, 6, 8, 9, 10, 126, 124, 14, 15 (default: every layout)\n"
    "  --difficulty  easy, average, hard or difficult (default: every difficulty)\n"
    "  --csv         one header line and one line of values, times in seconds, as CSV\n"
    "Exit status: 0 printed, 1 the history could not be read, 2 bad arguments or a failed\n"
    "write.\n";

// Compares the text with each layout code's decimal spelling, so "09" or " 9" match nothing and
// give nullopt, which RunStats reports as a bad argument.
std::optional<int32_t> LayoutOf(const std::string& text) {
    for (const int16_t code : kLayoutCodes) {
        if (text == std::to_string(code)) return code;
    }
    return std::nullopt;
}

// A number with at most `decimals` places and no trailing zeros: 0.75, 390.5, 412.
std::string Number(double value, int decimals) {
    char text[64];
    // Rounds to `decimals` places first; the trimming below then drops only what the rounding left
    // as zeros.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    // Trims only after a decimal point, so a whole number keeps its zeros: with 0 places 400 stays
    // "400", while 412.0 with 1 place goes "412.0", "412." and then "412".
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0')
            shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    return shown;
}

// FormatElapsedTime is given the time as a fraction of a day; a missing time, when no game counts,
// shows as "-".
std::string Time(const std::optional<double>& seconds) {
    return seconds ? FormatElapsedTime(*seconds / kSecondsPerDay) : "-";
}

// Only exactly 1 is singular: 0 gives "0 days".
std::string Days(int days) {
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

void PrintText(const HistoryFigures& figures, std::ostream& out) {
    // The best time is held in a type of its own; it is widened to an optional double so it goes
    // through Time like the median and the mean.
    const auto best = figures.bestSeconds
                          ? std::optional<double>(static_cast<double>(*figures.bestSeconds))
                          : std::nullopt;
    // The finish rate is a fraction shown as a whole percentage: 0.756 becomes 75.6, rounds to 76,
    // and prints "76%".
    out << "Games played: " << figures.played << '\n'
        << "Finished without help: " << figures.finishedWithoutHelp << '\n'
        << "Finish rate: "
        << (figures.finishRate ? Number(std::round(*figures.finishRate * 100), 0) + "%" : "-")
        << '\n'
        << "Best time: " << Time(best) << '\n'
        << "Median time: " << Time(figures.medianSeconds) << '\n'
        << "Mean time: " << Time(figures.meanSeconds) << '\n'
        << "Current streak: " << Days(figures.currentStreakDays) << '\n'
        << "Longest streak: " << Days(figures.longestStreakDays) << '\n';
}

// Missing figures become empty CSV fields rather than "-". The header and the value record must
// match column by column, so a new figure goes into both.
void PrintCsv(const HistoryFigures& figures, std::ostream& out) {
    const auto optional = [](const auto& value, int decimals) {
        return value ? Number(static_cast<double>(*value), decimals) : std::string();
    };
    // Places per column: the rate keeps 4, the best time none, and the median and mean 1 each.
    out << CsvRecord({"games_played", "finished_without_help", "finish_rate", "best_seconds",
                      "median_seconds", "mean_seconds", "current_streak_days",
                      "longest_streak_days"})
        << CsvRecord({std::to_string(figures.played), std::to_string(figures.finishedWithoutHelp),
                      optional(figures.finishRate, 4), optional(figures.bestSeconds, 0),
                      optional(figures.medianSeconds, 1), optional(figures.meanSeconds, 1),
                      std::to_string(figures.currentStreakDays),
                      std::to_string(figures.longestStreakDays)});
}

}  // namespace

// argv starts after the program name. --help and -h are recognised only as the sole argument;
// elsewhere they are bad arguments.
int RunStats(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp;
        // Exit status 2 when even the help could not be written.
        return FlushOutput(out, err) ? 0 : 2;
    }
    HistoryFilter filter;
    bool csv = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option at the end with no value leaves `field` null below, which counts as a usage
        // error.
        const bool hasValue = i + 1 < argc;
        std::optional<int32_t>* field = nullptr;
        std::optional<int32_t> value;
        if (arg == "--csv") {
            csv = true;
            continue;
        }
        if (arg == "--type" && hasValue) {
            field = &filter.type;
            // A type ParseType rejects leaves `value` empty, which counts as a usage error.
            if (const auto type = ParseType(argv[++i])) value = static_cast<int32_t>(*type);
        } else if (arg == "--layout" && hasValue) {
            field = &filter.layout;
            value = LayoutOf(argv[++i]);
        } else if (arg == "--difficulty" && hasValue) {
            field = &filter.difficulty;
            const auto difficulty = ParseDifficulty(argv[++i]);
            // A difficulty that parses to kAnyDifficulty is refused, so the option has to name one
            // difficulty.
            if (difficulty && *difficulty != tessaly::kAnyDifficulty) value = *difficulty;
        }
        // Three cases end with the usage and status 2: an unknown argument or a missing value, a
        // value that did not parse, and an option given twice. For example, "--type sudoku --type
        // tridoku" fails on the second --type.
        if (field == nullptr || !value || *field) {
            err << kUsage << '\n';
            return 2;
        }
        *field = value;
    }

    // Qt loads the SQLite driver as a plugin, which takes an application object; no display.
    int qtArgc = 1;
    // QCoreApplication takes a mutable argv and must keep it valid while it lives; these locals
    // share its scope.
    char name[] = "tessaly-cli";
    char* qtArgv[] = {name, nullptr};
    const QCoreApplication application(qtArgc, qtArgv);
    std::vector<HistoryGame> games;
    try {
        // The store is opened read-only. Only HistoryError is caught, and it maps to exit status
        // 1.
        const HistoryStore store(HistoryPath(), HistoryStore::Access::ReadOnly);
        games = store.Games(filter);
    } catch (const HistoryError& error) {
        err << "tessaly-cli: the game history could not be read: " << error.what() << '\n';
        return 1;
    }
    // Today's local date is the day the current streak is counted up to.
    const HistoryFigures figures = ComputeHistoryFigures(games, LocalToday());
    if (csv) {
        PrintCsv(figures, out);
    } else {
        PrintText(figures, out);
    }
    // A lost write turns an otherwise good run into status 2.
    return FlushOutput(out, err) ? 0 : 2;
}

}  // namespace tessaly::cli
