// Unit numbering and member order for square grids, Sudoku-X diagonals and Tridoku areas.
#include "engine/solver/unit_tables.h"

#include <cassert>

namespace tessaly {

namespace {

// Rows and columns are counted from 1, as everywhere in these tables.
CellRef Ref(int row, int column) {
    return {static_cast<int16_t>(row), static_cast<int16_t>(column)};
}

// Collects the members of one unit in slot order.
class UnitBuilder {
public:
    // The builder writes into the referenced record and fills slots 1, 2, ... in the order Add is
    // called, so member order is the slot order.
    explicit UnitBuilder(UnitRecord& unit) : unit_(unit) {}
    void Add(int row, int column) {
        unit_.Members[static_cast<std::size_t>(count_++)] = Ref(row, column);
    }
    int count() const { return count_; }

private:
    UnitRecord& unit_;
    int count_ = 0;
};

// Square numbering is rows 1..N, columns N+1..2N, blocks 2N+1..3N, then on Sudoku-X the main
// diagonal 3N+1 and the anti-diagonal 3N+2.
void BuildSquareUnits(UnitTables& t, const GridLayout& layout) {
    const int n = t.n;
    const int width = layout.nBlockWidth;
    const int height = layout.nBlockHeight;
    for (int r = 1; r <= n; ++r) {
        UnitBuilder row(t.Units(r));
        for (int c = 1; c <= n; ++c)
            row.Add(r, c);
    }
    for (int c = 1; c <= n; ++c) {
        UnitBuilder column(t.Units(n + c));
        for (int r = 1; r <= n; ++r)
            column.Add(r, c);
    }
    for (int b = 0; b < n; ++b) {
        UnitBuilder block(t.Units(2 * n + b + 1));
        // There are N / width = height blocks across. For N = 6, width 3 and height 2, block 3
        // starts at row (3/2)*2+1 = 3 and column (3%2)*3+1 = 4.
        const int r0 = (b / height) * height + 1;
        const int c0 = (b % height) * width + 1;
        for (int r = r0; r < r0 + height; ++r) {
            for (int c = c0; c < c0 + width; ++c)
                block.Add(r, c);
        }
    }
    if (t.type == PuzzleType::SudokuX) {
        UnitBuilder main(t.Units(3 * n + 1));
        UnitBuilder anti(t.Units(3 * n + 2));
        for (int i = 1; i <= n; ++i) {
            main.Add(i, i);
            anti.Add(i, n - i + 1);
        }
    }

    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            auto& slots = t.CellUnits(r, c).nUnit;
            slots[0] = static_cast<int16_t>(r);
            slots[1] = static_cast<int16_t>(n + c);
            // This gives the same block number as the block loop. For the cell (3,4) with N = 6 it
            // is 12 + 1*2 + 1 + 1 = 16 = 2N + 3 + 1.
            slots[2] =
                static_cast<int16_t>(2 * n + ((r - 1) / height) * height + (c - 1) / width + 1);
            if (t.type != PuzzleType::SudokuX) continue;
            // The centre cell of an odd grid lies on both diagonals.
            if (r == c) {
                slots[3] = static_cast<int16_t>(3 * n + 1);
                // With N = 9 the cell (5,5) has r == c and r == 9 - 5 + 1, so it gets both
                // diagonals.
                if (r == n - c + 1) slots[4] = static_cast<int16_t>(3 * n + 2);
            } else if (r == n - c + 1) {
                slots[3] = static_cast<int16_t>(3 * n + 2);
            }
        }
    }
}

void BuildTridokuUnits(UnitTables& t, const GridLayout& layout) {
    const int n = t.n;
    const int s = layout.nBlockWidth;  // blocks are s by s pairs, s = sqrt(N)
    for (int row = 1; row <= 2 * n; ++row) {
        UnitBuilder unit(t.Units(row));
        for (int c = 1; c <= n; ++c)
            unit.Add(row, c);
    }
    for (int c = 1; c <= n; ++c) {
        UnitBuilder lowerLeft(t.Units(2 * n + 2 * c - 1));
        UnitBuilder upperRight(t.Units(2 * n + 2 * c));
        for (int p = 1; p <= n; ++p) {
            lowerLeft.Add(2 * p, c);
            upperRight.Add(2 * p - 1, c);
        }
    }
    for (int b = 0; b < n; ++b) {
        // There are s blocks across and down. p0 is the block's first pair row and c0 its first
        // column.
        const int p0 = (b / s) * s + 1;
        const int c0 = (b % s) * s + 1;
        UnitBuilder lowerLeft(t.Units(4 * n + 1 + b));
        // The lower-left area takes 1..s triangles from the even rows and 1..s-1 from the odd rows
        // below their first. That is s(s+1)/2 + s(s-1)/2 = s², so 6 + 3 = 9 for s = 3.
        for (int i = 0; i < s; ++i) {
            for (int c = c0; c <= c0 + i; ++c)
                lowerLeft.Add(2 * (p0 + i), c);
        }
        for (int i = 1; i < s; ++i) {
            for (int c = c0; c <= c0 + i - 1; ++c)
                lowerLeft.Add(2 * (p0 + i) - 1, c);
        }
        UnitBuilder upperRight(t.Units(5 * n + 1 + b));
        // The upper-right area mirrors this, with s-i triangles on odd rows and s-1-i on even
        // rows, which again totals s².
        for (int i = 0; i < s; ++i) {
            for (int c = c0 + i; c <= c0 + s - 1; ++c)
                upperRight.Add(2 * (p0 + i) - 1, c);
        }
        for (int i = 0; i <= s - 2; ++i) {
            for (int c = c0 + i + 1; c <= c0 + s - 1; ++c)
                upperRight.Add(2 * (p0 + i), c);
        }
        assert(lowerLeft.count() == n && upperRight.count() == n);
    }

    for (int row = 1; row <= 2 * n; ++row) {
        for (int c = 1; c <= n; ++c) {
            auto& slots = t.CellUnits(row, c).nUnit;
            slots[0] = static_cast<int16_t>(row);
            slots[1] = static_cast<int16_t>(row % 2 == 1 ? 2 * n + 2 * c : 2 * n + 2 * c - 1);
            // This reads the area units, so it must run after the block loop has filled them.
            slots[2] = FindTridokuArea(t, row, c);
        }
    }
}

}  // namespace

