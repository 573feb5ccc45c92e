// The solver's working state: the unit tables and one flat block of state per search level.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/grid_layout.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

struct CellState {
    uint16_t nCandidates = 0;  // when placed, exactly the bit of the placed number
    bool bPlaced = false;
};

struct UnitState {
    uint16_t nUnplaced = 0;  // numbers not yet placed in the unit; only bits 0..14 are ever set
    bool bComplete = false;  // set when nUnplaced becomes 0
};

// Everything one level of the search owns. It is a plain fixed-size block, so a branch copies
// a level with one assignment and the inner loops never allocate.
struct Level {
    int16_t nPlacedCount = 0;
    // A contradiction belongs to the level it arose on: a branch places candidates on several
    // new levels in a row, and a dead one must not cut short the placements on the others.
    bool bContradiction = false;
    std::array<CellState, kMaxCells> cells;
    std::array<UnitState, kMaxUnits> units;
    std::array<int16_t, kMaxCells> order;  // LevelOrder: cell indices, 1..nPlacedCount filled
    // Units whose members changed since the hidden-singles pass, or the naked-sets pass, last
    // looked at them. A unit that pass left unchanged and that has not changed since gives that
    // pass nothing to do, so it is skipped: the speed-up leaves every result as it was.
    uint64_t hiddenSinglesDue = 0;
    uint64_t nakedSetsDue = 0;

    void MarkChanged(uint64_t units) {
        hiddenSinglesDue |= units;
        nakedSetsDue |= units;
    }
};

// The search is cut off once a branch takes the top level index past this.
inline constexpr int kLevelLimit = 100;
// One branch adds at most N - 1 levels, so the top index never passes 100 + 14.
inline constexpr int kMaxLevels = kLevelLimit + kMaxNumber;

struct SolverState {
    UnitTables tables;
    std::vector<Level> levels;  // levels 0..top; the capacity is reserved once

    int32_t nLevel = 0;  // the level being worked on; -1 after an unsolvable result
    int16_t nRating = 0;
    int16_t nGuessRow = 0;  // the first cell the search branched on, 0 when none
    int16_t nGuessColumn = 0;
    int16_t nGuessValue = 0;  // kept between calls unless a search sets it

    // Copies of the layout values the inner loops need.
    int n = 0;
    uint16_t allCandidates = 0;

    [[nodiscard]] int Top() const { return static_cast<int>(levels.size()) - 1; }
    [[nodiscard]] Level& At(int level) { return levels[static_cast<std::size_t>(level)]; }
    [[nodiscard]] const Level& At(int level) const {
        return levels[static_cast<std::size_t>(level)];
    }
    [[nodiscard]] bool IsComplete(int level) const {
        return At(level).nPlacedCount == tables.cells;
    }
};

// Empties the levels down to a fresh level 0 and resets the scalars, for a new layout.
void ResetSolverState(SolverState& s, const GridLayout& layout);

}  // namespace tessaly
