// Each technique of the explainer's ladder on a position built by hand to show it: an empty
// board whose candidates are cut down cell by cell, the technique's finder run on it, and the
// step's cells, units and removals written out from the technique's rule. Sudoku-X positions
// run through a diagonal, Tridoku ones through an area (unit 37, the lower area of the first
// block: triangles (2,1) (3,1) (4,1) (4,2) (5,1) (5,2) (6,1) (6,2) (6,3) of Board).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/solver/solver_io.h"
#include "engine/solver/step_board.h"
#include "engine/solver/step_chains.h"
#include "engine/solver/step_colouring.h"
#include "engine/solver/step_fish.h"
#include "engine/solver/step_sets.h"
#include "engine/solver/step_singles.h"
#include "engine/solver/step_wings.h"

namespace tessaly {
namespace {

CellRef At(int row, int column) {
    return {static_cast<int16_t>(row), static_cast<int16_t>(column)};
}

Candidate C(int row, int column, int number) {
    return {At(row, column), static_cast<int16_t>(number)};
}

// An empty board of a type and layout, every cell with every candidate until cut down.
class Position {
public:
    Position(PuzzleType type, int16_t code) {
        Game game;
        game.puzzle.nPuzzleType = type;
        SetGridLayout(game, code);
        BuildUnitTables(tables_, type, game.layout);
        numbers_.Resize(tables_.rows, tables_.n, 0);
        solution_.Resize(tables_.rows, tables_.n, 0);
        removed_.Resize(tables_.rows, tables_.n, 0);
    }

    // The cell keeps only these candidates.
    Position& Keep(const CellRef& cell, std::initializer_list<int> numbers) {
        uint16_t keep = 0;
        for (const int n : numbers)
            keep |= static_cast<uint16_t>(1u << (n - 1));
        removed_(cell.nRow, cell.nColumn) = static_cast<uint16_t>(~keep & ((1u << tables_.n) - 1));
        return *this;
    }

    // The number leaves the cells.
    Position& Remove(int number, std::initializer_list<CellRef> cells) {
        for (const CellRef& cell : cells)
            removed_(cell.nRow, cell.nColumn) |= static_cast<uint16_t>(1u << (number - 1));
        return *this;
    }

    // The number leaves every cell of a row of Board but those of the given columns.
    Position& KeepInRow(int number, int row, std::initializer_list<int> columns) {
        for (int c = 1; c <= tables_.n; ++c) {
            if (std::find(columns.begin(), columns.end(), c) == columns.end())
                Remove(number, {At(row, c)});
        }
        return *this;
    }

    // The same in a column of a square grid.
    Position& KeepInColumn(int number, int column, std::initializer_list<int> rows) {
        for (int r = 1; r <= tables_.rows; ++r) {
            if (std::find(rows.begin(), rows.end(), r) == rows.end())
                Remove(number, {At(r, column)});
        }
        return *this;
    }

    std::optional<LogicalStep> Find(
        const std::function<std::optional<LogicalStep>(const StepBoard&)>& finder) const {
        return finder(ReadStepBoard(tables_, numbers_, solution_, removed_));
    }

private:
    UnitTables tables_;
    Grid1<int16_t> numbers_;
    Grid1<int16_t> solution_;
    Grid1<uint16_t> removed_;
};

std::vector<CandidateRemoval> Removals(int number, std::initializer_list<CellRef> cells) {
    std::vector<CandidateRemoval> removals;
    for (const CellRef& cell : cells)
        removals.push_back({cell, static_cast<int16_t>(number)});
    return removals;
}

TEST(StepTechniques, LockedCandidatesPointFromABlockAlongARow) {
    // In block 1, 5 can go only in (1,1) and (1,2), both in row 1: the rest of row 1 loses it.
    Position p(PuzzleType::Sudoku, 9);
    p.Remove(5, {At(1, 3), At(2, 1), At(2, 2), At(2, 3), At(3, 1), At(3, 2), At(3, 3)});
    const auto step = p.Find(FindLockedCandidates);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::LockedCandidates);
    EXPECT_EQ(step->unit, 19);  // block 1
    EXPECT_EQ(step->numbers, 1u << 4);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 2)}));
    EXPECT_EQ(step->units, std::vector<int16_t>{1});  // row 1 holds both places too
    EXPECT_EQ(step->removes,
              Removals(5, {At(1, 4), At(1, 5), At(1, 6), At(1, 7), At(1, 8), At(1, 9)}));
}

