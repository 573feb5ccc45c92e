// The generator's verdict solver against the search it stands in for: the same verdict, rating,
// guess cell and value and the same levels, board by board and over whole generator runs.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "board_fixture.h"
#include "engine/core/difficulty.h"
#include "engine/generator/generator.h"
#include "engine/solver/search.h"
#include "engine/solver/unit_lanes.h"
#include "engine/solver/verdict_solver.h"

namespace tessaly {
namespace {

using testing::GameFromSymbols;
using testing::kSolvedGrid;
using testing::SolvedGridWithout;

TrialVerdict SearchVerdict(Game game, bool bCheckMultiple) {
    SetGridLayout(game, game.layout.nLayoutCode);
    return LiteralVerdict(game, bCheckMultiple);
}

TrialVerdict OwnVerdict(const Game& game, bool bCheckMultiple) {
    UnitTables tables;
    BuildUnitTables(tables, game.puzzle.nPuzzleType, game.layout);
    VerdictSolver v;
    BuildVerdictTables(v, tables);
    LoadVerdictBoard(v, game.puzzle.Board);
    return SolveVerdict(v, bCheckMultiple);
}

TEST(VerdictSolver, AgreesWithTheSearchOnBoardsOfEveryKind) {
    // Two cells of one row both given 9 (a clash), cut into the solved grid.
    std::string clash(kSolvedGrid);
    clash[1] = '9';
    // A 14x14 trial board on which a naked-set removal leaves an open member with no candidate:
    // the search finds the puzzle unsolvable at its next placement beside that member, rated 2.
    const std::string voided =
        ".7D5E..892.C..9C...32D.EB67.A9.6...B8.E257BE...8.A.931.D.B.D.9.7C.1.E5..7...8.A...2.3..A."
        "..9..CED....2..C..5....7A.....5..2DC.D...3......9.B..A.1......4....3B4......8..5.B.....3."
        "....8.CE.2....7.4.";
    const struct {
        const char* label;
        PuzzleType type;
        int16_t code;
        std::string symbols;
        // With the check; a top level of -1 and a guess value of 0 for several solutions are
        // taken from the search.
        std::optional<TrialVerdict> expected;
    } cases[] = {
        {"unique, level 0", PuzzleType::Sudoku, 9, SolvedGridWithout({0, 40, 80}),
         TrialVerdict{true, false, 0, 0, 0, 0, 0, 0}},
        {"two solutions", PuzzleType::Sudoku, 9, SolvedGridWithout({2, 4, 11, 13}),
         TrialVerdict{true, true, 3, 1, 3, 6, 0, -1}},
        {"empty, cut off", PuzzleType::Sudoku, 9, "", TrialVerdict{true, true, 3, 1, 1, 0, 0, -1}},
        {"clashing clues", PuzzleType::Sudoku, 9, clash,
         TrialVerdict{false, false, 0, 0, 0, 0, -1, 0}},
        {"open member left empty", PuzzleType::Sudoku, 14, voided,
         TrialVerdict{false, false, 2, 0, 0, 0, -1, 0}},
        {"empty Sudoku-X", PuzzleType::SudokuX, 8, "", std::nullopt},
        {"empty Tridoku", PuzzleType::Tridoku, 4, "", std::nullopt},
        {"sparse Tridoku", PuzzleType::Tridoku, 9, "1....2...3.......4..........5", std::nullopt},
    };
    for (const auto& c : cases) {
        const Game game = GameFromSymbols(c.type, c.code, c.symbols);
        for (const bool check : {true, false}) {
            const TrialVerdict search = SearchVerdict(game, check);
            const TrialVerdict own = OwnVerdict(game, check);
            EXPECT_EQ(own, search) << c.label << (check ? ", checked" : ", unchecked")
                                   << "\n  search:  " << DescribeVerdict(search)
                                   << "\n  verdict: " << DescribeVerdict(own);
            if (check && c.expected) {
                TrialVerdict expected = *c.expected;
                if (expected.nTopLevel == -1) expected.nTopLevel = search.nTopLevel;
                if (expected.bMultiple && expected.nGuessValue == 0) {
                    expected.nGuessValue = search.nGuessValue;
                }
                EXPECT_EQ(search, expected) << c.label << ": " << DescribeVerdict(search);
            }
        }
    }
}

TEST(VerdictSolver, EmptyGridIsCutOffPastTheLevelLimit) {
    const Game game = GameFromSymbols(PuzzleType::Sudoku, 9, "");
    const TrialVerdict own = OwnVerdict(game, true);
    EXPECT_TRUE(own.bMultiple);
    EXPECT_GT(own.nTopLevel, kLevelLimit);
}

// Whole generator runs with every trial solved both ways: a sample of types, layouts and
// difficulties that meets every verdict, cut-offs included.
TEST(VerdictSolver, CrossCheckedGeneratorRunsFindNoDisagreement) {
    const struct {
        PuzzleType type;
        int16_t code;
        int16_t difficulty;
    } cases[] = {
        {PuzzleType::Sudoku, 9, kDifficult}, {PuzzleType::Sudoku, 6, kHard},
        {PuzzleType::Sudoku, 126, kEasy},    {PuzzleType::SudokuX, 8, kAverage},
        {PuzzleType::SudokuX, 9, kEasy},     {PuzzleType::Tridoku, 4, kHard},
        {PuzzleType::Tridoku, 9, kHard},
    };
    int64_t compared = 0;
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 2; ++seed) {
            Game game;
            game.puzzle.nPuzzleType = c.type;
            game.random.Seed(seed);
            game.generator.bCrossCheck = true;
            for (int call = 0; call < kGenerateCallsPerPuzzle; ++call) {
                const bool made = GeneratePuzzle(game, c.code, c.difficulty);
                ASSERT_EQ(game.generator.sDisagreement, "");
                if (made) break;
            }
            compared += game.generator.nTrialsCompared;
        }
    }
    EXPECT_GT(compared, 1000);
}

