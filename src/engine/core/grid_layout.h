// Grid layout codes, puzzle types and the layout values a code gives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessaly {

enum class PuzzleType : int32_t { Sudoku = 0, SudokuX = 1, Tridoku = 2 };

// The nine layout codes, in the order the grid-size lists show them.
inline constexpr std::array<int16_t, 9> kLayoutCodes = {4, 6, 8, 9, 10, 126, 124, 14, 15};

inline constexpr int kMaxNumber = 15;  // the largest N of any layout

// What SetGridLayout publishes; every field is 0 before the first puzzle.
struct GridLayout {
    int16_t nLayoutCode = 0;
    int16_t nMaxNumber = 0;    // N: symbols, rows and columns of a square grid
    int16_t nBlockWidth = 0;   // columns per block
    int16_t nBlockHeight = 0;  // rows per block
    int16_t nBlockCount = 0;   // equals N in every layout; 0 means no board exists
    int16_t nAllCandidates = 0;
};

// Looks the code up; a code that is not one of the nine writes nothing and returns false.
bool GetGridLayout(int16_t code, int16_t& n, int16_t& width, int16_t& height);

// The layout values of a code, computed as SetGridLayout publishes them; nullopt for an unknown
// code.
[[nodiscard]] std::optional<GridLayout> LayoutFromCode(int16_t code);

// The caption of a code in the grid-size lists ("9x9", "12x12 (6x2)"); empty for an unknown code.
[[nodiscard]] std::string LayoutCaption(int16_t code);

// Sudoku and Sudoku-X come in all nine layouts, Tridoku only in 4 and 9.
[[nodiscard]] bool TypeHasLayout(PuzzleType type, int16_t code);

// Rows of Board: N for the square types, 2N for Tridoku (two triangle rows per pair row).
[[nodiscard]] constexpr int RowCount(PuzzleType type, int n) {
    return type == PuzzleType::Tridoku ? 2 * n : n;
}

// Units of a puzzle: rows, columns and blocks (3N), Sudoku-X adds the two diagonals,
// Tridoku has twice 3N (triangle rows, column lines and triangular areas).
[[nodiscard]] constexpr int UnitCount(PuzzleType type, int n) {
    switch (type) {
        case PuzzleType::Sudoku:
            return 3 * n;
        case PuzzleType::SudokuX:
            return 3 * n + 2;
        case PuzzleType::Tridoku:
            return 6 * n;
    }
    return 0;
}

// The names the game and the puzzle file use: "Sudoku", "SudokuX", "Tridoku".
[[nodiscard]] std::string PuzzleTypeName(PuzzleType type);

}  // namespace tessaly
