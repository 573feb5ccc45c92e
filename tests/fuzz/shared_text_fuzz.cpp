// Any bytes as a shared puzzle text, read without hints and with each kind of hint: the reading
// ends in a puzzle or in one fault whose place lies in the text and whose words hold no control
// character; a puzzle has its type's rows, numbers on its grid, and comes back whole from the
// line it is written as.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/shown_text.h"
#include "engine/storage/shared_puzzle_text.h"
#include "tests/fuzz/fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tessaly;
    using fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SharedTextHints hintsToTry[] = {
        {},
        {PuzzleType::SudokuX, std::nullopt},
        {PuzzleType::Tridoku, std::nullopt},
        {std::nullopt, int16_t{124}},
        {PuzzleType::Sudoku, int16_t{9}},
    };
    for (const SharedTextHints& hints : hintsToTry) {
        PuzzleDefinition puzzle;
        const auto fault = ReadSharedPuzzleText(text, hints, puzzle);
        if (fault) {
            Require(fault->line >= 0 && static_cast<std::size_t>(fault->line) <= size + 1);
            Require(fault->column >= 0 && static_cast<std::size_t>(fault->column) <= size + 1);
            const std::string words = SharedTextErrorText(*fault);
            Require(!words.empty());
            // Escaping what is already safe to show changes nothing.
            Require(EscapedText(words, words.size()) == words);
            continue;
        }
        Require(TypeHasLayout(puzzle.type, puzzle.layoutCode));
        Require(!hints.type || *hints.type == puzzle.type);
        Require(!hints.layout || *hints.layout == puzzle.layoutCode);
        const int n = puzzle.n;
        Require(n == LayoutFromCode(puzzle.layoutCode)->nMaxNumber);
        Require(puzzle.numbers.Rows() == RowCount(puzzle.type, n) && puzzle.numbers.Columns() == n);
        for (int r = 1; r <= puzzle.numbers.Rows(); ++r) {
            for (int c = 1; c <= n; ++c)
                Require(puzzle.numbers(r, c) >= 0 && puzzle.numbers(r, c) <= n);
        }
        PuzzleDefinition back;
        const SharedTextHints same{puzzle.type, puzzle.layoutCode};
        Require(!ReadSharedPuzzleText(WritePuzzleLine(puzzle.numbers), same, back));
        Require(back.numbers == puzzle.numbers && back.type == puzzle.type &&
                back.layoutCode == puzzle.layoutCode);
    }
    return 0;
}
