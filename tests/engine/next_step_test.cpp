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
#include "engine/solver/step_board.h"
#include "engine/solver/step_sets.h"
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

    BruteBoard& WithNumbers(const Grid1<int16_t>& numbers) {
        numbers_ = numbers;
        return *this;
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

    // Two different cells that share a unit.
    bool Sees(const CellRef& a, const CellRef& b) const {
        if (a == b) return false;
        for (const auto& members : units_) {
            const bool hasA = std::find(members.begin(), members.end(), a) != members.end();
            if (hasA && std::find(members.begin(), members.end(), b) != members.end()) return true;
        }
        return false;
    }

    bool PlacedIn(int u, int number) const {
        for (const CellRef& cell : Unit(u)) {
            if (At(cell) == number) return true;
        }
        return false;
    }

    // The cells of unit u that may hold the number, in slot order.
    std::vector<CellRef> PlacesIn(int u, int number) const {
        std::vector<CellRef> places;
        for (const CellRef& cell : Unit(u)) {
            if (Candidates(cell).count(number)) places.push_back(cell);
        }
        return places;
    }

    // The units (from 1) holding every one of the cells.
    std::vector<int16_t> UnitsHolding(const std::vector<CellRef>& cells) const {
        std::vector<int16_t> units;
        for (int u = 1; u <= Units(); ++u) {
            bool all = true;
            for (const CellRef& cell : cells)
                all = all && InUnit(u, cell);
            if (all) units.push_back(static_cast<int16_t>(u));
        }
        return units;
    }

    // Places the number and follows naked and hidden singles, a round at a time, until none is
    // left (the numbers then) or two of them clash, a cell has no candidate or a number no place
    // in a unit (nullopt).
    std::optional<Grid1<int16_t>> FollowSingles(const CellRef& cell, int number) const {
        BruteBoard follow = *this;
        follow.numbers_(cell.nRow, cell.nColumn) = static_cast<int16_t>(number);
        for (;;) {
            std::map<std::pair<int, int>, int> placing;
            bool clash = false;
            const auto place = [&](const CellRef& at, int n) {
                const auto [it, inserted] = placing.insert({{at.nRow, at.nColumn}, n});
                clash = clash || (!inserted && it->second != n);
            };
            for (const CellRef& open : follow.EmptyCells()) {
                const std::set<int> candidates = follow.Candidates(open);
                if (candidates.empty()) return std::nullopt;
                if (candidates.size() == 1) place(open, *candidates.begin());
            }
            for (int u = 1; u <= follow.Units(); ++u) {
                for (int n = 1; n <= n_; ++n) {
                    if (follow.PlacedIn(u, n)) continue;
                    const std::vector<CellRef> places = follow.PlacesIn(u, n);
                    if (places.empty()) return std::nullopt;
                    if (places.size() == 1) place(places[0], n);
                }
            }
            if (clash) return std::nullopt;
            if (placing.empty()) return follow.numbers_;
            for (const auto& [where, n] : placing)
                follow.numbers_(where.first, where.second) = static_cast<int16_t>(n);
            // Two placements of one number in one unit clash.
            for (int u = 1; u <= follow.Units(); ++u) {
                std::set<int> seen;
                for (const CellRef& member : follow.Unit(u)) {
                    if (follow.At(member) != 0 && !seen.insert(follow.At(member)).second)
                        return std::nullopt;
                }
            }
        }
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

using Removals = std::vector<CandidateRemoval>;

Removals Sorted(Removals removals) {
    std::sort(removals.begin(), removals.end(), [](const auto& a, const auto& b) {
        return std::tie(a.cell.nRow, a.cell.nColumn, a.number) <
               std::tie(b.cell.nRow, b.cell.nColumn, b.number);
    });
    return removals;
}

bool Contains(const std::vector<CellRef>& cells, const CellRef& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Every candidate of `numbers` in a cell outside `cells` that sees each of `cells`.
Removals SeenByAll(const BruteBoard& board, const std::vector<CellRef>& cells,
                   const std::set<int>& numbers) {
    Removals removals;
    for (const CellRef& other : board.EmptyCells()) {
        if (Contains(cells, other)) continue;
        bool all = true;
        for (const CellRef& cell : cells)
            all = all && board.Sees(cell, other);
        if (!all) continue;
        for (const int number : board.Candidates(other)) {
            if (numbers.count(number)) removals.push_back({other, static_cast<int16_t>(number)});
        }
    }
    return removals;
}

std::vector<CellRef> RowOrder(std::vector<CellRef> cells) {
    std::sort(cells.begin(), cells.end(), [](const CellRef& a, const CellRef& b) {
        return std::tie(a.nRow, a.nColumn) < std::tie(b.nRow, b.nColumn);
    });
    return cells;
}

// A strong link: two candidates of one cell that has only them, or a number's only two places
// in some unit. A weak link: two candidates of one cell, or one number in cells that see each
// other.
bool IsStrong(const BruteBoard& board, const Candidate& a, const Candidate& b) {
    if (a.cell == b.cell) {
        return a.number != b.number &&
               board.Candidates(a.cell) == std::set<int>{a.number, b.number};
    }
    if (a.number != b.number) return false;
    for (int u = 1; u <= board.Units(); ++u) {
        const auto places = board.PlacesIn(u, a.number);
        if (places.size() == 2 && Contains(places, a.cell) && Contains(places, b.cell)) return true;
    }
    return false;
}

bool IsWeak(const BruteBoard& board, const Candidate& a, const Candidate& b) {
    if (a.cell == b.cell) return a.number != b.number;
    return a.number == b.number && board.Sees(a.cell, b.cell);
}

bool IsCandidate(const BruteBoard& board, const Candidate& c) {
    return board.Candidates(c.cell).count(c.number) != 0;
}

void ExpectChainTrueOfBoard(const BruteBoard& board, const LogicalStep& step,
                            const std::string& at) {
    const auto& chain = step.chain;
    ASSERT_GE(chain.size(), 3u) << at;
    EXPECT_EQ(chain.size() % 2, 1u) << at << ": a chain starts and ends with a strong link";
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const ChainLink& link = chain[i];
        EXPECT_TRUE(IsCandidate(board, link.from) && IsCandidate(board, link.to)) << at;
        EXPECT_EQ(link.bStrong, i % 2 == 0) << at << ", link " << i;
        if (link.bStrong) {
            EXPECT_TRUE(IsStrong(board, link.from, link.to)) << at << ", link " << i;
        } else {
            EXPECT_TRUE(IsWeak(board, link.from, link.to)) << at << ", link " << i;
        }
        if (i + 1 < chain.size()) EXPECT_EQ(link.to, chain[i + 1].from) << at;
        if (step.kind == StepKind::XChain) EXPECT_EQ(link.from.number, chain[0].from.number);
        if (step.kind == StepKind::XYChain) {
            EXPECT_EQ(board.Candidates(link.from.cell).size(), 2u) << at;
            EXPECT_EQ(link.bStrong, link.from.cell == link.to.cell) << at;
        }
    }
    // One end holds: a removal that can stand with neither end is false.
    const Candidate first = chain.front().from;
    const Candidate last = chain.back().to;
    for (const CandidateRemoval& removal : step.removes) {
        const Candidate removed{removal.cell, removal.number};
        EXPECT_TRUE(removed != first && removed != last && IsWeak(board, removed, first) &&
                    IsWeak(board, removed, last))
            << at << ": " << Where(removal.cell) << " " << removal.number;
    }
}

// Two colours from the links; every removal is of a colour two of whose cells see each other,
// or sees both colours.
void ExpectColouringTrueOfBoard(const BruteBoard& board, const LogicalStep& step,
                                const std::string& at) {
    ASSERT_EQ(NumbersInMask(step.numbers).size(), 1u) << at;
    const int number = *NumbersInMask(step.numbers).begin();
    std::map<std::pair<int, int>, int> colour;
    const auto key = [](const CellRef& c) { return std::pair<int, int>{c.nRow, c.nColumn}; };
    for (const ChainLink& link : step.chain) {
        EXPECT_TRUE(link.bStrong && link.from.number == number && link.to.number == number) << at;
        EXPECT_TRUE(IsStrong(board, link.from, link.to)) << at;
        colour[key(link.from.cell)] = 0;
        colour[key(link.to.cell)] = 1;
    }
    for (const ChainLink& link : step.chain) {
        EXPECT_EQ(colour[key(link.from.cell)], 0) << at << ": a link joins one colour";
        EXPECT_EQ(colour[key(link.to.cell)], 1) << at << ": a link joins one colour";
    }
    std::array<bool, 2> seesItself{false, false};
    for (const auto& [a, ca] : colour) {
        for (const auto& [b, cb] : colour) {
            const CellRef x{static_cast<int16_t>(a.first), static_cast<int16_t>(a.second)};
            const CellRef y{static_cast<int16_t>(b.first), static_cast<int16_t>(b.second)};
            if (ca == cb && board.Sees(x, y)) seesItself[static_cast<std::size_t>(ca)] = true;
        }
    }
    for (const CandidateRemoval& removal : step.removes) {
        EXPECT_EQ(removal.number, number) << at;
        const auto found = colour.find(key(removal.cell));
        if (found != colour.end()) {
            EXPECT_TRUE(seesItself[static_cast<std::size_t>(found->second)]) << at;
            continue;
        }
        std::array<bool, 2> sees{false, false};
        for (const auto& [c, which] : colour) {
            const CellRef cell{static_cast<int16_t>(c.first), static_cast<int16_t>(c.second)};
            if (board.Sees(cell, removal.cell)) sees[static_cast<std::size_t>(which)] = true;
        }
        EXPECT_TRUE(sees[0] && sees[1]) << at << Where(removal.cell);
    }
}

// Every assumption followed by singles alone: a removal's assumption ends in a contradiction;
// a group's members are all of a cell's candidates or a number's places in a unit, and each
// ends in a contradiction or in the step's conclusion.
void ExpectForcingTrueOfBoard(const BruteBoard& board, const LogicalStep& step,
                              const std::string& at) {
    ASSERT_FALSE(step.assumptions.empty()) << at;
    for (const Candidate& assumed : step.assumptions)
        EXPECT_TRUE(IsCandidate(board, assumed)) << at;
    // Each link follows from an assumption or from what an earlier link reached.
    std::vector<Candidate> reached = step.assumptions;
    for (const ChainLink& link : step.chain) {
        EXPECT_TRUE(std::find(reached.begin(), reached.end(), link.from) != reached.end())
            << at << ": a link from nowhere";
        reached.push_back(link.to);
    }
    if (step.assumptions.size() == 1) {
        ASSERT_EQ(step.removes.size(), 1u) << at;
        EXPECT_EQ(step.removes[0].cell, step.assumptions[0].cell) << at;
        EXPECT_EQ(step.removes[0].number, step.assumptions[0].number) << at;
        EXPECT_FALSE(board.FollowSingles(step.assumptions[0].cell, step.assumptions[0].number))
            << at << ": no contradiction";
        return;
    }
    std::vector<Candidate> group;
    if (step.unit == 0) {
        const CellRef cell = step.assumptions[0].cell;
        for (const int n : board.Candidates(cell))
            group.push_back({cell, static_cast<int16_t>(n)});
    } else {
        for (const CellRef& cell : board.PlacesIn(step.unit, step.assumptions[0].number))
            group.push_back({cell, step.assumptions[0].number});
    }
    EXPECT_EQ(step.assumptions, group) << at;
    for (const Candidate& assumed : step.assumptions) {
        const auto followed = board.FollowSingles(assumed.cell, assumed.number);
        if (!followed) continue;
        if (step.number != 0) {
            EXPECT_EQ((*followed)(step.cell.nRow, step.cell.nColumn), step.number) << at;
        } else {
            ASSERT_EQ(step.removes.size(), 1u) << at;
            const CellRef cell = step.removes[0].cell;
            const int16_t there = (*followed)(cell.nRow, cell.nColumn);
            EXPECT_TRUE(there != 0
                            ? there != step.removes[0].number
                            : !BruteBoard(board).WithNumbers(*followed).Candidates(cell).count(
                                  step.removes[0].number))
                << at << ": a member that keeps the candidate";
        }
    }
}

// Checks a step against the board it was found on; the failure names the case and the step.
void ExpectTrueOfBoard(const BruteBoard& board, const LogicalStep& step, const Case& puzzle,
                       const std::string& at) {
    const Grid1<int16_t>& solution = puzzle.solution;
    // Every removal is a candidate of the board that is not the cell's solution.
    for (const CandidateRemoval& removal : step.removes) {
        EXPECT_TRUE(board.Candidates(removal.cell).count(removal.number))
            << at << ": not a candidate " << Where(removal.cell) << " " << removal.number;
        EXPECT_NE(solution(removal.cell.nRow, removal.cell.nColumn), removal.number)
            << at << " removes the solution of " << Where(removal.cell);
    }
    EXPECT_EQ(step.removes, Sorted(step.removes)) << at << ": removals in row order";
    const std::set<int> numbers = NumbersInMask(step.numbers);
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
        case StepKind::LockedCandidates: {
            ASSERT_TRUE(step.unit >= 1 && step.unit <= board.Units()) << at;
            ASSERT_EQ(numbers.size(), 1u) << at;
            const int number = *numbers.begin();
            EXPECT_FALSE(board.PlacedIn(step.unit, number)) << at;
            EXPECT_EQ(step.cells, RowOrder(board.PlacesIn(step.unit, number))) << at;
            EXPECT_GE(step.cells.size(), 2u) << at;
            EXPECT_EQ(step.removes, Sorted(SeenByAll(board, step.cells, numbers))) << at;
            EXPECT_FALSE(step.removes.empty()) << at;
            return;
        }
        case StepKind::NakedSet:
        case StepKind::HiddenSet: {
            ASSERT_TRUE(step.unit >= 1 && step.unit <= board.Units()) << at;
            EXPECT_GE(step.cells.size(), 2u) << at;
            EXPECT_EQ(static_cast<std::size_t>(step.size), step.cells.size()) << at;
            EXPECT_EQ(numbers.size(), step.cells.size()) << at;
            EXPECT_EQ(step.units, board.UnitsHolding(step.cells)) << at;
            EXPECT_EQ(step.cells, RowOrder(step.cells)) << at;
            EXPECT_FALSE(step.removes.empty()) << at << ": a set that removes nothing is no step";
            for (const CellRef& cell : step.cells) {
                EXPECT_TRUE(board.InUnit(step.unit, cell)) << at << Where(cell);
                EXPECT_EQ(board.At(cell), 0) << at << Where(cell);
            }
            if (step.kind == StepKind::NakedSet) {
                std::set<int> together;
                for (const CellRef& cell : step.cells) {
                    const std::set<int> own = board.Candidates(cell);
                    together.insert(own.begin(), own.end());
                }
                EXPECT_EQ(together, numbers) << at;
                EXPECT_EQ(step.removes, Sorted(SeenByAll(board, step.cells, numbers))) << at;
            } else {
                std::set<CellRef, bool (*)(const CellRef&, const CellRef&)> places(
                    [](const CellRef& a, const CellRef& b) {
                        return std::tie(a.nRow, a.nColumn) < std::tie(b.nRow, b.nColumn);
                    });
                Removals expected;
                for (const int number : numbers) {
                    EXPECT_FALSE(board.PlacedIn(step.unit, number)) << at;
                    for (const CellRef& cell : board.PlacesIn(step.unit, number))
                        places.insert(cell);
                }
                EXPECT_EQ(std::vector<CellRef>(places.begin(), places.end()), step.cells) << at;
                for (const CellRef& cell : step.cells) {
                    for (const int other : board.Candidates(cell)) {
                        if (!numbers.count(other))
                            expected.push_back({cell, static_cast<int16_t>(other)});
                    }
                }
                EXPECT_EQ(step.removes, Sorted(expected)) << at;
            }
            return;
        }
        case StepKind::Fish: {
            ASSERT_EQ(numbers.size(), 1u) << at;
            const int number = *numbers.begin();
            EXPECT_TRUE(step.size >= 2 && step.size <= 4) << at;
            ASSERT_EQ(step.units.size(), static_cast<std::size_t>(step.size)) << at;
            ASSERT_EQ(step.coverUnits.size(), static_cast<std::size_t>(step.size)) << at;
            const PuzzleType type = board.Tables().type;
            const int n = board.N();
            const UnitKind base = NameOfUnit(type, n, step.units[0]).kind;
            const UnitKind cover = NameOfUnit(type, n, step.coverUnits[0]).kind;
            EXPECT_NE(base, cover) << at;
            EXPECT_TRUE(base != UnitKind::Diagonal && cover != UnitKind::Diagonal) << at;
            std::vector<CellRef> places;
            for (const int16_t u : step.units) {
                EXPECT_EQ(NameOfUnit(type, n, u).kind, base) << at;
                EXPECT_FALSE(board.PlacedIn(u, number)) << at;
                for (const CellRef& cell : board.PlacesIn(u, number))
                    places.push_back(cell);
            }
            EXPECT_EQ(step.cells, RowOrder(places)) << at << ": the base cells hold every place";
            Removals expected;
            for (const int16_t u : step.coverUnits) {
                EXPECT_EQ(NameOfUnit(type, n, u).kind, cover) << at;
                for (const CellRef& cell : board.PlacesIn(u, number)) {
                    if (!Contains(places, cell))
                        expected.push_back({cell, static_cast<int16_t>(number)});
                }
            }
            for (const CellRef& cell : places) {
                bool covered = false;
                for (const int16_t u : step.coverUnits)
                    covered = covered || board.InUnit(u, cell);
                EXPECT_TRUE(covered) << at << ": a base place outside the cover " << Where(cell);
            }
            EXPECT_EQ(step.removes, Sorted(expected)) << at;
            return;
        }
        case StepKind::XYWing:
        case StepKind::XYZWing: {
            ASSERT_EQ(step.cells.size(), 3u) << at;
            const CellRef pivot = step.cells[0];
            const std::set<int> p = board.Candidates(pivot);
            const std::set<int> a = board.Candidates(step.cells[1]);
            const std::set<int> b = board.Candidates(step.cells[2]);
            EXPECT_TRUE(board.Sees(pivot, step.cells[1]) && board.Sees(pivot, step.cells[2])) << at;
            EXPECT_EQ(a.size(), 2u) << at;
            EXPECT_EQ(b.size(), 2u) << at;
            std::set<int> shared;
            std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                                  std::inserter(shared, shared.end()));
            ASSERT_EQ(shared.size(), 1u) << at;
            std::set<int> all = p;
            all.insert(a.begin(), a.end());
            all.insert(b.begin(), b.end());
            EXPECT_EQ(all, numbers) << at;
            std::vector<CellRef> seeing{step.cells[1], step.cells[2]};
            if (step.kind == StepKind::XYWing) {
                EXPECT_EQ(p.size(), 2u) << at;
                EXPECT_EQ(all.size(), 3u) << at;
                EXPECT_FALSE(p.count(*shared.begin())) << at;
            } else {
                EXPECT_EQ(p.size(), 3u) << at;
                EXPECT_EQ(all, p) << at;
                seeing.push_back(pivot);
            }
            Removals expected = SeenByAll(board, seeing, shared);
            std::erase_if(expected, [&](const CandidateRemoval& r) { return r.cell == pivot; });
            EXPECT_EQ(step.removes, Sorted(expected)) << at;
            return;
        }
        case StepKind::SimpleColouring:
            EXPECT_FALSE(step.removes.empty()) << at;
            ExpectColouringTrueOfBoard(board, step, at);
            return;
        case StepKind::XChain:
        case StepKind::XYChain:
        case StepKind::AlternatingChain:
            EXPECT_FALSE(step.removes.empty()) << at;
            ExpectChainTrueOfBoard(board, step, at);
            return;
        case StepKind::ForcingChain:
            ExpectForcingTrueOfBoard(board, step, at);
            if (step.number == 0) return;
            EXPECT_TRUE(step.removes.empty()) << at;
            EXPECT_EQ(board.At(step.cell), 0) << at;
            EXPECT_EQ(step.number, solution(step.cell.nRow, step.cell.nColumn)) << at;
            return;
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
    std::map<StepKind, int> takenBack;  // removing steps checked with a number taken back
    bool reachedSolution = false;
};

// Removals rest on the numbers they were found with: with one of them taken back, the next step
// and the candidates kept after it are those of an explainer that starts afresh.
void ExpectTakingBackForgetsRemovals(const UnitTables& tables, Grid1<int16_t> numbers,
                                     const Case& puzzle, const ExplainedCandidates& kept,
                                     const CellRef& placed, const std::string& at) {
    numbers(placed.nRow, placed.nColumn) = 0;
    ExplainedCandidates carried = kept;
    ExplainedCandidates fresh;
    const LogicalStep next = FindNextStep(tables, numbers, puzzle.solution, carried);
    const LogicalStep afresh = FindNextStep(tables, numbers, puzzle.solution, fresh);
    EXPECT_EQ(next, afresh) << at << ": " << Where(placed) << " taken back";
    EXPECT_EQ(carried.removed, fresh.removed) << at << ": " << Where(placed) << " taken back";
}

Explained ExplainFromTheGivens(const Case& puzzle) {
    BruteBoard board(puzzle);
    ExplainedCandidates kept;
    Explained explained;
    std::optional<CellRef> lastPlaced;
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
        if (!step.removes.empty() && lastPlaced) {
            ExpectTakingBackForgetsRemovals(board.Tables(), board.Numbers(), puzzle, kept,
                                            *lastPlaced, at);
            ++explained.takenBack[step.kind];
        }
        ApplyStep(step, board.Numbers());
        if (step.number != 0) lastPlaced = step.cell;
    }
    ADD_FAILURE() << puzzle.name << ": the path does not end";
    return explained;
}

