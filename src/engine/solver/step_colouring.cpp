// Simple colouring. Of two conjugate places exactly one holds the number, so a cluster of them
// splits into two colours, one of which is wholly true and the other wholly false.
#include "engine/solver/step_colouring.h"

#include <algorithm>

namespace tessaly {

// A pair is found by checking every unit, so a row and a block holding the same two places give it
// twice. Sorting and unique keep one copy. CellsOf returns cells in index order, so each pair has
// its lower cell first.
std::vector<std::pair<int, int>> ConjugatePairs(const StepBoard& board, int number) {
    std::vector<std::pair<int, int>> pairs;
    for (int u = 0; u < board.t.units; ++u) {
        // A unit that already holds the number has no places left for it.
        if (board.IsPlacedIn(u, number)) continue;
        const CellSet places = board.PlacesIn(u, number);
        if (Count(places) != 2) continue;
        const std::vector<int> cells = CellsOf(places);
        pairs.emplace_back(cells[0], cells[1]);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

namespace {

// A cluster is one connected group of a number's conjugate pairs. Its two colour sets hold the
// cells of alternating parity along the links.
struct Cluster {
    std::vector<int> cells;                  // in row order
    std::vector<std::pair<int, int>> links;  // conjugate pairs, the first colour's cell first
    std::array<CellSet, 2> colours{};
};

// The clusters of a number's conjugate pairs, each coloured from its lowest cell.
std::vector<Cluster> Clusters(const StepBoard& board, int number) {
    const std::vector<std::pair<int, int>> pairs = ConjugatePairs(board, number);
    // Each pair is stored in both directions, so the breadth-first walk can go either way along a
    // link.
    std::vector<std::vector<int>> next(Index(board.t.cells));
    for (const auto& [a, b] : pairs) {
        next[Index(a)].push_back(b);
        next[Index(b)].push_back(a);
    }
    // The colour vector is shared by all clusters, so each cell is coloured once. Starts are tried
    // in index order, which means each cluster takes colour 0 from its lowest cell.
    std::vector<int> colour(Index(board.t.cells), -1);
    std::vector<Cluster> clusters;
    for (int start = 0; start < board.t.cells; ++start) {
        // Cells with no link belong to no cluster.
        if (next[Index(start)].empty() || colour[Index(start)] >= 0) continue;
        Cluster cluster;
        std::vector<int> queue{start};
        colour[Index(start)] = 0;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int cell = queue[i];
            Add(cluster.colours[Index(colour[Index(cell)])], cell);
            for (const int other : next[Index(cell)]) {
                if (colour[Index(other)] >= 0) continue;
                // A neighbour gets the opposite colour of the cell it was reached from. For
                // example, if cell 4 has colour 0, its partner gets colour 1.
                colour[Index(other)] = 1 - colour[Index(cell)];
                queue.push_back(other);
            }
        }
        // The queue ends up holding every cell of the cluster, which is sorted for the step's cell
        // list.
        cluster.cells = queue;
        std::sort(cluster.cells.begin(), cluster.cells.end());
        for (const auto& [a, b] : pairs) {
            // Colours from earlier clusters stay in the vector, so only pairs whose first cell is
            // in this cluster's colours are kept. Each kept pair is turned so the colour-0 cell
            // comes first.
            if (colour[Index(a)] < 0 || !Has(Either(cluster.colours[0], cluster.colours[1]), a)) {
                continue;
            }
            cluster.links.push_back(colour[Index(a)] == 0 ? std::pair{a, b} : std::pair{b, a});
        }
        clusters.push_back(std::move(cluster));
    }
    return clusters;
}

// Two cells of one colour that see each other.
bool SeesItself(const StepBoard& board, const CellSet& colour) {
    bool sees = false;
    ForEachCell(colour,
                [&](int cell) { sees = sees || !IsEmpty(Both(board.peers[Index(cell)], colour)); });
    return sees;
}

// The cells that see a cell of the colour.
CellSet SeenByAny(const StepBoard& board, const CellSet& colour) {
    CellSet seen{};
    ForEachCell(colour, [&](int cell) { seen = Either(seen, board.peers[Index(cell)]); });
    return seen;
}

}  // namespace

std::optional<LogicalStep> FindSimpleColouring(const StepBoard& board) {
    for (int number = 1; number <= board.t.n; ++number) {
        for (const Cluster& cluster : Clusters(board, number)) {
            // Clusters of fewer than three cells are skipped.
            if (cluster.cells.size() < 3) continue;
            std::vector<Removal> removals;
            for (const CellSet& colour : cluster.colours) {
                // A colour with two cells that see each other cannot be the true one. The number
                // therefore leaves every cell of that colour.
                if (SeesItself(board, colour)) AddRemovals(board, colour, number, removals);
            }
            if (removals.empty()) {
                // Cells outside the cluster that see both colours are tried only when no colour
                // sees itself. Cluster cells are taken out because one colour's cells can see the
                // other colour along their own links.
                const CellSet both = Both(SeenByAny(board, cluster.colours[0]),
                                          SeenByAny(board, cluster.colours[1]));
                AddRemovals(board, Without(both, Either(cluster.colours[0], cluster.colours[1])),
                            number, removals);
            }
            if (removals.empty()) continue;
            LogicalStep step;
            step.kind = StepKind::SimpleColouring;
            step.numbers = BitOf(number);
            step.cells = CellRefs(board, cluster.cells);
            // Each link of the cluster goes into the step's chain as a strong link, running from
            // its colour-0 cell to its colour-1 cell.
            for (const auto& [from, to] : cluster.links) {
                step.chain.push_back(
                    {CandidateAt(board, from, number), CandidateAt(board, to, number), true});
            }
            step.removes = RemovesInRowOrder(board, std::move(removals));
            return step;
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
