// The units' members and the cells' peers as cell sets.
#include "engine/solver/cell_sets.h"

#include <bit>

namespace tessaly {

std::vector<CellSet> UnitCellSets(const UnitTables& tables) {
    std::vector<CellSet> units(static_cast<std::size_t>(tables.units), CellSet{});
    for (int u = 0; u < tables.units; ++u) {
        CellSet& members = units[static_cast<std::size_t>(u)];
        for (int slot = 0; slot < tables.n; ++slot) {
            const int cell =
                tables.unitMembers[static_cast<std::size_t>(u)][static_cast<std::size_t>(slot)];
            // Sets the bit of each member's flat index; cell 70, for example, sets bit 6 of word
            // 1.
            members[static_cast<std::size_t>(CellWord(cell))] |= CellBit(cell);
        }
    }
    return units;
}

std::vector<CellSet> PeerCellSets(const UnitTables& tables) {
    const std::vector<CellSet> units = UnitCellSets(tables);
    std::vector<CellSet> peers(static_cast<std::size_t>(tables.cells), CellSet{});
    for (int cell = 0; cell < tables.cells; ++cell) {
        CellSet& set = peers[static_cast<std::size_t>(cell)];
        // Walks the set bits of the cell's unit mask, lowest first, clearing each in turn. Each
        // bit's position is a unit index, and that unit's members are OR-ed into the set.
        for (uint64_t rest = tables.cellUnitBits[static_cast<std::size_t>(cell)]; rest != 0;
             rest &= rest - 1) {
            const CellSet& members = units[static_cast<std::size_t>(std::countr_zero(rest))];
            for (int w = 0; w < kCellWords; ++w)
                set[static_cast<std::size_t>(w)] |= members[static_cast<std::size_t>(w)];
        }
        // The cell belongs to each of its own units, so its own bit is cleared last, leaving only
        // its peers.
        set[static_cast<std::size_t>(CellWord(cell))] &= ~CellBit(cell);
    }
    return peers;
}

}  // namespace tessaly
