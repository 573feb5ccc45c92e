// The generator's solver: placement by peer sets, the logical passes in the search's own order,
// and the search over levels with the branch placements made when a level's turn comes.
#include "engine/solver/verdict_solver.h"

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

int Word(int cell) {
    return cell >> 6;
}

uint64_t Bit(int cell) {
    return uint64_t{1} << (cell & 63);
}

bool IsPlaced(const VerdictLevel& l, int cell) {
    return (l.placed[Index(Word(cell))] & Bit(cell)) != 0;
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

void MarkChanged(VerdictLevel& l, uint64_t units) {
    l.hiddenSinglesDue |= units;
    l.nakedSetsDue |= units;
}

// Fixes the cell to the bit and queues the clearing of the bit from its peers. Placing a number
// a second time in a unit is the contradiction that the search's cascade finds when the later
// placement meets the earlier one.
void Assign(VerdictSolver& v, VerdictLevel& l, int cell, uint16_t bit) {
    assert(!IsPlaced(l, cell));
    for (uint16_t rest = l.mask[Index(cell)]; rest != 0; rest &= static_cast<uint16_t>(rest - 1))
        l.holders[Index(NumberIndex(rest))][Index(Word(cell))] &= ~Bit(cell);
    l.mask[Index(cell)] = bit;
    l.placed[Index(Word(cell))] |= Bit(cell);
    ++l.nPlacedCount;
    MarkChanged(l, v.cellUnitBits[Index(cell)]);
    const CellSet& peers = v.peers[Index(cell)];
    for (int w = 0; w < kCellWords; ++w) {
        if ((l.voids[Index(w)] & peers[Index(w)]) != 0) l.bContradiction = true;
    }
    for (const int16_t u : v.cellUnits[Index(cell)]) {
        if (u == kEmptySlot) continue;
        uint16_t& unplaced = l.unplaced[Index(u)];
        if ((unplaced & bit) == 0) l.bContradiction = true;
        unplaced &= static_cast<uint16_t>(~bit);
    }
    v.pending[Index(v.pendingCount++)] = static_cast<int16_t>(cell);
}

// Clears every queued placement's number from its peers, placing each peer left with one
// candidate, until the queue is empty or a peer has none left.
void Propagate(VerdictSolver& v, VerdictLevel& l) {
    while (v.pendingCount > 0 && !l.bContradiction) {
        const int cell = v.pending[Index(--v.pendingCount)];
        const uint16_t bit = l.mask[Index(cell)];
        CellSet& holders = l.holders[Index(NumberIndex(bit))];
        const CellSet& peers = v.peers[Index(cell)];
        for (int w = 0; w < v.words; ++w) {
            uint64_t hit = holders[Index(w)] & peers[Index(w)];
            holders[Index(w)] &= ~hit;
            while (hit != 0) {
                const int peer = w * 64 + std::countr_zero(hit);
                hit &= hit - 1;
                const auto reduced = static_cast<uint16_t>(l.mask[Index(peer)] & ~bit);
                l.mask[Index(peer)] = reduced;
                MarkChanged(l, v.cellUnitBits[Index(peer)]);
                if (reduced == 0) {
                    l.bContradiction = true;
                } else if (IsSingle(reduced)) {
                    Assign(v, l, peer, reduced);
                }
                if (l.bContradiction) {
                    v.pendingCount = 0;
                    return;
                }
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

// The members' candidates folded into the numbers placed in the unit, the numbers some
// unplaced member holds, and those that two or more unplaced members hold.
struct UnitFold {
    uint16_t placed = 0;
    uint16_t once = 0;
    uint16_t twice = 0;

    void Load(const VerdictLevel& l, int u, const std::array<int16_t, 15>& members, int n) {
        uint32_t p = 0, o = 0, t = 0;
        if (!l.bPlacedEmptied) {
            // A placed member's mask is the bit of its number, which the unplaced mask lacks:
            // folding it in with the open members changes nothing for the numbers not placed.
            p = static_cast<uint32_t>(~l.unplaced[Index(u)]);
            for (int slot = 0; slot < n; ++slot) {
                const uint32_t m = l.mask[Index(members[Index(slot)])];
                t |= o & m;
                o |= m;
            }
            placed = static_cast<uint16_t>(p);
            once = static_cast<uint16_t>(o);
            twice = static_cast<uint16_t>(t);
            return;
        }
        for (int slot = 0; slot < n; ++slot) {
            const int cell = members[Index(slot)];
            const uint32_t m = l.mask[Index(cell)];
            // all ones for a placed member, without a branch the data would make unpredictable
            const uint32_t isPlaced =
                0u - static_cast<uint32_t>((l.placed[Index(Word(cell))] >> (cell & 63)) & 1);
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

// The search's hidden-singles pass: units in order, and within a unit the numbers in ascending
// order, each looked at after the placements for the numbers before it. Its own pass goes on
// after a contradiction, which changes nothing anyone looks at: the level is dead. This one
// stops there.
void PlaceHiddenSingles(VerdictSolver& v) {
    VerdictLevel& l = v.levels[Index(v.nLevel)];
    UnitFold fold;
    for (int u = NextDueUnit(l.hiddenSinglesDue, 0); u >= 0 && u < v.units;
         u = NextDueUnit(l.hiddenSinglesDue, u + 1)) {
        l.hiddenSinglesDue &= ~(uint64_t{1} << u);
        const auto& members = v.unitMembers[Index(u)];
        uint32_t from = v.allCandidates;  // the numbers still to look at
        for (;;) {
            fold.Load(l, u, members, v.n);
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
        unit.Gather(l.mask.data(), members, v.n);
        // The sets of the unit as it stands, all at once; they are found again, for the
        // members after the one being worked on, whenever that one changes the unit. Placed
        // members hold one candidate or none, so no set of two or more is theirs.
        uint32_t sets = unit.NakedSets(v.n, remaining);
        while (sets != 0) {
            const int j = std::countr_zero(sets);
            sets &= sets - 1;
            const uint16_t m = unit[j];
            const uint32_t inside = unit.Inside(m);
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
                            l.holders[Index(NumberIndex(rest))][Index(Word(member))] &=
                                ~Bit(member);
                        }
                        if (reduced == 0) l.voids[Index(Word(member))] |= Bit(member);
                    }
                    // A member the pass's own placements fixed to a number of the set, or
                    // narrowed into the set, is left with no candidate, as the search's pass
                    // leaves it.
                    if (reduced == 0 && IsPlaced(l, member)) l.bPlacedEmptied = true;
                    l.mask[Index(member)] = reduced;
                    MarkChanged(l, v.cellUnitBits[Index(member)]);
                }
                changed = true;
                unitChanged = true;
            }
            // The set's own members are fixed for the whole removal, which reads the cells
            // themselves; the lanes matter again for the sets after this one.
            if (unitChanged) {
                unit.Gather(l.mask.data(), members, v.n);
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
    return static_cast<int>(v.levels.size()) - 1;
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
    v.levels.resize(Index(newTop + 1));  // within the reserved capacity
    VerdictLevel& current = v.levels[Index(v.nLevel)];
    const uint16_t mask = current.mask[Index(cell)];
    for (int i = 0; i <= best - 2; ++i) {
        VerdictLevel& waiting = v.levels[Index(newTop - i)];
        waiting = current;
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
    v.words = (tables.cells + 63) / 64;
    v.units = tables.units;
    v.allCandidates = static_cast<uint16_t>((1u << tables.n) - 1);
    v.unitMembers = tables.unitMembers;
    v.cellUnits = tables.cellUnits;
    v.cellUnitBits = tables.cellUnitBits;
    v.peers.assign(Index(v.cells), CellSet{});
    for (int cell = 0; cell < v.cells; ++cell) {
        CellSet& peers = v.peers[Index(cell)];
        for (const int16_t u : v.cellUnits[Index(cell)]) {
            if (u == kEmptySlot) continue;
            for (int slot = 0; slot < v.n; ++slot) {
                const int member = v.unitMembers[Index(u)][Index(slot)];
                if (member != cell) peers[Index(Word(member))] |= Bit(member);
            }
        }
    }
    if (v.levels.capacity() < Index(kMaxLevels)) v.levels.reserve(Index(kMaxLevels));
}

void LoadVerdictBoard(VerdictSolver& v, const Grid1<BoardCell>& board) {
    assert(board.Rows() * board.Columns() == v.cells);
    v.levels.resize(1);
    VerdictLevel& l = v.levels[0];
    l.nPlacedCount = 0;
    l.bContradiction = false;
    l.nPendingCell = kEmptySlot;
    l.nPendingBit = 0;
    l.bPlacedEmptied = false;
    MarkChanged(l, ~uint64_t{0});
    l.placed = {};
    l.voids = {};
    l.holders = {};
    for (int u = 0; u < v.units; ++u)
        l.unplaced[Index(u)] = v.allCandidates;
    for (int cell = 0; cell < v.cells; ++cell) {
        const int16_t number = board.AtIndex(cell).nNumber;
        const uint16_t mask =
            number != 0 ? static_cast<uint16_t>(NumberToBit(number)) : v.allCandidates;
        l.mask[Index(cell)] = mask;
        for (uint16_t rest = mask; rest != 0; rest &= static_cast<uint16_t>(rest - 1))
            l.holders[Index(NumberIndex(rest))][Index(Word(cell))] |= Bit(cell);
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
