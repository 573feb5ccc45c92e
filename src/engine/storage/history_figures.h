// The game history's records and what they add up to: games played and finished, the best,
// median and mean finishing times, the streaks of days played, and the running median a plot
// draws. Pure computations, shared by the Statistics window and `tessaly-cli stats`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// How a puzzle came into play. The texts are those of the history's `source` column.
enum class GameSource { Generated, Typed, File, Continued };
// How it ended, or that it has not. The texts are those of the `outcome` column.
enum class GameOutcome { InPlay, Solved, SolvedByHelp, Abandoned };

[[nodiscard]] std::string_view SourceText(GameSource source);
[[nodiscard]] std::string_view OutcomeText(GameOutcome outcome);
[[nodiscard]] std::optional<GameSource> SourceFromText(std::string_view text);
[[nodiscard]] std::optional<GameOutcome> OutcomeFromText(std::string_view text);

// One row of the history: one puzzle put into play.
struct HistoryGame {
    int64_t id = 0;
    int32_t type = 0;        // 0 Sudoku, 1 Sudoku-X, 2 Tridoku
    int32_t layout = 0;      // the layout code (126 or 124 for twelve symbols)
    int32_t difficulty = 0;  // 0 Easy .. 3 Difficult
    GameSource source = GameSource::Generated;
    std::string startedAt;  // ISO 8601 UTC, "2026-05-14T09:30:00Z"
    std::string endedAt;    // empty while in play
    long long seconds = 0;  // the elapsed time at the end, penalties included
    long long penaltySeconds = 0;
    int helps = 0;  // help commands used
    GameOutcome outcome = GameOutcome::InPlay;
    std::optional<int> hallOfFameRank;  // 1..5 when the time entered the hall of fame
    // Worked out when read, never written: the local calendar day it started as a day number
    // (consecutive days differ by one), and the second it ended since 1970 (UTC).
    int64_t startedDay = 0;
    int64_t endedSecond = 0;
};

struct HistoryFigures {
    int played = 0;               // every game of the kind, in play or ended
    int finishedWithoutHelp = 0;  // solved by the player without one help command
    // The games the player solved, of those that have ended (in play ones are not counted);
    // none before any game has ended.
    std::optional<double> finishRate;
    // Over the times of the games the player solved (penalties included); none without one.
    std::optional<long long> bestSeconds;
    std::optional<double> medianSeconds;
    std::optional<double> meanSeconds;
    // Runs of consecutive calendar days with at least one game started. The current run ends
    // today, or yesterday while no game has been started today yet; 0 otherwise.
    int currentStreakDays = 0;
    int longestStreakDays = 0;
};

// The figures of the games, in any order; `today` is a day number as in HistoryGame.
[[nodiscard]] HistoryFigures ComputeHistoryFigures(const std::vector<HistoryGame>& games,
                                                   int64_t today);

// The median of the values; none for no values. An even count gives the mean of the middle two.
[[nodiscard]] std::optional<double> Median(std::vector<double> values);

// For each value, the median of it and the values before it, at most `window` in all: the line
// that shows whether the times are falling.
[[nodiscard]] std::vector<double> RunningMedian(const std::vector<double>& values,
                                                std::size_t window);

// The player's own finishes: the games solved without Solve Puzzle, in the order given.
[[nodiscard]] std::vector<HistoryGame> SolvedGames(const std::vector<HistoryGame>& games);

}  // namespace tessaly
