// Alternating chains. A strong link: at least one of two candidates is true (a number's only two
// places in a unit, or a cell's only two candidates); a weak link: not both are (one cell, or one
// number in cells that see each other). A chain that starts and ends with a strong link and
// alternates between them makes one of its two ends true. The search runs breadth first from
// every candidate, so the chain it finds is one of the shortest.
#include "engine/solver/step_chains.h"

#include <algorithm>
#include <bit>

#include "engine/solver/step_colouring.h"

namespace tessaly {

namespace {

enum class ChainKind { X, XY, Alternating };

// A candidate as a node: cell * 16 + number - 1.
int NodeOf(int cell, int number) {
    return cell * 16 + number - 1;
}
int CellOfNode(int node) {
    return node / 16;
}
int NumberOfNode(int node) {
    return node % 16 + 1;
}

struct Graph {
    const StepBoard& board;
    ChainKind kind;
    int number = 0;                        // an X-chain's number
    std::vector<std::vector<int>> strong;  // by node
    std::vector<bool> inGraph;             // by node

    // Calls visit(node) for each node weakly linked to `node` within the graph.
    template <typename Visit>
    void ForEachWeak(int node, Visit visit) const {
        const int cell = CellOfNode(node);
        const int n = NumberOfNode(node);
        ForEachCell(Both(board.peers[Index(cell)], board.Places(n)), [&](int other) {
            if (inGraph[Index(NodeOf(other, n))]) visit(NodeOf(other, n));
        });
        if (kind != ChainKind::Alternating) return;
        ForEachNumber(static_cast<uint16_t>(board.Candidates(cell) & ~BitOf(n)),
                      [&](int other) { visit(NodeOf(cell, other)); });
    }
};

Graph BuildGraph(const StepBoard& board, ChainKind kind, int number) {
    const std::size_t nodes = Index(board.t.cells * 16);
    Graph graph{board, kind, number, std::vector<std::vector<int>>(nodes),
                std::vector<bool>(nodes, false)};
    for (int cell = 0; cell < board.t.cells; ++cell) {
        const uint16_t mask = board.Candidates(cell);
        const bool bivalue = std::popcount(mask) == 2;
        ForEachNumber(mask, [&](int n) {
            const bool in = kind == ChainKind::X    ? n == number
                            : kind == ChainKind::XY ? bivalue
                                                    : true;
            graph.inGraph[Index(NodeOf(cell, n))] = in;
        });
        if (bivalue && kind != ChainKind::X) {
            const int low = std::countr_zero(mask) + 1;
            const int high = 16 - std::countl_zero(mask);
            graph.strong[Index(NodeOf(cell, low))].push_back(NodeOf(cell, high));
            graph.strong[Index(NodeOf(cell, high))].push_back(NodeOf(cell, low));
        }
    }
    if (kind != ChainKind::XY) {
        for (int n = 1; n <= board.t.n; ++n) {
            if (kind == ChainKind::X && n != number) continue;
            for (const auto& [a, b] : ConjugatePairs(board, n)) {
                graph.strong[Index(NodeOf(a, n))].push_back(NodeOf(b, n));
                graph.strong[Index(NodeOf(b, n))].push_back(NodeOf(a, n));
            }
        }
    }
    return graph;
}

// What a chain from `first` to `last`, both true at once or not, takes out.
std::vector<Removal> ChainRemovals(const StepBoard& board, ChainKind kind, int first, int last) {
    std::vector<Removal> removals;
    const int a = CellOfNode(first);
    const int b = CellOfNode(last);
    const int x = NumberOfNode(first);
    const int y = NumberOfNode(last);
    if (x == y) {
        if (a == b) return removals;
        CellSet ends{};
        Add(ends, a);
        Add(ends, b);
        AddRemovals(board, board.SeenByAll(ends), x, removals);
        return removals;
    }
    if (kind != ChainKind::Alternating) return removals;
    if (a == b) {
        ForEachNumber(static_cast<uint16_t>(board.Candidates(a) & ~BitOf(x) & ~BitOf(y)),
                      [&](int n) {
                          removals.push_back({a, n});
                      });
    } else if (board.Sees(a, b)) {
        if ((board.Candidates(a) & BitOf(y)) != 0) removals.push_back({a, y});
        if ((board.Candidates(b) & BitOf(x)) != 0) removals.push_back({b, x});
    }
    return removals;
}

// Whether ChainRemovals would find anything, without building the list: the search asks this of
// every candidate it reaches.
bool TakesOut(const StepBoard& board, ChainKind kind, int first, int last) {
    const int a = CellOfNode(first);
    const int b = CellOfNode(last);
    const int x = NumberOfNode(first);
    const int y = NumberOfNode(last);
    if (x == y) {
        if (a == b) return false;
        const CellSet& places = board.Places(x);
        for (std::size_t w = 0; w < places.size(); ++w) {
            if ((board.peers[Index(a)][w] & board.peers[Index(b)][w] & places[w]) != 0) return true;
        }
        return false;
    }
    if (kind != ChainKind::Alternating) return false;
    if (a == b) return (board.Candidates(a) & ~BitOf(x) & ~BitOf(y)) != 0;
    return board.Sees(a, b) &&
           ((board.Candidates(a) & BitOf(y)) != 0 || (board.Candidates(b) & BitOf(x)) != 0);
}

struct Found {
    std::vector<int> nodes;  // the chain's candidates, from its first end
    std::vector<Removal> removals;
};

// Breadth first from `start` over states (node, arrived by a strong link), no further than
// `longest` links; the first chain of at least three links that takes something out.
std::optional<Found> SearchFrom(const Graph& graph, int start, int longest,
                                std::vector<int>& parent, std::vector<int>& depth) {
    std::fill(depth.begin(), depth.end(), -1);
    const auto state = [](int node, bool strong) { return node * 2 + (strong ? 1 : 0); };
    std::vector<int> queue{state(start, false)};
    depth[Index(queue[0])] = 0;
    parent[Index(queue[0])] = -1;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int at = queue[i];
        const int node = at / 2;
        const bool arrivedStrong = (at & 1) != 0;
        const int d = depth[Index(at)];
        if (arrivedStrong && d >= 3 && TakesOut(graph.board, graph.kind, start, node)) {
            // A chain that passes a candidate twice is left for a cleaner one.
            std::vector<int> nodes;
            for (int s = at; s >= 0; s = parent[Index(s)])
                nodes.push_back(s / 2);
            std::vector<int> sorted = nodes;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
                std::reverse(nodes.begin(), nodes.end());
                return Found{nodes, ChainRemovals(graph.board, graph.kind, start, node)};
            }
        }
        if (d >= longest) continue;
        const auto reach = [&](int next, bool strong) {
            const int s = state(next, strong);
            if (depth[Index(s)] >= 0) return;
            depth[Index(s)] = d + 1;
            parent[Index(s)] = at;
            queue.push_back(s);
        };
        if (arrivedStrong) {
            graph.ForEachWeak(node, [&](int next) { reach(next, false); });
        } else {
            for (const int next : graph.strong[Index(node)])
                reach(next, true);
        }
    }
    return std::nullopt;
}

