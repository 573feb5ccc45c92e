// Reading the board for the techniques, and the pieces every step is built from.
#include "engine/solver/step_board.h"

#include <algorithm>
#include <map>

namespace tessaly {

// Intersecting the peer set of each cell leaves only the cells that share a unit with every one of
// them. The final Without keeps the set's own cells out of the result whatever the peer sets hold.
CellSet StepBoard::SeenByAll(const CellSet& cells) const {
    CellSet seen;
    // Every bit is set at the start because that is the identity for intersection. An empty input
    // therefore comes back with every bit set.
    seen.fill(~uint64_t{0});
    ForEachCell(cells, [&](int cell) { seen = Both(seen, peers[Index(cell)]); });
    return Without(seen, cells);
}

std::vector<int16_t> StepBoard::UnitsHoldingAll(const CellSet& cells) const {
    std::vector<int16_t> units;
    for (int u = 0; u < t.units; ++u) {
        // A unit holds every cell when nothing is left after taking its members away. For example,
        // two cells of one row leave nothing against that row but still leave a cell against each
        // column.
        if (IsEmpty(Without(cells, unitCells[Index(u)])))
            units.push_back(static_cast<int16_t>(u + 1));
    }
    return units;
}

// The braces fill StepBoard's fields in declaration order. Candidates and placedInUnit start at
// zero, and places starts empty.
StepBoard ReadStepBoard(const UnitTables& t, const Grid1<int16_t>& numbers,
                        const Grid1<int16_t>& solution, const Grid1<uint16_t>& removed) {
    StepBoard board{t,
                    numbers,
                    solution,
                    std::vector<uint16_t>(Index(t.cells), 0),
                    UnitCellSets(t),
                    PeerCellSets(t),
                    std::vector<uint16_t>(Index(t.units), 0),
                    {}};
    // Every unit's placed numbers are gathered before any candidate is worked out. A cell's
    // candidates depend on all the units it belongs to.
    for (int u = 0; u < t.units; ++u) {
        for (int slot = 0; slot < t.n; ++slot) {
            const int16_t number = board.Number(board.Member(u, slot));
            if (number != 0) board.placedInUnit[Index(u)] |= BitOf(number);
        }
    }
    // Number k is bit k - 1. For n = 9, this gives 0x1FF.
    const auto all = static_cast<uint16_t>((1u << t.n) - 1);
    for (int cell = 0; cell < t.cells; ++cell) {
        // A filled cell keeps candidates 0 and joins no places set.
        if (board.Number(cell) != 0) continue;
        // Candidates taken out by earlier steps are masked off here. For example, removed = 0b101
        // drops 1 and 3.
        uint16_t mask = all & static_cast<uint16_t>(~removed.AtIndex(cell));
        for (const int16_t u : t.cellUnits[Index(cell)]) {
            if (u != kEmptySlot) mask &= static_cast<uint16_t>(~board.placedInUnit[Index(u)]);
        }
        board.candidates[Index(cell)] = mask;
        // The same mask is also written by number into places, so a number's places and the cells'
        // candidates always agree.
        ForEachNumber(mask, [&](int number) { Add(board.places[Index(number - 1)], cell); });
    }
    return board;
}

std::vector<std::vector<int>> PartitioningFamilies(const UnitTables& t) {
    std::map<UnitKind, std::vector<int>> byKind;
    for (int u = 0; u < t.units; ++u) {
        // Unit kinds come from NameOfUnit with units numbered from 1. The map keeps the families
        // in kind order.
        const UnitKind kind = NameOfUnit(t.type, t.n, u + 1).kind;
        if (kind != UnitKind::Diagonal) byKind[kind].push_back(u);
    }
    std::vector<std::vector<int>> families;
    for (auto& [kind, units] : byKind) {
        // Units of one kind partition the cells when they hold every cell exactly once.
        if (static_cast<int>(units.size()) * t.n == t.cells) families.push_back(units);
    }
    return families;
}

void AddRemovals(const StepBoard& board, const CellSet& from, int number,
                 std::vector<Removal>& removals) {
    // Only cells that still have the number as a candidate give a removal. Filled cells and cells
    // without the number drop out.
    ForEachCell(Both(from, board.Places(number)), [&](int cell) {
        removals.push_back({cell, number});
    });
}

std::vector<CandidateRemoval> RemovesInRowOrder(const StepBoard& board,
                                                std::vector<Removal> removals) {
    // Sorting by cell index and then by number puts repeated removals next to each other. Two
    // techniques' removals of the same candidate then collapse into one.
    std::sort(removals.begin(), removals.end(), [](const Removal& a, const Removal& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.number < b.number;
    });
    std::vector<CandidateRemoval> removes;
    for (std::size_t i = 0; i < removals.size(); ++i) {
        if (i > 0 && removals[i].cell == removals[i - 1].cell &&
            removals[i].number == removals[i - 1].number) {
            continue;
        }
        removes.push_back(
            {board.t.CellAt(removals[i].cell), static_cast<int16_t>(removals[i].number)});
    }
    return removes;
}

std::vector<CellRef> CellRefs(const StepBoard& board, const std::vector<int>& cells) {
    std::vector<CellRef> refs;
    refs.reserve(cells.size());
    for (const int cell : cells)
        refs.push_back(board.t.CellAt(cell));
    return refs;
}

Candidate CandidateAt(const StepBoard& board, int cell, int number) {
    // Cell indices become CellRefs through the unit tables, and the number is narrowed to int16_t.
    return {board.t.CellAt(cell), static_cast<int16_t>(number)};
}

}  // namespace tessaly