// The rating bounds the techniques: Easy needs naked singles only, Average singles only, Hard
// never a forcing chain or a guess (the rater's naked sets of any size are on the ladder).
// Counts the Difficult puzzles whose explanation needed no guess, and no forcing chain.
std::map<StepKind, int> ExplainEvery(const std::vector<Case>& cases, const std::string& sample) {
    int difficult = 0;
    int difficultWithoutGuess = 0;
    int difficultWithoutForcing = 0;
    std::map<StepKind, int> takenBack;
    for (const Case& puzzle : cases) {
        const Explained explained = ExplainFromTheGivens(puzzle);
        if (::testing::Test::HasFailure()) return takenBack;
        EXPECT_TRUE(explained.reachedSolution) << puzzle.name;
        for (const auto& [kind, count] : explained.takenBack)
            takenBack[kind] += count;
        const auto used = [&](StepKind kind) { return explained.kinds.count(kind) != 0; };
        const auto usedPast = [&](StepKind last) {
            return !explained.kinds.empty() && explained.kinds.rbegin()->first > last;
        };
        if (puzzle.rating <= kEasy) {
            EXPECT_FALSE(usedPast(StepKind::NakedSingle)) << puzzle.name;
        }
        if (puzzle.rating <= kAverage) {
            EXPECT_FALSE(usedPast(StepKind::HiddenSingle)) << puzzle.name;
        }
        if (puzzle.rating <= kHard) {
            EXPECT_FALSE(used(StepKind::ForcingChain)) << puzzle.name;
            EXPECT_FALSE(used(StepKind::Guess)) << puzzle.name;
        } else {
            ++difficult;
            difficultWithoutGuess += !used(StepKind::Guess);
            difficultWithoutForcing += !used(StepKind::Guess) && !used(StepKind::ForcingChain);
        }
    }
    std::cout << sample << ": " << cases.size() << " puzzles explained; of the " << difficult
              << " Difficult ones " << difficultWithoutGuess << " without a guess, "
              << difficultWithoutForcing << " without a forcing chain either\n";
    return takenBack;
}