TEST(StepTechniques, LockedCandidatesOnASudokuXDiagonalSeenThroughRowsColumnsAndTheOtherDiagonal) {
    // On the main diagonal 5 is left only at (1,1) and (5,5), which share no other unit. A cell
    // that sees both through two different units loses 5: (1,5) (row 1, column 5), (5,1) (column
    // 1, row 5), (1,9) and (9,1) (row or column 1, and the other diagonal through (5,5)).
    Position p(PuzzleType::SudokuX, 9);
    p.Remove(5, {At(2, 2), At(3, 3), At(4, 4), At(6, 6), At(7, 7), At(8, 8), At(9, 9)});
    const auto step = p.Find(FindLockedCandidates);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->unit, 28);  // diagonal 1
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(5, 5)}));
    EXPECT_TRUE(step->units.empty());
    EXPECT_EQ(step->removes, Removals(5, {At(1, 5), At(1, 9), At(5, 1), At(9, 1)}));
}

TEST(StepTechniques, LockedCandidatesInATridokuAreaAlongARow) {
    // In area 37, 1 is left at (4,1) and (4,2), both in row 4 of Board: the row's other
    // triangles lose it.
    Position p(PuzzleType::Tridoku, 9);
    p.Remove(1, {At(2, 1), At(3, 1), At(5, 1), At(5, 2), At(6, 1), At(6, 2), At(6, 3)});
    const auto step = p.Find(FindLockedCandidates);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->unit, 37);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(4, 1), At(4, 2)}));
    EXPECT_EQ(step->units, std::vector<int16_t>{4});
    EXPECT_EQ(step->removes,
              Removals(1, {At(4, 3), At(4, 4), At(4, 5), At(4, 6), At(4, 7), At(4, 8), At(4, 9)}));
}

TEST(StepTechniques, ANakedPairOnASudokuXDiagonalClearsTheBlockAndTheDiagonal) {
    // (1,1) and (2,2) can hold only 1 and 2; they share block 1 and the main diagonal, and every
    // other cell of both loses 1 and 2.
    Position p(PuzzleType::SudokuX, 9);
    p.Keep(At(1, 1), {1, 2}).Keep(At(2, 2), {1, 2});
    const auto step = p.Find([](const StepBoard& b) { return FindNakedSet(b, 2, 4); });
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::NakedSet);
    EXPECT_EQ(step->unit, 19);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(2, 2)}));
    EXPECT_EQ(step->units, (std::vector<int16_t>{19, 28}));
    std::vector<CandidateRemoval> expected;
    for (const CellRef& cell :
         {At(1, 2), At(1, 3), At(2, 1), At(2, 3), At(3, 1), At(3, 2), At(3, 3), At(4, 4), At(5, 5),
          At(6, 6), At(7, 7), At(8, 8), At(9, 9)}) {
        expected.push_back({cell, 1});
        expected.push_back({cell, 2});
    }
    EXPECT_EQ(step->removes, expected);
}

TEST(StepTechniques, ANakedPairInATridokuArea) {
    // (2,1) and (3,1) share only area 37; its seven other triangles lose 1 and 2.
    Position p(PuzzleType::Tridoku, 9);
    p.Keep(At(2, 1), {1, 2}).Keep(At(3, 1), {1, 2});
    const auto step = p.Find([](const StepBoard& b) { return FindNakedSet(b, 2, 4); });
    ASSERT_TRUE(step);
    EXPECT_EQ(step->unit, 37);
    EXPECT_EQ(step->units, std::vector<int16_t>{37});
    std::vector<CandidateRemoval> expected;
    for (const CellRef& cell :
         {At(4, 1), At(4, 2), At(5, 1), At(5, 2), At(6, 1), At(6, 2), At(6, 3)}) {
        expected.push_back({cell, 1});
        expected.push_back({cell, 2});
    }
    EXPECT_EQ(step->removes, expected);
}

TEST(StepTechniques, AHiddenPairInARow) {
    // In row 1, 1 and 2 are left only at (1,1) and (1,2): those two lose every other candidate.
    Position p(PuzzleType::Sudoku, 9);
    p.KeepInRow(1, 1, {1, 2}).KeepInRow(2, 1, {1, 2});
    const auto step = p.Find([](const StepBoard& b) { return FindHiddenSet(b, 4); });
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::HiddenSet);
    EXPECT_EQ(step->unit, 1);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 2)}));
    EXPECT_EQ(step->numbers, 0b11);
    EXPECT_EQ(step->units, (std::vector<int16_t>{1, 19}));
    std::vector<CandidateRemoval> expected;
    for (const CellRef& cell : {At(1, 1), At(1, 2)}) {
        for (int16_t n = 3; n <= 9; ++n)
            expected.push_back({cell, n});
    }
    EXPECT_EQ(step->removes, expected);
}

