// The generator's solver: placement by peer sets, the logical passes in the search's own order,
// and the search over levels with the branch placements made when a level's turn comes.
#include "engine/solver/verdict_solver.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/core/game.h"
#include "engine/core/symbols.h"
#include "engine/solver/search.h"
#include "engine/solver/solver_io.h"
#include "engine/solver/unit_lanes.h"

namespace tessaly {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

bool IsPlaced(const VerdictLevel& l, int cell) {
    return (l.placed[Index(CellWord(cell))] & CellBit(cell)) != 0;
}

// Set bits of a 16-bit mask, from a table of the counts of every byte: fewer instructions than
// counting in the register where the target has no counting instruction of its own.
constexpr std::array<uint8_t, 256> kByteBits = [] {
    std::array<uint8_t, 256> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<uint8_t>((i & 1) + bits[i / 2]);
    return bits;
}();

int Bits(uint32_t mask) {
    return kByteBits[mask & 0xFF] + kByteBits[(mask >> 8) & 0xFF];
}

bool IsSingle(uint16_t mask) {
    return mask != 0 && (mask & (mask - 1)) == 0;
}

int NumberIndex(uint16_t bit) {
    return std::countr_zero(static_cast<unsigned>(bit));
}

// The cell's candidates changed: the passes look at its units again.
void MarkChanged(const VerdictSolver& v, VerdictLevel& l, int cell) {
    const uint64_t units = v.cellUnitBits[Index(cell)];
    l.hiddenSinglesDue |= units;
    l.nakedSetsDue |= units;
}

// Fixes the cell to the bit and queues the clearing of the bit from its peers. Placing a number
// a second time in a unit is the contradiction that the search's cascade finds when the later
// placement meets the earlier one.
void Assign(VerdictSolver& v, VerdictLevel& l, int cell, uint16_t bit) {
    assert(!IsPlaced(l, cell));
    const uint16_t was = l.mask[Index(cell)];
    for (uint16_t rest = was; rest != 0; rest &= static_cast<uint16_t>(rest - 1))
        l.holders[Index(NumberIndex(rest))][Index(CellWord(cell))] &= ~CellBit(cell);
    l.mask[Index(cell)] = bit;
    l.placed[Index(CellWord(cell))] |= CellBit(cell);
    ++l.nPlacedCount;
    MarkChanged(v, l, cell);
    if (l.bVoided) {
        const CellSet& peers = v.peers[Index(cell)];
        for (int w = 0; w < v.words; ++w) {
            if ((l.voids[Index(w)] & peers[Index(w)]) != 0) l.bContradiction = true;
        }
    }
    for (uint64_t units = v.cellUnitBits[Index(cell)]; units != 0; units &= units - 1) {
        uint16_t& unplaced = l.unplaced[Index(std::countr_zero(units))];
        if ((unplaced & bit) == 0) l.bContradiction = true;
        unplaced &= static_cast<uint16_t>(~bit);
    }
    v.pending[Index(v.pendingCount++)] = static_cast<int16_t>(cell);
}

// Clears every queued placement's number from its peers, placing each peer left with one
// candidate, until the queue is empty or a peer has none left. The peers a number leaves with
// one candidate are placed after it has been cleared from all of them: the closure is the same.
void Propagate(VerdictSolver& v, VerdictLevel& l) {
    while (v.pendingCount > 0 && !l.bContradiction) {
        const int cell = v.pending[Index(--v.pendingCount)];
        const uint16_t bit = l.mask[Index(cell)];
        CellSet& holders = l.holders[Index(NumberIndex(bit))];
        const CellSet& peers = v.peers[Index(cell)];
        CellSet singles{};
        uint64_t units = 0;
        bool emptied = false;
        for (int w = 0; w < v.words; ++w) {
            uint64_t hit = holders[Index(w)] & peers[Index(w)];
            holders[Index(w)] &= ~hit;
            for (; hit != 0; hit &= hit - 1) {
                const int peer = w * 64 + std::countr_zero(hit);
                const auto reduced = static_cast<uint16_t>(l.mask[Index(peer)] & ~bit);
                l.mask[Index(peer)] = reduced;
                units |= v.cellUnitBits[Index(peer)];
                emptied |= reduced == 0;
                singles[Index(w)] |= static_cast<uint64_t>(IsSingle(reduced)) << (peer & 63);
            }
        }
        l.hiddenSinglesDue |= units;
        l.nakedSetsDue |= units;
        if (emptied) {
            l.bContradiction = true;
            break;
        }
        for (int w = 0; w < v.words && !l.bContradiction; ++w) {
            for (uint64_t rest = singles[Index(w)]; rest != 0 && !l.bContradiction;
                 rest &= rest - 1) {
                const int peer = w * 64 + std::countr_zero(rest);
                Assign(v, l, peer, l.mask[Index(peer)]);
            }
        }
    }
    v.pendingCount = 0;
}

void PlaceNumber(VerdictSolver& v, VerdictLevel& l, int cell, uint16_t bit) {
    Assign(v, l, cell, bit);
    Propagate(v, l);
}

void PlaceNakedSingles(VerdictSolver& v) {
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    for (int cell = 0; cell < v.cells; ++cell) {
        if (!IsPlaced(l, cell) && IsSingle(l.mask[Index(cell)])) {
            PlaceNumber(v, l, cell, l.mask[Index(cell)]);
        }
        if (l.bContradiction) return;
    }
}

// The next unit at or after `from` whose bit is set in `due`, or -1. The passes read their due
// set afresh for every unit, since their own placements add units to it.
int NextDueUnit(uint64_t due, int from) {
    const uint64_t rest = from < 64 ? due & (~uint64_t{0} << from) : 0;
    return rest == 0 ? -1 : std::countr_zero(rest);
}

// The members' candidates folded into the numbers placed in the unit (those a placed member
// holds), the numbers some unplaced member holds, and those that two or more unplaced members
// hold. Only needed once a placed member may have lost its number; until then the cells that
// hold each number tell it directly.
struct UnitFold {
    uint16_t placed = 0;
    uint16_t once = 0;
    uint16_t twice = 0;

