// Forcing chains. Each candidate of the board is assumed in turn and followed by naked and hidden
// singles to the end or to a contradiction; the consequences are then compared across the
// candidates of each cell and the places of each number in each unit. Each consequence records
// what it follows from, so the chain of a conclusion holds only the links it needs.
#include "engine/solver/step_forcing.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tessaly {

namespace {

constexpr int kNone = -1;
constexpr int kHeavy = 1 << 20;  // a weight past which chains are all equally long

// One consequence within a branch: a candidate placed or taken out.
struct Event {
    int cell = 0;
    int number = 0;
    bool placed = false;
    int firstReason = 0;  // into Branch::reasons: the events it follows from
    int reasonCount = 0;
    int weight = 0;  // the links behind it, shared ones counted once per use
};

// Where a branch ran into a contradiction: the events that left a cell without a candidate or
// a number without a place in a unit.
struct Contradiction {
    int cell = kNone;
    int unit = kNone;
    int number = 0;
    std::vector<int> reasons;
    int weight = 0;
};

struct Branch {
    int cell = 0;
    int number = 0;
    std::vector<Event> events;
    std::vector<int> reasons;
    std::optional<Contradiction> contradiction;
    std::vector<int> placedAt;   // by cell: the placement event, kNone for none
    std::vector<int> removedAt;  // by cell * 16 + number - 1: the removal event, kNone for none
};

// The compact result kept for every assumption.
struct Outcome {
    bool contradiction = false;
    int contradictionWeight = 0;
    std::vector<int8_t> placed;  // by cell: the number the branch places, 0 for none
    std::vector<int> weights;    // by cell: the weight of that placement
    std::vector<int> removals;   // by cell * 16 + number - 1: the weight of its removal, or kNone
};

class Follower {
public:
    explicit Follower(const StepBoard& board) : board_(board) {
        for (int cell = 0; cell < board.t.cells; ++cell)
            peers_.push_back(CellsOf(board.peers[Index(cell)]));
    }

    // Assumes `number` in `cell` and follows singles to the end or a contradiction.
    Branch Follow(int cell, int number) {
        const StepBoard& b = board_;
        Branch branch{cell, number, {}, {}, std::nullopt, std::vector<int>(Index(b.t.cells), kNone),
                      {}};
        branch_ = &branch;
        candidates_ = b.candidates;
        placedInUnit_ = b.placedInUnit;
        removedBy_.assign(Index(b.t.cells * 16), kNone);
        queue_.clear();
        queue_.push_back({cell, number, kNone});
        for (;;) {
            // Placing queues more, which may move the queue: each entry is copied out first.
            for (std::size_t i = 0; i < queue_.size() && !branch.contradiction; ++i) {
                const Pending pending = queue_[i];
                Place(pending);
            }
            queue_.clear();
            if (branch.contradiction || !FindHiddenSingles()) break;
        }
        branch.removedAt = removedBy_;
        branch_ = nullptr;
        return branch;
    }

    Outcome Summarise(const Branch& branch) const {
        Outcome outcome{branch.contradiction.has_value(),
                        branch.contradiction ? branch.contradiction->weight : 0,
                        std::vector<int8_t>(Index(board_.t.cells), 0),
                        std::vector<int>(Index(board_.t.cells), 0),
                        std::vector<int>(branch.removedAt.size(), kNone)};
        for (std::size_t at = 0; at < branch.removedAt.size(); ++at) {
            if (branch.removedAt[at] != kNone)
                outcome.removals[at] = branch.events[Index(branch.removedAt[at])].weight;
        }
        for (int cell = 0; cell < board_.t.cells; ++cell) {
            const int at = branch.placedAt[Index(cell)];
            if (at == kNone) continue;
            outcome.placed[Index(cell)] = static_cast<int8_t>(branch.events[Index(at)].number);
            outcome.weights[Index(cell)] = branch.events[Index(at)].weight;
        }
        return outcome;
    }

private:
    struct Pending {
        int cell = 0;
        int number = 0;
        int unit = kNone;  // the unit of a hidden single; kNone for a naked one or the assumption
    };