TEST(StepTechniques, AnXWingOverRowsAndColumns) {
    // In rows 2 and 6, 1 is left only in columns 3 and 7: the rest of those columns loses it.
    Position p(PuzzleType::Sudoku, 9);
    p.KeepInRow(1, 2, {3, 7}).KeepInRow(1, 6, {3, 7});
    const auto step = p.Find([](const StepBoard& b) { return FindFish(b, 4); });
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::Fish);
    EXPECT_EQ(step->size, 2);
    EXPECT_EQ(step->units, (std::vector<int16_t>{2, 6}));
    EXPECT_EQ(step->coverUnits, (std::vector<int16_t>{12, 16}));  // columns 3 and 7
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(2, 3), At(2, 7), At(6, 3), At(6, 7)}));
    EXPECT_EQ(step->removes,
              Removals(1, {At(1, 3), At(1, 7), At(3, 3), At(3, 7), At(4, 3), At(4, 7), At(5, 3),
                           At(5, 7), At(7, 3), At(7, 7), At(8, 3), At(8, 7), At(9, 3), At(9, 7)}));
}

TEST(StepTechniques, AFishOverTridokuRowsAndAreas) {
    // In rows 4 and 6, 1 is left at (4,2), (4,5), (6,1) and (6,4): no two share a line, but they
    // lie in areas 37 and 38, whose other triangles lose 1.
    Position p(PuzzleType::Tridoku, 9);
    p.KeepInRow(1, 4, {2, 5}).KeepInRow(1, 6, {1, 4});
    const auto step = p.Find([](const StepBoard& b) { return FindFish(b, 4); });
    ASSERT_TRUE(step);
    EXPECT_EQ(step->units, (std::vector<int16_t>{4, 6}));
    EXPECT_EQ(step->coverUnits, (std::vector<int16_t>{37, 38}));
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(4, 2), At(4, 5), At(6, 1), At(6, 4)}));
    EXPECT_EQ(step->removes, Removals(1, {At(2, 1), At(2, 4), At(3, 1), At(3, 4), At(5, 1),
                                          At(5, 2), At(5, 4), At(5, 5)}));
}

TEST(StepTechniques, AnXYWing) {
    // Pivot (1,1) {1,2}; pincers (1,5) {1,3} in its row and (3,2) {2,3} in its block. One pincer
    // holds 3, so 3 leaves every cell that sees both: (1,2), (1,3) and (3,4), (3,5), (3,6).
    Position p(PuzzleType::Sudoku, 9);
    p.Keep(At(1, 1), {1, 2}).Keep(At(1, 5), {1, 3}).Keep(At(3, 2), {2, 3});
    const auto step = p.Find(FindXYWing);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::XYWing);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 5), At(3, 2)}));
    EXPECT_EQ(step->numbers, 0b111);
    EXPECT_EQ(step->removes, Removals(3, {At(1, 2), At(1, 3), At(3, 4), At(3, 5), At(3, 6)}));
}

TEST(StepTechniques, AnXYWingThroughBothSudokuXDiagonals) {
    // Pivot (5,5) {1,2} sees (2,2) {1,3} on the main diagonal and (7,3) {2,3} on the other; the
    // pincers share no unit. Cells that see both: (2,3), (2,8) (row 2, with column 3 or the other
    // diagonal), (1,3), (3,3) (block 1, column 3), (7,2), (8,2), (9,2) (column 2, with block 7
    // or the other diagonal) and (7,7) (row 7, main diagonal).
    Position p(PuzzleType::SudokuX, 9);
    p.Keep(At(5, 5), {1, 2}).Keep(At(2, 2), {1, 3}).Keep(At(7, 3), {2, 3});
    const auto step = p.Find(FindXYWing);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(5, 5), At(2, 2), At(7, 3)}));
    EXPECT_EQ(step->removes, Removals(3, {At(1, 3), At(2, 3), At(2, 8), At(3, 3), At(7, 2),
                                          At(7, 7), At(8, 2), At(9, 2)}));
}

TEST(StepTechniques, AnXYZWing) {
    // Pivot (1,1) {1,2,3}; pincers (1,5) {1,3} and (2,2) {2,3}. 3 is in one of the three, so it
    // leaves the cells that see all three: (1,2) and (1,3).
    Position p(PuzzleType::Sudoku, 9);
    p.Keep(At(1, 1), {1, 2, 3}).Keep(At(1, 5), {1, 3}).Keep(At(2, 2), {2, 3});
    const auto step = p.Find(FindXYZWing);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::XYZWing);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 5), At(2, 2)}));
    EXPECT_EQ(step->removes, Removals(3, {At(1, 2), At(1, 3)}));
}

