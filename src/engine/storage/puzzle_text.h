// The text of a puzzle file (.tsy): an XML-like file read by plain text search, never by an XML
// parser. Engine functions over plain data; the windows apply what they return.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"
#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"
#include "engine/core/puzzle.h"
#include "engine/core/symbols.h"

namespace tessaly {

inline constexpr const char* kInvalidPuzzleFileMessage =
    "Input file is not valid. File not loaded.";

// Larger files are refused before they are searched; a real puzzle file is under 4 KiB.
inline constexpr std::size_t kMaxPuzzleFileBytes = 16u * 1024u * 1024u;

// The content of the n-th (1-based) element `name` of the text: the text between the end of the
// n-th "<name>" and the first "</name>" after it. Empty when either is missing.
[[nodiscard]] std::string_view GetElement(std::string_view text, std::string_view name, int n);

// The text with every blank, tab, CR and LF removed: whitespace anywhere in a file is ignored.
[[nodiscard]] std::string RemoveFileWhitespace(std::string_view text);

// The items of a row, split at ",", at most maxItems + 1 of them: a row with more items than
// maxItems comes back with exactly one too many, however long it is. The empty text has no items
// at all, so a missing row never has the N items a row needs.
[[nodiscard]] std::vector<std::string_view> SplitRowItems(std::string_view row,
                                                          std::size_t maxItems);

// A puzzle as the file defines it.
struct PuzzleDefinition {
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layoutCode = 0;
    int16_t n = 0;
    Grid1<int16_t> numbers;  // R by N; 0 for an empty cell
};

enum class PuzzleReadError {
    None,
    Invalid,         // "Input file is not valid. File not loaded."
    SizeNotNumeric,  // the size or a group count is not a number
    TooLarge,        // larger than kMaxPuzzleFileBytes
};

struct PuzzleReadResult {
    std::optional<PuzzleDefinition> puzzle;
    PuzzleReadError error = PuzzleReadError::None;
    std::string status;  // the content of "CurrentStatus", whitespace removed; may be empty
};

// Reads the file's whole text (as it came from disk): whitespace removal, the type, the size and
// groups, the rows of the board. Beyond the loader's own checks the size must be one of the
// game's layouts with that layout's two group counts (in either order), Tridoku only 4 or 9,
// and every number 0..N.
[[nodiscard]] PuzzleReadResult ReadPuzzleText(std::string_view fileText);

// Puts a puzzle read from a file onto the game: its type, SetGridLayout of its layout, and Board
// afresh with every number as a given.
void LoadPuzzleDefinition(Game& game, const PuzzleDefinition& puzzle);

// One clear line for an error of ReadPuzzleText.
[[nodiscard]] std::string PuzzleReadErrorText(PuzzleReadError error);

// The player's progress, written after the board when the status is saved.
struct PuzzleStatus {
    double elapsedDays = 0;
    Grid1<int16_t> placed;     // R by N: the number each cell shows, 0 when empty
    Grid1<std::string> notes;  // R by N: NotesToString of each cell's notes
};

// The player's progress read back from the content of a "CurrentStatus" element (whitespace
// removed), in the order it is applied: the time, then every note, then every placed number.
// Reading stops at the first fault (a time that does not read, a row without N items, a note
// that is no symbol of the grid, a placed number that is empty or past N); what came before the
// fault is there to be applied.
struct CellNotesRead {
    int row = 0;
    int column = 0;
    Notes notes;  // empty text gives no notes: the cell's notes are cleared
};
struct PlacedNumberRead {
    int row = 0;
    int column = 0;
    int16_t number = 0;  // 0..N; the items "0" (an empty cell) are not listed
};
struct PuzzleStatusRead {
    std::optional<double> elapsedDays;  // nullopt: the time did not read and nothing else was
    std::vector<CellNotesRead> notes;
    std::vector<PlacedNumberRead> placed;
    bool complete = false;  // false: a fault ended the reading after what is listed
};
[[nodiscard]] PuzzleStatusRead ReadPuzzleStatus(std::string_view status, PuzzleType type, int n);

// The exact text of a puzzle file, every line ended by CR LF. Board gives the givens (a cell
// without its given flag is written as 0); the status lines come only with a status, and write
// "0" and no notes for every given.
[[nodiscard]] std::string WritePuzzleText(PuzzleType type, const GridLayout& layout,
                                          const Grid1<BoardCell>& board,
                                          const PuzzleStatus* status = nullptr);

}  // namespace tessaly