    int AddEvent(int cell, int number, bool placed, const int* reasons, std::size_t count) {
        Branch& branch = *branch_;
        Event event{
            cell, number, placed, static_cast<int>(branch.reasons.size()), static_cast<int>(count),
            0};
        for (std::size_t i = 0; i < count; ++i) {
            branch.reasons.push_back(reasons[i]);
            event.weight =
                std::min(kHeavy, event.weight + branch.events[Index(reasons[i])].weight + 1);
        }
        branch.events.push_back(event);
        return static_cast<int>(branch.events.size()) - 1;
    }

    int& RemovedBy(int cell, int number) { return removedBy_[Index(cell * 16 + number - 1)]; }

    // The removals of `numbers` from `cell` that this branch made.
    void RemovalsOf(int cell, uint16_t numbers, std::vector<int>& reasons) {
        ForEachNumber(numbers, [&](int n) {
            if (RemovedBy(cell, n) != kNone) reasons.push_back(RemovedBy(cell, n));
        });
    }

    // The removals of `number` from the unit's cells other than `except`.
    void RemovalsIn(int unit, int number, int except, std::vector<int>& reasons) {
        for (int slot = 0; slot < board_.t.n; ++slot) {
            const int cell = board_.Member(unit, slot);
            if (cell != except && RemovedBy(cell, number) != kNone)
                reasons.push_back(RemovedBy(cell, number));
        }
    }

    void Contradict(int cell, int unit, int number, std::vector<int> reasons) {
        Contradiction contradiction{cell, unit, number, std::move(reasons), 0};
        for (const int reason : contradiction.reasons) {
            contradiction.weight =
                std::min(kHeavy, contradiction.weight + branch_->events[Index(reason)].weight + 1);
        }
        branch_->contradiction = std::move(contradiction);
    }

    void Remove(int cell, int number, int cause) {
        RemovedBy(cell, number) = AddEvent(cell, number, false, &cause, 1);
    }

    void Place(const Pending& pending) {
        const int cell = pending.cell;
        const uint16_t bit = BitOf(pending.number);
        // Another consequence got there first; a clash it leaves is found as an empty cell or
        // unit.
        if ((candidates_[Index(cell)] & bit) == 0) return;
        std::vector<int>& reasons = scratch_;
        reasons.clear();
        if (pending.unit == kNone) {
            RemovalsOf(cell, static_cast<uint16_t>(board_.Candidates(cell) & ~bit), reasons);
        } else {
            RemovalsIn(pending.unit, pending.number, cell, reasons);
        }
        const int event = AddEvent(cell, pending.number, true, reasons.data(), reasons.size());
        branch_->placedAt[Index(cell)] = event;
        for (const int16_t u : board_.t.cellUnits[Index(cell)]) {
            if (u != kEmptySlot) placedInUnit_[Index(u)] |= bit;
        }
        ForEachNumber(static_cast<uint16_t>(candidates_[Index(cell)] & ~bit),
                      [&](int other) { Remove(cell, other, event); });
        candidates_[Index(cell)] = 0;
        for (const int peer : peers_[Index(cell)]) {
            uint16_t& mask = candidates_[Index(peer)];
            if ((mask & bit) == 0) continue;
            mask = static_cast<uint16_t>(mask & ~bit);
            Remove(peer, pending.number, event);
            if (mask == 0) {
                std::vector<int> why;
                RemovalsOf(peer, board_.Candidates(peer), why);
                Contradict(peer, kNone, 0, std::move(why));
                return;
            }
            if (std::has_single_bit(mask))
                queue_.push_back({peer, std::countr_zero(mask) + 1, kNone});
        }
    }

    // Queues every hidden single; false when there is none. A number without a place in a unit
    // is a contradiction.
    bool FindHiddenSingles() {
        const auto all = static_cast<uint16_t>((1u << board_.t.n) - 1);
        for (int u = 0; u < board_.t.units; ++u) {
            uint16_t once = 0;
            uint16_t twice = 0;
            for (int slot = 0; slot < board_.t.n; ++slot) {
                const uint16_t mask = candidates_[Index(board_.Member(u, slot))];
                twice |= once & mask;
                once |= mask;
            }
            const auto open = static_cast<uint16_t>(all & ~placedInUnit_[Index(u)]);
            const auto missing = static_cast<uint16_t>(open & ~once);
            if (missing != 0) {
                const int number = std::countr_zero(missing) + 1;
                std::vector<int> why;
                RemovalsIn(u, number, kNone, why);
                Contradict(kNone, u, number, std::move(why));
                return false;
            }
            ForEachNumber(static_cast<uint16_t>(open & once & ~twice), [&](int number) {
                for (int slot = 0; slot < board_.t.n; ++slot) {
                    const int cell = board_.Member(u, slot);
                    if ((candidates_[Index(cell)] & BitOf(number)) != 0)
                        queue_.push_back({cell, number, u});
                }
            });
        }
        return !queue_.empty();
    }