TEST(NextStep, ExplainsEverySolveCaseToItsSolution) {
    const std::vector<Case> cases = SolveCases();
    ASSERT_GE(cases.size(), 60u);
    const std::map<StepKind, int> takenBack = ExplainEvery(cases, "solve cases");
    // The removals of these kinds were each checked with a number taken back.
    for (const StepKind kind : {StepKind::LockedCandidates, StepKind::NakedSet,
                                StepKind::AlternatingChain, StepKind::ForcingChain}) {
        EXPECT_GT(takenBack.count(kind), 0u) << static_cast<int>(kind);
    }
}

TEST(NextStep, ExplainsAGeneratedPuzzleOfEveryTypeLayoutAndDifficulty) {
    const std::vector<Case> cases = GeneratedCases();
    ASSERT_FALSE(::testing::Test::HasFailure());
    ExplainEvery(cases, "generated sample");
}

// The rater solves a Hard puzzle with singles and naked sets of any size; the ladder holds every
// one of those, so no Hard puzzle of any type and layout is explained with a forcing chain or a
// guess. A few seeds a combination, beyond the one the property test explains step by step.
TEST(NextStep, NoHardPuzzleOfAnyTypeOrLayoutNeedsAForcingChainOrAGuess) {
    int puzzles = 0;
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code) || !CanEverBeMade(type, code, kHard)) continue;
            for (uint64_t seed = 1; seed <= 3; ++seed) {
                Game game;
                game.random.Seed(seed);
                game.puzzle.nPuzzleType = type;
                const GenerateCalls made = GenerateWithCalls(
                    game, code, kHard, {}, [](int calls) { return calls < 1000; });
                if (!made.bMade) continue;
                const std::string name = PuzzleTypeName(type) + " " + LayoutCaption(code) +
                                         " seed " + std::to_string(seed);
                const auto found = CaseOf(game, name);
                ASSERT_TRUE(found && found->rating == kHard) << name;
                UnitTables tables;
                BuildUnitTables(tables, type, found->layout);
                const ExplanationSummary summary =
                    SummariseExplanation(tables, found->givens, found->solution);
                EXPECT_EQ(summary.counts[static_cast<std::size_t>(StepKind::ForcingChain)], 0)
                    << name;
                EXPECT_EQ(summary.guesses, 0) << name;
                ++puzzles;
            }
        }
    }
    EXPECT_GE(puzzles, 40);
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