// Sizes come first, then every unit is reset to N members with all slots empty, so slots past N
// stay (-1,-1) for the lookups that stop there. The builders fill the 1-based tables, and the flat
// 0-based copies are derived from them last.
void BuildUnitTables(UnitTables& t, PuzzleType type, const GridLayout& layout) {
    t.type = type;
    t.layoutCode = layout.nLayoutCode;
    t.n = layout.nMaxNumber;
    t.rows = RowCount(type, t.n);
    t.cells = t.rows * t.n;
    t.units = UnitCount(type, t.n);
    assert(t.cells <= kMaxCells && t.units <= kMaxUnits);

    UnitRecord blank;
    blank.nMemberCount = static_cast<int16_t>(t.n);
    blank.Members.fill(Ref(kEmptySlot, kEmptySlot));
    t.Units.Resize(t.units, blank);
    t.CellUnits.Resize(t.rows, t.n);

    if (type == PuzzleType::Tridoku) {
        BuildTridokuUnits(t, layout);
    } else {
        BuildSquareUnits(t, layout);
    }

    t.unitMembers.assign(static_cast<std::size_t>(t.units), {});
    for (int u = 1; u <= t.units; ++u) {
        for (int slot = 1; slot <= t.n; ++slot) {
            const CellRef& member = t.Units(u).Member(slot);
            t.unitMembers[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(slot - 1)] =
                static_cast<int16_t>(t.CellIndex(member.nRow, member.nColumn));
        }
    }
    t.cellUnits.assign(static_cast<std::size_t>(t.cells), {});
    t.cellUnitBits.assign(static_cast<std::size_t>(t.cells), 0);
    // Every slot up to kMaxUnitSlots is copied, with empty ones kept as -1. Unit u sets bit u-1,
    // which is at most 53 since there are at most kMaxUnits units, so it stays within the 64-bit
    // word.
    for (int r = 1; r <= t.rows; ++r) {
        for (int c = 1; c <= t.n; ++c) {
            for (int slot = 1; slot <= kMaxUnitSlots; ++slot) {
                const int16_t u = t.CellUnits(r, c).Unit(slot);
                t.cellUnits[static_cast<std::size_t>(t.CellIndex(r, c))]
                           [static_cast<std::size_t>(slot - 1)] =
                    static_cast<int16_t>(u == kEmptySlot ? kEmptySlot : u - 1);
                if (u != kEmptySlot) {
                    t.cellUnitBits[static_cast<std::size_t>(t.CellIndex(r, c))] |= uint64_t{1}
                                                                                   << (u - 1);
                }
            }
        }
    }
}

// This inverts the build numbering. On a square N = 9, unit 22 is block 4. On a Tridoku N = 9,
// unit 40 is past 4N = 36, so it is area 4.
UnitName NameOfUnit(PuzzleType type, int n, int unit) {
    assert(unit >= 1 && unit <= UnitCount(type, n));
    if (type == PuzzleType::Tridoku) {
        if (unit <= 2 * n) return {UnitKind::Row, unit};
        if (unit <= 4 * n) return {UnitKind::Line, unit - 2 * n};
        return {UnitKind::Area, unit - 4 * n};
    }
    if (unit <= n) return {UnitKind::Row, unit};
    if (unit <= 2 * n) return {UnitKind::Column, unit - n};
    if (unit <= 3 * n) return {UnitKind::Block, unit - 2 * n};
    return {UnitKind::Diagonal, unit - 3 * n};
}

int16_t FindTridokuArea(const UnitTables& t, int row, int column) {
    // The areas are scanned in ascending order, and the first one holding the triangle is
    // returned. Members fill slots in order, so the first empty slot ends each list.
    for (int u = 4 * t.n + 1; u <= 6 * t.n; ++u) {
        const UnitRecord& unit = t.Units(u);
        for (int slot = 1; slot <= 15; ++slot) {
            const CellRef& member = unit.Member(slot);
            if (member.nRow == kEmptySlot) break;
            if (member.nRow == row && member.nColumn == column) return static_cast<int16_t>(u);
        }
    }
    return kEmptySlot;
}

}  // namespace tessaly
