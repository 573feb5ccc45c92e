// Naked sets of any size, taken out of every cell that sees the whole set, and hidden sets.
#include "engine/solver/step_sets.h"

#include <algorithm>

#include "engine/core/symbols.h"

namespace tessaly {

namespace {

// The open members of one unit, in slot order, with their candidates.
struct OpenMembers {
    // Filled from index 0 up to count; entries past count stay zero and are never read by the code
    // below.
    std::array<int, kMaxNumber> cells{};
    std::array<uint16_t, kMaxNumber> masks{};
    int count = 0;
};

// Placed cells are skipped, so count is the unit's empty cells, and index i in cells and masks
// matches bit i of a choice in ChooseNakedSet.
OpenMembers OpenMembersOf(const StepBoard& board, int unit) {
    OpenMembers open;
    for (int slot = 0; slot < board.t.n; ++slot) {
        const int cell = board.Member(unit, slot);
        if (board.Number(cell) != 0) continue;
        open.cells[Index(open.count)] = cell;
        open.masks[Index(open.count)] = board.Candidates(cell);
        ++open.count;
    }
    return open;
}

// What a naked set takes out: its numbers from every cell that sees all of its cells.
std::vector<Removal> NakedSetRemovals(const StepBoard& board, const CellSet& cells,
                                      uint16_t numbers) {
    std::vector<Removal> removals;
    // Only cells that see every cell of the set can lose its numbers, since each of those numbers
    // must end up in one of the set's cells.
    const CellSet seen = board.SeenByAll(cells);
    ForEachNumber(numbers, [&](int number) { AddRemovals(board, seen, number, removals); });
    return removals;
}

// Chooses `size` of the open members, from `from` on, whose candidates together are `size`
// numbers and take something out; `chosen` holds a bit per member index. A choice whose
// candidates already pass `size` numbers cannot become a set.
bool ChooseNakedSet(const StepBoard& board, const OpenMembers& open, int size, int from,
                    uint32_t chosen, int count, uint16_t together, uint32_t& found) {
    // Checked before the count so a partial choice is dropped as soon as it passes `size` numbers:
    // with size 2, a first member whose mask already holds three numbers is never paired with any
    // other.
    if (CountBits(together) > size) return false;
    if (count == size) {
        CellSet cells{};
        for (int i = 0; i < open.count; ++i) {
            if ((chosen & (1u << i)) != 0) Add(cells, open.cells[Index(i)]);
        }
        // A set that takes nothing out returns false, so the search goes on to the next choice
        // instead of stopping here.
        if (NakedSetRemovals(board, cells, together).empty()) return false;
        found = chosen;
        return true;
    }
    // The bound leaves enough members after i to fill the set: with 6 open members, size 3 and
    // count 0, i runs 0 to 3. Choices come in rising member order, so the first one found holds
    // the lowest indices.
    for (int i = from; i <= open.count - (size - count); ++i) {
        if (ChooseNakedSet(board, open, size, i + 1, chosen | (1u << i), count + 1,
                           static_cast<uint16_t>(together | open.masks[Index(i)]), found)) {
            return true;
        }
    }
    return false;
}

LogicalStep SetStep(const StepBoard& board, StepKind kind, int unit, const CellSet& cells,
                    uint16_t numbers, std::vector<Removal> removals) {
    LogicalStep step;
    step.kind = kind;
    // A step stores its unit counted from 1.
    step.unit = static_cast<int16_t>(unit + 1);
    step.cells = CellRefs(board, CellsOf(cells));
    step.numbers = numbers;
    step.size = static_cast<int16_t>(step.cells.size());
    // Every unit that holds all of the set's cells, the found unit among them.
    step.units = board.UnitsHoldingAll(cells);
    step.removes = RemovesInRowOrder(board, std::move(removals));
    return step;
}

// Chooses `size` numbers of the unit, from index `from` of `numbers` on, whose places together
// are `size` cells holding another candidate.
bool ChooseHiddenSet(const StepBoard& board, const std::vector<int>& numbers,
                     const std::vector<CellSet>& places, int size, std::size_t from, int count,
                     uint16_t chosen, const CellSet& together, uint16_t& found) {
    // Unions only grow, so once the chosen numbers cover more than `size` cells, adding numbers
    // cannot bring them back within it.
    if (Count(together) > size) return false;
    if (count == size) {
        // Fewer cells than numbers cannot hold them all, so only an exact count is taken as a set.
        if (Count(together) < size) return false;
        bool more = false;
        // A set whose cells hold only its own numbers takes nothing out and is skipped.
        ForEachCell(together, [&](int cell) {
            more = more || (board.Candidates(cell) & static_cast<uint16_t>(~chosen)) != 0;
        });
        if (!more) return false;
        found = chosen;
        return true;
    }
    // As for naked sets, room must remain in `numbers` for the rest of the choice: with 5 numbers,
    // size 2 and count 0, i runs 0 to 3.
    for (std::size_t i = from; i + static_cast<std::size_t>(size - count) <= numbers.size(); ++i) {
        if (ChooseHiddenSet(board, numbers, places, size, i + 1, count + 1,
                            static_cast<uint16_t>(chosen | BitOf(numbers[i])),
                            Either(together, places[i]), found)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<LogicalStep> FindNakedSet(const StepBoard& board, int fewest, int most) {
    std::vector<OpenMembers> units;
    int largest = 0;
    for (int u = 0; u < board.t.units; ++u) {
        units.push_back(OpenMembersOf(board, u));
        // The most open cells any unit has caps the sizes tried, since no unit can give a set
        // larger than its open cells.
        largest = std::max(largest, units.back().count);
    }
    // Each size is tried across all units before the next, so a pair in a late unit is found
    // before a triple in the first.
    for (int size = fewest; size <= std::min(most, largest); ++size) {
        for (int u = 0; u < board.t.units; ++u) {
            const OpenMembers& open = units[Index(u)];
            if (open.count < size) continue;
            uint32_t chosen = 0;
            if (!ChooseNakedSet(board, open, size, 0, 0, 0, 0, chosen)) continue;
            CellSet cells{};
            uint16_t numbers = 0;
            for (int i = 0; i < open.count; ++i) {
                if ((chosen & (1u << i)) == 0) continue;
                Add(cells, open.cells[Index(i)]);
                // The set's numbers are the union of its cells' candidates, which ChooseNakedSet
                // kept to at most `size`.
                numbers |= open.masks[Index(i)];
            }
            // The removals are worked out again here, because the search kept only the choice.
            return SetStep(board, StepKind::NakedSet, u, cells, numbers,
                           NakedSetRemovals(board, cells, numbers));
        }
    }
    return std::nullopt;
}

std::optional<LogicalStep> FindHiddenSet(const StepBoard& board, int most) {
    for (int size = 2; size <= most; ++size) {
        for (int u = 0; u < board.t.units; ++u) {
            std::vector<int> numbers;
            std::vector<CellSet> places;
            for (int number = 1; number <= board.t.n; ++number) {
                if (board.IsPlacedIn(u, number)) continue;
                const CellSet at = board.PlacesIn(u, number);
                // A number with more places than the set has cells cannot lie within it, so it is
                // left out before the search.
                if (Count(at) > size) continue;
                numbers.push_back(number);
                places.push_back(at);
            }
            if (static_cast<int>(numbers.size()) < size) continue;
            uint16_t chosen = 0;
            if (!ChooseHiddenSet(board, numbers, places, size, 0, 0, 0, CellSet{}, chosen)) {
                continue;
            }
            CellSet cells{};
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                // The set's cells are the union of the chosen numbers' places, exactly `size` of
                // them.
                if ((chosen & BitOf(numbers[i])) != 0) cells = Either(cells, places[i]);
            }
            std::vector<Removal> removals;
            ForEachCell(cells, [&](int cell) {
                // Every other candidate of those cells goes, since the chosen numbers must fill
                // them.
                ForEachNumber(static_cast<uint16_t>(board.Candidates(cell) & ~chosen),
                              [&](int number) {
                                  removals.push_back({cell, number});
                              });
            });
            return SetStep(board, StepKind::HiddenSet, u, cells, chosen, std::move(removals));
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