// A board of the type from rows of symbols, with its solution (all '0' for none known).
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

Grid1<uint16_t> NoRemovals(const UnitTables& tables) {
    return Grid1<uint16_t>(tables.rows, tables.n, 0);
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

// A solved 9x9 Sudoku-X grid and a solved 9-symbol Tridoku (18 rows of Board), row by row.
constexpr std::string_view kSolvedX =
    "214758693598316742376249158169482537832175469457693281745931826683527914921864375";
constexpr std::string_view kSolvedTridoku =
    "256987341294753168318462579957361482173824965468519273947635812386172549431298657"
    "715934826862571493529846731625749138671428395589316724843295617794153286132687954";

// A wrong number whose only clash is on a Sudoku-X diagonal or a Tridoku line or area: the
// numbers that would clash with it in its other units are taken off the board. With the
// solution known the wrong cell is the mistake; without it, the later of the two equal numbers.
TEST(NextStep, AMistakeWhoseOnlyClashIsOnADiagonalALineOrAnAreaNamesThatUnitAndBothCells) {
    const struct {
        const char* what;
        PuzzleType type;
        std::string_view solved;
        CellRef wrong;
        int16_t number;
        std::vector<CellRef> emptied;  // the number's other cells in the wrong cell's other units
        int16_t unit;
        CellRef other;
    } cases[] = {
        // (9,9) holds 5; row 1, column 1 and block 1 have theirs at (1,5) and (2,1).
        {"main diagonal",
         PuzzleType::SudokuX,
         kSolvedX,
         At(1, 1),
         5,
         {At(1, 5), At(2, 1)},
         28,
         At(9, 9)},
        // (9,1) holds 9; row 1 and block 3 have theirs at (1,8), column 9 at (5,9).
        {"other diagonal",
         PuzzleType::SudokuX,
         kSolvedX,
         At(1, 9),
         9,
         {At(1, 8), At(5, 9)},
         29,
         At(9, 1)},
        // The centre lies on both diagonals; (1,9) holds 3 on the other one, and the 3s of row 5,
        // column 5, block 5 and the main diagonal, (5,2), (7,5) and (6,6), are taken off.
        {"centre, other diagonal",
         PuzzleType::SudokuX,
         kSolvedX,
         At(5, 5),
         3,
         {At(5, 2), At(7, 5), At(6, 6)},
         29,
         At(1, 9)},
        // Triangle (2,1) is in row 2, line 19 and area 37; (8,1) on the line holds 3, row 2 has
        // its 3 at (2,6) and the area at (3,1).
        {"Tridoku line",
         PuzzleType::Tridoku,
         kSolvedTridoku,
         At(2, 1),
         3,
         {At(2, 6), At(3, 1)},
         19,
         At(8, 1)},
        // (5,2) in area 37 holds 7; row 2 has its 7 at (2,4) and line 19 at (10,1).
        {"Tridoku area",
         PuzzleType::Tridoku,
         kSolvedTridoku,
         At(2, 1),
         7,
         {At(2, 4), At(10, 1)},
         37,
         At(5, 2)},
    };
    for (const auto& c : cases) {
        for (const bool solutionKnown : {true, false}) {
            const std::string what = std::string(c.what) + (solutionKnown ? "" : ", no solution");
            Board9 board = BoardFromSymbols(c.type, 9, c.solved, c.solved);
            for (const CellRef& cell : c.emptied)
                board.numbers(cell.nRow, cell.nColumn) = 0;
            ASSERT_NE(board.solution(c.wrong.nRow, c.wrong.nColumn), c.number) << what;
            ASSERT_EQ(board.numbers(c.other.nRow, c.other.nColumn), c.number) << what;
            board.numbers(c.wrong.nRow, c.wrong.nColumn) = c.number;
            if (!solutionKnown) board.solution.Resize(board.solution.Rows(), 9, 0);
            const LogicalStep step =
                FindNextStep(board.tables, board.numbers, board.solution, board.kept);
            EXPECT_EQ(step.kind, StepKind::Mistake) << what;
            EXPECT_EQ(step.number, c.number) << what;
            EXPECT_EQ(step.unit, c.unit) << what;
            // Known to be wrong, the cell itself; else the later of the two in row order.
            const bool wrongFirst =
                std::tie(c.wrong.nRow, c.wrong.nColumn) < std::tie(c.other.nRow, c.other.nColumn);
            const CellRef named = solutionKnown || !wrongFirst ? c.wrong : c.other;
            const CellRef clash = named == c.wrong ? c.other : c.wrong;
            EXPECT_EQ(step.cell, named) << what;
            EXPECT_EQ(step.cells, (std::vector<CellRef>{named, clash})) << what;
        }
    }
}

TEST(NextStep, NotesThatLeaveOutACellsNumberAreAMistakeAfterWrongNumbers) {
    // (1,1) holds 9, (1,2) 1 and (1,3) 6 (all three emptied).
    Board9 board =
        BoardFromSymbols(PuzzleType::Sudoku, 9, SolvedGridWithout({0, 1, 2}), kSolvedGrid);
    Grid1<uint16_t> notes(9, 9, 0);
    notes(1, 2) = static_cast<uint16_t>(NumberToBit(1) | NumberToBit(4));  // holds its 1
    notes(1, 3) = static_cast<uint16_t>(NumberToBit(2) | NumberToBit(3));  // leaves out 6
    StepOptions options;
    options.notes = &notes;
    LogicalStep step =
        FindNextStep(board.tables, board.numbers, board.solution, board.kept, options);
    EXPECT_EQ(step.kind, StepKind::Mistake);
    EXPECT_TRUE(step.bNotesLeaveOut);
    EXPECT_EQ(step.cell, At(1, 3));
    EXPECT_EQ(step.number, 6);
    EXPECT_EQ(step.cells, std::vector<CellRef>{At(1, 3)});
    const Grid1<int16_t> before = board.numbers;
    ApplyStep(step, board.numbers);
    EXPECT_EQ(board.numbers, before) << "notes are the game's to write back";

    // Without the notes handed over, the first step is the naked single at (1,1); a wrong
    // number on the board comes before the notes.
    EXPECT_EQ(FindNextStep(board.tables, board.numbers, board.solution, board.kept).kind,
              StepKind::NakedSingle);
    board.numbers(1, 1) = 3;
    step = FindNextStep(board.tables, board.numbers, board.solution, board.kept, options);
    EXPECT_EQ(step.kind, StepKind::Mistake);
    EXPECT_FALSE(step.bNotesLeaveOut);
    EXPECT_EQ(step.cell, At(1, 1));
}

TEST(NextStep, FindsANakedTripleInWhichNoCellHoldsAllThreeNumbersAndClearsEveryUnitItFills) {
    // Row 1 is open at columns 1-6. Block 1's 4, 5 and 6 and one clue in each of columns 1-3
    // leave (1,1) {1,2}, (1,2) {2,3} and (1,3) {1,3}: no pair among them, and no cell holds all
    // three numbers. The triple fills row 1 and block 1, so 1, 2 and 3 leave columns 4-6 of the
    // row and (2,1) {1,2}, (2,2) {2,3}, (3,3) {1,3} of the block.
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
    const StepBoard read =
        ReadStepBoard(board.tables, board.numbers, board.solution, NoRemovals(board.tables));
    const auto step = FindNakedSet(read, 2, 9);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::NakedSet);
    EXPECT_EQ(step->unit, 1);
    EXPECT_EQ(step->cells, (std::vector<CellRef>{At(1, 1), At(1, 2), At(1, 3)}));
    EXPECT_EQ(step->numbers, 0b111);
    EXPECT_EQ(step->size, 3);
    EXPECT_EQ(step->units, (std::vector<int16_t>{1, 19}));  // row 1, block 1
    std::vector<CandidateRemoval> expected;
    for (int column = 4; column <= 6; ++column) {
        for (int16_t n = 1; n <= 3; ++n)
            expected.push_back({At(1, column), n});
    }
    expected.insert(
        expected.end(),
        {{At(2, 1), 1}, {At(2, 1), 2}, {At(2, 2), 2}, {At(2, 2), 3}, {At(3, 3), 1}, {At(3, 3), 3}});
    EXPECT_EQ(step->removes, expected);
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
