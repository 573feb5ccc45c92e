// The generator: its verdict handling, the floors on the number of givens, the attempt limit,
// any rating, the closing step, and reproducible runs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/difficulty.h"
#include "engine/generator/generate_calls.h"
#include "engine/generator/generator.h"
#include "engine/solver/solver_io.h"

namespace tessaly {
namespace {

// Along with counting, every cell is checked to be a starting number exactly when it holds a
// number.
int CountGivens(const Game& game) {
    int count = 0;
    const auto& board = game.puzzle.Board;
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c) {
            const BoardCell& cell = board(r, c);
            EXPECT_EQ(cell.bIsStartingNumber, cell.nNumber != 0);
            count += cell.nNumber != 0;
        }
    }
    return count;
}

// No two givens of one unit hold the same number.
bool GivensClash(const Game& game) {
    // Each unit gets a bitmask with bit `number` set on first sight, so a second sighting is a
    // clash. A 32-bit mask covers numbers up to 31.
    const UnitTables& t = game.generator.GenTables;
    for (const auto& members : t.unitMembers) {
        uint32_t seen = 0;
        for (int slot = 0; slot < t.n; ++slot) {
            const int number =
                game.puzzle.Board.AtIndex(members[static_cast<std::size_t>(slot)]).nNumber;
            if (number == 0) continue;
            if ((seen & (1u << number)) != 0) return true;
            seen |= 1u << number;
        }
    }
    return false;
}

// One trial as the status texts show it: the givens the solver was given, and its verdict.
struct Trial {
    int givens = 0;
    std::string verdict;
    CellRef guess;
    int16_t guessValue = 0;
    Grid1<BoardCell> board;
};

// Runs one GeneratePuzzle call and records every trial, the texts and the progress calls.
struct Recorder {
    std::vector<Trial> trials;
    std::vector<std::string> texts;
    std::vector<std::string> events;  // progress bar and pointer calls, in order
    bool result = false;

    void Run(Game& game, int16_t code, int16_t difficulty) {
        ProgressReporter progress;
        // Showing "Generating a suitable puzzle..." opens a new trial and snapshots its givens and
        // board. The next non-empty text while that trial has no verdict becomes its verdict, and
        // the guess cell and value are read from LastTrial at that moment.
        progress.SetStatusText = [&](std::string_view text) {
            texts.emplace_back(text);
            if (text == "Generating a suitable puzzle...") {
                EXPECT_FALSE(GivensClash(game));
                trials.push_back({CountGivens(game), "", {}, 0, game.puzzle.Board});
            } else if (!trials.empty() && trials.back().verdict.empty() && text != "") {
                trials.back().verdict = std::string(text);
                const TrialVerdict& last = game.generator.LastTrial;
                trials.back().guess = {last.nGuessRow, last.nGuessColumn};
                trials.back().guessValue = last.nGuessValue;
            }
        };
        progress.ShowProgress = [&](bool visible) { events.push_back(visible ? "show" : "hide"); };
        progress.SetProgressValue = [&](int32_t value) {
            events.push_back("value " + std::to_string(value));
        };
        progress.SetBusyPointer = [&](bool busy) { events.push_back(busy ? "busy" : "arrow"); };
        result = GeneratePuzzle(game, code, difficulty, progress);
    }
};

Game NewGame(PuzzleType type, uint64_t seed) {
    Game game;
    game.puzzle.nPuzzleType = type;
    // Seeding the game's own generator makes every run here reproducible.
    game.random.Seed(seed);
    return game;
}

// What the next trial must hold after a verdict: one given less for an unsolvable or too-easy
// trial, one more for a too-hard trial or a guess cell, then any top-up to the floor.
int ExpectedNextGivens(const Trial& trial, PuzzleType type, int n) {
    // Worked example: a 9x9 Sudoku trial with 18 givens rated "Too Easy..." drops to 17. It is
    // then raised back to the floor 3*9-9 = 18. Tridoku's floor is 1.
    int next = trial.givens;
    if (trial.verdict == "Not solvable - Simplify..." || trial.verdict == "Too Easy...") --next;
    if (trial.verdict == "Too Hard..." || trial.verdict == "Multiple Solutions...") ++next;
    if (type == PuzzleType::Tridoku) return std::max(next, 1);
    return std::max(next, 3 * n - 9);
}

