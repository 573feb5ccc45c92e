// The exact search: depth-first over candidate masks, branching where the fewest choices remain
// (a cell's candidates or a number's places in a unit), with no limit on its depth.
#include "engine/solver/exact_search.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>

#include "engine/core/symbols.h"

namespace tessaly {

namespace {

class ExactSearch {
public:
    ExactSearch(const UnitTables& tables, ExactSearchResult& result)
        : t_(tables), all_(static_cast<uint16_t>((1u << tables.n) - 1u)), result_(result) {}

    // False when a clue clashes with another.
    bool PlaceClues(const std::vector<int16_t>& clues) {
        for (int cell = 0; cell < t_.cells; ++cell) {
            const int16_t number = clues[static_cast<std::size_t>(cell)];
            if (number == 0) continue;
            if (number < 1 || number > t_.n) return false;
            const auto bit = static_cast<uint16_t>(NumberToBit(number));
            if ((Candidates(cell) & bit) == 0) return false;
            Place(cell, bit);
            result_.order.push_back(static_cast<int16_t>(cell));
        }
        cluesInOrder_ = result_.order.size();
        return true;
    }

    void Run() {
        if (result_.nSolutions >= 2) return;
        // The open cell with the fewest candidates; a dead cell ends this branch.
        // The candidates of every open cell at this node, 0 for a cell that holds a number.
        std::array<uint16_t, kMaxCells> candidates{};
        int bestCell = -1;
        int bestCount = t_.n + 1;
        for (int cell = 0; cell < t_.cells; ++cell) {
            if (value_[static_cast<std::size_t>(cell)] != 0) continue;
            const uint16_t mask = Candidates(cell);
            const int count = std::popcount(mask);
            if (count == 0) return;
            candidates[static_cast<std::size_t>(cell)] = mask;
            if (count < bestCount) {
                bestCell = cell;
                bestCount = count;
            }
        }
        if (bestCell < 0) {
            Found();
            return;
        }
        if (bestCount > 1 && BranchOnUnitIfNarrower(candidates, bestCount)) return;
        uint16_t mask = candidates[static_cast<std::size_t>(bestCell)];
        while (mask != 0 && result_.nSolutions < 2) {
            const auto bit = static_cast<uint16_t>(mask & -mask);
            mask = static_cast<uint16_t>(mask & ~bit);
            Try(bestCell, bit);
        }
    }

private:
    [[nodiscard]] uint16_t Candidates(int cell) const {
        uint16_t used = 0;
        for (const int16_t u : t_.cellUnits[static_cast<std::size_t>(cell)]) {
            if (u >= 0) used = static_cast<uint16_t>(used | used_[static_cast<std::size_t>(u)]);
        }
        return static_cast<uint16_t>(all_ & ~used);
    }

    void Place(int cell, uint16_t bit) {
        value_[static_cast<std::size_t>(cell)] = bit;
        for (const int16_t u : t_.cellUnits[static_cast<std::size_t>(cell)]) {
            if (u >= 0) used_[static_cast<std::size_t>(u)] |= bit;
        }
    }

    void Unplace(int cell, uint16_t bit) {
        value_[static_cast<std::size_t>(cell)] = 0;
        for (const int16_t u : t_.cellUnits[static_cast<std::size_t>(cell)]) {
            if (u >= 0) used_[static_cast<std::size_t>(u)] &= static_cast<uint16_t>(~bit);
        }
    }

    void Try(int cell, uint16_t bit) {
        Place(cell, bit);
        path_.push_back(static_cast<int16_t>(cell));
        Run();
        path_.pop_back();
        Unplace(cell, bit);
    }

    // A number missing from a unit with fewer places than the best cell has candidates is
    // branched on there instead; a number with no place left ends the branch. True when this
    // node's work was done here.
    bool BranchOnUnitIfNarrower(const std::array<uint16_t, kMaxCells>& candidates, int bestCount) {
        int bestUnit = -1;
        uint16_t bestBit = 0;
        for (int u = 0; u < t_.units; ++u) {
            const auto& members = t_.unitMembers[static_cast<std::size_t>(u)];
            uint16_t missing = static_cast<uint16_t>(all_ & ~used_[static_cast<std::size_t>(u)]);
            while (missing != 0) {
                const auto bit = static_cast<uint16_t>(missing & -missing);
                missing = static_cast<uint16_t>(missing & ~bit);
                int places = 0;
                for (int slot = 0; slot < t_.n; ++slot) {
                    const int cell = members[static_cast<std::size_t>(slot)];
                    if (candidates[static_cast<std::size_t>(cell)] & bit) ++places;
                }
                if (places == 0) return true;
                if (places < bestCount) {
                    bestCount = places;
                    bestUnit = u;
                    bestBit = bit;
                }
            }
        }
        if (bestUnit < 0) return false;
        const auto& members = t_.unitMembers[static_cast<std::size_t>(bestUnit)];
        for (int slot = 0; slot < t_.n && result_.nSolutions < 2; ++slot) {
            const int cell = members[static_cast<std::size_t>(slot)];
            if (candidates[static_cast<std::size_t>(cell)] & bestBit) Try(cell, bestBit);
        }
        return true;
    }

