// The exact search and the verdict on typed-in and loaded puzzles that it settles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "board_fixture.h"
#include "engine/solver/exact_search.h"

namespace tessaly {
namespace {

using testing::GameFromSymbols;
using testing::kSolvedGrid;

// A Sudoku-X with exactly one solution on which the level-limited search is cut off.
constexpr std::string_view kUniqueButCutOff =
    "..147...53............563......9....2.7...49.........35....1....7..6..........6..";
// A Sudoku with two solutions, both found by the level-limited search.
constexpr std::string_view kTwoSolutions =
    "6....3.9.8.14...3...7.....578..6.....9....2.........7...9.....3.6..189..1..5....2";
// No solution, found out by searching.
constexpr std::string_view kNoSolution =
    "..6...2.3....8..4...7.43.....2.....5.6...79....1.9.....98..657..4...9.8.......1.4";

// The board is flattened into the solver's cell order through CellIndex, with 0 for an empty cell,
// which is the layout SearchExactly and IsCompleteWithoutClash take. It reads
// `game.solver.tables`, so those must already be set up, as InitSolver does.
std::vector<int16_t> Clues(const Game& game) {
    const UnitTables& t = game.solver.tables;
    std::vector<int16_t> clues(static_cast<std::size_t>(t.cells));
    for (int r = 1; r <= t.rows; ++r) {
        for (int c = 1; c <= t.n; ++c) {
            clues[static_cast<std::size_t>(t.CellIndex(r, c))] = game.puzzle.Board(r, c).nNumber;
        }
    }
    return clues;
}

// Board after StoreTypedSolution: complete, no clash, givens kept, every cell once in SolveOrder.
void ExpectStoredSolution(const Game& game, const Game& before) {
    // Givens of `before` must keep their number and starting flag. SolveOrder's entries go into a
    // set, so a set of `cells` entries means none repeats, and the absence of (0,0) means every
    // entry was filled.
    const UnitTables& t = game.solver.tables;
    EXPECT_TRUE(IsCompleteWithoutClash(t, Clues(game)));
    std::set<std::pair<int, int>> ordered;
    for (int r = 1; r <= t.rows; ++r) {
        for (int c = 1; c <= t.n; ++c) {
            const BoardCell& given = before.puzzle.Board(r, c);
            if (given.nNumber != 0) {
                EXPECT_EQ(game.puzzle.Board(r, c).nNumber, given.nNumber) << r << "," << c;
                EXPECT_TRUE(game.puzzle.Board(r, c).bIsStartingNumber);
            }
        }
    }
    for (int i = 1; i <= t.cells; ++i) {
        ordered.insert({game.puzzle.SolveOrder(i).nRow, game.puzzle.SolveOrder(i).nColumn});
    }
    EXPECT_EQ(ordered.size(), static_cast<std::size_t>(t.cells));
    EXPECT_EQ(ordered.count({0, 0}), 0u);
}

TEST(ExactSearch, CountsNoneOneOrTwoSolutions) {
    struct Case {
        PuzzleType type;
        int16_t code;
        std::string_view symbols;
        int solutions;
    };
    // The search counts no further than two, so 2 here means "more than one"; that is why empty
    // boards of the larger layouts expect 2. "11" puts two 1s in one row, which leaves no
    // solution.
    const Case cases[] = {
        {PuzzleType::Sudoku, 9, kSolvedGrid, 1},   {PuzzleType::SudokuX, 9, kUniqueButCutOff, 1},
        {PuzzleType::Sudoku, 9, kTwoSolutions, 2}, {PuzzleType::Sudoku, 9, kNoSolution, 0},
        {PuzzleType::Sudoku, 9, "11", 0},  // clashing clues
        {PuzzleType::Sudoku, 15, "", 2},           {PuzzleType::SudokuX, 14, "", 2},
        {PuzzleType::Tridoku, 9, "", 2},           {PuzzleType::Tridoku, 4, "", 2},
    };
    for (const Case& c : cases) {
        Game game = GameFromSymbols(c.type, c.code, c.symbols);
        InitSolver(game);
        const ExactSearchResult result = SearchExactly(game.solver.tables, Clues(game));
        EXPECT_EQ(result.nSolutions, c.solutions) << c.symbols << " layout " << c.code;
        // A solved case must give a complete grid without clash and one order entry per cell; an
        // unsolved one leaves the solution empty.
        if (c.solutions > 0) {
            EXPECT_TRUE(IsCompleteWithoutClash(game.solver.tables, result.solution)) << c.symbols;
            EXPECT_EQ(result.order.size(), static_cast<std::size_t>(game.solver.tables.cells));
        } else {
            EXPECT_TRUE(result.solution.empty());
        }
    }
}

TEST(ExactSearch, ACompleteGridWithoutClashIsOneWithEveryNumberOncePerUnit) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, kSolvedGrid);
    InitSolver(game);
    std::vector<int16_t> numbers = Clues(game);
    EXPECT_TRUE(IsCompleteWithoutClash(game.solver.tables, numbers));
    std::swap(numbers[0], numbers[1]);  // two numbers of row 1 swapped: their columns clash
    EXPECT_FALSE(IsCompleteWithoutClash(game.solver.tables, numbers));
    std::swap(numbers[0], numbers[1]);
    // Emptying any one cell makes the grid incomplete even though nothing clashes.
    numbers[40] = 0;
    EXPECT_FALSE(IsCompleteWithoutClash(game.solver.tables, numbers));
}