TEST(Generator, EveryVerdictChangesTheGivensAsItShould) {
    const struct {
        PuzzleType type;
        int16_t code;
        int16_t difficulty;
    } cases[] = {
        {PuzzleType::Sudoku, 9, kDifficult}, {PuzzleType::Sudoku, 9, kEasy},
        {PuzzleType::Sudoku, 6, kHard},      {PuzzleType::SudokuX, 8, kAverage},
        {PuzzleType::SudokuX, 126, kHard},   {PuzzleType::Tridoku, 4, kHard},
        {PuzzleType::Tridoku, 9, kAverage},
    };
    std::map<std::string, int> verdictsSeen;
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            Game game = NewGame(c.type, seed);
            Recorder recorder;
            recorder.Run(game, c.code, c.difficulty);
            const int n = game.layout.nMaxNumber;
            const std::string label = PuzzleTypeName(c.type) + " " + std::to_string(c.code) + " " +
                                      DifficultyName(c.difficulty) + " seed " +
                                      std::to_string(seed);
            ASSERT_FALSE(recorder.trials.empty()) << label;
            // The first trial always starts from n*n/3 givens, for example 27 on a 9x9 grid.
            EXPECT_EQ(recorder.trials.front().givens, n * n / 3) << label;
            // Each consecutive pair of trials is checked; the last trial has no successor, so it
            // is skipped.
            for (std::size_t i = 0; i + 1 < recorder.trials.size(); ++i) {
                const Trial& trial = recorder.trials[i];
                ++verdictsSeen[trial.verdict];
                EXPECT_EQ(recorder.trials[i + 1].givens, ExpectedNextGivens(trial, c.type, n))
                    << label << ", trial " << i << " " << trial.verdict;
                if (trial.verdict == "Multiple Solutions...") {
                    // The first branch cell becomes a given with its number in the first solution.
                    const BoardCell& cell =
                        recorder.trials[i + 1].board(trial.guess.nRow, trial.guess.nColumn);
                    EXPECT_EQ(cell, (BoardCell{true, trial.guessValue}))
                        << label << ", trial " << i;
                    // The guess cell was empty in the trial that had several solutions.
                    EXPECT_EQ(trial.board(trial.guess.nRow, trial.guess.nColumn).nNumber, 0);
                }
            }
            // An accepted puzzle must solve uniquely and be rated exactly at the asked difficulty.
            if (recorder.result) {
                EXPECT_EQ(recorder.trials.back().verdict, "Generated puzzle...") << label;
                Game check = game;
                const SolveOutcome out = SolveBoard(check, true);
                EXPECT_TRUE(out.bSolved && !out.bMultiple) << label;
                EXPECT_EQ(out.nDifficulty, c.difficulty) << label;
            }
        }
    }
    // The verdicts are tallied across all 21 runs, so the case table must keep producing each kind
    // at least once.
    for (const char* verdict :
         {"Not solvable - Simplify...", "Multiple Solutions...", "Too Easy...", "Too Hard..."}) {
        EXPECT_GT(verdictsSeen[verdict], 0)
            << verdict << " never happened: the table needs a case for it";
    }
}

TEST(Generator, GivesUpAfterOneHundredRatedTrialsAndClosesTheSame) {
    // A 4x4 Sudoku is always solved by singles, so it is never rated Difficult.
    Game game = NewGame(PuzzleType::Sudoku, 5);
    Recorder recorder;
    recorder.Run(game, 4, kDifficult);
    EXPECT_FALSE(recorder.result);
    int rated = 0;
    for (const Trial& trial : recorder.trials) {
        rated += trial.verdict == "Too Easy..." || trial.verdict == "Too Hard...";
    }
    // The 101st rated trial stops the call before its verdict is shown.
    EXPECT_EQ(rated, kGeneratorAttemptLimit);
    EXPECT_EQ(recorder.trials.back().verdict, "");
    EXPECT_EQ(recorder.texts.front(), "Initializing...");
    EXPECT_EQ(recorder.texts.back(), "");
    // The progress value never rises when no puzzle is made.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"busy", "value 0", "show", "hide", "arrow"}));
}