    void Load(const VerdictLevel& l, const std::array<int16_t, 15>& members, int n) {
        uint32_t p = 0, o = 0, t = 0;
        for (int slot = 0; slot < n; ++slot) {
            const int cell = members[Index(slot)];
            const uint32_t m = l.mask[Index(cell)];
            // all ones for a placed member, without a branch the data would make unpredictable
            const uint32_t isPlaced =
                0u - static_cast<uint32_t>((l.placed[Index(CellWord(cell))] >> (cell & 63)) & 1);
            p |= m & isPlaced;
            const uint32_t open = m & ~isPlaced;
            t |= o & open;
            o |= open;
        }
        placed = static_cast<uint16_t>(p);
        once = static_cast<uint16_t>(o);
        twice = static_cast<uint16_t>(t);
    }
};

// The unit's members' candidates, as lanes.
void LoadUnit(const VerdictSolver& v, const VerdictLevel& l, int u, GatheredLanes& unit) {
    const int first = v.unitRowStart[Index(u)];
    if (first >= 0) {
        unit.Load(l.mask.data(), first, v.n);
    } else {
        unit.Gather(l.mask.data(), v.unitMembers[Index(u)], v.n);
    }
}

// The pass below once a naked-set pass has left a placed member without its number, which
// the search's pass then no longer counts as placed in the unit: from the members themselves.
void PlaceHiddenSinglesByFold(VerdictSolver& v) {
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    UnitFold fold;
    for (int u = NextDueUnit(l.hiddenSinglesDue, 0); u >= 0 && u < v.units;
         u = NextDueUnit(l.hiddenSinglesDue, u + 1)) {
        l.hiddenSinglesDue &= ~(uint64_t{1} << u);
        const auto& members = v.unitMembers[Index(u)];
        uint32_t from = v.allCandidates;  // the numbers still to look at
        for (;;) {
            fold.Load(l, members, v.n);
            // A number with nothing to do is placed in the unit or held twice.
            const uint32_t act = from & ~static_cast<uint32_t>(fold.placed | fold.twice);
            if (act == 0) break;
            const auto bit = static_cast<uint16_t>(act & (0u - act));
            if ((fold.once & bit) == 0) {
                l.bContradiction = true;
                return;
            }
            int slot = 0;
            while (IsPlaced(l, members[Index(slot)]) ||
                   (l.mask[Index(members[Index(slot)])] & bit) == 0)
                ++slot;
            PlaceNumber(v, l, members[Index(slot)], bit);
            if (l.bContradiction) return;
            from &= ~((uint32_t{bit} << 1) - 1);  // the numbers above this one
        }
    }
}

// The search's hidden-singles pass: units in order, and within a unit the numbers in ascending
// order, each looked at after the placements for the numbers before it. A placed member holds
// the bit of its number, which no open member of the unit holds, so the unit's placed numbers
// are those its unplaced mask lacks and every member may be folded in. The search's own pass
// goes on after a contradiction, which changes nothing anyone looks at: the level is dead. This
// one stops there.
void PlaceHiddenSingles(VerdictSolver& v) {
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    if (l.bPlacedEmptied) {
        PlaceHiddenSinglesByFold(v);
        return;
    }
    GatheredLanes unit;
    for (int u = NextDueUnit(l.hiddenSinglesDue, 0); u >= 0 && u < v.units;
         u = NextDueUnit(l.hiddenSinglesDue, u + 1)) {
        l.hiddenSinglesDue &= ~(uint64_t{1} << u);
        const auto& members = v.unitMembers[Index(u)];
        uint32_t from = v.allCandidates;  // the numbers still to look at
        for (;;) {
            LoadUnit(v, l, u, unit);
            uint16_t once = 0, twice = 0;
            unit.Fold(once, twice);
            // A number with nothing to do is placed in the unit or held twice.
            const uint32_t act = from & l.unplaced[Index(u)] & ~static_cast<uint32_t>(twice);
            if (act == 0) break;
            const auto bit = static_cast<uint16_t>(act & (0u - act));
            if ((once & bit) == 0) {
                l.bContradiction = true;
                return;
            }
            const int slot = std::countr_zero(unit.Containing(bit));
            PlaceNumber(v, l, members[Index(slot)], bit);
            if (l.bContradiction) return;
            from &= ~((uint32_t{bit} << 1) - 1);  // the numbers above this one
        }
    }
}

// The search's naked-set pass, with the same removals in the same order: where a member's k
// candidates cover exactly k members of the unit, they are removed from the others. It also
// stops at a contradiction.
bool EliminateNakedSets(VerdictSolver& v) {
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    bool changed = false;
    GatheredLanes unit;
    for (int u = NextDueUnit(l.nakedSetsDue, 0); u >= 0 && u < v.units;
         u = NextDueUnit(l.nakedSetsDue, u + 1)) {
        l.nakedSetsDue &= ~(uint64_t{1} << u);
        // An open member holds only numbers still to place in the unit, and at least two of
        // them: with two or fewer left, no open member's candidates make a set smaller than
        // the whole, and a set of nothing (a member left with no candidate) takes nothing.
        const int remaining = Bits(l.unplaced[Index(u)]);
        if (remaining <= 2) continue;
        const auto& members = v.unitMembers[Index(u)];
        LoadUnit(v, l, u, unit);
        // The sets of the unit as it stands, all at once; they are found again, for the
        // members after the one being worked on, whenever that one changes the unit. Placed
        // members hold one candidate or none, so no set of two or more is theirs.
        uint32_t sets = unit.NakedSets(v.n, remaining);
        while (sets != 0) {
            const int j = std::countr_zero(sets);
            sets &= sets - 1;
            const uint16_t m = unit[j];
            const uint32_t inside = unit.Inside(m);
            // The lanes are the cells as they stand when a set's removal begins: a set that no
            // member outside it shares a number with removes nothing.
            if ((unit.Intersecting(m) & ~inside) == 0) continue;
            bool unitChanged = false;
            for (int slot = 0; slot < v.n; ++slot) {
                if ((inside & (1u << slot)) != 0) continue;
                const int member = members[Index(slot)];
                const uint16_t current = l.mask[Index(member)];
                const auto reduced = static_cast<uint16_t>(current & ~m);
                if (reduced == current) continue;
                if (IsSingle(reduced)) {
                    PlaceNumber(v, l, member, reduced);  // an unplaced member: a placed one
                                                         // keeps its bit or loses it
                    if (l.bContradiction) return true;
                } else {
                    if (!IsPlaced(l, member)) {
                        const auto removed = static_cast<uint16_t>(current & m);
                        for (uint16_t rest = removed; rest != 0;
                             rest &= static_cast<uint16_t>(rest - 1)) {
                            l.holders[Index(NumberIndex(rest))][Index(CellWord(member))] &=
                                ~CellBit(member);
                        }
                        if (reduced == 0) {
                            l.voids[Index(CellWord(member))] |= CellBit(member);
                            l.bVoided = true;
                        }
                    }
                    // A member the pass's own placements fixed to a number of the set, or
                    // narrowed into the set, is left with no candidate, as the search's pass
                    // leaves it.
                    if (reduced == 0 && IsPlaced(l, member)) l.bPlacedEmptied = true;
                    l.mask[Index(member)] = reduced;
                    MarkChanged(v, l, member);
                }
                changed = true;
                unitChanged = true;
            }
            // The set's own members are fixed for the whole removal, which reads the cells
            // themselves; the lanes matter again for the sets after this one.
            if (unitChanged) {
                LoadUnit(v, l, u, unit);
                sets = unit.NakedSets(v.n, remaining) & ~((2u << j) - 1);
            }
        }
    }
    return changed;
}

enum class Outcome { Contradiction, Complete, Stuck };

Outcome RunLogicPhase(VerdictSolver& v) {
    if (v.nRating == 0) v.nRating = 1;
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    l.bContradiction = false;
    int lastCount = 0;
    bool lastEliminationChanged = false;
    for (;;) {
        if (l.nPlacedCount == lastCount && !lastEliminationChanged) return Outcome::Stuck;
        lastCount = l.nPlacedCount;
        PlaceHiddenSingles(v);
        if (l.bContradiction) return Outcome::Contradiction;
        if (l.nPlacedCount == v.cells) return Outcome::Complete;
        lastEliminationChanged = EliminateNakedSets(v);
        if (v.nRating == 1) v.nRating = 2;
        if (l.bContradiction) return Outcome::Contradiction;
    }
}

int Top(const VerdictSolver& v) {
    return v.nTop;
}

// A level's state for the board's size: the parts of the arrays past its cells, numbers and
// units are never read (but for the masks a row load reads and ignores).
void CopyLevel(const VerdictSolver& v, const VerdictLevel& from, VerdictLevel& to) {
    to.nPlacedCount = from.nPlacedCount;
    to.bContradiction = from.bContradiction;
    to.nPendingCell = from.nPendingCell;
    to.bPlacedEmptied = from.bPlacedEmptied;
    to.bVoided = from.bVoided;
    to.nPendingBit = from.nPendingBit;
    to.hiddenSinglesDue = from.hiddenSinglesDue;
    to.nakedSetsDue = from.nakedSetsDue;
    to.placed = from.placed;
    to.voids = from.voids;
    std::copy_n(from.holders.begin(), v.n, to.holders.begin());
    std::copy_n(from.unplaced.begin(), v.units, to.unplaced.begin());
    std::copy_n(from.mask.begin(), v.cells, to.mask.begin());
}

void BranchOnCell(VerdictSolver& v) {
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    int cell = -1;
    int best = v.n + 1;
    for (int w = 0; w < kCellWords && best != 2; ++w) {
        const int base = w * 64;
        if (base >= v.cells) break;
        uint64_t open = ~l.placed[Index(w)];
        if (v.cells - base < 64) open &= (uint64_t{1} << (v.cells - base)) - 1;
        for (; open != 0; open &= open - 1) {
            const int c = base + std::countr_zero(open);
            const int k = Bits(l.mask[Index(c)]);
            if (k < best) {
                cell = c;
                best = k;
                if (k == 2) break;
            }
        }
    }
    if (best < 2) {
        l.bContradiction = true;
        return;
    }
    if (v.nGuessRow == 0) {
        v.nGuessRow = static_cast<int16_t>(cell / v.n + 1);
        v.nGuessColumn = static_cast<int16_t>(cell % v.n + 1);
    }
    const int newTop = Top(v) + best - 1;
    // Levels are made as the search first reaches them (within the reserved capacity) and
    // kept for the trials after.
    if (Index(newTop) >= v.levels.size()) v.levels.resize(Index(newTop + 1));
    v.nTop = newTop;
    VerdictLevel& current = v.levels[Index(v.nLevel)];
    const uint16_t mask = current.mask[Index(cell)];
    for (int i = 0; i <= best - 2; ++i) {
        VerdictLevel& waiting = v.levels[Index(newTop - i)];
        CopyLevel(v, current, waiting);
        waiting.nPendingCell = static_cast<int16_t>(cell);
        waiting.nPendingBit = NthCandidate(mask, i + 1);
    }
    PlaceNumber(v, current, cell, NthCandidate(mask, best));
}

}  // namespace