std::optional<LogicalStep> ChainStep(const StepBoard& board, StepKind kind, const Found& found) {
    LogicalStep step;
    step.kind = kind;
    std::vector<int> cells;
    for (std::size_t i = 0; i < found.nodes.size(); ++i) {
        const int node = found.nodes[i];
        step.numbers |= BitOf(NumberOfNode(node));
        if (std::find(cells.begin(), cells.end(), CellOfNode(node)) == cells.end())
            cells.push_back(CellOfNode(node));
        if (i + 1 == found.nodes.size()) break;
        const int next = found.nodes[i + 1];
        step.chain.push_back({CandidateAt(board, CellOfNode(node), NumberOfNode(node)),
                              CandidateAt(board, CellOfNode(next), NumberOfNode(next)),
                              i % 2 == 0});
    }
    step.cells = CellRefs(board, cells);
    step.removes = RemovesInRowOrder(board, found.removals);
    return step;
}

// Long chains are hard to follow and cost time; a forcing chain comes after these.
constexpr int kLongestChain = 23;

// The searches from every candidate run side by side, one link further at a time, so that the
// first chain found is one of the shortest and no search runs past its length. Each search keeps
// only which states it has reached; the chain itself is found again from its start.
std::optional<Found> ShortestChain(const Graph& graph) {
    const StepBoard& board = graph.board;
    const std::size_t states = Index(board.t.cells * 16 * 2);
    const std::size_t words = (states + 63) / 64;
    struct Search {
        int start = 0;
        std::vector<uint64_t> reached;
        std::vector<int> frontier;
    };
    std::vector<Search> searches;
    for (int cell = 0; cell < board.t.cells; ++cell) {
        ForEachNumber(board.Candidates(cell), [&](int number) {
            const int start = NodeOf(cell, number);
            if (!graph.inGraph[Index(start)] || graph.strong[Index(start)].empty()) return;
            Search search{start, std::vector<uint64_t>(words, 0), {start * 2}};
            search.reached[Index(start * 2 / 64)] |= uint64_t{1} << (start * 2 % 64);
            searches.push_back(std::move(search));
        });
    }
    std::vector<int> parent(states, -1);
    std::vector<int> depth(states, -1);
    std::vector<int> next;
    for (int links = 1; links <= kLongestChain; ++links) {
        bool any = false;
        for (Search& search : searches) {
            if (search.frontier.empty()) continue;
            any = true;
            next.clear();
            bool ends = false;
            const auto reach = [&](int node, bool strong) {
                const int state = node * 2 + (strong ? 1 : 0);
                uint64_t& word = search.reached[Index(state / 64)];
                const uint64_t bit = uint64_t{1} << (state % 64);
                if ((word & bit) != 0) return;
                word |= bit;
                next.push_back(state);
                ends = ends ||
                       (strong && links >= 3 && TakesOut(board, graph.kind, search.start, node));
            };
            for (const int state : search.frontier) {
                const int node = state / 2;
                if ((state & 1) != 0) {
                    graph.ForEachWeak(node, [&](int to) { reach(to, false); });
                } else {
                    for (const int to : graph.strong[Index(node)])
                        reach(to, true);
                }
            }
            search.frontier.swap(next);
            if (!ends) continue;
            if (auto found = SearchFrom(graph, search.start, links, parent, depth)) return found;
        }
        if (!any) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicalStep> FindXChain(const StepBoard& board) {
    std::optional<Found> best;
    for (int number = 1; number <= board.t.n; ++number) {
        const Graph graph = BuildGraph(board, ChainKind::X, number);
        auto found = ShortestChain(graph);
        if (found && (!best || found->nodes.size() < best->nodes.size())) best = std::move(found);
    }
    if (!best) return std::nullopt;
    return ChainStep(board, StepKind::XChain, *best);
}

std::optional<LogicalStep> FindXYChain(const StepBoard& board) {
    const auto found = ShortestChain(BuildGraph(board, ChainKind::XY, 0));
    if (!found) return std::nullopt;
    return ChainStep(board, StepKind::XYChain, *found);
}

std::optional<LogicalStep> FindAlternatingChain(const StepBoard& board) {
    const auto found = ShortestChain(BuildGraph(board, ChainKind::Alternating, 0));
    if (!found) return std::nullopt;
    return ChainStep(board, StepKind::AlternatingChain, *found);
}

}  // namespace tessaly
