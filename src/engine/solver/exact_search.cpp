// The exact search: depth first over candidate masks kept per cell and per number, with naked
// and hidden singles placed to a fixpoint at every node, branching on the fewest choices left
// (a cell's candidates or a number's places in a unit), with no limit on its depth.
#include "engine/solver/exact_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>

#include "engine/core/symbols.h"
#include "engine/solver/cell_sets.h"
#include "engine/solver/unit_lanes.h"

namespace tessaly {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Everything one node of the search owns; a branch copies it for each choice it tries.
struct Node {
    CellSet open{};                             // cells without a number yet
    std::array<uint16_t, kMaxCells> mask{};     // candidates; a placed cell keeps its bit
    std::array<CellSet, kMaxNumber> holders{};  // [number - 1]: open cells with it as candidate
    std::array<uint16_t, kMaxUnits> missing{};  // numbers not yet placed in each unit
    // Units whose members changed since the hidden singles were last looked for there, and
    // [number - 1] the units where that number's places changed since the locked candidates
    // were.
    uint64_t hiddenDue = 0;
    std::array<uint64_t, kMaxNumber> lockedDue{};
    uint64_t matchedDue = 0;  // units to match again (see EveryUnitCanBeFilled)
    int openCount = 0;
};

class ExactSearch {
public:
    ExactSearch(const UnitTables& tables, ExactSearchResult& result)
        : t_(tables),
          all_(static_cast<uint16_t>((1u << tables.n) - 1u)),
          words_(CellWords(tables)),
          unitCells_(UnitCellSets(tables)),
          peers_(PeerCellSets(tables)),
          result_(result) {
        // One node per depth: a branch fixes one more cell, so the depth never passes the cells.
        // They are made as the search first goes that deep, and never moved.
        nodes_.reserve(Index(tables.cells + 1));
        nodes_.emplace_back();
        deadEnds_.assign(Index(tables.units), 1);
        path_.reserve(Index(tables.cells));
        overlaps_.resize(Index(tables.units));
        for (int a = 0; a < tables.units; ++a) {
            for (int b = 0; b < tables.units; ++b) {
                const CellSet& inA = unitCells_[Index(a)];
                const CellSet& inB = unitCells_[Index(b)];
                Overlap overlap;
                int shared = 0;
                for (int w = 0; w < kCellWords; ++w) {
                    shared += std::popcount(inA[Index(w)] & inB[Index(w)]);
                    overlap.aOnly[Index(w)] = inA[Index(w)] & ~inB[Index(w)];
                    overlap.bOnly[Index(w)] = inB[Index(w)] & ~inA[Index(w)];
                }
                if (a != b && shared >= 2) overlaps_[Index(a)].push_back(overlap);
            }
        }
    }

    // Places the clues, in index order, with their numbers cleared from their peers but no
    // other cell fixed yet. False when a clue clashes with another.
    bool PlaceClues(const std::vector<int16_t>& clues) {
        Node& root = nodes_[0];
        for (int cell = 0; cell < t_.cells; ++cell) {
            root.open[Index(CellWord(cell))] |= CellBit(cell);
            root.mask[Index(cell)] = all_;
            for (int number = 0; number < t_.n; ++number)
                root.holders[Index(number)][Index(CellWord(cell))] |= CellBit(cell);
        }
        for (int u = 0; u < t_.units; ++u)
            root.missing[Index(u)] = all_;
        root.openCount = t_.cells;
        for (int cell = 0; cell < t_.cells; ++cell) {
            const int16_t number = clues[Index(cell)];
            if (number == 0) continue;
            if (number < 1 || number > t_.n) return false;
            const auto bit = static_cast<uint16_t>(NumberToBit(number));
            if ((root.mask[Index(cell)] & bit) == 0) return false;
            Fix(root, cell, bit);
            if (!ClearFromPeers(root, cell, bit, nullptr)) return false;
            result_.order.push_back(static_cast<int16_t>(cell));
        }
        return true;
    }

