// Placement, naked and hidden singles, naked sets and the logic phase.
#include "engine/solver/logic.h"

#include <cassert>

#include "engine/core/symbols.h"

namespace tessaly {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void PlaceNumber(SolverState& s, int cell, uint16_t bit, int level) {
    Level& l = s.At(level);
    assert(!l.cells[Index(cell)].bPlaced);
    l.cells[Index(cell)] = {bit, true};
    l.order[Index(l.nPlacedCount)] = static_cast<int16_t>(cell);
    ++l.nPlacedCount;

    for (const int16_t u : s.tables.cellUnits[Index(cell)]) {
        if (u == kEmptySlot) continue;
        UnitState& unit = l.units[Index(u)];
        if (unit.bComplete) l.bContradiction = true;
        unit.nUnplaced &= static_cast<uint16_t>(~bit);
        if (unit.nUnplaced == 0) unit.bComplete = true;

        const auto& members = s.tables.unitMembers[Index(u)];
        for (int slot = 0; slot < s.n; ++slot) {
            // A contradiction found deeper in the cascade ends every caller here.
            if (l.bContradiction) return;
            const int member = members[Index(slot)];
            CellState& state = l.cells[Index(member)];
            if (state.bPlaced) {
                if (state.nCandidates == bit && member != cell) {
                    l.bContradiction = true;
                    return;
                }
                continue;
            }
            state.nCandidates &= static_cast<uint16_t>(~bit);
            if (state.nCandidates == 0) {
                l.bContradiction = true;
                return;
            }
            // Tested whether or not the bit was there: a clue still waiting to be placed is a
            // single candidate too, and is placed here in cascade order.
            if (IsSingleBit(state.nCandidates, s.n)) {
                PlaceNumber(s, member, state.nCandidates, level);
            }
        }
    }
}

void PlaceNakedSingles(SolverState& s) {
    Level& l = s.At(s.nLevel);
    for (int cell = 0; cell < s.tables.cells; ++cell) {
        const CellState& state = l.cells[Index(cell)];
        if (!state.bPlaced && IsSingleBit(state.nCandidates, s.n)) {
            PlaceNumber(s, cell, state.nCandidates, s.nLevel);
        }
        if (l.bContradiction) return;
    }
}

void PlaceHiddenSingles(SolverState& s) {
    Level& l = s.At(s.nLevel);
    for (int u = 0; u < s.tables.units; ++u) {
        const auto& members = s.tables.unitMembers[Index(u)];
        for (int number = 1; number <= s.n; ++number) {
            const auto bit = static_cast<uint16_t>(NumberToBit(number));
            int found = -1;
            bool decided = false;  // already placed here, or a second place exists
            for (int slot = 0; slot < s.n; ++slot) {
                const int member = members[Index(slot)];
                const CellState& state = l.cells[Index(member)];
                if ((state.nCandidates & bit) == 0) continue;
                if (state.bPlaced || found != -1) {
                    decided = true;
                    break;
                }
                found = member;
            }
            if (decided) continue;
            if (found == -1) {
                l.bContradiction = true;
            } else {
                PlaceNumber(s, found, bit, s.nLevel);
            }
        }
    }
}

bool EliminateNakedSets(SolverState& s) {
    Level& l = s.At(s.nLevel);
    bool changed = false;
    for (int u = 0; u < s.tables.units; ++u) {
        if (l.units[Index(u)].bComplete) continue;
        const auto& members = s.tables.unitMembers[Index(u)];
        const int remaining = CountBits(l.units[Index(u)].nUnplaced);
        for (int j = 0; j < s.n; ++j) {
            const CellState& owner = l.cells[Index(members[Index(j)])];
            if (owner.bPlaced) continue;
            const uint16_t m = owner.nCandidates;
            const int k = CountBits(m);
            if (k == remaining) continue;

            // Members whose candidates all lie inside m, placed or not, the owner included.
            uint16_t marked = 0;  // bit per slot
            int count = 0;
            for (int slot = 0; slot < s.n; ++slot) {
                const uint16_t mask = l.cells[Index(members[Index(slot)])].nCandidates;
                if ((mask & m) != 0 && (mask & ~m) == 0) {
                    marked = static_cast<uint16_t>(marked | (1u << slot));
                    ++count;
                }
            }
            if (count != k) continue;

            for (int slot = 0; slot < s.n; ++slot) {
                if ((marked & (1u << slot)) != 0) continue;
                const int member = members[Index(slot)];
                CellState& state = l.cells[Index(member)];
                const auto reduced = static_cast<uint16_t>(state.nCandidates & ~m);
                if (reduced == state.nCandidates) continue;
                if (IsSingleBit(reduced, s.n)) {
                    PlaceNumber(s, member, reduced, s.nLevel);
                } else {
                    state.nCandidates = reduced;
                }
                changed = true;
            }
        }
    }
    return changed;
}

LogicOutcome RunLogicPhase(SolverState& s) {
    if (s.nRating == 0) s.nRating = 1;
    Level& l = s.At(s.nLevel);
    l.bContradiction = false;
    int lastCount = 0;
    bool lastEliminationChanged = false;  // no elimination yet counts as no progress
    for (;;) {
        if (l.nPlacedCount == lastCount && !lastEliminationChanged) return LogicOutcome::Stuck;
        lastCount = l.nPlacedCount;
        PlaceHiddenSingles(s);
        if (l.bContradiction) return LogicOutcome::Contradiction;
        if (s.IsComplete(s.nLevel)) return LogicOutcome::Complete;
        lastEliminationChanged = EliminateNakedSets(s);
        if (s.nRating == 1) s.nRating = 2;
        if (l.bContradiction) return LogicOutcome::Contradiction;
    }
}

}  // namespace tessaly
