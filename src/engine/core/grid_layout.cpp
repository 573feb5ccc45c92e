// The table of grid layouts.
#include "engine/core/grid_layout.h"

#include <cmath>

namespace tessaly {

namespace {

// One row of the layout table: the code, its caption in the grid-size lists, N, and the columns
// (width) and rows (height) of a block.
struct LayoutRow {
    int16_t code;
    const char* caption;
    int16_t n;
    int16_t width;
    int16_t height;
};

// Codes are unique, so FindLayout's first match is the only one; width times height equals N in
// each row, e.g. 124 gives 4 by 3 blocks of 12.
constexpr std::array<LayoutRow, 9> kLayouts = {{
    {4, "4x4", 4, 2, 2},
    {6, "6x6", 6, 3, 2},
    {8, "8x8", 8, 4, 2},
    {9, "9x9", 9, 3, 3},
    {10, "10x10", 10, 5, 2},
    {126, "12x12 (6x2)", 12, 6, 2},
    {124, "12x12 (4x3)", 12, 4, 3},
    {14, "14x14", 14, 7, 2},
    {15, "15x15", 15, 5, 3},
}};

// A linear search over the nine rows; the pointer refers into the static table, so it stays valid
// for the whole run.
const LayoutRow* FindLayout(int16_t code) {
    for (const LayoutRow& row : kLayouts) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

}  // namespace

bool GetGridLayout(int16_t code, int16_t& n, int16_t& width, int16_t& height) {
    const LayoutRow* row = FindLayout(code);
    if (row == nullptr) return false;
    n = row->n;
    width = row->width;
    height = row->height;
    return true;
}

std::optional<GridLayout> LayoutFromCode(int16_t code) {
    GridLayout layout;
    if (!GetGridLayout(code, layout.nMaxNumber, layout.nBlockWidth, layout.nBlockHeight)) {
        return std::nullopt;
    }
    const double n = layout.nMaxNumber;
    layout.nLayoutCode = code;
    // (N / width) * (N / height) in doubles, then rounded: 12 with 6 by 2 blocks gives 2 * 6 = 12
    // blocks.
    layout.nBlockCount =
        static_cast<int16_t>(std::lround((n / layout.nBlockWidth) * (n / layout.nBlockHeight)));
    // The low N bits set, one per number: N = 9 gives 511, and N = 15 gives 32767, which still
    // fits int16_t.
    layout.nAllCandidates = static_cast<int16_t>((1 << layout.nMaxNumber) - 1);
    return layout;
}

std::string LayoutCaption(int16_t code) {
    const LayoutRow* row = FindLayout(code);
    return row == nullptr ? std::string() : std::string(row->caption);
}

bool TypeHasLayout(PuzzleType type, int16_t code) {
    if (FindLayout(code) == nullptr) return false;
    return type != PuzzleType::Tridoku || code == 4 || code == 9;
}

std::string PuzzleTypeName(PuzzleType type) {
    switch (type) {
        case PuzzleType::Sudoku:
            return "Sudoku";
        case PuzzleType::SudokuX:
            return "SudokuX";
        case PuzzleType::Tridoku:
            return "Tridoku";
    }
    // Reached only for a value outside the three enumerators, such as an integer cast to
    // PuzzleType.
    return "Unknown";
}

}  // namespace tessaly