    // The cells the clues left with one candidate are placed first. Then the search runs
    // again and again, each run with a budget of nodes, twice the last one's, and an order of
    // cells and numbers of its own: a search can go down a branch that takes long to rule out,
    // and a run in another order, which also chooses by the dead ends the runs before it met,
    // seldom does the same. All the runs together take at most about twice the nodes of the
    // one that finishes; that one has looked at everything, and its count is the count.
    void Run() {
        Node& root = nodes_[0];
        CellSet singles{};
        for (int w = 0; w < words_; ++w) {
            for (uint64_t rest = root.open[Index(w)]; rest != 0; rest &= rest - 1) {
                const int cell = w * 64 + std::countr_zero(rest);
                const uint16_t m = root.mask[Index(cell)];
                if ((m & (m - 1)) == 0) singles[Index(w)] |= CellBit(cell);
            }
        }
        root.hiddenDue = AllUnits();
        root.lockedDue.fill(AllUnits());
        root.matchedDue = AllUnits();
        if (!PlaceSingles(root, singles)) return;
        const Node start = root;
        const std::vector<int16_t> startPath = path_;
        for (uint64_t run = 1;; ++run) {
            nodesLeft_ = kFirstRunNodes << (run < 40 ? run - 1 : 39);
            CopyNode(start, root);
            path_ = startPath;
            Visit(0);
            if (result_.nSolutions >= 2 || nodesLeft_ > 0) return;
            // Later runs try the cells and numbers in an order of their own.
            shuffle_ = true;
        }
    }

private:
    [[nodiscard]] uint64_t AllUnits() const {
        return t_.units < 64 ? (uint64_t{1} << t_.units) - 1 : ~uint64_t{0};
    }

    // The cell lost the candidates `bits` (or was placed).
    void MarkChanged(Node& node, int cell, uint16_t bits) const {
        const uint64_t units = t_.cellUnitBits[Index(cell)];
        node.hiddenDue |= units;
        node.matchedDue |= units;
        for (uint16_t rest = bits; rest != 0; rest &= static_cast<uint16_t>(rest - 1))
            node.lockedDue[Index(std::countr_zero(rest))] |= units;
    }

    // Fixes the cell to the number, without clearing it from the peers.
    void Fix(Node& node, int cell, uint16_t bit) {
        for (uint16_t rest = node.mask[Index(cell)]; rest != 0;
             rest &= static_cast<uint16_t>(rest - 1)) {
            node.holders[Index(std::countr_zero(rest))][Index(CellWord(cell))] &= ~CellBit(cell);
        }
        MarkChanged(node, cell, node.mask[Index(cell)]);
        node.mask[Index(cell)] = bit;
        node.open[Index(CellWord(cell))] &= ~CellBit(cell);
        --node.openCount;
        const uint64_t units = t_.cellUnitBits[Index(cell)];
        for (uint64_t rest = units; rest != 0; rest &= rest - 1)
            node.missing[Index(std::countr_zero(rest))] &= static_cast<uint16_t>(~bit);
    }

    // Takes the number from the open cells of `gone` (which all hold it); the cells left with
    // one candidate join `singles`. False when a cell has none left.
    bool Remove(Node& node, const CellSet& gone, uint16_t bit, CellSet* singles) {
        const int number = std::countr_zero(bit);
        CellSet& holders = node.holders[Index(number)];
        uint64_t units = 0;
        for (int w = 0; w < words_; ++w) {
            uint64_t hit = gone[Index(w)];
            holders[Index(w)] &= ~hit;
            for (; hit != 0; hit &= hit - 1) {
                const int cell = w * 64 + std::countr_zero(hit);
                const auto reduced = static_cast<uint16_t>(node.mask[Index(cell)] & ~bit);
                node.mask[Index(cell)] = reduced;
                units |= t_.cellUnitBits[Index(cell)];
                if (reduced == 0) {
                    DeadEndAt(cell);
                    return false;
                }
                if (singles != nullptr && (reduced & (reduced - 1)) == 0)
                    (*singles)[Index(w)] |= CellBit(cell);
            }
        }
        node.hiddenDue |= units;
        node.matchedDue |= units;
        node.lockedDue[Index(number)] |= units;
        return true;
    }

