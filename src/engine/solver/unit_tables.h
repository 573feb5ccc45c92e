// Which cells form each unit, in slot order, and which units each cell belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"
#include "engine/core/puzzle.h"

namespace tessaly {

inline constexpr int kMaxCells = 225;    // 15x15; a 9-symbol Tridoku has 162 triangles
inline constexpr int kMaxUnits = 54;     // Tridoku 9: 6N; a unit set fits one 64-bit mask
inline constexpr int kMaxUnitSlots = 5;  // row, column, block and the two Sudoku-X diagonals

// An element of Units: slots 1..N hold the members, the rest (-1, -1).
struct UnitRecord {
    int16_t nMemberCount = 0;
    std::array<CellRef, 15> Members{};  // slot s is Members[s - 1]

    [[nodiscard]] const CellRef& Member(int slot) const { return Members[slot - 1]; }
};

// An element of CellUnits: the cell's units in slots 1..5, empty slots -1.
struct CellUnitsRecord {
    bool bIsStartingNumber = false;
    std::array<int16_t, kMaxUnitSlots> nUnit{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot,
                                             kEmptySlot};  // slot s is nUnit[s - 1]

    [[nodiscard]] int16_t Unit(int slot) const { return nUnit[slot - 1]; }
};

// The tables for one type and layout, plus the same tables as flat cell and unit indices
// (cell (r, c) is (r-1)*N + c-1, unit u is u-1), which the solver's inner loops walk.
struct UnitTables {
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layoutCode = 0;  // 0 until built
    int n = 0;               // N
    int rows = 0;            // R
    int cells = 0;           // R*N
    int units = 0;           // U
    Array1<UnitRecord> Units;
    Grid1<CellUnitsRecord> CellUnits;

    std::vector<std::array<int16_t, 15>> unitMembers;  // [unit][slot-1] -> cell index
    std::vector<std::array<int16_t, kMaxUnitSlots>>
        cellUnits;                       // [cell][slot-1] -> unit index or -1
    std::vector<uint64_t> cellUnitBits;  // [cell] -> bit u set for each unit index u of the cell

    [[nodiscard]] int CellIndex(int row, int column) const { return (row - 1) * n + (column - 1); }
    [[nodiscard]] CellRef CellAt(int index) const {
        return {static_cast<int16_t>(index / n + 1), static_cast<int16_t>(index % n + 1)};
    }
};

// What a unit is, as a player names it, and its number among the units of its kind (from 1).
// Square grids: rows 1..N, columns 1..N, blocks 1..N (left to right, then top to bottom), and on
// Sudoku-X diagonal 1 from the top-left corner and diagonal 2 from the top-right one. Tridoku:
// rows 1..2N are the rows of Board (odd the upper-right triangles of a pair row, even the
// lower-left ones), lines 1..2N the column lines (2c - 1 the lower-left and 2c the upper-right
// triangles of pair column c), areas 1..2N the triangular areas (b + 1 the lower-left and N + b + 1
// the upper-right area of block b, counted from 0).
enum class UnitKind { Row, Column, Block, Diagonal, Line, Area };
struct UnitName {
    UnitKind kind = UnitKind::Row;
    int index = 0;
};
[[nodiscard]] UnitName NameOfUnit(PuzzleType type, int n, int unit);

// Builds every unit's members and every cell's unit slots; the given flags are left false.
void BuildUnitTables(UnitTables& tables, PuzzleType type, const GridLayout& layout);

// The area unit (4N+1..6N) whose members hold the triangle, searching units in ascending order
// and each member list up to its first empty slot; -1 when none does.
[[nodiscard]] int16_t FindTridokuArea(const UnitTables& tables, int row, int column);

}  // namespace tessaly