TEST(Generator, AcceptsTheFirstUniqueTrialForAnyRating) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Game game = NewGame(PuzzleType::Sudoku, seed);
        Recorder recorder;
        recorder.Run(game, 9, kAnyDifficulty);
        ASSERT_TRUE(recorder.result);
        for (std::size_t i = 0; i + 1 < recorder.trials.size(); ++i) {
            const std::string& verdict = recorder.trials[i].verdict;
            // With any rating allowed, only unsolvable or ambiguous trials come before the first
            // unique one, which is accepted at once.
            EXPECT_TRUE(verdict == "Not solvable - Simplify..." ||
                        verdict == "Multiple Solutions...")
                << verdict;
        }
        EXPECT_EQ(recorder.trials.back().verdict, "");  // accepted without a verdict text
        EXPECT_EQ(recorder.events,
                  (std::vector<std::string>{"busy", "value 0", "show", "hide", "arrow"}));
        Game check = game;
        const SolveOutcome out = SolveBoard(check, true);
        EXPECT_TRUE(out.bSolved && !out.bMultiple);
    }
}

TEST(Generator, AnAcceptedPuzzleRaisesTheProgressValue) {
    Game game = NewGame(PuzzleType::Sudoku, 2);
    Recorder recorder;
    recorder.Run(game, 9, kHard);
    ASSERT_TRUE(recorder.result);
    // Acceptance shows up as the value rising to 1 between showing and hiding the progress bar.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"busy", "value 0", "show", "value 1", "hide", "arrow"}));
    EXPECT_EQ(recorder.texts[1], "Placing Numbers...");
}

TEST(Generator, ASeedGivesTheSamePuzzleAgain) {
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        Game a = NewGame(type, 42), b = NewGame(type, 42), c = NewGame(type, 43);
        // This overload takes no progress reporter. The same seed must reproduce the board
        // exactly, and a neighbouring seed must give another.
        ASSERT_TRUE(GeneratePuzzle(a, 9, kHard));
        ASSERT_TRUE(GeneratePuzzle(b, 9, kHard));
        ASSERT_TRUE(GeneratePuzzle(c, 9, kHard));
        EXPECT_EQ(a.puzzle.Board, b.puzzle.Board);
        EXPECT_NE(a.puzzle.Board, c.puzzle.Board);
    }
}

TEST(Generator, CanPlaceNumberLooksAtEveryUnitOfTheCell) {
    Game game = NewGame(PuzzleType::SudokuX, 1);
    SetGridLayout(game, 9);
    ResetBoard(game);
    BuildGeneratorUnits(game);
    // A 4 in corner (9,9) of a Sudoku-X rules out 4 along the main diagonal, row 9 and the
    // bottom-right block. Cell (1,2) shares none of these, and 5 is still free at (1,1).
    game.puzzle.Board(9, 9) = {true, 4};
    EXPECT_FALSE(CanPlaceNumber(game, 1, 1, 4));  // the main diagonal
    EXPECT_TRUE(CanPlaceNumber(game, 1, 2, 4));
    EXPECT_FALSE(CanPlaceNumber(game, 9, 1, 4));  // the row
    EXPECT_FALSE(CanPlaceNumber(game, 7, 8, 4));  // the block
    EXPECT_TRUE(CanPlaceNumber(game, 1, 1, 5));
}