TrialVerdict LiteralVerdict(Game& game, bool bCheckMultiple) {
    InitSolver(game);
    TrialVerdict t;
    t.bMultiple = bCheckMultiple;
    t.bSolved = SolvePuzzle(game.solver, t.bMultiple, t.nDifficulty, t.nGuessRow, t.nGuessColumn,
                            t.nGuessValue);
    t.nLevel = game.solver.nLevel;
    t.nTopLevel = game.solver.Top();
    return t;
}

std::string DescribeVerdict(const TrialVerdict& t) {
    return "solved " + std::to_string(t.bSolved) + ", multiple " + std::to_string(t.bMultiple) +
           ", rating " + std::to_string(t.nDifficulty) + ", guess (" + std::to_string(t.nGuessRow) +
           "," + std::to_string(t.nGuessColumn) + ") " + std::to_string(t.nGuessValue) +
           ", level " + std::to_string(t.nLevel) + " of " + std::to_string(t.nTopLevel);
}

void BuildVerdictTables(VerdictSolver& v, const UnitTables& tables) {
    if (v.layoutCode == tables.layoutCode && v.type == tables.type && v.layoutCode != 0) return;
    v.type = tables.type;
    v.layoutCode = tables.layoutCode;
    v.n = tables.n;
    v.cells = tables.cells;
    v.words = CellWords(tables);
    v.units = tables.units;
    v.allCandidates = static_cast<uint16_t>((1u << tables.n) - 1);
    v.unitMembers = tables.unitMembers;
    v.cellUnitBits = tables.cellUnitBits;
    v.unitCells = UnitCellSets(tables);
    v.peers = PeerCellSets(tables);
    v.unitRowStart.assign(Index(v.units), kEmptySlot);
    for (int u = 0; u < v.units; ++u) {
        const auto& members = v.unitMembers[Index(u)];
        bool row = true;
        for (int slot = 0; slot < v.n; ++slot)
            row = row && members[Index(slot)] == members[0] + slot;
        if (row) v.unitRowStart[Index(u)] = members[0];
    }
    if (v.levels.capacity() < Index(kMaxLevels)) v.levels.reserve(Index(kMaxLevels));
}

