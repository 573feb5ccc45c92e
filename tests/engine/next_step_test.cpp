// The step finder, by property over the solve cases and a generated puzzle of every type, layout
// and difficulty: explained steps, carried out one after another, reach the solution; each step
// is checked against the board it was found on by brute reasoning written here; the rating says
// which techniques a puzzle may need. Then the cases the properties do not reach: mistakes, sets
// in which no cell holds every number, and candidates that earlier steps took out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/core/difficulty.h"
#include "engine/generator/generate_calls.h"
#include "engine/generator/possible_combinations.h"
#include "engine/solver/next_step.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {
namespace {

// A puzzle with a unique solution: its givens, its solution and its rating.
struct Case {
    std::string name;
    PuzzleType type = PuzzleType::Sudoku;
    GridLayout layout;
    Grid1<int16_t> givens;
    Grid1<int16_t> solution;
    int16_t rating = 0;
};

// Solves the game's Board, checking uniqueness; nullopt unless the solution is unique.
std::optional<Case> CaseOf(Game& game, const std::string& name) {
    const Grid1<int16_t> givens = BoardNumbers(game.puzzle.Board);
    const SolveOutcome outcome = SolveBoard(game, /*bCheckMultiple=*/true);
    if (!outcome.bSolved || outcome.bMultiple) return std::nullopt;
    return Case{name,   game.puzzle.nPuzzleType,         game.layout,
                givens, BoardNumbers(game.puzzle.Board), outcome.nDifficulty};
}

std::vector<Case> SolveCases() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TESSALY_TEST_DATA) / "solve")) {
        if (entry.path().extension() == ".tsy") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const PuzzleReadResult read = ReadPuzzleText(text.str());
        if (!read.puzzle) continue;
        Game game;
        LoadPuzzleDefinition(game, *read.puzzle);
        if (auto found = CaseOf(game, file.filename().string())) cases.push_back(*found);
    }
    return cases;
}

std::vector<Case> GeneratedCases() {
    std::vector<Case> cases;
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code)) continue;
            for (int16_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
                if (!CanEverBeMade(type, code, difficulty)) continue;
                Game game;
                game.random.Seed(7);
                game.puzzle.nPuzzleType = type;
                const GenerateCalls made = GenerateWithCalls(
                    game, code, difficulty, {}, [](int calls) { return calls < 1000; });
                const std::string name = PuzzleTypeName(type) + " " + LayoutCaption(code) + " " +
                                         DifficultyName(difficulty);
                EXPECT_TRUE(made.bMade) << name;
                if (!made.bMade) continue;
                const auto found = CaseOf(game, name);
                EXPECT_TRUE(found && found->rating == difficulty) << name;
                if (found) cases.push_back(*found);
            }
        }
    }
    return cases;
}

// The brute reasoning the steps are checked by: the units as sets of cells, each empty cell's
// candidates from the numbers of every cell that shares a unit with it and the removals of the
// naked sets checked so far.
class BruteBoard {
public:
    BruteBoard(const Case& puzzle) : numbers_(puzzle.givens), n_(puzzle.layout.nMaxNumber) {
        BuildUnitTables(tables_, puzzle.type, puzzle.layout);
        for (int u = 1; u <= tables_.units; ++u) {
            std::vector<CellRef> members;
            for (int slot = 1; slot <= n_; ++slot)
                members.push_back(tables_.Units(u).Member(slot));
            units_.push_back(members);
        }
        removed_.Resize(numbers_.Rows(), numbers_.Columns(), 0);
        peers_.Resize(numbers_.Rows(), numbers_.Columns());
        for (const auto& members : units_) {
            for (const CellRef& cell : members) {
                auto& peers = peers_(cell.nRow, cell.nColumn);
                peers.insert(peers.end(), members.begin(), members.end());
            }
        }
    }

    const UnitTables& Tables() const { return tables_; }
    Grid1<int16_t>& Numbers() { return numbers_; }
    int N() const { return n_; }
    const std::vector<CellRef>& Unit(int u) const {
        return units_[static_cast<std::size_t>(u - 1)];
    }
    int Units() const { return static_cast<int>(units_.size()); }

    int16_t At(const CellRef& cell) const { return numbers_(cell.nRow, cell.nColumn); }

