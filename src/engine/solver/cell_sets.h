// Sets of cells as bit masks (bit i of word i / 64 is the cell of flat index i), and the units'
// members and each cell's peers as such sets.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/solver/unit_tables.h"

namespace tessaly {

inline constexpr int kCellWords = (kMaxCells + 63) / 64;
using CellSet = std::array<uint64_t, kCellWords>;

[[nodiscard]] constexpr int CellWord(int cell) {
    return cell >> 6;
}

[[nodiscard]] constexpr uint64_t CellBit(int cell) {
    return uint64_t{1} << (cell & 63);
}

// The words of a set that hold the tables' cells.
[[nodiscard]] constexpr int CellWords(const UnitTables& tables) {
    return (tables.cells + 63) / 64;
}

// [unit]: the unit's members.
[[nodiscard]] std::vector<CellSet> UnitCellSets(const UnitTables& tables);

// [cell]: every other member of the cell's units.
[[nodiscard]] std::vector<CellSet> PeerCellSets(const UnitTables& tables);

}  // namespace tessaly
