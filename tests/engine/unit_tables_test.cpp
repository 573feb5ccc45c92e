// The numbering of units and members, and each cell's unit slots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/solver/unit_tables.h"

namespace tessaly {
namespace {

// The layout found for the code is dereferenced without a check, so callers pass only codes that
// have a layout, as the loops below make sure through TypeHasLayout.
UnitTables Build(PuzzleType type, int16_t code) {
    UnitTables tables;
    BuildUnitTables(tables, type, *LayoutFromCode(code));
    return tables;
}

// Slots are numbered from 1, and every slot is read, filled or not. An empty slot reads -1, so
// each result has kMaxUnitSlots entries, five in the expectations below.
std::vector<int> SlotsOf(const UnitTables& t, int row, int column) {
    std::vector<int> units;
    for (int slot = 1; slot <= kMaxUnitSlots; ++slot)
        units.push_back(t.CellUnits(row, column).Unit(slot));
    return units;
}

// Reads members 1 to n in their stored order, which holds only while every unit has exactly n
// members. The consistency test below checks that those n are distinct.
std::vector<CellRef> MembersOf(const UnitTables& t, int unit) {
    std::vector<CellRef> members;
    for (int slot = 1; slot <= t.n; ++slot)
        members.push_back(t.Units(unit).Member(slot));
    return members;
}

// Units run rows 1-9, columns 10-18, blocks 19-27, then the main diagonal 28 and the anti-diagonal
// 29. Cell (1,9) has row 1, column 9+9=18, block 18+3=21 and, since 1+9=10, the anti-diagonal 29.
// Its fifth slot is -1, so slots fill from the front with no gaps.
TEST(UnitTables, SudokuXCellSlots) {
    const UnitTables t = Build(PuzzleType::SudokuX, 9);
    EXPECT_EQ(t.units, 29);
    EXPECT_EQ(SlotsOf(t, 5, 5), (std::vector<int>{5, 14, 23, 28, 29}));
    EXPECT_EQ(SlotsOf(t, 1, 9), (std::vector<int>{1, 18, 21, 29, -1}));
    EXPECT_EQ(SlotsOf(t, 2, 3), (std::vector<int>{2, 12, 19, -1, -1}));
    EXPECT_EQ(t.Units(28).Member(1), (CellRef{1, 1}));
    EXPECT_EQ(t.Units(29).Member(1), (CellRef{1, 9}));
}

// On an 8x8 grid r==c and r+c==9 would need 2r==9, so no cell takes a fifth unit.
TEST(UnitTables, EvenSudokuXHasNoCellOnBothDiagonals) {
    const UnitTables t = Build(PuzzleType::SudokuX, 8);
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c)
            EXPECT_EQ(t.CellUnits(r, c).Unit(5), -1) << r << "," << c;
    }
}

// Blocks start at unit 25, after 12 rows and 12 columns, and list their members row by row. Code
// 126 has 6x2 blocks, two to a band, so block 1 ends at (2,6) and block 3 starts in row 3. Code
// 124 has 4x3 blocks, so block 1 ends at (3,4).
TEST(UnitTables, BlocksOfBothTwelveLayouts) {
    const UnitTables wide = Build(PuzzleType::Sudoku, 126);
    EXPECT_EQ(MembersOf(wide, 25).front(), (CellRef{1, 1}));
    EXPECT_EQ(MembersOf(wide, 25).back(), (CellRef{2, 6}));
    EXPECT_EQ(MembersOf(wide, 26).front(), (CellRef{1, 7}));
    EXPECT_EQ(MembersOf(wide, 26).back(), (CellRef{2, 12}));
    EXPECT_EQ(MembersOf(wide, 27).front(), (CellRef{3, 1}));
    const UnitTables tall = Build(PuzzleType::Sudoku, 124);
    EXPECT_EQ(MembersOf(tall, 25).back(), (CellRef{3, 4}));
    EXPECT_EQ(MembersOf(tall, 26).front(), (CellRef{1, 5}));
}

// Eight rows are the two triangle rows of each of the 4 pair rows. A cell here holds three units,
// the area in its third slot, and FindTridokuArea gives that same area.
TEST(UnitTables, TridokuFourAreasAndSlots) {
    const UnitTables t = Build(PuzzleType::Tridoku, 4);
    EXPECT_EQ(t.units, 24);
    EXPECT_EQ(t.rows, 8);
    EXPECT_EQ(MembersOf(t, 17), (std::vector<CellRef>{{2, 1}, {4, 1}, {4, 2}, {3, 1}}));
    EXPECT_EQ(MembersOf(t, 21), (std::vector<CellRef>{{1, 1}, {1, 2}, {3, 2}, {2, 2}}));
    EXPECT_EQ(SlotsOf(t, 3, 1), (std::vector<int>{3, 10, 17, -1, -1}));
    EXPECT_EQ(SlotsOf(t, 2, 2), (std::vector<int>{2, 11, 21, -1, -1}));
    EXPECT_EQ(FindTridokuArea(t, 3, 1), 17);
    EXPECT_EQ(FindTridokuArea(t, 2, 2), 21);
}

