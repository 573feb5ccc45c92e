// Any bytes as the progress part of a puzzle file: the first byte picks the grid (type and
// size), the rest is the "CurrentStatus" text that the time, notes and status-row readers take
// apart. Every reading ends in a defined result, and what it lists lies on the grid.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/grid_layout.h"
#include "engine/storage/elapsed_time.h"
#include "engine/storage/puzzle_text.h"
#include "tests/fuzz/fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tessaly;
    using fuzz::Require;
    if (size == 0) return 0;
    constexpr PuzzleType kTypes[] = {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku};
    const PuzzleType type = kTypes[data[0] % 3];
    const int16_t code = kLayoutCodes[(data[0] / 3) % kLayoutCodes.size()];
    const int n =
        type == PuzzleType::Tridoku ? (data[0] % 2 == 0 ? 4 : 9) : LayoutFromCode(code)->nMaxNumber;
    const std::string_view status(reinterpret_cast<const char*>(data) + 1, size - 1);

    const PuzzleStatusRead read = ReadPuzzleStatus(status, type, n);
    Require(read.elapsedDays.has_value() || (read.notes.empty() && read.placed.empty()));
    const int rows = RowCount(type, n);
    for (const CellNotesRead& cell : read.notes) {
        Require(cell.row >= 1 && cell.row <= rows && cell.column >= 1 && cell.column <= n);
        Require(cell.notes.size() == n);
        Require(StringToNotes(NotesToString(cell.notes), n) == cell.notes);
    }
    for (const PlacedNumberRead& cell : read.placed) {
        Require(cell.row >= 1 && cell.row <= rows && cell.column >= 1 && cell.column <= n);
        Require(cell.number >= 0 && cell.number <= n);
    }
    if (read.complete) Require(read.notes.size() == static_cast<std::size_t>(rows * n));

    // The time reader alone, on the whole text; what it reads, its writer writes back.
    if (const auto days = ParseElapsedTime(status)) {
        Require(*days >= 0);
        if (*days < 1000) Require(ParseElapsedTime(FormatElapsedTime(*days)) == *days);
    }
    return 0;
}