TEST(TypedPuzzleVerdict, ACutOffOnAUniquePuzzleIsPlayedWithItsOneSolution) {
    Game game = GameFromSymbols(PuzzleType::SudokuX, 9, kUniqueButCutOff);
    const Game before = game;
    {
        Game literal = game;
        const SolveOutcome outcome = SolveBoard(literal, /*bCheckMultiple=*/true, false);
        ASSERT_TRUE(outcome.bMultiple) << "the level-limited search no longer cuts this off";
    }
    const TypedPuzzleVerdict verdict = CheckTypedPuzzle(game);
    EXPECT_TRUE(verdict.outcome.bSolved);
    EXPECT_FALSE(verdict.outcome.bMultiple);
    EXPECT_TRUE(verdict.bExact);
    EXPECT_EQ(verdict.outcome.nDifficulty, 3);
    StoreTypedSolution(game, verdict);
    ExpectStoredSolution(game, before);
}

TEST(TypedPuzzleVerdict, SeveralSolutionsKeepTheFirstFoundAndNoneIsNotSolvable) {
    Game two = GameFromSymbols(PuzzleType::Sudoku, 9, kTwoSolutions);
    const TypedPuzzleVerdict both = CheckTypedPuzzle(two);
    EXPECT_TRUE(both.outcome.bSolved);
    EXPECT_TRUE(both.outcome.bMultiple);
    // For an empty board the level-limited solver is cut off, so the exact search supplies the
    // stored solution, which must still be complete and keep the givens.
    EXPECT_FALSE(both.bExact);  // the solver's own first solution is complete: it is the one
    Game empty = GameFromSymbols(PuzzleType::Sudoku, 9, "");
    const Game before = empty;
    const TypedPuzzleVerdict cutOff = CheckTypedPuzzle(empty);
    EXPECT_TRUE(cutOff.outcome.bMultiple);
    EXPECT_TRUE(cutOff.bExact);  // the solver stopped on an unfinished level
    StoreTypedSolution(empty, cutOff);
    ExpectStoredSolution(empty, before);

    Game none = GameFromSymbols(PuzzleType::Sudoku, 9, kNoSolution);
    // A puzzle without a solution is reported as not solved.
    EXPECT_FALSE(CheckTypedPuzzle(none).outcome.bSolved);
}

}  // namespace
}  // namespace tessaly
