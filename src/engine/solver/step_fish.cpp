// Fish over any two families of units that partition the cells. In k base units of one family
// the number goes once each; when all its places there lie in k cover units of another family,
// those k placements are the cover units' own, so the number leaves the cover units' other cells.
#include "engine/solver/step_fish.h"

#include <algorithm>
#include <bit>

namespace tessaly {

namespace {

struct Family {
    std::vector<int> units;
    std::vector<int> unitOfCell;  // by cell: the index in `units` of the unit holding it
};

std::vector<Family> FamiliesOf(const StepBoard& board) {
    std::vector<Family> families;
    for (const std::vector<int>& units : PartitioningFamilies(board.t)) {
        Family family{units, std::vector<int>(Index(board.t.cells), -1)};
        for (std::size_t i = 0; i < units.size(); ++i) {
            ForEachCell(board.unitCells[Index(units[i])],
                        [&](int cell) { family.unitOfCell[Index(cell)] = static_cast<int>(i); });
        }
        families.push_back(std::move(family));
    }
    return families;
}

// One base unit that can take part: its places of the number and the cover units they lie in.
struct Base {
    int unit = 0;
    CellSet places{};
    uint32_t covers = 0;  // bit i: unit i of the cover family
};

struct Search {
    const StepBoard& board;
    const std::vector<Base>& bases;
    const Family& cover;
    int number = 0;
    int size = 0;
    std::vector<std::size_t> chosen;
};

std::optional<LogicalStep> FishStep(const Search& s, uint32_t covers) {
    CellSet places{};
    for (const std::size_t i : s.chosen)
        places = Either(places, s.bases[i].places);
    CellSet coverCells{};
    std::vector<int16_t> coverUnits;
    for (uint32_t rest = covers; rest != 0; rest &= rest - 1) {
        const int unit = s.cover.units[Index(std::countr_zero(rest))];
        coverUnits.push_back(static_cast<int16_t>(unit + 1));
        coverCells = Either(coverCells, s.board.unitCells[Index(unit)]);
    }
    std::vector<Removal> removals;
    AddRemovals(s.board, Without(coverCells, places), s.number, removals);
    if (removals.empty()) return std::nullopt;
    LogicalStep step;
    step.kind = StepKind::Fish;
    step.numbers = BitOf(s.number);
    step.size = static_cast<int16_t>(s.size);
    for (const std::size_t i : s.chosen)
        step.units.push_back(static_cast<int16_t>(s.bases[i].unit + 1));
    std::sort(step.units.begin(), step.units.end());
    std::sort(coverUnits.begin(), coverUnits.end());
    step.coverUnits = coverUnits;
    step.cells = CellRefs(s.board, CellsOf(places));
    step.removes = RemovesInRowOrder(s.board, std::move(removals));
    return step;
}

std::optional<LogicalStep> Choose(Search& s, std::size_t from, uint32_t covers) {
    if (std::popcount(covers) > s.size) return std::nullopt;
    if (static_cast<int>(s.chosen.size()) == s.size) {
        if (std::popcount(covers) < s.size) return std::nullopt;
        return FishStep(s, covers);
    }
    for (std::size_t i = from; i < s.bases.size(); ++i) {
        s.chosen.push_back(i);
        if (auto step = Choose(s, i + 1, covers | s.bases[i].covers)) return step;
        s.chosen.pop_back();
    }
    return std::nullopt;
}

}  // namespace

std::optional<LogicalStep> FindFish(const StepBoard& board, int most) {
    const std::vector<Family> families = FamiliesOf(board);
    for (int size = 2; size <= most; ++size) {
        for (int number = 1; number <= board.t.n; ++number) {
            for (const Family& base : families) {
                for (const Family& cover : families) {
                    if (&base == &cover) continue;
                    std::vector<Base> bases;
                    for (const int unit : base.units) {
                        if (board.IsPlacedIn(unit, number)) continue;
                        Base b{unit, board.PlacesIn(unit, number), 0};
                        ForEachCell(b.places, [&](int cell) {
                            b.covers |= 1u << cover.unitOfCell[Index(cell)];
                        });
                        // A base with more cover units than the fish has can never take part.
                        if (std::popcount(b.covers) <= size) bases.push_back(b);
                    }
                    Search search{board, bases, cover, number, size, {}};
                    if (auto step = Choose(search, 0, 0)) return step;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
