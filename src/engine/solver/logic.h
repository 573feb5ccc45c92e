// The solver's reasoning within one level: placement with propagation, the three logical steps
// and the logic phase that repeats them, raising the rating as it goes.
#pragma once

#include <cstdint>

#include "engine/solver/solver_state.h"

namespace tessaly {

// Fixes the number whose bit is given in an unplaced cell at a level and propagates it through
// the cell's units, placing every cell it leaves with one candidate at once, depth first.
// Impossibilities set the level's contradiction flag.
void PlaceNumber(SolverState& s, int cell, uint16_t bit, int level);

// One pass over the cells at nLevel, placing every unplaced cell that has a single candidate;
// it stops at the first contradiction.
void PlaceNakedSingles(SolverState& s);

// One pass over every unit and number at nLevel, placing each number that fits exactly one cell
// of a unit. It does not stop at a contradiction.
void PlaceHiddenSingles(SolverState& s);

// One pass over the units at nLevel: where one cell's k candidates fill exactly k cells of the
// unit, they are removed from the unit's other cells. True when any candidate was removed.
[[nodiscard]] bool EliminateNakedSets(SolverState& s);

enum class LogicOutcome { Contradiction, Complete, Stuck };

// Repeats hidden singles and naked sets at nLevel until the level is complete, dead, or no
// round makes progress.
[[nodiscard]] LogicOutcome RunLogicPhase(SolverState& s);

}  // namespace tessaly
