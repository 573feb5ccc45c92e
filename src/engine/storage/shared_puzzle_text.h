// The puzzle texts players share (a line of 81 characters, a grid of nine lines with rules
// between its blocks, the one-puzzle files of other programs): read into a puzzle, and a puzzle
// written as one line. Engine functions over plain data; a fault comes back as a value naming
// where it is and what was expected there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {

// What a text cannot tell, from the one who hands it over. The count of cells gives the size;
// it cannot tell Sudoku from Sudoku-X, nor 12x12 blocks of 6x2 from 4x3.
struct SharedTextHints {
    // Sudoku or Sudoku-X for a square grid, or Tridoku. Without it a square grid is Sudoku, and
    // 32 or 162 cells (counts no square grid has) are a Tridoku's Board rows.
    std::optional<PuzzleType> type;
    // A layout code of the type; without it 144 cells are 12x12 in blocks of 6x2.
    std::optional<int16_t> layout;
};

enum class SharedTextFault {
    NoCells,         // the text holds no cell at all
    NotACell,        // `found` is neither a cell nor a separator
    NumberTooLarge,  // `found` stands for `number`, past the top number of an n x n grid
    SecondPuzzle,    // more cells after line `otherLine`, which held a whole puzzle of `count`
    UnevenRow,       // the line holds `count` cells where the other rows hold `rowCells`
    WrongCount,      // the cells ended after `count`, which no grid of `expected` has
    TooManyCells,    // a cell past the most any puzzle has
};

// A grid a text could have been, by its count of cells.
struct ExpectedGrid {
    int cells = 0;
    int n = 0;
    bool tridoku = false;
    bool operator==(const ExpectedGrid&) const = default;
};

struct SharedTextError {
    SharedTextFault fault = SharedTextFault::NoCells;
    // Where, from 1, columns counted in characters; column 0 names the whole line and line 0
    // the whole text. A count that does not fit names the place just after the last cell.
    int line = 0;
    int column = 0;
    std::string found;  // the character as it stands in the text: one UTF-8 character or byte
    int number = 0;
    int n = 0;
    int count = 0;
    int rowCells = 0;
    int otherLine = 0;
    std::vector<ExpectedGrid> expected;
};

// The most cells any puzzle has (15x15); reading stops at the next.
inline constexpr int kMostPuzzleCells = 225;

// A text of one puzzle is a few hundred bytes, its comments included; a longer one is refused
// before it is read.
inline constexpr std::size_t kMaxSharedTextBytes = 1024u * 1024u;

// Reads a puzzle from a shared text into `puzzle` (Board numbering, 0 for an empty cell); on a
// fault `puzzle` is left as it was. Cells are 1-9, A-F or a-f (10-15, on grids over 9x9), and
// `.`, `0`, `_`, `-` or `*` for an empty cell. Blanks, `|`, `+`, `=` and `,` separate; a line with
// no digit, letter, `.` or `_` is a rule between rows, its `-` and `*` are not cells (a line of
// nothing but `-` or `*` is a row of empty cells when only that makes the count fit). A line
// whose first characters are `#` or `//` is a comment. One line that holds a whole puzzle must be
// the only line with cells.
[[nodiscard]] std::optional<SharedTextError> ReadSharedPuzzleText(std::string_view text,
                                                                  const SharedTextHints& hints,
                                                                  PuzzleDefinition& puzzle);

// One line of English for a fault: "line 2, column 5: 'x' is not ...". With the line set to 0
// (a text known to be one line) the place is the column alone.
[[nodiscard]] std::string SharedTextErrorText(const SharedTextError& error);

// The numbers (R by N as Board is numbered, 0 for empty) as one line without its end: each
// cell's symbol (1-9, A-F) or `.`, row by row. Tridoku's Board rows: 2N rows of N, row 2p-1 the
// upper-right triangles of pair row p, row 2p the lower-left ones.
[[nodiscard]] std::string WritePuzzleLine(const Grid1<int16_t>& numbers);

// The text is a puzzle file's (.tsy) rather than a shared text.
[[nodiscard]] bool IsPuzzleFileText(std::string_view text);

}  // namespace tessaly