    bool ClearFromPeers(Node& node, int cell, uint16_t bit, CellSet* singles) {
        const CellSet& holders = node.holders[Index(std::countr_zero(bit))];
        const CellSet& peers = peers_[Index(cell)];
        CellSet gone{};
        for (int w = 0; w < words_; ++w)
            gone[Index(w)] = holders[Index(w)] & peers[Index(w)];
        return Remove(node, gone, bit, singles);
    }

    // Places each cell of `singles` with its one candidate, clearing it from its peers, and the
    // cells that leaves with one candidate in turn. False at a contradiction.
    bool PlaceSingles(Node& node, CellSet& singles) {
        for (;;) {
            int cell = -1;
            for (int w = 0; w < words_ && cell < 0; ++w) {
                if (singles[Index(w)] != 0) cell = w * 64 + std::countr_zero(singles[Index(w)]);
            }
            if (cell < 0) return true;
            singles[Index(CellWord(cell))] &= ~CellBit(cell);
            // Two peers left with the same number: placing the first took it from the second.
            const uint16_t number = node.mask[Index(cell)];
            if (number == 0) {
                DeadEndAt(cell);
                return false;
            }
            Fix(node, cell, number);
            path_.push_back(static_cast<int16_t>(cell));
            if (!ClearFromPeers(node, cell, number, &singles)) return false;
        }
    }

    bool Place(Node& node, int cell, uint16_t bit) {
        MarkChanged(node, cell, static_cast<uint16_t>(node.mask[Index(cell)] & ~bit));
        for (uint16_t rest = node.mask[Index(cell)] & ~bit; rest != 0;
             rest &= static_cast<uint16_t>(rest - 1)) {
            node.holders[Index(std::countr_zero(rest))][Index(CellWord(cell))] &= ~CellBit(cell);
        }
        node.mask[Index(cell)] = bit;
        CellSet singles{};
        singles[Index(CellWord(cell))] |= CellBit(cell);
        return PlaceSingles(node, singles);
    }

    // Places the hidden singles of the changed units until none is left. False at a
    // contradiction: a number without a place in a unit.
    bool PlaceHiddenSingles(Node& node) {
        GatheredLanes lanes;
        while (node.hiddenDue != 0) {
            const int u = std::countr_zero(node.hiddenDue);
            node.hiddenDue &= node.hiddenDue - 1;
            lanes.Gather(node.mask.data(), t_.unitMembers[Index(u)], t_.n);
            uint16_t once = 0, twice = 0;
            lanes.Fold(once, twice);
            // A placed member holds a number no open member holds, and only the missing
            // numbers are looked at.
            const uint16_t missing = node.missing[Index(u)];
            if ((missing & ~once) != 0) {
                DeadEndIn(u);
                return false;
            }
            const uint32_t hidden = missing & once & ~twice;
            if (hidden == 0) continue;
            const int number = std::countr_zero(hidden);
            const CellSet& members = unitCells_[Index(u)];
            int cell = -1;
            for (int w = 0; w < words_ && cell < 0; ++w) {
                const uint64_t here = node.holders[Index(number)][Index(w)] & members[Index(w)];
                if (here != 0) cell = w * 64 + std::countr_zero(here);
            }
            if (!Place(node, cell, static_cast<uint16_t>(1u << number))) return false;
            node.hiddenDue |= uint64_t{1} << u;  // its other hidden singles, if still so
        }
        return true;
    }