// Every unit of every type and layout holds N distinct cells, and every cell lies in as many
// units as its slots say.
TEST(UnitTables, EveryLayoutIsConsistent) {
    // Tridoku does not offer every code (not 6, for one), so TypeHasLayout filters out the pairs a
    // type lacks.
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code)) continue;
            const UnitTables t = Build(type, code);
            // Counts, by cell index, the units that list each cell. CellIndex must map every cell
            // into 0..cells-1 for these vectors.
            std::vector<int> membership(static_cast<std::size_t>(t.cells), 0);
            for (int u = 1; u <= t.units; ++u) {
                std::vector<bool> seen(static_cast<std::size_t>(t.cells), false);
                for (const CellRef& m : MembersOf(t, u)) {
                    const int index = t.CellIndex(m.nRow, m.nColumn);
                    // ASSERT stops at the first repeated member, since the counts after it would
                    // be off.
                    ASSERT_FALSE(seen[static_cast<std::size_t>(index)]) << code << " unit " << u;
                    seen[static_cast<std::size_t>(index)] = true;
                    ++membership[static_cast<std::size_t>(index)];
                }
            }
            for (int r = 1; r <= t.rows; ++r) {
                for (int c = 1; c <= t.n; ++c) {
                    int slots = 0;
                    for (int unit : SlotsOf(t, r, c))
                        slots += unit != -1;
                    EXPECT_EQ(slots, membership[static_cast<std::size_t>(t.CellIndex(r, c))])
                        << PuzzleTypeName(type) << " " << code << " (" << r << "," << c << ")";
                }
            }
        }
    }
}

// A unit's name agrees with where its members stand: a row's share the row, a block's lie in the
// block of that number, a Tridoku line's share the pair column and the kind of triangle, an area's
// lie in one block and one triangular half of it.
TEST(UnitTables, EveryUnitIsNamedForWhereItsMembersStand) {
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code)) continue;
            const UnitTables t = Build(type, code);
            const GridLayout layout = *LayoutFromCode(code);
            const int n = t.n;
            for (int u = 1; u <= t.units; ++u) {
                // Turns a unit number into a kind and an index within that kind, which the cases
                // below test against each member's position.
                const UnitName name = NameOfUnit(type, n, u);
                const int k = name.index;
                for (const CellRef& m : MembersOf(t, u)) {
                    const int r = m.nRow;
                    const int c = m.nColumn;
                    // Tridoku: the pair row, and whether the triangle is the upper-right one.
                    const int pair = (r + 1) / 2;
                    const bool upper = r % 2 == 1;
                    bool fits = false;
                    switch (name.kind) {
                        case UnitKind::Row:
                            fits = r == k;
                            break;
                        case UnitKind::Column:
                            fits = c == k;
                            break;
                        case UnitKind::Block:
                            // Blocks count left to right: N / width of them in a band.
                            fits = (r - 1) / layout.nBlockHeight * (n / layout.nBlockWidth) +
                                       (c - 1) / layout.nBlockWidth + 1 ==
                                   k;
                            break;
                        case UnitKind::Diagonal:
                            // Index 1 is the main diagonal, and any other index the anti-diagonal.
                            fits = k == 1 ? r == c : r + c == n + 1;
                            break;
                        case UnitKind::Line:
                            // Each column has two lines: k=1 and k=2 are column 1, odd k its lower
                            // triangles and even k its upper ones.
                            fits = c == (k + 1) / 2 && upper == (k % 2 == 0);
                            break;
                        case UnitKind::Area: {
                            // The block side s is the block width, and s blocks make a band of
                            // pair rows, which holds for n = s*s. Indexes 1..n and n+1..2n name
                            // the same n blocks. For n=9 and k=14, block 4 starts at pair row
                            // 4/3*3+1=4 and column 4%3*3+1=4, the centre block.
                            const int s = layout.nBlockWidth;
                            const int block = (k - 1) % n;
                            const int i = pair - 1 - block / s * s;  // within the block
                            const int j = c - 1 - block % s * s;
                            const bool inBlock = i >= 0 && i < s && j >= 0 && j < s;
                            // A triangle above the block's diagonal (j > i) is upper. On the
                            // diagonal, the upper triangle of the pair decides.
                            const bool upperArea = j > i || (j == i && upper);
                            fits = inBlock && upperArea == (k > n);
                            break;
                        }
                    }
                    EXPECT_TRUE(fits) << PuzzleTypeName(type) << " " << code << " unit " << u
                                      << " (" << r << "," << c << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
