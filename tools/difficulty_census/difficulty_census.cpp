// difficulty_census: which ratings a 4x4 Sudoku or Sudoku-X can ever have. An offline check, run
// by hand, never by the tests: it visits every solution grid of the type and every subset of its
// 16 cells as givens, keeps the subsets whose puzzle has exactly one solution, and rates each of
// those with the engine's own solver, called as the generator calls it. What it prints is the
// ground for the table in src/engine/generator/possible_combinations.h.
//
// Build and run (a Release build: about 19 million solver calls per type):
//   cmake -S . -B build-census -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_GAME=OFF \
//         -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_TOOLS=ON
//   cmake --build build-census --target difficulty_census &&
//   build-census/tools/difficulty_census/difficulty_census
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/solver/solver_io.h"

namespace {

using tessaly::PuzzleType;

constexpr int kCells = 16;
using Grid = std::array<int8_t, kCells>;  // row-major, numbers 1..4

int Row(int cell) {
    return cell / 4;
}
int Column(int cell) {
    return cell % 4;
}
int Block(int cell) {
    return (Row(cell) / 2) * 2 + Column(cell) / 2;
}

// True when the two cells share a row, column, block or (Sudoku-X) a main diagonal.
bool SeeEachOther(int a, int b, bool diagonals) {
    if (Row(a) == Row(b) || Column(a) == Column(b) || Block(a) == Block(b)) return true;
    if (!diagonals) return false;
    const bool bothMain = Row(a) == Column(a) && Row(b) == Column(b);
    const bool bothAnti = Row(a) + Column(a) == 3 && Row(b) + Column(b) == 3;
    return bothMain || bothAnti;
}

// Every solution grid, found by plain backtracking in cell order; independent of the engine, so
// the engine's uniqueness verdicts below are checked against it.
void Fill(Grid& grid, int cell, bool diagonals, std::vector<Grid>& out) {
    if (cell == kCells) {
        out.push_back(grid);
        return;
    }
    for (int8_t n = 1; n <= 4; ++n) {
        bool free = true;
        for (int other = 0; other < cell && free; ++other) {
            free = !(grid[static_cast<std::size_t>(other)] == n &&
                     SeeEachOther(cell, other, diagonals));
        }
        if (!free) continue;
        grid[static_cast<std::size_t>(cell)] = n;
        Fill(grid, cell + 1, diagonals, out);
    }
    grid[static_cast<std::size_t>(cell)] = 0;
}

void Census(PuzzleType type) {
    const bool diagonals = type == PuzzleType::SudokuX;
    std::vector<Grid> grids;
    Grid empty{};
    Fill(empty, 0, diagonals, grids);

    tessaly::Game game;
    game.puzzle.nPuzzleType = type;
    tessaly::SetGridLayout(game, 4);

    std::array<long long, 4> byRating{};
    long long unique = 0, disagreements = 0;
    std::array<int, 4> fewestGivens{99, 99, 99, 99};
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const Grid& grid = grids[g];
        // The cells where each other grid differs from this one: a set of givens has this grid as
        // its only solution when it meets every one of these masks.
        std::vector<uint16_t> differences;
        for (std::size_t h = 0; h < grids.size(); ++h) {
            if (h == g) continue;
            uint16_t mask = 0;
            for (int c = 0; c < kCells; ++c) {
                if (grid[static_cast<std::size_t>(c)] != grids[h][static_cast<std::size_t>(c)]) {
                    mask = static_cast<uint16_t>(mask | (1u << c));
                }
            }
            differences.push_back(mask);
        }
        for (uint32_t givens = 0; givens < (1u << kCells); ++givens) {
            bool onlyThisGrid = true;
            for (const uint16_t mask : differences) {
                if ((givens & mask) == 0) {
                    onlyThisGrid = false;
                    break;
                }
            }
            tessaly::ResetBoard(game);
            int count = 0;
            for (int c = 0; c < kCells; ++c) {
                if ((givens & (1u << c)) == 0) continue;
                game.puzzle.Board(Row(c) + 1, Column(c) + 1) = {true,
                                                                grid[static_cast<std::size_t>(c)]};
                ++count;
            }
            // As the generator asks: with the search for a second solution.
            const tessaly::SolveOutcome outcome =
                tessaly::SolveBoard(game, /*bCheckMultiple=*/true, /*bStore=*/false);
            const bool engineUnique = outcome.bSolved && !outcome.bMultiple;
            if (engineUnique != onlyThisGrid) ++disagreements;
            if (!engineUnique) continue;
            ++unique;
            const auto rating = static_cast<std::size_t>(outcome.nDifficulty);
            ++byRating[rating];
            if (count < fewestGivens[rating]) fewestGivens[rating] = count;
        }
    }
    std::printf("%s 4x4: %zu solution grids, %zu sets of givens, %lld with one solution\n",
                tessaly::PuzzleTypeName(type).c_str(), grids.size(),
                grids.size() * (std::size_t{1} << kCells), unique);
    for (int d = tessaly::kEasy; d <= tessaly::kDifficult; ++d) {
        const auto i = static_cast<std::size_t>(d);
        std::printf("  %-9s %10lld puzzles", tessaly::DifficultyName(d).c_str(), byRating[i]);
        if (byRating[i] > 0) std::printf(", fewest givens %d", fewestGivens[i]);
        std::printf("\n");
    }
    std::printf("  uniqueness verdicts where the engine and the plain count disagree: %lld\n",
                disagreements);
}

}  // namespace

int main() {
    Census(PuzzleType::Sudoku);
    Census(PuzzleType::SudokuX);
    return 0;
}
