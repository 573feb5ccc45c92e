// Which difficulties a puzzle type and layout can ever be rated: the few combinations that no
// generator run can make, whatever it tries, so the game does not offer them and a "keep trying"
// loop does not try them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/difficulty.h"
#include "engine/core/grid_layout.h"

namespace tessaly {

struct NeverMadeCombination {
    PuzzleType type;
    int16_t layout;  // layout code
    int16_t difficulty;
};

// Why these and only these. A 4x4 grid is small enough to try every puzzle: every solution grid
// of the type and every subset of its 16 cells as givens, the subsets with exactly one solution
// rated by the engine's own solver as the generator calls it (tools/difficulty_census). It found
//   Sudoku 4x4:   288 grids, 13,579,680 puzzles with one solution, every one rated Easy (the
//                 singles of the opening pass finish it);
//   Sudoku-X 4x4: 48 grids, 3,072,240 puzzles, 3,071,856 Easy and 384 Average, none harder.
// Every other combination has puzzles of every rating (the reference puzzles of the solver's
// tests hold one of each), though the generator may give up on some of them at times (6x6 Sudoku
// and 4x4 Tridoku, Hard and Difficult); those stay on offer.
inline constexpr std::array<NeverMadeCombination, 5> kNeverMadeCombinations = {{
    {PuzzleType::Sudoku, 4, kAverage},
    {PuzzleType::Sudoku, 4, kHard},
    {PuzzleType::Sudoku, 4, kDifficult},
    {PuzzleType::SudokuX, 4, kHard},
    {PuzzleType::SudokuX, 4, kDifficult},
}};

// False when no puzzle of the type and layout is ever rated at the difficulty. Any other
// difficulty value (the generator's "any difficulty" among them) can always be made.
[[nodiscard]] constexpr bool CanEverBeMade(PuzzleType type, int16_t layout, int16_t difficulty) {
    for (const NeverMadeCombination& never : kNeverMadeCombinations) {
        if (never.type == type && never.layout == layout && never.difficulty == difficulty) {
            return false;
        }
    }
    return true;
}

}  // namespace tessaly
