// Placement, naked and hidden singles, naked sets and the logic phase.
#include "engine/solver/logic.h"

#include <array>
#include <cassert>

#include "engine/core/symbols.h"
#include "engine/solver/unit_lanes.h"

namespace tessaly {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

void PlaceNumber(SolverState& s, int cell, uint16_t bit, int level) {
    Level& l = s.At(level);
    assert(!l.cells[Index(cell)].bPlaced);
    l.cells[Index(cell)] = {bit, true};
    l.MarkChanged(s.tables.cellUnitBits[Index(cell)]);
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
            if ((state.nCandidates & bit) != 0) {
                state.nCandidates &= static_cast<uint16_t>(~bit);
                l.MarkChanged(s.tables.cellUnitBits[Index(member)]);
            }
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

namespace {

// A unit's member masks copied into one small contiguous block, so that the scans below read
// them without chasing cell indices. Reloaded after any placement, which may change them.
struct UnitMasks {
    UnitLanes mask{};  // the unused lanes stay 0
    std::array<bool, 16> placed{};

    void Load(const Level& l, const std::array<int16_t, 15>& members, int n) {
        for (int slot = 0; slot < n; ++slot) {
            const CellState& state = l.cells[Index(members[Index(slot)])];
            mask[Index(slot)] = state.nCandidates;
            placed[Index(slot)] = state.bPlaced;
        }
    }
};

}  // namespace

void PlaceHiddenSingles(SolverState& s) {
    Level& l = s.At(s.nLevel);
    UnitMasks unit;
    for (int u = 0; u < s.tables.units; ++u) {
        const uint64_t unitBit = uint64_t{1} << u;
        if ((l.hiddenSinglesDue & unitBit) == 0) continue;
        l.hiddenSinglesDue &= ~unitBit;
        const auto& members = s.tables.unitMembers[Index(u)];
        bool stale = true;
        uint16_t placedBits = 0;  // numbers already placed in the unit
        uint16_t once = 0;        // numbers held by at least one unplaced member
        uint16_t twice = 0;       // numbers held by two or more unplaced members
        for (int number = 1; number <= s.n; ++number) {
            if (stale) {
                unit.Load(l, members, s.n);
                placedBits = once = twice = 0;
                for (int slot = 0; slot < s.n; ++slot) {
                    const uint16_t m = unit.mask[Index(slot)];
                    if (unit.placed[Index(slot)]) {
                        placedBits = static_cast<uint16_t>(placedBits | m);
                    } else {
                        twice = static_cast<uint16_t>(twice | (once & m));
                        once = static_cast<uint16_t>(once | m);
                    }
                }
                stale = false;
            }
            // Scanning the members in slot order stops with nothing to do at a placed member
            // holding the number or at a second unplaced one; both are order-free facts.
            const auto bit = static_cast<uint16_t>(NumberToBit(number));
            if ((placedBits & bit) != 0 || (twice & bit) != 0) continue;
            if ((once & bit) == 0) {
                l.bContradiction = true;
                continue;
            }
            int slot = 0;
            while (unit.placed[Index(slot)] || (unit.mask[Index(slot)] & bit) == 0)
                ++slot;
            PlaceNumber(s, members[Index(slot)], bit, s.nLevel);
            stale = true;
        }
    }
}

bool EliminateNakedSets(SolverState& s) {
    Level& l = s.At(s.nLevel);
    bool changed = false;
    UnitMasks unit;
    for (int u = 0; u < s.tables.units; ++u) {
        const uint64_t unitBit = uint64_t{1} << u;
        if ((l.nakedSetsDue & unitBit) == 0) continue;
        l.nakedSetsDue &= ~unitBit;
        if (l.units[Index(u)].bComplete) continue;
        const auto& members = s.tables.unitMembers[Index(u)];
        const int remaining = CountBits(l.units[Index(u)].nUnplaced);
        unit.Load(l, members, s.n);
        for (int j = 0; j < s.n; ++j) {
            if (unit.placed[Index(j)]) continue;
            const uint16_t m = unit.mask[Index(j)];
            const int k = CountBits(m);
            if (k == remaining) continue;

            // Members whose candidates all lie inside m, placed or not, the owner included.
            const uint32_t inside = LanesInside(unit.mask, m);
            if (CountBits(static_cast<int>(inside)) != k) continue;
            const auto marked = static_cast<uint16_t>(inside);  // bit per slot

            for (int slot = 0; slot < s.n; ++slot) {
                if ((marked & (1u << slot)) != 0) continue;
                const int member = members[Index(slot)];
                CellState& state = l.cells[Index(member)];
                const auto reduced = static_cast<uint16_t>(state.nCandidates & ~m);
                if (reduced == state.nCandidates) continue;
                if (IsSingleBit(reduced, s.n)) {
                    PlaceNumber(s, member, reduced, s.nLevel);
                    unit.Load(l, members, s.n);
                } else {
                    state.nCandidates = reduced;
                    unit.mask[Index(slot)] = reduced;
                    l.MarkChanged(s.tables.cellUnitBits[Index(member)]);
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
