// The option words of the puzzle-making commands and their message for a puzzle not made.
#include "cli/batch_options.h"

#include <cctype>
#include <ostream>

#include "engine/core/difficulty.h"
#include "engine/generator/generator.h"
#include "engine/generator/possible_combinations.h"

namespace tessaly::cli {

// Matches exactly and only in lower case, so "Sudoku" is rejected.
std::optional<PuzzleType> ParseType(const std::string& text) {
    if (text == "sudoku") return PuzzleType::Sudoku;
    if (text == "sudokux") return PuzzleType::SudokuX;
    if (text == "tridoku") return PuzzleType::Tridoku;
    return std::nullopt;
}

// Each level from kEasy to kDifficult is tried by lower-casing its DifficultyName. The input
// itself is not lower-cased, so "Easy" is rejected.
std::optional<int16_t> ParseDifficulty(const std::string& text) {
    if (text == "any") return kAnyDifficulty;
    for (int16_t d = kEasy; d <= kDifficult; ++d) {
        std::string name = DifficultyName(d);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == name) return d;
    }
    return std::nullopt;
}

void ReportUnmadePuzzle(std::ostream& err, const PuzzleBatch& batch, int number) {
    // If the combination can be made at all, the failure is put down to the generator call limit.
    // Otherwise the game's two messages are printed, separated by a blank line.
    if (CanEverBeMade(batch.type, batch.layout, batch.difficulty)) {
        err << "tessaly-cli: puzzle " << number << ": no puzzle after "
            << kMaxGenerateCallsPerPuzzle << " generator calls\n";
    } else {
        err << kUnableToGenerateMessage << "\n\n" << kChooseAnotherDifficultyMessage << '\n';
    }
}

}  // namespace tessaly::cli
