// Reading the type and difficulty words.
#include "cli/puzzle_words.h"

#include <cctype>

#include "engine/core/difficulty.h"
#include "engine/generator/generator.h"

namespace tessaly::cli {

std::optional<PuzzleType> ParseType(const std::string& text) {
    if (text == "sudoku") return PuzzleType::Sudoku;
    if (text == "sudokux") return PuzzleType::SudokuX;
    if (text == "tridoku") return PuzzleType::Tridoku;
    return std::nullopt;
}

// "any" counts only when allowAny is true. The other words are DifficultyName(d) in lower case,
// and the comparison is exact, so "easy" matches but "Easy" does not.
std::optional<int16_t> ParseDifficulty(const std::string& text, bool allowAny) {
    if (allowAny && text == "any") return kAnyDifficulty;
    for (int16_t d = kEasy; d <= kDifficult; ++d) {
        std::string name = DifficultyName(d);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == name) return d;
    }
    return std::nullopt;
}

}  // namespace tessaly::cli