TEST(Generator, AdjustCluesStopsWhenNothingCanBeDone) {
    Game game = NewGame(PuzzleType::Sudoku, 1);
    SetGridLayout(game, 4);
    ResetBoard(game);
    BuildGeneratorUnits(game);
    // On an empty board removal fails. Adding 5 and then removing 5 must keep `nGivenCount` equal
    // to the board's count and leave no clash.
    EXPECT_FALSE(AdjustClues(game, -1));  // no given to remove
    EXPECT_TRUE(AdjustClues(game, 5));
    EXPECT_EQ(game.generator.nGivenCount, 5);
    EXPECT_EQ(CountGivens(game), 5);
    EXPECT_FALSE(GivensClash(game));
    EXPECT_TRUE(AdjustClues(game, -5));
    EXPECT_EQ(game.generator.nGivenCount, 0);
    EXPECT_EQ(CountGivens(game), 0);
    // A full board leaves no free cell: the draws would never succeed.
    const char* grid = "1234341221434321";
    for (int i = 0; i < 16; ++i)
        game.puzzle.Board.AtIndex(i) = {true, static_cast<int16_t>(grid[i] - '0')};
    game.generator.nGivenCount = 16;
    // A failed addition leaves the count unchanged.
    EXPECT_FALSE(AdjustClues(game, 1));
    EXPECT_EQ(game.generator.nGivenCount, 16);
}

TEST(GenerateCalls, GoOnAfterThreeGiveUpsOnlyWhereAPuzzleCanBeMade) {
    // From seed 1 the generator gives up on a 6x6 Difficult Sudoku three times in a row.
    const auto run = [](int16_t layout, int16_t difficulty, int callLimit) {
        Game game = NewGame(PuzzleType::Sudoku, 1);
        int asked = 0;
        // The callback is asked whether to go on and receives the number of calls made so far; it
        // answers `made < callLimit`.
        const GenerateCalls calls = GenerateWithCalls(game, layout, difficulty, {}, [&](int made) {
            ++asked;
            return made < callLimit;
        });
        return std::make_tuple(calls, asked, game);
    };
    {
        SCOPED_TRACE("the caller stops after three calls");
        const auto [calls, asked, game] = run(6, kDifficult, kGenerateCallsPerPuzzle);
        EXPECT_FALSE(calls.bMade);
        EXPECT_EQ(calls.nCalls, kGenerateCallsPerPuzzle);
        // Asked once after the third failure, with 3, it declines, so exactly three calls are
        // made.
        EXPECT_EQ(asked, 1);
    }
    {
        SCOPED_TRACE("the caller lets it go on");
        const auto [calls, asked, game] = run(6, kDifficult, 1000);
        ASSERT_TRUE(calls.bMade);
        EXPECT_GT(calls.nCalls, kGenerateCallsPerPuzzle);
        // Asked before each further call, and never once a puzzle came.
        EXPECT_EQ(asked, calls.nCalls - kGenerateCallsPerPuzzle);
        Game check = game;
        const SolveOutcome out = SolveBoard(check, true);
        EXPECT_TRUE(out.bSolved && !out.bMultiple);
        EXPECT_EQ(out.nDifficulty, kDifficult);
    }
    {
        SCOPED_TRACE("a combination that can never be made is not tried again");
        const auto [calls, asked, game] = run(4, kDifficult, 1000);
        EXPECT_FALSE(calls.bMade);
        EXPECT_EQ(calls.nCalls, kGenerateCallsPerPuzzle);
        // A 4x4 Difficult Sudoku stops after three calls without asking.
        EXPECT_EQ(asked, 0);
    }
}

TEST(GenerateCalls, AFirstCallThatSucceedsGivesTheSeedsUsualPuzzle) {
    Game direct = NewGame(PuzzleType::SudokuX, 42), called = NewGame(PuzzleType::SudokuX, 42);
    ASSERT_TRUE(GeneratePuzzle(direct, 9, kHard));
    // A callback that always agrees is never needed when the first call succeeds, and the board
    // must equal what GeneratePuzzle gives from the same seed.
    const GenerateCalls calls = GenerateWithCalls(called, 9, kHard, {}, [](int) { return true; });
    EXPECT_TRUE(calls.bMade);
    EXPECT_EQ(calls.nCalls, 1);
    EXPECT_EQ(called.puzzle.Board, direct.puzzle.Board);
}

}  // namespace
}  // namespace tessaly
