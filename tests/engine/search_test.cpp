// The search: branching, the order of the levels, verdicts, the guess cell and the cut-off.
#include <gtest/gtest.h>

#include <set>

#include "board_fixture.h"
#include "engine/solver/logic.h"
#include "engine/solver/search.h"

namespace tessaly {
namespace {

using testing::Cell;
using testing::GameFromSymbols;
using testing::kSolvedGrid;
using testing::SolvedGridWithout;

uint16_t Mask(std::initializer_list<int> numbers) {
    uint16_t mask = 0;
    for (const int n : numbers)
        mask = static_cast<uint16_t>(mask | NumberToBit(n));
    return mask;
}

// An open 9x9 grid in the solver, where (2,3) is the one cell with few candidates.
Game GameBranchingOn(uint16_t mask) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, "");
    InitSolver(game);
    Cell(game, 2, 3, 0).nCandidates = mask;
    return game;
}

TEST(Search, BranchKeepsTheHighestCandidateAndQueuesTheOthersDescending) {
    Game game = GameBranchingOn(Mask({2, 5, 8}));
    BranchOnCell(game.solver);
    ASSERT_EQ(game.solver.Top(), 2);
    EXPECT_EQ(Cell(game, 2, 3, 0).nCandidates, NumberToBit(8));
    EXPECT_EQ(Cell(game, 2, 3, 1).nCandidates, NumberToBit(5));
    EXPECT_EQ(Cell(game, 2, 3, 2).nCandidates, NumberToBit(2));
    for (int level = 0; level <= 2; ++level)
        EXPECT_TRUE(Cell(game, 2, 3, level).bPlaced);
    EXPECT_EQ(game.solver.nGuessRow, 2);
    EXPECT_EQ(game.solver.nGuessColumn, 3);

    Game pair = GameBranchingOn(Mask({3, 9}));
    BranchOnCell(pair.solver);
    ASSERT_EQ(pair.solver.Top(), 1);
    EXPECT_EQ(Cell(pair, 2, 3, 0).nCandidates, NumberToBit(9));
    EXPECT_EQ(Cell(pair, 2, 3, 1).nCandidates, NumberToBit(3));
}

TEST(Search, OnlyTheFirstBranchIsRecordedAsTheGuess) {
    Game game = GameBranchingOn(Mask({2, 5, 8}));
    BranchOnCell(game.solver);
    Cell(game, 7, 7, 0).nCandidates = Mask({1, 4});
    BranchOnCell(game.solver);
    EXPECT_EQ(game.solver.nGuessRow, 2);
    EXPECT_EQ(game.solver.nGuessColumn, 3);
    // The newest alternatives go above the ones still waiting.
    ASSERT_EQ(game.solver.Top(), 3);
    EXPECT_EQ(Cell(game, 7, 7, 3).nCandidates, NumberToBit(1));
    EXPECT_EQ(Cell(game, 7, 7, 0).nCandidates, NumberToBit(4));
}

TEST(Search, ChooseBranchCellTakesTheFirstFewestAndStopsAtTwo) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, "");
    InitSolver(game);
    EXPECT_EQ(ChooseBranchCell(game.solver).cell, 0);  // all tie at 9: the first cell
    EXPECT_EQ(ChooseBranchCell(game.solver).count, 9);
    Cell(game, 3, 3, 0).nCandidates = Mask({1, 2, 3});
    Cell(game, 5, 5, 0).nCandidates = Mask({1, 2});
    Cell(game, 6, 6, 0).nCandidates = Mask({1, 2});
    const BranchCell best = ChooseBranchCell(game.solver);
    EXPECT_EQ(best.cell, game.solver.tables.CellIndex(5, 5));
    EXPECT_EQ(best.count, 2);
}

TEST(Search, NthCandidateCountsUpFromOne) {
    EXPECT_EQ(NthCandidate(Mask({2, 5, 8}), 1), NumberToBit(2));
    EXPECT_EQ(NthCandidate(Mask({2, 5, 8}), 3), NumberToBit(8));
    EXPECT_EQ(NthCandidate(Mask({2, 5, 8}), 4), 0);
    EXPECT_EQ(NthCandidate(Mask({15}), 1), NumberToBit(15));
}

// The solved grid with a rectangle of 6s and 4s emptied at (1,3), (1,5), (2,3), (2,5): two
// blocks, two rows, two columns, so both ways of filling it are solutions.
std::string TwoSolutionGrid() {
    return SolvedGridWithout({2, 4, 11, 13});
}