    const StepBoard& board_;
    std::vector<std::vector<int>> peers_;
    Branch* branch_ = nullptr;
    std::vector<uint16_t> candidates_;
    std::vector<uint16_t> placedInUnit_;
    std::vector<int> removedBy_;  // by cell * 16 + number - 1: the event that took it out
    std::vector<Pending> queue_;
    std::vector<int> scratch_;
};

// The links behind some events of a branch, in the order they were found: a removal is a weak
// link from the placement that caused it, a placement strong links from the removals that left
// it alone.
std::vector<ChainLink> Trace(const StepBoard& board, const Branch& branch,
                             const std::vector<int>& targets) {
    std::vector<bool> needed(branch.events.size(), false);
    std::vector<int> stack = targets;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        if (needed[Index(at)]) continue;
        needed[Index(at)] = true;
        const Event& event = branch.events[Index(at)];
        for (int r = 0; r < event.reasonCount; ++r)
            stack.push_back(branch.reasons[Index(event.firstReason + r)]);
    }
    std::vector<ChainLink> links;
    for (std::size_t at = 0; at < branch.events.size(); ++at) {
        if (!needed[at]) continue;
        const Event& event = branch.events[at];
        const Candidate to = CandidateAt(board, event.cell, event.number);
        for (int r = 0; r < event.reasonCount; ++r) {
            const Event& from = branch.events[Index(branch.reasons[Index(event.firstReason + r)])];
            links.push_back({CandidateAt(board, from.cell, from.number), to, event.placed});
        }
    }
    return links;
}

// The links from a branch's assumption to its contradiction, or to its placement in `cell`, or
// with `number` given to that number's removal from the cell.
std::vector<ChainLink> BranchLinks(const StepBoard& board, const Branch& branch, int cell,
                                   int number = 0) {
    if (branch.contradiction) return Trace(board, branch, branch.contradiction->reasons);
    if (number != 0) return Trace(board, branch, {branch.removedAt[Index(cell * 16 + number - 1)]});
    return Trace(board, branch, {branch.placedAt[Index(cell)]});
}

// A group of assumptions of which one is true: a cell's candidates, or a number's places in a
// unit.
struct Group {
    std::vector<std::pair<int, int>> assumptions;  // (cell, number)
    int unit = kNone;
};

// A placement, or a removal, every member of a group leads to.
struct Conclusion {
    std::size_t group = 0;
    int cell = 0;
    int number = 0;
    int weight = 0;
    bool removal = false;
};

}  // namespace