// 1's only places in row 1 are (1,1) and (1,5), in column 5 (1,5) and (6,5), in row 6 (6,5) and
// (6,2): one colour (1,1), (6,5), the other (1,5), (6,2).
Position ColouringPosition() {
    Position p(PuzzleType::Sudoku, 9);
    p.KeepInRow(1, 1, {1, 5}).KeepInColumn(1, 5, {1, 6}).KeepInRow(1, 6, {2, 5});
    return p;
}

TEST(StepTechniques, SimpleColouringTrapsCellsThatSeeBothColours) {
    // (2,2), (3,2) see (1,1) in block 1 and (6,2) in column 2; (4,1), (5,1) see (1,1) in
    // column 1 and (6,2) in block 4.
    const auto step = ColouringPosition().Find(FindSimpleColouring);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::SimpleColouring);
    EXPECT_EQ(step->numbers, 1);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 5), At(6, 2), At(6, 5)}));
    EXPECT_EQ(step->chain, (std::vector<ChainLink>{{C(1, 1, 1), C(1, 5, 1), true},
                                                   {C(6, 5, 1), C(1, 5, 1), true},
                                                   {C(6, 5, 1), C(6, 2, 1), true}}));
    EXPECT_EQ(step->removes, Removals(1, {At(2, 2), At(3, 2), At(4, 1), At(5, 1)}));
}

TEST(StepTechniques, AnXChain) {
    // The same pairs as a chain: (1,1) or (6,2) holds 1.
    const auto step = ColouringPosition().Find(FindXChain);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::XChain);
    EXPECT_EQ(step->chain, (std::vector<ChainLink>{{C(1, 1, 1), C(1, 5, 1), true},
                                                   {C(1, 5, 1), C(6, 5, 1), false},
                                                   {C(6, 5, 1), C(6, 2, 1), true}}));
    EXPECT_EQ(step->removes, Removals(1, {At(2, 2), At(3, 2), At(4, 1), At(5, 1)}));
}

TEST(StepTechniques, AnXYChain) {
    // (1,1) {1,2}, (1,5) {2,3}, (5,5) {3,1}: if (1,1) is not 1 it is 2, (1,5) 3 and (5,5) 1.
    // (5,1) sees both ends and loses 1.
    Position p(PuzzleType::Sudoku, 9);
    p.Keep(At(1, 1), {1, 2}).Keep(At(1, 5), {2, 3}).Keep(At(5, 5), {1, 3});
    const auto step = p.Find(FindXYChain);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::XYChain);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 5), At(5, 5)}));
    EXPECT_EQ(step->chain, (std::vector<ChainLink>{{C(1, 1, 1), C(1, 1, 2), true},
                                                   {C(1, 1, 2), C(1, 5, 2), false},
                                                   {C(1, 5, 2), C(1, 5, 3), true},
                                                   {C(1, 5, 3), C(5, 5, 3), false},
                                                   {C(5, 5, 3), C(5, 5, 1), true}}));
    EXPECT_EQ(step->removes, Removals(1, {At(5, 1)}));
}

TEST(StepTechniques, AnAlternatingChainThroughCellsAndUnits) {
    // (1,1) {1,2}; 2 in column 7 only at (1,7) and (8,7); (8,7) {1,2}; 1 in row 8 only at (8,7)
    // and (8,3). If (1,1) is not 1 it is 2, (1,7) is not 2, (8,7) is 2 and not 1, and (8,3) is
    // 1: (1,1) or (8,3) holds 1, so (1,3), (2,3), (3,3), (7,1) and (9,1) do not.
    Position p(PuzzleType::Sudoku, 9);
    p.Keep(At(1, 1), {1, 2}).Keep(At(8, 7), {1, 2});
    p.KeepInColumn(2, 7, {1, 8}).KeepInRow(1, 8, {3, 7});
    const auto step = p.Find(FindAlternatingChain);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::AlternatingChain);
    EXPECT_EQ(step->chain, (std::vector<ChainLink>{{C(1, 1, 1), C(1, 1, 2), true},
                                                   {C(1, 1, 2), C(1, 7, 2), false},
                                                   {C(1, 7, 2), C(8, 7, 2), true},
                                                   {C(8, 7, 2), C(8, 7, 1), false},
                                                   {C(8, 7, 1), C(8, 3, 1), true}}));
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 7), At(8, 7), At(8, 3)}));
    EXPECT_EQ(step->removes, Removals(1, {At(1, 3), At(2, 3), At(3, 3), At(7, 1), At(9, 1)}));
}

}  // namespace
}  // namespace tessaly