void LoadVerdictBoard(VerdictSolver& v, const Grid1<BoardCell>& board) {
    assert(board.Rows() * board.Columns() == v.cells);
    if (v.levels.empty()) v.levels.resize(1);
    v.nTop = 0;
    VerdictLevel& l = v.levels[0];
    l.nPlacedCount = 0;
    l.bContradiction = false;
    l.nPendingCell = kEmptySlot;
    l.nPendingBit = 0;
    l.bPlacedEmptied = false;
    l.bVoided = false;
    // Every unit and number is looked at once: nothing has been looked at yet.
    const uint64_t allUnits = v.units < 64 ? (uint64_t{1} << v.units) - 1 : ~uint64_t{0};
    l.hiddenSinglesDue = allUnits;
    l.nakedSetsDue = allUnits;
    l.placed = {};
    l.voids = {};
    l.holders = {};
    for (int u = 0; u < v.units; ++u)
        l.unplaced[Index(u)] = v.allCandidates;
    // An open cell holds every number, a given only its own.
    CellSet open{};
    for (int cell = 0; cell < v.cells; ++cell) {
        const int16_t number = board.AtIndex(cell).nNumber;
        if (number == 0) {
            l.mask[Index(cell)] = v.allCandidates;
            open[Index(CellWord(cell))] |= CellBit(cell);
        } else {
            const auto bit = static_cast<uint16_t>(NumberToBit(number));
            l.mask[Index(cell)] = bit;
            l.holders[Index(NumberIndex(bit))][Index(CellWord(cell))] |= CellBit(cell);
        }
    }
    for (int number = 0; number < v.n; ++number) {
        for (int w = 0; w < v.words; ++w)
            l.holders[Index(number)][Index(w)] |= open[Index(w)];
    }
    v.nLevel = 0;
    v.nRating = 0;
    v.pendingCount = 0;
}