std::optional<LogicalStep> FindForcingChain(const StepBoard& board) {
    Follower follower(board);
    std::vector<Outcome> outcomes(Index(board.t.cells * 16));
    std::vector<bool> followed(outcomes.size(), false);
    const auto outcome = [&](int cell, int number) -> const Outcome& {
        const std::size_t at = Index(cell * 16 + number - 1);
        if (!followed[at]) {
            outcomes[at] = follower.Summarise(follower.Follow(cell, number));
            followed[at] = true;
        }
        return outcomes[at];
    };

    std::vector<Group> groups;
    for (int cell = 0; cell < board.t.cells; ++cell) {
        if (board.Number(cell) != 0) continue;
        Group group;
        ForEachNumber(board.Candidates(cell), [&](int n) {
            group.assumptions.push_back({cell, n});
        });
        groups.push_back(std::move(group));
    }
    for (int u = 0; u < board.t.units; ++u) {
        for (int number = 1; number <= board.t.n; ++number) {
            if (board.IsPlacedIn(u, number)) continue;
            Group group;
            group.unit = u;
            ForEachCell(board.PlacesIn(u, number), [&](int cell) {
                group.assumptions.push_back({cell, number});
            });
            groups.push_back(std::move(group));
        }
    }

    // The lightest placement that all members of a group lead to, and apart the lightest
    // removal.
    std::optional<Conclusion> best;
    std::optional<Conclusion> bestRemoval;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        if (group.assumptions.size() < 2) continue;
        std::vector<const Outcome*> open;
        int contradictions = 0;
        for (const auto& [cell, number] : group.assumptions) {
            const Outcome& o = outcome(cell, number);
            if (o.contradiction) {
                contradictions = std::min(kHeavy, contradictions + o.contradictionWeight);
            } else {
                open.push_back(&o);
            }
        }
        if (open.empty()) continue;  // only on a board that has gone wrong
        for (int cell = 0; cell < board.t.cells; ++cell) {
            const int number = open[0]->placed[Index(cell)];
            if (number == 0) continue;
            int weight = contradictions;
            for (const Outcome* o : open) {
                if (o->placed[Index(cell)] != number) {
                    weight = kNone;
                    break;
                }
                weight = std::min(kHeavy, weight + o->weights[Index(cell)]);
            }
            if (weight != kNone && (!best || weight < best->weight))
                best = Conclusion{g, cell, number, weight, false};
        }
        if (best) continue;
        for (std::size_t at = 0; at < open[0]->removals.size(); ++at) {
            if (open[0]->removals[at] == kNone) continue;
            int weight = contradictions;
            for (const Outcome* o : open) {
                if (o->removals[at] == kNone) {
                    weight = kNone;
                    break;
                }
                weight = std::min(kHeavy, weight + o->removals[at]);
            }
            if (weight != kNone && (!bestRemoval || weight < bestRemoval->weight)) {
                bestRemoval = Conclusion{g, static_cast<int>(at / 16),
                                         static_cast<int>(at % 16) + 1, weight, true};
            }
        }
    }

    LogicalStep step;
    step.kind = StepKind::ForcingChain;
    // The branches of a group's members, each to the conclusion or to its contradiction.
    const auto GroupStep = [&](const Conclusion& conclusion) {
        const Group& group = groups[conclusion.group];
        if (conclusion.removal) {
            step.removes = RemovesInRowOrder(board, {{conclusion.cell, conclusion.number}});
        } else {
            step.cell = board.t.CellAt(conclusion.cell);
            step.number = static_cast<int16_t>(conclusion.number);
        }
        step.unit = static_cast<int16_t>(group.unit + 1);
        std::vector<int> cells;
        for (const auto& [cell, number] : group.assumptions) {
            step.assumptions.push_back(CandidateAt(board, cell, number));
            step.numbers |= BitOf(number);
            if (cells.empty() || cells.back() != cell) cells.push_back(cell);
            const std::vector<ChainLink> links =
                BranchLinks(board, follower.Follow(cell, number), conclusion.cell,
                            conclusion.removal ? conclusion.number : 0);
            step.chain.insert(step.chain.end(), links.begin(), links.end());
        }
        if (std::find(cells.begin(), cells.end(), conclusion.cell) == cells.end())
            cells.push_back(conclusion.cell);
        step.cells = CellRefs(board, cells);
        return step;
    };
    if (best) return GroupStep(*best);

    // No placement: the candidate with the lightest contradiction, or the lightest removal that
    // every member of a group leads to.
    int lightest = std::numeric_limits<int>::max();
    std::pair<int, int> assumed{kNone, 0};
    for (int cell = 0; cell < board.t.cells; ++cell) {
        ForEachNumber(board.Candidates(cell), [&](int number) {
            const Outcome& o = outcome(cell, number);
            if (o.contradiction && o.contradictionWeight < lightest) {
                lightest = o.contradictionWeight;
                assumed = {cell, number};
            }
        });
    }
    if (bestRemoval && bestRemoval->weight < lightest) return GroupStep(*bestRemoval);
    if (assumed.first == kNone) return std::nullopt;
    const Branch branch = follower.Follow(assumed.first, assumed.second);
    step.assumptions = {CandidateAt(board, assumed.first, assumed.second)};
    step.numbers = BitOf(assumed.second);
    step.chain = BranchLinks(board, branch, assumed.first);
    std::vector<int> cells{assumed.first};
    if (branch.contradiction->cell != kNone && branch.contradiction->cell != assumed.first)
        cells.push_back(branch.contradiction->cell);
    step.unit = static_cast<int16_t>(branch.contradiction->unit + 1);
    step.cells = CellRefs(board, cells);
    step.removes = RemovesInRowOrder(board, {{assumed.first, assumed.second}});
    return step;
}

}  // namespace tessaly
