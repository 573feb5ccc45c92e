// The generator's working state: its own copy of the unit tables and the count of givens.
#pragma once

#include <cstdint>

#include "engine/solver/unit_tables.h"

namespace tessaly {

struct GeneratorState {
    // GenUnits and GenCellUnits: the same numbering, member order and cell slots as the
    // solver's tables. Only used to test whether a number may be placed.
    UnitTables GenTables;
    int16_t nGivenCount = 0;  // givens on Board, kept exact by every addition and removal
    int32_t nTrialCount = 0;  // solver trials of the last GeneratePuzzle call, for measurement
};

}  // namespace tessaly