    // Where a number's places in one unit all lie in another unit too, it takes one of them
    // there, so it leaves the rest of the other unit. Looked for where the number's places
    // changed. Sets `removed` when that took a candidate. False at a contradiction.
    bool RemoveLockedCandidates(Node& node, bool& removed) {
        removed = false;
        for (int number = 0; number < t_.n; ++number) {
            const auto bit = static_cast<uint16_t>(1u << number);
            const CellSet& holders = node.holders[Index(number)];
            uint64_t& due = node.lockedDue[Index(number)];
            while (due != 0) {
                const int a = std::countr_zero(due);
                due &= due - 1;
                for (const Overlap& overlap : overlaps_[Index(a)]) {
                    // A placement below may have placed the number in A: it then has no place
                    // left there, and nothing follows.
                    if ((node.missing[Index(a)] & bit) == 0) break;
                    bool within = true;
                    bool any = false;
                    CellSet gone{};
                    for (int w = 0; w < words_; ++w) {
                        within = within && (holders[Index(w)] & overlap.aOnly[Index(w)]) == 0;
                        gone[Index(w)] = holders[Index(w)] & overlap.bOnly[Index(w)];
                        any = any || gone[Index(w)] != 0;
                    }
                    if (!within || !any) continue;
                    CellSet singles{};
                    if (!Remove(node, gone, bit, &singles) || !PlaceSingles(node, singles)) {
                        return false;
                    }
                    removed = true;
                }
            }
        }
        return true;
    }

    // Places the singles and takes the locked candidates until nothing changes, then checks
    // that every unit can still be filled. False at a contradiction.
    bool Settle(Node& node) {
        for (;;) {
            if (!PlaceHiddenSingles(node)) return false;
            bool removed = false;
            if (!RemoveLockedCandidates(node, removed)) return false;
            if (!removed) return EveryUnitCanBeFilled(node);
        }
    }

    // A unit's open members must take its missing numbers one each: where no such matching
    // exists (three members that hold only the same two numbers, say), the node is dead.
    // Looked at in the units that changed.
    bool EveryUnitCanBeFilled(Node& node) {
        while (node.matchedDue != 0) {
            const int u = std::countr_zero(node.matchedDue);
            node.matchedDue &= node.matchedDue - 1;
            // Two open members or fewer: the singles have said all there is.
            const uint16_t missing = node.missing[Index(u)];
            const auto twoOrMore = static_cast<uint16_t>(missing & (missing - 1));
            if ((twoOrMore & (twoOrMore - 1)) == 0) continue;
            std::array<uint16_t, 16> masks{};  // the open members' candidates
            int count = 0;
            for (int slot = 0; slot < t_.n; ++slot) {
                const int cell = t_.unitMembers[Index(u)][Index(slot)];
                if ((node.open[Index(CellWord(cell))] & CellBit(cell)) != 0)
                    masks[Index(count++)] = node.mask[Index(cell)];
            }
            std::array<int8_t, 16> memberOf{};  // [number]: the member matched to it, or -1
            memberOf.fill(-1);
            // Each member takes a number no member before it took, where it can; the rest look
            // for an augmenting path.
            uint32_t taken = 0;
            uint32_t unmatched = 0;
            for (int i = 0; i < count; ++i) {
                const uint32_t free = masks[Index(i)] & ~taken;
                if (free == 0) {
                    unmatched |= 1u << i;
                    continue;
                }
                const int number = std::countr_zero(free);
                taken |= 1u << number;
                memberOf[Index(number)] = static_cast<int8_t>(i);
            }
            for (; unmatched != 0; unmatched &= unmatched - 1) {
                uint32_t seen = 0;
                if (!Augment(std::countr_zero(unmatched), masks, memberOf, seen)) {
                    DeadEndIn(u);
                    return false;
                }
            }
        }
        return true;
    }