    bool InUnit(int u, const CellRef& cell) const {
        const auto& members = Unit(u);
        return std::find(members.begin(), members.end(), cell) != members.end();
    }

    std::set<int> Candidates(const CellRef& cell) const {
        std::set<int> candidates;
        if (At(cell) != 0) return candidates;
        for (int number = 1; number <= n_; ++number) {
            if ((removed_(cell.nRow, cell.nColumn) & (1u << (number - 1))) != 0) continue;
            bool seen = false;
            for (const CellRef& other : peers_(cell.nRow, cell.nColumn))
                seen = seen || At(other) == number;
            if (!seen) candidates.insert(number);
        }
        return candidates;
    }

    void Remove(const CellRef& cell, int number) {
        removed_(cell.nRow, cell.nColumn) |= static_cast<uint16_t>(1u << (number - 1));
    }

    std::vector<CellRef> EmptyCells() const {
        std::vector<CellRef> cells;
        for (int r = 1; r <= numbers_.Rows(); ++r) {
            for (int c = 1; c <= numbers_.Columns(); ++c) {
                if (numbers_(r, c) == 0) {
                    cells.push_back({static_cast<int16_t>(r), static_cast<int16_t>(c)});
                }
            }
        }
        return cells;
    }

    // A naked single, a hidden single or a naked set that removes a candidate, anywhere.
    bool AnyLogicalStep() const {
        for (const CellRef& cell : EmptyCells()) {
            if (Candidates(cell).size() == 1) return true;
        }
        for (int u = 1; u <= Units(); ++u) {
            std::vector<uint16_t> masks;
            uint16_t placed = 0;
            for (const CellRef& cell : Unit(u)) {
                if (At(cell) != 0) {
                    placed |= static_cast<uint16_t>(1u << (At(cell) - 1));
                    continue;
                }
                uint16_t mask = 0;
                for (const int number : Candidates(cell))
                    mask |= static_cast<uint16_t>(1u << (number - 1));
                masks.push_back(mask);
            }
            for (int number = 1; number <= n_; ++number) {
                const uint16_t bit = static_cast<uint16_t>(1u << (number - 1));
                int places = 0;
                for (const uint16_t mask : masks)
                    places += (mask & bit) != 0;
                if ((placed & bit) == 0 && places == 1) return true;
            }
            // Every subset of the open cells, its candidates built from a smaller subset's.
            const std::size_t open = masks.size();
            std::vector<uint16_t> together(std::size_t{1} << open, 0);
            for (std::size_t subset = 1; subset < together.size(); ++subset) {
                const std::size_t low = subset & (~subset + 1);
                const std::size_t index = static_cast<std::size_t>(__builtin_ctzll(low));
                together[subset] = together[subset & (subset - 1)] | masks[index];
                if (__builtin_popcount(together[subset]) != __builtin_popcountll(subset)) continue;
                for (std::size_t other = 0; other < open; ++other) {
                    if ((subset & (std::size_t{1} << other)) == 0 &&
                        (masks[other] & together[subset]) != 0) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

private:
    UnitTables tables_;
    Grid1<int16_t> numbers_;
    Grid1<uint16_t> removed_;
    std::vector<std::vector<CellRef>> units_;
    Grid1<std::vector<CellRef>> peers_;  // every member of every unit of the cell
    int n_ = 0;
};

std::string Where(const CellRef& cell) {
    return "(" + std::to_string(cell.nRow) + "," + std::to_string(cell.nColumn) + ")";
}

std::set<int> NumbersInMask(uint16_t mask) {
    std::set<int> numbers;
    for (int n = 1; n <= 15; ++n) {
        if ((mask & (1u << (n - 1))) != 0) numbers.insert(n);
    }
    return numbers;
}

// Checks a step against the board it was found on; the failure names the case and the step.
void ExpectTrueOfBoard(const BruteBoard& board, const LogicalStep& step, const Case& puzzle,
                       const std::string& at) {
    const Grid1<int16_t>& solution = puzzle.solution;
    switch (step.kind) {
        case StepKind::Mistake:
        case StepKind::Finished:
            ADD_FAILURE() << at << ": no mistake on a board of right numbers, and not finished";
            return;
        case StepKind::NakedSingle: {
            EXPECT_EQ(board.Candidates(step.cell), std::set<int>{step.number}) << at;
            EXPECT_EQ(step.unit, 0) << at;
            break;
        }
        case StepKind::HiddenSingle: {
            ASSERT_TRUE(step.unit >= 1 && step.unit <= board.Units()) << at;
            EXPECT_TRUE(board.InUnit(step.unit, step.cell)) << at;
            EXPECT_TRUE(board.Candidates(step.cell).count(step.number)) << at;
            for (const CellRef& other : board.Unit(step.unit)) {
                EXPECT_NE(board.At(other), step.number) << at << " already in the unit";
                if (other != step.cell) {
                    EXPECT_FALSE(board.Candidates(other).count(step.number))
                        << at << " also fits " << Where(other);
                }
            }
            break;
        }
        case StepKind::NakedSet: {
            ASSERT_TRUE(step.unit >= 1 && step.unit <= board.Units()) << at;
            EXPECT_GE(step.cells.size(), 2u) << at;
            std::set<int> together;
            for (const CellRef& cell : step.cells) {
                EXPECT_TRUE(board.InUnit(step.unit, cell)) << at << Where(cell);
                EXPECT_EQ(board.At(cell), 0) << at << Where(cell);
                const std::set<int> own = board.Candidates(cell);
                together.insert(own.begin(), own.end());
            }
            EXPECT_EQ(together.size(), step.cells.size()) << at;
            EXPECT_EQ(together, NumbersInMask(step.numbers)) << at;
            std::vector<CandidateRemoval> expected;
            for (const CellRef& other : board.Unit(step.unit)) {
                if (std::find(step.cells.begin(), step.cells.end(), other) != step.cells.end())
                    continue;
                for (const int number : board.Candidates(other)) {
                    if (together.count(number)) {
                        expected.push_back({other, static_cast<int16_t>(number)});
                    }
                }
            }
            auto found = step.removes;
            const auto order = [](const CandidateRemoval& a, const CandidateRemoval& b) {
                return std::tie(a.cell.nRow, a.cell.nColumn, a.number) <
                       std::tie(b.cell.nRow, b.cell.nColumn, b.number);
            };
            std::sort(expected.begin(), expected.end(), order);
            std::sort(found.begin(), found.end(), order);
            EXPECT_FALSE(found.empty()) << at << ": a set that removes nothing is no step";
            EXPECT_EQ(found, expected) << at;
            for (const CandidateRemoval& removal : step.removes) {
                EXPECT_NE(solution(removal.cell.nRow, removal.cell.nColumn), removal.number)
                    << at << " removes the solution of " << Where(removal.cell);
            }
            return;
        }
        case StepKind::Guess: {
            EXPECT_FALSE(board.AnyLogicalStep()) << at << ": a guess where logic could go on";
            const std::set<int> candidates = board.Candidates(step.cell);
            EXPECT_EQ(NumbersInMask(step.numbers), candidates) << at;
            EXPECT_GE(candidates.size(), 2u) << at;
            std::size_t fewest = 99;
            for (const CellRef& cell : board.EmptyCells())
                fewest = std::min(fewest, board.Candidates(cell).size());
            EXPECT_EQ(candidates.size(), fewest) << at << ": not the cell with the fewest";
            break;
        }
    }
    // Every placement puts the cell's own solution there.
    EXPECT_EQ(board.At(step.cell), 0) << at;
    EXPECT_EQ(step.number, solution(step.cell.nRow, step.cell.nColumn)) << at;
    EXPECT_EQ(step.cells, std::vector<CellRef>{step.cell}) << at;
    EXPECT_TRUE(step.removes.empty()) << at;
}

// The techniques one puzzle's explanation used.
struct Explained {
    std::map<StepKind, int> kinds;
    bool reachedSolution = false;
};

Explained ExplainFromTheGivens(const Case& puzzle) {
    BruteBoard board(puzzle);
    ExplainedCandidates kept;
    Explained explained;
    const int cells = puzzle.givens.Rows() * puzzle.givens.Columns();
    // Each step places a number or takes out a candidate, so the path has an end.
    for (int count = 1; count <= cells * (puzzle.layout.nMaxNumber + 1); ++count) {
        const LogicalStep step =
            FindNextStep(board.Tables(), board.Numbers(), puzzle.solution, kept);
        if (step.kind == StepKind::Finished) {
            explained.reachedSolution = board.Numbers() == puzzle.solution;
            return explained;
        }
        ++explained.kinds[step.kind];
        const std::string at = puzzle.name + ", step " + std::to_string(count);
        ExpectTrueOfBoard(board, step, puzzle, at);
        if (::testing::Test::HasFailure()) return explained;
        for (const CandidateRemoval& removal : step.removes)
            board.Remove(removal.cell, removal.number);
        ApplyStep(step, board.Numbers());
    }
    ADD_FAILURE() << puzzle.name << ": the path does not end";
    return explained;
}

// The rating bounds the techniques: Easy needs naked singles only, Average singles only, Hard
// never a guess. Counts the Difficult puzzles whose explanation needed no guess.
void ExplainEvery(const std::vector<Case>& cases, const std::string& sample) {
    int difficult = 0;
    int difficultWithoutGuess = 0;
    for (const Case& puzzle : cases) {
        const Explained explained = ExplainFromTheGivens(puzzle);
        if (::testing::Test::HasFailure()) return;
        EXPECT_TRUE(explained.reachedSolution) << puzzle.name;
        const auto used = [&](StepKind kind) { return explained.kinds.count(kind) != 0; };
        if (puzzle.rating <= kEasy) {
            EXPECT_FALSE(used(StepKind::HiddenSingle)) << puzzle.name;
        }
        if (puzzle.rating <= kAverage) {
            EXPECT_FALSE(used(StepKind::NakedSet)) << puzzle.name;
        }
        if (puzzle.rating <= kHard) {
            EXPECT_FALSE(used(StepKind::Guess)) << puzzle.name;
        } else {
            ++difficult;
            difficultWithoutGuess += !used(StepKind::Guess);
        }
    }
    std::cout << sample << ": " << cases.size() << " puzzles explained; " << difficultWithoutGuess
              << " of the " << difficult << " Difficult ones without a guess\n";
}

TEST(NextStep, ExplainsEverySolveCaseToItsSolution) {
    const std::vector<Case> cases = SolveCases();
    ASSERT_GE(cases.size(), 60u);
    ExplainEvery(cases, "solve cases");
}

TEST(NextStep, ExplainsAGeneratedPuzzleOfEveryTypeLayoutAndDifficulty) {
    const std::vector<Case> cases = GeneratedCases();
    ASSERT_FALSE(::testing::Test::HasFailure());
    ExplainEvery(cases, "generated sample");
}

using testing::GameFromSymbols;
using testing::kSolvedGrid;
using testing::SolvedGridWithout;

struct Board9 {
    UnitTables tables;
    Grid1<int16_t> numbers;
    Grid1<int16_t> solution;
    ExplainedCandidates kept;
};

Board9 BoardFromSymbols(PuzzleType type, int16_t code, std::string_view numbers,
                        std::string_view solution) {
    Game board = GameFromSymbols(type, code, numbers);
    Game solved = GameFromSymbols(type, code, solution);
    Board9 out;
    BuildUnitTables(out.tables, type, board.layout);
    out.numbers = BoardNumbers(board.puzzle.Board);
    out.solution = BoardNumbers(solved.puzzle.Board);
    return out;
}

CellRef At(int row, int column) {
    return {static_cast<int16_t>(row), static_cast<int16_t>(column)};
}

TEST(NextStep, AMistakeComesBeforeAnyLogicAndNamesTheUnitWhereItClashes) {
    // (1,1) holds 9; a 2 there is wrong, and the row already has a 2 at (1,7) (so does column
    // 1, at (9,1), but the row is the cell's first unit).
    std::string wrong = SolvedGridWithout({0, 1, 2});
    wrong[0] = '2';
    Board9 board = BoardFromSymbols(PuzzleType::Sudoku, 9, wrong, kSolvedGrid);
    LogicalStep step = FindNextStep(board.tables, board.numbers, board.solution, board.kept);
    EXPECT_EQ(step.kind, StepKind::Mistake);
    EXPECT_EQ(step.cell, At(1, 1));
    EXPECT_EQ(step.number, 2);
    EXPECT_EQ(step.unit, 1);  // row 1
    EXPECT_EQ(step.cells, (std::vector<CellRef>{At(1, 1), At(1, 7)}));

    // A wrong number that clashes with nothing is still a mistake, with no unit: 9 belongs at
    // (1,1) and at (4,2), both emptied, so a 9 at (1,2) stands alone in its row, column and block.
    board = BoardFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0, 1, 28}), kSolvedGrid);
    board.numbers(1, 2) = 9;
    step = FindNextStep(board.tables, board.numbers, board.solution, board.kept);
    EXPECT_EQ(step.kind, StepKind::Mistake);
    EXPECT_EQ(step.cell, At(1, 2));
    EXPECT_EQ(step.unit, 0);
    EXPECT_EQ(step.cells, std::vector<CellRef>{At(1, 2)});
    ApplyStep(step, board.numbers);
    EXPECT_EQ(board.numbers(1, 2), 0);
}

TEST(NextStep, FindsANakedTripleInWhichNoCellHoldsAllThreeNumbers) {
    // Row 1 is open at columns 1-6. Block 1's 4, 5 and 6 and one clue in each of columns 1-3
    // leave (1,1) {1,2}, (1,2) {2,3} and (1,3) {1,3}; columns 4-6 may still take 1, 2 and 3, so
    // the triple takes them out there. No single and no pair is found anywhere before it.
    const std::string numbers =
        "......789"
        "..4......"
        "56......."
        "........."
        "........."
        "........."
        "3........"
        ".1......."
        "..2......";
    Board9 board = BoardFromSymbols(PuzzleType::Sudoku, 9, numbers, std::string(81, '0'));
    // Solutions are not needed for logic; give none so no mistake can be reported.
    const LogicalStep step = FindNextStep(board.tables, board.numbers, board.solution, board.kept);
    ASSERT_EQ(step.kind, StepKind::NakedSet);
    EXPECT_EQ(step.unit, 1);
    EXPECT_EQ(step.cells, (std::vector<CellRef>{At(1, 1), At(1, 2), At(1, 3)}));
    EXPECT_EQ(step.numbers, 0b111);
    // Columns 4-6 of row 1 hold 1, 2 and 3 as candidates and lose them all.
    std::vector<CandidateRemoval> expected;
    for (int column = 4; column <= 6; ++column) {
        for (int16_t n = 1; n <= 3; ++n)
            expected.push_back({At(1, column), n});
    }
    EXPECT_EQ(step.removes, expected);
    // The removals are kept: the next step sees row 1's columns 4-6 without 1, 2 and 3.
    EXPECT_EQ(board.kept.removed(1, 4), 0b111);
}

TEST(NextStep, KeptRemovalsLastAsLongAsTheNumbersTheyRestOn) {
    Board9 board = BoardFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0, 1}), kSolvedGrid);
    board.kept.removed.Resize(9, 9, 0);
    board.kept.basis = board.numbers;
    board.kept.removed(1, 1) = static_cast<uint16_t>(NumberToBit(1));  // (1,1) is 9: a true removal
    board.kept.removed(1, 2) = static_cast<uint16_t>(NumberToBit(1));  // (1,2) is 1: never kept
    LogicalStep step = FindNextStep(board.tables, board.numbers, board.solution, board.kept);
    EXPECT_EQ(step.kind, StepKind::NakedSingle);
    EXPECT_EQ(board.kept.removed(1, 1), NumberToBit(1));
    EXPECT_EQ(board.kept.removed(1, 2), 0);

    // A number of the basis taken back: every removal is forgotten.
    board.numbers(5, 5) = 0;
    step = FindNextStep(board.tables, board.numbers, board.solution, board.kept);
    EXPECT_EQ(board.kept.removed(1, 1), 0);
    EXPECT_EQ(board.kept.basis(1, 3), 0);
}

TEST(NextStep, AFullBoardOfRightNumbersIsFinished) {
    Board9 board = BoardFromSymbols(PuzzleType::Sudoku, 9, kSolvedGrid, kSolvedGrid);
    EXPECT_EQ(FindNextStep(board.tables, board.numbers, board.solution, board.kept).kind,
              StepKind::Finished);
}

}  // namespace
}  // namespace tessaly