TEST(Search, TwoSolutionsCheckedReportTheFirstBranchAndItsValue) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, TwoSolutionGrid());
    const SolveOutcome out = SolveBoard(game, true);
    EXPECT_TRUE(out.bSolved);
    EXPECT_TRUE(out.bMultiple);
    EXPECT_EQ(out.nDifficulty, 3);
    EXPECT_EQ(out.nGuessRow, 1);
    EXPECT_EQ(out.nGuessColumn, 3);
    EXPECT_EQ(out.nGuessValue, 6);  // the highest candidate, tried first, on level 0
    EXPECT_EQ(game.solver.nLevel, 0);
    EXPECT_EQ(game.puzzle.Board(1, 3).nNumber, 6);
}

TEST(Search, TwoSolutionsUncheckedStopAtTheFirst) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, TwoSolutionGrid());
    game.solver.nGuessValue = 0;
    const SolveOutcome out = SolveBoard(game, false);
    EXPECT_TRUE(out.bSolved);
    EXPECT_FALSE(out.bMultiple);
    EXPECT_EQ(out.nDifficulty, 3);
    EXPECT_EQ(out.nGuessValue, 0);
    EXPECT_EQ(game.solver.nLevel, 0);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(game.puzzle.Board(i / 9 + 1, i % 9 + 1).nNumber,
                  kSolvedGrid[static_cast<std::size_t>(i)] - '0');
    }
}

TEST(Search, AGuessValueSurvivesACallThatDoesNotSetIt) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, TwoSolutionGrid());
    ASSERT_EQ(SolveBoard(game, true).nGuessValue, 6);
    game = Game{};
    Game unique = GameFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0}));
    unique.solver.nGuessValue = 6;  // what an earlier search of this game left
    const SolveOutcome out = SolveBoard(unique, true);
    EXPECT_FALSE(out.bMultiple);
    EXPECT_EQ(out.nGuessValue, 6);
    EXPECT_EQ(out.nGuessRow, 0);
}

TEST(Search, EmptyGridBranchesOnTheFirstCellAndIsCutOff) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, "");
    const SolveOutcome out = SolveBoard(game, true);
    EXPECT_TRUE(out.bSolved);
    EXPECT_TRUE(out.bMultiple);
    EXPECT_EQ(out.nDifficulty, 3);
    EXPECT_EQ(out.nGuessRow, 1);
    EXPECT_EQ(out.nGuessColumn, 1);
    EXPECT_GT(game.solver.Top(), kLevelLimit);
    // The level being worked on is stored as it stands: open cells read 0, and SolveOrder ends
    // in (0, 0) after the placed cells.
    const Level& level = game.solver.At(game.solver.nLevel);
    ASSERT_LT(level.nPlacedCount, 81);
    EXPECT_EQ(game.puzzle.SolveOrder(81), (CellRef{0, 0}));
    EXPECT_NE(game.puzzle.SolveOrder(level.nPlacedCount), (CellRef{0, 0}));
    int open = 0;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            open += game.puzzle.Board(r, c).nNumber == 0;
    }
    EXPECT_EQ(open, 81 - level.nPlacedCount);
}

TEST(Search, StoreSolutionHandsBackTheGivenFlagsAndTheOrder) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0, 40}));
    game.puzzle.Board(9, 9).bIsStartingNumber = false;  // a number that is not a given is a clue
    ASSERT_TRUE(SolveBoard(game, true).bSolved);
    EXPECT_FALSE(game.puzzle.Board(9, 9).bIsStartingNumber);
    EXPECT_EQ(game.puzzle.Board(9, 9).nNumber, 1);
    EXPECT_FALSE(game.puzzle.Board(1, 1).bIsStartingNumber);
    EXPECT_EQ(game.puzzle.Board(1, 1).nNumber, 9);
    EXPECT_TRUE(game.puzzle.Board(1, 2).bIsStartingNumber);
    EXPECT_EQ(game.puzzle.SolveOrder(1), (CellRef{1, 2}));
    std::set<std::pair<int, int>> cells;
    for (int i = 1; i <= 81; ++i)
        cells.insert({game.puzzle.SolveOrder(i).nRow, game.puzzle.SolveOrder(i).nColumn});
    EXPECT_EQ(cells.size(), 81u);
}

}  // namespace
}  // namespace tessaly