    // Kuhn's augmenting path from member i through the numbers not yet `seen`.
    static bool Augment(int i, const std::array<uint16_t, 16>& masks,
                        std::array<int8_t, 16>& memberOf, uint32_t& seen) {
        for (uint32_t rest = masks[Index(i)] & ~seen; rest != 0; rest &= rest - 1) {
            const int number = std::countr_zero(rest);
            if ((seen >> number) & 1u) continue;
            seen |= 1u << number;
            const int other = memberOf[Index(number)];
            if (other < 0 || Augment(other, masks, memberOf, seen)) {
                memberOf[Index(number)] = static_cast<int8_t>(i);
                return true;
            }
        }
        return false;
    }

    struct Choice {
        int count = 0;  // the choices; kMaxNumber + 1 while none is found
        int cell = -1;  // the cell whose candidates are tried, or
        int unit = -1;  // the unit whose places for `bit` are tried
        uint16_t bit = 0;
    };

    // The next number of `random_` (xorshift64), below `bound`.
    int RandomBelow(int bound) {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 7;
        random_ ^= random_ << 17;
        return static_cast<int>(random_ % static_cast<uint64_t>(bound));
    }

    // The choice with the fewest options: an open cell's candidates, or, when no cell has only
    // two, a number's places in a unit. Among equal cells, the one whose units have met the most
    // dead ends so far (every run learns from the runs before it), then the first from a
    // starting point in cell and unit order (the first one, unless the run shuffles).
    Choice Choose(const Node& node) {
        Choice best{kMaxNumber + 1};
        uint64_t bestWeight = 0;
        const int firstCell = shuffle_ ? RandomBelow(t_.cells) : 0;
        for (int i = 0; i < t_.cells; ++i) {
            const int cell = firstCell + i < t_.cells ? firstCell + i : firstCell + i - t_.cells;
            if ((node.open[Index(CellWord(cell))] & CellBit(cell)) == 0) continue;
            const int count = CountBits(node.mask[Index(cell)]);
            if (count > best.count) continue;
            uint64_t weight = 0;
            for (uint64_t rest = t_.cellUnitBits[Index(cell)]; rest != 0; rest &= rest - 1)
                weight += deadEnds_[Index(std::countr_zero(rest))];
            if (count < best.count || weight > bestWeight) {
                best = {count, cell, -1, 0};
                bestWeight = weight;
            }
        }
        if (best.count <= 2) return best;
        const int firstUnit = shuffle_ ? RandomBelow(t_.units) : 0;
        for (int i = 0; i < t_.units; ++i) {
            const int u = firstUnit + i < t_.units ? firstUnit + i : firstUnit + i - t_.units;
            const CellSet& members = unitCells_[Index(u)];
            for (uint32_t rest = node.missing[Index(u)]; rest != 0; rest &= rest - 1) {
                const int number = std::countr_zero(rest);
                // Counted only as far as it matters: fewer than the best so far.
                int places = 0;
                for (int w = 0; w < words_ && places < best.count; ++w) {
                    for (uint64_t here = node.holders[Index(number)][Index(w)] & members[Index(w)];
                         here != 0 && places < best.count; here &= here - 1)
                        ++places;
                }
                if (places < best.count) {
                    best = {places, -1, u, static_cast<uint16_t>(1u << number)};
                    bestWeight = deadEnds_[Index(u)];
                }
            }
        }
        return best;
    }

    // A dead end in the unit, or in the units of the cell.
    void DeadEndIn(int unit) { ++deadEnds_[Index(unit)]; }
    void DeadEndAt(int cell) {
        for (uint64_t rest = t_.cellUnitBits[Index(cell)]; rest != 0; rest &= rest - 1)
            DeadEndIn(std::countr_zero(rest));
    }

    // Whether the search stops: two solutions, or the run's budget spent.
    [[nodiscard]] bool Stopped() const { return result_.nSolutions >= 2 || nodesLeft_ == 0; }

