// The history's figures worked out by hand: counts, the finish rate, the best, median and mean
// times, the streaks of days, the running median of a plot, and CSV quoting.
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/csv_text.h"
#include "engine/storage/history_figures.h"

namespace tessaly {
namespace {

// An arbitrary day count used as today; kToday - 1 is yesterday.
constexpr int64_t kToday = 2461000;

HistoryGame Game(int64_t day, GameOutcome outcome, long long seconds = 0, int helps = 0) {
    HistoryGame game;
    game.startedDay = day;
    game.outcome = outcome;
    game.seconds = seconds;
    game.helps = helps;
    return game;
}

// Three of the five ended games are Solved, which gives the rate 3/5. Best, median and mean are
// taken over those three Solved times only. The 300-second game counts there despite its helps,
// but the solved-by-help 90 seconds does not, or the best would be 90. Only two Solved games have
// no helps. Every day from kToday - 3 to today has a game, so both streaks are 4, even though
// yesterday's only game was solved by help.
TEST(HistoryFigures, CountsAndTimesOfTheGamesThePlayerSolved) {
    const std::vector<HistoryGame> games = {
        Game(kToday - 3, GameOutcome::Solved, 600),
        Game(kToday - 2, GameOutcome::Solved, 300, 2),
        Game(kToday - 2, GameOutcome::Abandoned, 45),
        Game(kToday - 1, GameOutcome::SolvedByHelp, 90, 1),
        Game(kToday, GameOutcome::Solved, 421),
        Game(kToday, GameOutcome::InPlay, 10),
    };
    const HistoryFigures figures = ComputeHistoryFigures(games, kToday);
    EXPECT_EQ(figures.played, 6);
    EXPECT_EQ(figures.finishedWithoutHelp, 2);
    ASSERT_TRUE(figures.finishRate);
    EXPECT_DOUBLE_EQ(*figures.finishRate, 3.0 / 5.0);  // the one in play is not counted
    EXPECT_EQ(figures.bestSeconds, 300);
    EXPECT_EQ(figures.medianSeconds, 421.0);
    EXPECT_DOUBLE_EQ(*figures.meanSeconds, (600.0 + 300.0 + 421.0) / 3.0);
    EXPECT_EQ(figures.currentStreakDays, 4);
    EXPECT_EQ(figures.longestStreakDays, 4);
}

// With no ended game the rate has no denominator and stays empty. An abandoned game alone gives a
// rate of 0, but no time to average.
TEST(HistoryFigures, NoGameOrNoFinishLeavesTheTimesEmpty) {
    const HistoryFigures none = ComputeHistoryFigures({}, kToday);
    EXPECT_EQ(none.played, 0);
    EXPECT_FALSE(none.finishRate);
    EXPECT_FALSE(none.bestSeconds);
    EXPECT_FALSE(none.medianSeconds);
    EXPECT_EQ(none.currentStreakDays, 0);
    const HistoryFigures open = ComputeHistoryFigures({Game(kToday, GameOutcome::InPlay)}, kToday);
    EXPECT_FALSE(open.finishRate);
    const HistoryFigures lost =
        ComputeHistoryFigures({Game(kToday, GameOutcome::Abandoned)}, kToday);
    EXPECT_EQ(lost.finishRate, 0.0);
    EXPECT_FALSE(lost.meanSeconds);
}

// A run counts toward the current streak only if it reaches today or yesterday. For days {4, 3, 1,
// 0}, the run yesterday to today is 2 long, and so is the older run of days 4 and 3, so the
// longest is also 2.
TEST(HistoryFigures, StreaksAreRunsOfDaysEndingTodayOrYesterday) {
    struct Case {
        const char* what;
        std::vector<int64_t> daysAgo;
        int current;
        int longest;
    };
    const Case cases[] = {
        {"today only", {0}, 1, 1},
        {"yesterday only: the run is still alive", {1}, 1, 1},
        {"two days ago: broken", {2}, 0, 1},
        {"three days to yesterday", {3, 2, 1}, 3, 3},
        {"a gap of one day", {4, 3, 1, 0}, 2, 2},
        {"an old long run and a short new one", {9, 8, 7, 6, 5, 1, 0}, 2, 5},
        {"several games a day count once", {1, 1, 1, 0, 0}, 2, 2},
    };
    for (const Case& c : cases) {
        std::vector<HistoryGame> games;
        for (const int64_t ago : c.daysAgo)
            games.push_back(Game(kToday - ago, GameOutcome::Solved, 60));
        const HistoryFigures figures = ComputeHistoryFigures(games, kToday);
        EXPECT_EQ(figures.currentStreakDays, c.current) << c.what;
        EXPECT_EQ(figures.longestStreakDays, c.longest) << c.what;
    }
}

// An even count averages the middle two: {9, 1, 5, 2} sorts to 1 2 5 9, which gives (2 + 5) / 2 =
// 3.5.
TEST(HistoryFigures, MedianAndTheRunningMedianOfTheLastTen) {
    EXPECT_FALSE(Median({}));
    EXPECT_EQ(Median({7}), 7.0);
    EXPECT_EQ(Median({9, 1, 5}), 5.0);
    EXPECT_EQ(Median({9, 1, 5, 2}), 3.5);

    // Twelve times: the window of ten drops the first two at the end.
    const std::vector<double> times = {20, 10, 18, 16, 14, 12, 11, 9, 8, 7, 6, 5};
    const std::vector<double> expected = {
        20,    // 20
        15,    // 10 20
        18,    // 10 18 20
        17,    // 10 16 18 20
        16,    // 10 14 16 18 20
        15,    // 10 12 14 16 18 20
        14,    // 10 11 12 14 16 18 20
        13,    // 9 10 11 12 14 16 18 20
        12,    // 8 9 10 11 12 14 16 18 20
        11.5,  // 7 8 9 10 11 12 14 16 18 20
        10.5,  // 6 7 8 9 10 11 12 14 16 18 (20 gone)
        10,    // 5 6 7 8 9 11 12 14 16 18 (10 gone)
    };
    // Each output value is the median of at most the last ten times ending at that position.
    EXPECT_EQ(RunningMedian(times, 10), expected);
}

// Each value turns into its text and back unchanged.
TEST(HistoryFigures, SourceAndOutcomeTextsAreTheColumnsValues) {
    for (const auto& [source, text] :
         std::vector<std::pair<GameSource, std::string>>{{GameSource::Generated, "generated"},
                                                         {GameSource::Typed, "typed"},
                                                         {GameSource::File, "file"},
                                                         {GameSource::Continued, "continued"}}) {
        EXPECT_EQ(SourceText(source), text);
        EXPECT_EQ(SourceFromText(text), source);
    }
    for (const auto& [outcome, text] : std::vector<std::pair<GameOutcome, std::string>>{
             {GameOutcome::InPlay, "in_play"},
             {GameOutcome::Solved, "solved"},
             {GameOutcome::SolvedByHelp, "solved_by_help"},
             {GameOutcome::Abandoned, "abandoned"}}) {
        EXPECT_EQ(OutcomeText(outcome), text);
        EXPECT_EQ(OutcomeFromText(text), outcome);
    }
    // The parsing is case-sensitive, so a capitalised word is not an outcome.
    EXPECT_FALSE(OutcomeFromText("Solved"));
}

// A field is quoted only if it holds a comma, a double quote, a CR or an LF, and any double quote
// inside is doubled. Single quotes and the empty field are left as they are.
TEST(CsvText, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"'single'", "'single'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    // A record joins its fields with commas and ends in CRLF, so an empty field leaves two commas
    // side by side.
    EXPECT_EQ(CsvRecord({"1", "", "x,y"}), "1,,\"x,y\"\r\n");
}

}  // namespace
}  // namespace tessaly
