// Counting, averaging and the streaks of days over the history's records.
#include "engine/storage/history_figures.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace tessaly {

namespace {

// One table serves both directions; the texts are the stored column values.
constexpr std::array<std::pair<GameSource, std::string_view>, 4> kSourceTexts = {{
    {GameSource::Generated, "generated"},
    {GameSource::Typed, "typed"},
    {GameSource::File, "file"},
    {GameSource::Continued, "continued"},
}};

constexpr std::array<std::pair<GameOutcome, std::string_view>, 4> kOutcomeTexts = {{
    {GameOutcome::InPlay, "in_play"},
    {GameOutcome::Solved, "solved"},
    {GameOutcome::SolvedByHelp, "solved_by_help"},
    {GameOutcome::Abandoned, "abandoned"},
}};

// Linear search; a value missing from the table gives an empty view.
template <typename Value, std::size_t N>
std::string_view TextOf(const std::array<std::pair<Value, std::string_view>, N>& table,
                        Value value) {
    for (const auto& [known, text] : table) {
        if (known == value) return text;
    }
    return {};
}

template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, N>& table,
                             std::string_view text) {
    for (const auto& [value, known] : table) {
        if (known == text) return value;
    }
    return std::nullopt;
}

}  // namespace

std::string_view SourceText(GameSource source) {
    return TextOf(kSourceTexts, source);
}

std::string_view OutcomeText(GameOutcome outcome) {
    return TextOf(kOutcomeTexts, outcome);
}

std::optional<GameSource> SourceFromText(std::string_view text) {
    return ValueOf(kSourceTexts, text);
}

std::optional<GameOutcome> OutcomeFromText(std::string_view text) {
    return ValueOf(kOutcomeTexts, text);
}

std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    const std::size_t middle = values.size() / 2;
    // nth_element puts the middle-th smallest value at `middle` and values no larger before it, so
    // the lower middle is the largest of that first half. For {4, 1, 3, 2}: upper is 3, lower is
    // 2, and the median is 2.5.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                     values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

std::vector<double> RunningMedian(const std::vector<double>& values, std::size_t window) {
    std::vector<double> medians;
    medians.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Window of up to `window` values ending at i; with a window of 3 and i = 5, the median
        // covers values 3 to 5.
        const std::size_t first = i + 1 > window ? i + 1 - window : 0;
        medians.push_back(
            *Median(std::vector<double>(values.begin() + static_cast<std::ptrdiff_t>(first),
                                        values.begin() + static_cast<std::ptrdiff_t>(i + 1))));
    }
    return medians;
}

std::vector<HistoryGame> SolvedGames(const std::vector<HistoryGame>& games) {
    std::vector<HistoryGame> solved;
    std::copy_if(games.begin(), games.end(), std::back_inserter(solved),
                 [](const HistoryGame& game) { return game.outcome == GameOutcome::Solved; });
    return solved;
}

HistoryFigures ComputeHistoryFigures(const std::vector<HistoryGame>& games, int64_t today) {
    HistoryFigures figures;
    figures.played = static_cast<int>(games.size());
    int ended = 0;
    std::vector<double> times;
    std::vector<int64_t> days;
    for (const HistoryGame& game : games) {
        days.push_back(game.startedDay);
        // Every outcome but InPlay counts as ended, so abandoned and help-solved games lower the
        // finish rate.
        if (game.outcome != GameOutcome::InPlay) ++ended;
        if (game.outcome != GameOutcome::Solved) continue;
        times.push_back(static_cast<double>(game.seconds));
        if (game.helps == 0) ++figures.finishedWithoutHelp;
    }
    // For example, 3 solved out of 4 ended gives 0.75.
    if (ended > 0) figures.finishRate = static_cast<double>(times.size()) / ended;
    if (!times.empty()) {
        // The times are whole seconds held as doubles, so converting back to long long loses
        // nothing.
        figures.bestSeconds = static_cast<long long>(*std::min_element(times.begin(), times.end()));
        figures.meanSeconds =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        figures.medianSeconds = Median(times);
    }

    std::sort(days.begin(), days.end());
    // Sorting and removing duplicates makes several games on one day count as one day.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // A day exactly one after the previous extends the run; any gap restarts it at 1. Days 10,
        // 11, 12 and 14 give runs 1, 2, 3 and 1, so the longest is 3.
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        figures.longestStreakDays = std::max(figures.longestStreakDays, run);
    }
    // `run` is now the run that ends on the last day played.
    if (!days.empty() && (days.back() == today || days.back() == today - 1)) {
        figures.currentStreakDays = run;
    }
    return figures;
}

}  // namespace tessaly
