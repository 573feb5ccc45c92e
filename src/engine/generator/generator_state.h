// The generator's working state: its own copy of the unit tables and the count of givens.
#pragma once

#include <cstdint>
#include <string>

#include "engine/solver/unit_tables.h"
#include "engine/solver/verdict_solver.h"

namespace tessaly {

struct GeneratorState {
    // GenUnits and GenCellUnits: the same numbering, member order and cell slots as the
    // solver's tables. Only used to test whether a number may be placed.
    UnitTables GenTables;
    int16_t nGivenCount = 0;  // givens on Board, kept exact by every addition and removal
    int32_t nTrialCount = 0;  // solver trials of the last GeneratePuzzle call, for measurement

    // The trials' own solver and what the last trial found.
    VerdictSolver Verdicts;
    TrialVerdict LastTrial;

    // A check for the developer: every trial also runs the game's solver and compares the two.
    // The first disagreement stops GeneratePuzzle (it returns false) and is described here.
    bool bCrossCheck = false;
    int64_t nTrialsCompared = 0;  // trials both solvers agreed on, over all calls
    std::string sDisagreement;
};

}  // namespace tessaly