TrialVerdict SolveVerdict(VerdictSolver& v, bool bCheckMultiple) {
    v.levels[Index(v.nLevel)].bContradiction = false;
    v.nRating = 0;
    v.nGuessRow = 0;
    v.nGuessColumn = 0;
    int firstSolution = -1;
    bool result = false;
    bool multiple = false;

    enum class Step { Work, Solution, NextLevel, Done };
    Step step = Step::Work;

    PlaceNakedSingles(v);
    if (v.levels[Index(v.nLevel)].bContradiction) step = Step::Done;

    while (step != Step::Done) {
        switch (step) {
            case Step::Work: {
                VerdictLevel& l = v.levels[Index(v.nLevel)];
                if (l.nPendingCell != kEmptySlot) {
                    const int cell = l.nPendingCell;
                    l.nPendingCell = kEmptySlot;
                    PlaceNumber(v, l, cell, l.nPendingBit);
                }
                if (l.bContradiction) {  // the branch placement killed this level
                    step = Step::NextLevel;
                    break;
                }
                if (l.nPlacedCount == v.cells) {
                    step = Step::Solution;
                    break;
                }
                const Outcome outcome = RunLogicPhase(v);
                if (outcome == Outcome::Complete) {
                    step = Step::Solution;
                    break;
                }
                if (outcome == Outcome::Contradiction) {
                    step = Step::NextLevel;
                    break;
                }
                BranchOnCell(v);
                v.nRating = 3;
                if (Top(v) > kLevelLimit) {
                    firstSolution = v.nLevel;
                    multiple = true;
                    result = true;
                    step = Step::Done;
                }
                break;
            }
            case Step::Solution:
                if (bCheckMultiple && firstSolution != -1) {
                    multiple = true;
                    result = true;
                    step = Step::Done;
                    break;
                }
                firstSolution = v.nLevel;
                if (bCheckMultiple) {
                    step = Step::NextLevel;
                } else {
                    result = true;
                    step = Step::Done;
                }
                break;
            case Step::NextLevel:
                if (v.nLevel < Top(v)) {
                    ++v.nLevel;
                    step = Step::Work;
                } else {
                    result = firstSolution != -1;
                    step = Step::Done;
                }
                break;
            case Step::Done:
                break;
        }
    }

    if (multiple) {
        const int guessCell = (v.nGuessRow - 1) * v.n + (v.nGuessColumn - 1);
        v.nGuessValue = BitToNumber(v.levels[Index(firstSolution)].mask[Index(guessCell)]);
    }
    v.nLevel = firstSolution;
    TrialVerdict out;
    out.bSolved = result;
    out.bMultiple = multiple;
    out.nDifficulty = v.nRating;
    out.nGuessRow = v.nGuessRow;
    out.nGuessColumn = v.nGuessColumn;
    out.nGuessValue = v.nGuessValue;
    out.nLevel = firstSolution;
    out.nTopLevel = Top(v);
    return out;
}

}  // namespace tessaly