// The generator's puzzles come out of the cross-checked run unchanged.
TEST(VerdictSolver, CrossCheckingChangesNoPuzzle) {
    Game plain, checked;
    for (Game* game : {&plain, &checked}) {
        game->puzzle.nPuzzleType = PuzzleType::SudokuX;
        game->random.Seed(7);
    }
    checked.generator.bCrossCheck = true;
    ASSERT_TRUE(GeneratePuzzle(plain, 9, kHard));
    ASSERT_TRUE(GeneratePuzzle(checked, 9, kHard));
    EXPECT_EQ(plain.puzzle.Board, checked.puzzle.Board);
    EXPECT_EQ(plain.generator.nTrialCount, checked.generator.nTrialCount);
}

// The lane tests against the plain definitions, over random unit states of every size.
TEST(UnitLanes, InsideAndNakedSetsMatchTheirDefinitions) {
    std::mt19937 random(12345);
    for (int round = 0; round < 20000; ++round) {
        const int n = 4 + static_cast<int>(random() % 12);
        UnitLanes lanes{};
        // Few candidates per lane, and some lanes equal, so that sets are common.
        for (int i = 0; i < n; ++i) {
            const uint32_t pick = random() % 4;
            uint16_t mask = static_cast<uint16_t>(random() & ((1u << n) - 1));
            if (pick == 0) mask = static_cast<uint16_t>(mask & (mask >> 3) & (mask >> 5));
            if (pick == 1 && i > 0) mask = lanes[static_cast<std::size_t>(i - 1)];
            lanes[static_cast<std::size_t>(i)] = mask;
        }
        const int remaining = 1 + static_cast<int>(random() % static_cast<uint32_t>(n));
        uint32_t expectedSets = 0;
        for (int j = 0; j < n; ++j) {
            const uint16_t m = lanes[static_cast<std::size_t>(j)];
            uint32_t inside = 0;
            for (int i = 0; i < 16; ++i) {
                const uint16_t lane = lanes[static_cast<std::size_t>(i)];
                if ((lane & m) != 0 && (lane & ~m) == 0) inside |= 1u << i;
            }
            ASSERT_EQ(LanesInside(lanes, m), inside) << "round " << round << " lane " << j;
            uint32_t sharing = 0;
            for (int i = 0; i < 16; ++i) {
                if ((lanes[static_cast<std::size_t>(i)] & m) != 0) sharing |= 1u << i;
            }
            ASSERT_EQ(LanesIntersecting(lanes, m), sharing) << "round " << round << " lane " << j;
            const int k = CountBits(m);
            if (k >= 2 && k != remaining && CountBits(static_cast<int>(inside)) == k) {
                expectedSets |= 1u << j;
            }
        }
        ASSERT_EQ(NakedSetLanes(lanes, n, remaining), expectedSets) << "round " << round;
    }
}

}  // namespace
}  // namespace tessaly
