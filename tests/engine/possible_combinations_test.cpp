// The table of combinations that can never be made, held against the evidence: every other
// combination has a reference puzzle rated at it, and the table's own ones defeat the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/generator/generator.h"
#include "engine/generator/possible_combinations.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {
namespace {

// Lower-cases each byte; the cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// tests/data/solve/<type><layout>_<difficulty>.tsy, as the solver's reference cases name them.
std::filesystem::path ReferencePuzzle(PuzzleType type, int16_t layout, int16_t difficulty) {
    // The file name is the lower-cased type name with every hyphen removed, then the layout code,
    // an underscore and the lower-cased difficulty name.
    std::string type_name = Lower(PuzzleTypeName(type));
    type_name.erase(std::remove(type_name.begin(), type_name.end(), '-'), type_name.end());
    return std::filesystem::path(TESSALY_TEST_DATA) / "solve" /
           (type_name + std::to_string(layout) + "_" + Lower(DifficultyName(difficulty)) + ".tsy");
}

// Reads the file in binary so CRLF line ends reach the reader unchanged; an unopened file yields
// an empty string, so callers check that the file exists first.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Walks every type, every layout that type has and every rating from kEasy to kDifficult. A
// combination in the table must have no reference file. Any other combination must have one that
// reads back with the same type and layout and that solves uniquely at exactly that rating.
TEST(PossibleCombinations, EveryCombinationOutsideTheTableHasAPuzzleRatedAtIt) {
    int possible = 0;
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t layout : kLayoutCodes) {
            // Layouts the type lacks are skipped and not counted in possible.
            if (!TypeHasLayout(type, layout)) continue;
            for (int16_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
                const std::filesystem::path file = ReferencePuzzle(type, layout, difficulty);
                const std::string label = file.filename().string();
                if (!CanEverBeMade(type, layout, difficulty)) {
                    EXPECT_FALSE(std::filesystem::exists(file)) << label;
                    continue;
                }
                ++possible;
                // ASSERT ends the test at the first missing file rather than reading an empty
                // text.
                ASSERT_TRUE(std::filesystem::exists(file)) << label;
                const PuzzleReadResult read = ReadPuzzleText(ReadAll(file));
                ASSERT_TRUE(read.puzzle) << label;
                ASSERT_EQ(read.puzzle->type, type) << label;
                ASSERT_EQ(read.puzzle->layoutCode, layout) << label;
                Game game;
                LoadPuzzleDefinition(game, *read.puzzle);
                // Asking for a multiple-solution check makes the rating prove uniqueness as well
                // as difficulty.
                const SolveOutcome outcome = SolveBoard(game, /*bCheckMultiple=*/true);
                EXPECT_TRUE(outcome.bSolved && !outcome.bMultiple) << label;
                EXPECT_EQ(outcome.nDifficulty, difficulty) << label;
            }
        }
    }
    // 20 layouts of three types, four ratings each, less the five of the table.
    EXPECT_EQ(possible, 20 * 4 - static_cast<int>(kNeverMadeCombinations.size()));
}

// Each table entry is generated from the fixed seed 11, so any failure can be repeated.
// GeneratePuzzle must return false for every one.
TEST(PossibleCombinations, TheTablesCombinationsDefeatTheGenerator) {
    for (const NeverMadeCombination& never : kNeverMadeCombinations) {
        Game game;
        game.random.Seed(11);
        game.puzzle.nPuzzleType = never.type;
        EXPECT_FALSE(GeneratePuzzle(game, never.layout, never.difficulty))
            << PuzzleTypeName(never.type) << " " << never.layout << " "
            << DifficultyName(never.difficulty);
    }
    // CanEverBeMade must still accept the other ratings on layout 4, and kAnyDifficulty.
    EXPECT_TRUE(CanEverBeMade(PuzzleType::Sudoku, 4, kEasy));
    EXPECT_TRUE(CanEverBeMade(PuzzleType::SudokuX, 4, kAverage));
    EXPECT_TRUE(CanEverBeMade(PuzzleType::Tridoku, 4, kDifficult));
    EXPECT_TRUE(CanEverBeMade(PuzzleType::Sudoku, 4, kAnyDifficulty));
    // static_assert means CanEverBeMade can be evaluated at compile time, and it rejects Sudoku on
    // layout 4 at kHard.
    static_assert(!CanEverBeMade(PuzzleType::Sudoku, 4, kHard));
}

}  // namespace
}  // namespace tessaly