    // The node is placed and its singles cascaded; it settles, and is solved or split.
    void Visit(int depth) {
        if (nodesLeft_ == 0) return;
        --nodesLeft_;
        Node& node = nodes_[Index(depth)];
        if (!Settle(node)) return;
        if (node.openCount == 0) {
            Found(node);
            return;
        }
        const Choice choice = Choose(node);
        if (nodes_.size() == Index(depth + 1)) nodes_.emplace_back();
        const auto tryOne = [&](int cell, uint16_t bit) {
            Node& child = nodes_[Index(depth + 1)];
            CopyNode(node, child);
            const std::size_t before = path_.size();
            if (Place(child, cell, bit)) Visit(depth + 1);
            path_.resize(before);
        };
        // The choices in order, from a starting one (the first, unless the run shuffles).
        std::array<int16_t, kMaxNumber> cells{};
        std::array<uint16_t, kMaxNumber> bits{};
        int count = 0;
        if (choice.cell >= 0) {
            for (uint16_t rest = node.mask[Index(choice.cell)]; rest != 0;
                 rest &= static_cast<uint16_t>(rest - 1)) {
                cells[Index(count)] = static_cast<int16_t>(choice.cell);
                bits[Index(count++)] = static_cast<uint16_t>(rest & (0u - rest));
            }
        } else {
            const CellSet& members = unitCells_[Index(choice.unit)];
            const CellSet& holders = node.holders[Index(std::countr_zero(choice.bit))];
            for (int w = 0; w < words_; ++w) {
                for (uint64_t rest = holders[Index(w)] & members[Index(w)]; rest != 0;
                     rest &= rest - 1) {
                    cells[Index(count)] = static_cast<int16_t>(w * 64 + std::countr_zero(rest));
                    bits[Index(count++)] = choice.bit;
                }
            }
        }
        const int first = shuffle_ ? RandomBelow(count) : 0;
        for (int i = 0; i < count && !Stopped(); ++i) {
            const int at = first + i < count ? first + i : first + i - count;
            tryOne(cells[Index(at)], bits[Index(at)]);
        }
    }

    // The parts of a node the board's size uses.
    void CopyNode(const Node& from, Node& to) const {
        to.open = from.open;
        std::copy_n(from.mask.begin(), t_.cells, to.mask.begin());
        std::copy_n(from.holders.begin(), t_.n, to.holders.begin());
        std::copy_n(from.missing.begin(), t_.units, to.missing.begin());
        to.hiddenDue = from.hiddenDue;
        to.matchedDue = from.matchedDue;
        std::copy_n(from.lockedDue.begin(), t_.n, to.lockedDue.begin());
        to.openCount = from.openCount;
    }

    // A solution: the first one kept with the way to it; another run may find it again.
    void Found(const Node& node) {
        if (result_.nSolutions == 0) {
            result_.nSolutions = 1;
            result_.solution.assign(Index(t_.cells), 0);
            for (int cell = 0; cell < t_.cells; ++cell)
                result_.solution[Index(cell)] = BitToNumber(node.mask[Index(cell)]);
            result_.order.insert(result_.order.end(), path_.begin(), path_.end());
            return;
        }
        for (int cell = 0; cell < t_.cells; ++cell) {
            if (BitToNumber(node.mask[Index(cell)]) != result_.solution[Index(cell)]) {
                result_.nSolutions = 2;
                return;
            }
        }
    }

    const UnitTables& t_;
    const uint16_t all_;
    const int words_;
    const std::vector<CellSet> unitCells_;
    const std::vector<CellSet> peers_;
    // Another unit sharing two cells or more with a unit A: the cells of A outside it, and its
    // own cells outside A.
    struct Overlap {
        CellSet aOnly{};
        CellSet bOnly{};
    };
    std::vector<std::vector<Overlap>> overlaps_;  // [unit A]
    ExactSearchResult& result_;
    std::vector<Node> nodes_;    // [depth]
    std::vector<int16_t> path_;  // the cells fixed on the way to the current node, in order