    void Found() {
        ++result_.nSolutions;
        if (result_.nSolutions > 1) return;
        result_.solution.assign(static_cast<std::size_t>(t_.cells), 0);
        for (int cell = 0; cell < t_.cells; ++cell) {
            result_.solution[static_cast<std::size_t>(cell)] =
                BitToNumber(value_[static_cast<std::size_t>(cell)]);
        }
        result_.order.resize(cluesInOrder_);
        result_.order.insert(result_.order.end(), path_.begin(), path_.end());
    }

    const UnitTables& t_;
    const uint16_t all_;
    ExactSearchResult& result_;
    std::array<uint16_t, kMaxCells> value_{};  // the bit of the number placed, 0 when open
    std::array<uint16_t, kMaxUnits> used_{};   // the numbers placed in each unit
    std::vector<int16_t> path_;                // the cells fixed on the way to this node
    std::size_t cluesInOrder_ = 0;
};

std::vector<int16_t> BoardNumbers(const Game& game) {
    const UnitTables& tables = game.solver.tables;
    std::vector<int16_t> numbers(static_cast<std::size_t>(tables.cells), 0);
    for (int row = 1; row <= tables.rows; ++row) {
        for (int column = 1; column <= tables.n; ++column) {
            numbers[static_cast<std::size_t>(tables.CellIndex(row, column))] =
                game.puzzle.Board(row, column).nNumber;
        }
    }
    return numbers;
}

}  // namespace

ExactSearchResult SearchExactly(const UnitTables& tables, const std::vector<int16_t>& clues) {
    assert(clues.size() == static_cast<std::size_t>(tables.cells));
    ExactSearchResult result;
    ExactSearch search(tables, result);
    if (!search.PlaceClues(clues)) {
        result.order.clear();
        return result;
    }
    search.Run();
    if (result.nSolutions == 0) result.order.clear();
    return result;
}

bool IsCompleteWithoutClash(const UnitTables& tables, const std::vector<int16_t>& numbers) {
    if (numbers.size() != static_cast<std::size_t>(tables.cells)) return false;
    for (int u = 0; u < tables.units; ++u) {
        unsigned seen = 0;
        for (int slot = 0; slot < tables.n; ++slot) {
            const int16_t number = numbers[static_cast<std::size_t>(
                tables.unitMembers[static_cast<std::size_t>(u)][static_cast<std::size_t>(slot)])];
            if (number < 1 || number > tables.n) return false;
            const unsigned bit = 1u << (number - 1);
            if (seen & bit) return false;
            seen |= bit;
        }
    }
    return true;
}

TypedPuzzleVerdict CheckTypedPuzzle(Game& game) {
    TypedPuzzleVerdict verdict;
    verdict.outcome = SolveBoard(game, /*bCheckMultiple=*/true, /*bStore=*/false);
    if (!verdict.outcome.bSolved || !verdict.outcome.bMultiple) return verdict;
    // "Several solutions" may be a search cut off at its level limit, with no solution found or
    // with only one: the exact search finds out.
    verdict.settled = SearchExactly(game.solver.tables, BoardNumbers(game));
    const bool levelComplete = game.solver.IsComplete(game.solver.nLevel);
    switch (verdict.settled.nSolutions) {
        case 0:
            verdict.outcome.bSolved = false;
            verdict.outcome.bMultiple = false;
            break;
        case 1:
            verdict.outcome.bMultiple = false;
            verdict.bExact = !levelComplete;
            break;
        default:
            verdict.bExact = !levelComplete;
            break;
    }
    return verdict;
}

void StoreTypedSolution(Game& game, const TypedPuzzleVerdict& verdict) {
    assert(verdict.outcome.bSolved);
    if (!verdict.bExact) {
        StoreSolution(game);
        return;
    }
    const UnitTables& tables = game.solver.tables;
    for (int row = 1; row <= tables.rows; ++row) {
        for (int column = 1; column <= tables.n; ++column) {
            game.puzzle.Board(row, column).nNumber =
                verdict.settled.solution[static_cast<std::size_t>(tables.CellIndex(row, column))];
        }
    }
    for (int i = 1; i <= tables.cells; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        game.puzzle.SolveOrder(i) = at < verdict.settled.order.size()
                                        ? tables.CellAt(verdict.settled.order[at])
                                        : CellRef{};
    }
}

}  // namespace tessaly
