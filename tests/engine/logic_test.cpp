// Placement and its cascade, the logical steps and the rating.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/solver/logic.h"
#include "engine/solver/search.h"

namespace tessaly {
namespace {

using testing::Cell;
using testing::GameFromSymbols;
using testing::SolvedGridWithout;

// A 9x9 game loaded into the solver with every cell open, for setting masks by hand.
Game OpenGame(int16_t code = 9) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, code, "");
    InitSolver(game);
    return game;
}

TEST(Logic, ClashingCluesAreFoundByTheOpeningPass) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, "5...5");
    const SolveOutcome out = SolveBoard(game, true);
    EXPECT_FALSE(out.bSolved);
    EXPECT_FALSE(out.bMultiple);
    EXPECT_EQ(out.nDifficulty, 0);
    EXPECT_EQ(game.solver.nLevel, -1);
}

// Emptying one cell of each row leaves naked singles only: rated Easy, no logic phase needed.
TEST(Logic, NakedSinglesAloneRateEasy) {
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0, 10, 20, 30, 40, 50}));
    const SolveOutcome out = SolveBoard(game, true);
    EXPECT_TRUE(out.bSolved);
    EXPECT_FALSE(out.bMultiple);
    EXPECT_EQ(out.nDifficulty, 0);
    EXPECT_EQ(out.nGuessRow, 0);
    EXPECT_EQ(out.nGuessColumn, 0);
}

// The clues are placed in row-major order, each followed at once by the cells it forces, depth
// first: the order of the fixed cells is the order the hints will follow.
TEST(Logic, PlacementCascadesDepthFirstIntoTheLevelOrder) {
    // Row 1 misses only (1,1). Placing (1,2) finds the clue (1,3) still unplaced with a single
    // candidate and places it at once, which places (1,4), and so on: (1,1) is forced by the last
    // clue of the row, deep in that cascade, before any cell of row 2.
    Game game = GameFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0}));
    InitSolver(game);
    PlaceNakedSingles(game.solver);
    const Level& level = game.solver.At(0);
    ASSERT_EQ(level.nPlacedCount, 81);
    std::vector<int> firstNine(level.order.begin(), level.order.begin() + 9);
    EXPECT_EQ(firstNine, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST(Logic, NakedPairClearsTheRestOfTheUnitAndPlacesWhatIsLeft) {
    Game game = OpenGame();
    const uint16_t pair = NumberToBit(4) | NumberToBit(7);
    Cell(game, 1, 1).nCandidates = pair;
    Cell(game, 1, 5).nCandidates = pair;
    Cell(game, 1, 9).nCandidates = NumberToBit(4) | NumberToBit(2);
    EXPECT_TRUE(EliminateNakedSets(game.solver));
    // (1,9) lost 4 and was placed at once with 2, which left the row too.
    EXPECT_EQ(Cell(game, 1, 3).nCandidates, game.solver.allCandidates & ~pair & ~NumberToBit(2));
    EXPECT_TRUE(Cell(game, 1, 9).bPlaced);
    EXPECT_EQ(Cell(game, 1, 9).nCandidates, NumberToBit(2));
    EXPECT_EQ(Cell(game, 1, 1).nCandidates, pair);
}

TEST(Logic, AContradictionBelongsToItsLevel) {
    Game game = OpenGame(4);
    game.solver.levels.resize(2);
    CopyLevel(game.solver, 0, 1);
    PlaceNumber(game.solver, 0, NumberToBit(1), 1);
    PlaceNumber(game.solver, 1, NumberToBit(1), 1);  // a second 1 in row 1
    EXPECT_TRUE(game.solver.At(1).bContradiction);
    EXPECT_FALSE(game.solver.At(0).bContradiction);
    PlaceNumber(game.solver, 0, NumberToBit(1), 0);
    EXPECT_FALSE(game.solver.At(0).bContradiction);
    EXPECT_EQ(Cell(game, 1, 2, 0).nCandidates, NumberToBit(2) | NumberToBit(3) | NumberToBit(4));
}

}  // namespace
}  // namespace tessaly
