// The puzzles of a puzzle book, each with its solution. They are made as a batch, so a seed gives
// the very puzzles `tessaly-cli generate` writes for it, in the same order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/core/grid_layout.h"
#include "engine/generator/puzzle_batch.h"

namespace tessaly {

struct BookPuzzle {
    int nNumber = 0;          // from 1: the caption's number and its solution's
    int16_t nDifficulty = 0;  // the solver's rating
    Grid1<int16_t> Givens;    // R by N as Board is numbered; 0 for an empty cell
    Grid1<int16_t> Solution;  // R by N
};

struct PuzzleBook {
    PuzzleType type = PuzzleType::Sudoku;
    GridLayout layout;
    std::vector<BookPuzzle> puzzles;  // in number order
};

// A puzzle file's text as a book puzzle: its givens, and the solution and rating the solver
// finds. nullopt when the text is not a puzzle with a solution.
[[nodiscard]] std::optional<BookPuzzle> SolvedBookPuzzle(std::string_view puzzleText, int number);

enum class BookEnd {
    Done,     // every puzzle is in the book
    Unmade,   // a puzzle could not be made; those before it are in the book
    Stopped,  // madeOne said stop
};

// Makes the batch's puzzles into `book` (emptied first), in number order. After each one,
// madeOne(puzzles made so far) runs on the calling thread; when it returns false the making stops
// as soon as the puzzles under way are done.
BookEnd MakeBookPuzzles(const PuzzleBatch& batch, PuzzleBook& book,
                        const std::function<bool(int made)>& madeOne);

}  // namespace tessaly
