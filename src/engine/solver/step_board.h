// The board as the step finder's techniques read it: each cell's number or candidates, the units
// and peers as cell sets, each number's open places, and the pieces every step is built from.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/solver/cell_sets.h"
#include "engine/solver/next_step.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

[[nodiscard]] inline std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

[[nodiscard]] inline uint16_t BitOf(int number) {
    return static_cast<uint16_t>(1u << (number - 1));
}

// Cell sets: a cell is in a set, the cells of both, their count, each cell in index order.
[[nodiscard]] inline bool Has(const CellSet& set, int cell) {
    return (set[Index(CellWord(cell))] & CellBit(cell)) != 0;
}
inline void Add(CellSet& set, int cell) {
    set[Index(CellWord(cell))] |= CellBit(cell);
}
inline void Drop(CellSet& set, int cell) {
    set[Index(CellWord(cell))] &= ~CellBit(cell);
}
[[nodiscard]] inline CellSet Both(const CellSet& a, const CellSet& b) {
    CellSet out;
    for (std::size_t w = 0; w < out.size(); ++w)
        out[w] = a[w] & b[w];
    return out;
}
[[nodiscard]] inline CellSet Either(const CellSet& a, const CellSet& b) {
    CellSet out;
    for (std::size_t w = 0; w < out.size(); ++w)
        out[w] = a[w] | b[w];
    return out;
}
[[nodiscard]] inline CellSet Without(const CellSet& a, const CellSet& b) {
    CellSet out;
    for (std::size_t w = 0; w < out.size(); ++w)
        out[w] = a[w] & ~b[w];
    return out;
}
[[nodiscard]] inline int Count(const CellSet& set) {
    int count = 0;
    for (const uint64_t word : set)
        count += std::popcount(word);
    return count;
}
[[nodiscard]] inline bool IsEmpty(const CellSet& set) {
    for (const uint64_t word : set) {
        if (word != 0) return false;
    }
    return true;
}
template <typename Visit>
void ForEachCell(const CellSet& set, Visit visit) {
    for (std::size_t w = 0; w < set.size(); ++w) {
        for (uint64_t rest = set[w]; rest != 0; rest &= rest - 1)
            visit(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(rest))));
    }
}
[[nodiscard]] inline std::vector<int> CellsOf(const CellSet& set) {
    std::vector<int> cells;
    ForEachCell(set, [&cells](int cell) { cells.push_back(cell); });
    return cells;
}

// The numbers of a mask, from the lowest.
template <typename Visit>
void ForEachNumber(uint16_t mask, Visit visit) {
    for (unsigned rest = mask; rest != 0; rest &= rest - 1)
        visit(std::countr_zero(rest) + 1);
}

struct StepBoard {
    const UnitTables& t;
    const Grid1<int16_t>& numbers;
    const Grid1<int16_t>& solution;
    std::vector<uint16_t> candidates;          // by cell index; 0 for a cell that holds a number
    std::vector<CellSet> unitCells;            // by unit index: its members
    std::vector<CellSet> peers;                // by cell index: every other member of its units
    std::vector<uint16_t> placedInUnit;        // by unit index: the numbers its cells hold
    std::array<CellSet, kMaxNumber> places{};  // by number - 1: the open cells it may go in

    [[nodiscard]] int16_t Number(int cell) const { return numbers.AtIndex(cell); }
    [[nodiscard]] uint16_t Candidates(int cell) const { return candidates[Index(cell)]; }
    [[nodiscard]] int Member(int unit, int slot) const {
        return t.unitMembers[Index(unit)][Index(slot)];
    }
    [[nodiscard]] bool Sees(int a, int b) const { return Has(peers[Index(a)], b); }
    [[nodiscard]] const CellSet& Places(int number) const { return places[Index(number - 1)]; }
    // The places of a number within a unit.
    [[nodiscard]] CellSet PlacesIn(int unit, int number) const {
        return Both(unitCells[Index(unit)], Places(number));
    }
    [[nodiscard]] bool IsPlacedIn(int unit, int number) const {
        return (placedInUnit[Index(unit)] & BitOf(number)) != 0;
    }
    // The cells that share a unit with every cell of the set (none of the set's own).
    [[nodiscard]] CellSet SeenByAll(const CellSet& cells) const;
    // The units that hold every cell of the set, numbered from 1 as a step names them.
    [[nodiscard]] std::vector<int16_t> UnitsHoldingAll(const CellSet& cells) const;
};

// Reads the board: a cell's candidates are the numbers none of its units holds, less `removed`.
[[nodiscard]] StepBoard ReadStepBoard(const UnitTables& tables, const Grid1<int16_t>& numbers,
                                      const Grid1<int16_t>& solution,
                                      const Grid1<uint16_t>& removed);

// The families of units that partition the cells (rows, columns and blocks; on Tridoku rows,
// lines and areas), each a list of unit indices; the Sudoku-X diagonals are in none.
[[nodiscard]] std::vector<std::vector<int>> PartitioningFamilies(const UnitTables& tables);

// One candidate to take out of one cell.
struct Removal {
    int cell = 0;
    int number = 0;
};

// The candidates of `number` in the cells of `from`, as removals.
void AddRemovals(const StepBoard& board, const CellSet& from, int number,
                 std::vector<Removal>& removals);

// A step's `removes` in row order, each candidate once.
[[nodiscard]] std::vector<CandidateRemoval> RemovesInRowOrder(const StepBoard& board,
                                                              std::vector<Removal> removals);

[[nodiscard]] std::vector<CellRef> CellRefs(const StepBoard& board, const std::vector<int>& cells);
[[nodiscard]] Candidate CandidateAt(const StepBoard& board, int cell, int number);

}  // namespace tessaly