    static constexpr uint64_t kFirstRunNodes = 256;  // the first run's budget
    uint64_t nodesLeft_ = 0;          // of the run's budget; 0 when it ran out before the end
    bool shuffle_ = false;            // try cells and numbers in the order `random_` gives
    std::vector<uint64_t> deadEnds_;  // [unit]: the dead ends met there, kept over the runs
    uint64_t random_ = 0x9E3779B97F4A7C15ull;
};

std::vector<int16_t> BoardNumbers(const Game& game) {
    const UnitTables& tables = game.solver.tables;
    std::vector<int16_t> numbers(static_cast<std::size_t>(tables.cells), 0);
    for (int row = 1; row <= tables.rows; ++row) {
        for (int column = 1; column <= tables.n; ++column) {
            numbers[static_cast<std::size_t>(tables.CellIndex(row, column))] =
                game.puzzle.Board(row, column).nNumber;
        }
    }
    return numbers;
}

}  // namespace
ExactSearchResult SearchExactly(const UnitTables& tables, const std::vector<int16_t>& clues) {
    assert(clues.size() == static_cast<std::size_t>(tables.cells));
    ExactSearchResult result;
    ExactSearch search(tables, result);
    if (!search.PlaceClues(clues)) {
        result.order.clear();
        return result;
    }
    search.Run();
    if (result.nSolutions == 0) result.order.clear();
    return result;
}

bool IsCompleteWithoutClash(const UnitTables& tables, const std::vector<int16_t>& numbers) {
    if (numbers.size() != static_cast<std::size_t>(tables.cells)) return false;
    for (int u = 0; u < tables.units; ++u) {
        unsigned seen = 0;
        for (int slot = 0; slot < tables.n; ++slot) {
            const int16_t number = numbers[static_cast<std::size_t>(
                tables.unitMembers[static_cast<std::size_t>(u)][static_cast<std::size_t>(slot)])];
            if (number < 1 || number > tables.n) return false;
            const unsigned bit = 1u << (number - 1);
            if (seen & bit) return false;
            seen |= bit;
        }
    }
    return true;
}

TypedPuzzleVerdict CheckTypedPuzzle(Game& game) {
    TypedPuzzleVerdict verdict;
    verdict.outcome = SolveBoard(game, /*bCheckMultiple=*/true, /*bStore=*/false);
    if (!verdict.outcome.bSolved || !verdict.outcome.bMultiple) return verdict;
    // "Several solutions" may be a search cut off at its level limit, with no solution found or
    // with only one: the exact search finds out.
    verdict.settled = SearchExactly(game.solver.tables, BoardNumbers(game));
    const bool levelComplete = game.solver.IsComplete(game.solver.nLevel);
    switch (verdict.settled.nSolutions) {
        case 0:
            verdict.outcome.bSolved = false;
            verdict.outcome.bMultiple = false;
            break;
        case 1:
            verdict.outcome.bMultiple = false;
            verdict.bExact = !levelComplete;
            break;
        default:
            verdict.bExact = !levelComplete;
            break;
    }
    return verdict;
}

void StoreTypedSolution(Game& game, const TypedPuzzleVerdict& verdict) {
    assert(verdict.outcome.bSolved);
    if (!verdict.bExact) {
        StoreSolution(game);
        return;
    }
    const UnitTables& tables = game.solver.tables;
    for (int row = 1; row <= tables.rows; ++row) {
        for (int column = 1; column <= tables.n; ++column) {
            game.puzzle.Board(row, column).nNumber =
                verdict.settled.solution[static_cast<std::size_t>(tables.CellIndex(row, column))];
        }
    }
    for (int i = 1; i <= tables.cells; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        game.puzzle.SolveOrder(i) = at < verdict.settled.order.size()
                                        ? tables.CellAt(verdict.settled.order[at])
                                        : CellRef{};
    }
}

}  // namespace tessaly
