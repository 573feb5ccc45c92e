// Many puzzles at once (`tessaly-cli generate`, the puzzle book): each made from its own seed on
// one of several threads, handed back in the order of their numbers, so the output is the same
// for any number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/grid_layout.h"
#include "engine/generator/progress.h"

namespace tessaly {

struct PuzzleBatch {
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layout = 0;
    int16_t difficulty = 0;
    int count = 1;
    uint64_t seed = 0;
    int jobs = 1;  // threads making puzzles; 1 makes them on the calling thread
};

// The seed of puzzle `index` (from 0) of a batch: the batch's seed itself for the first, so that
// a one-puzzle run gives what the generator gives for that seed; a well-mixed value of the seed
// and the index for the others, so no two puzzles share a random stream.
[[nodiscard]] uint64_t PuzzleSeed(uint64_t seed, int index);

// Generator calls one puzzle may take before the batch stops: far more than any combination that
// can be made has needed (6x6 Sudoku Difficult, the most stubborn, took at most 88 in 1,000 seeds).
inline constexpr int kMaxGenerateCallsPerPuzzle = 1000;

struct BatchPuzzle {
    std::string text;  // the puzzle file's text; empty when it could not be made
    int nCalls = 0;    // generator calls made for it; every call but the last gave up
};

// A seed for a batch that need not be made again: new on every call.
[[nodiscard]] uint64_t FreshBatchSeed();

// Threads for a batch when none are asked for: one per processor.
[[nodiscard]] int DefaultJobCount();

// Puzzle `index` of the batch, made as the game makes one: three generator calls, then, for a
// combination that can be made, more calls on the same random stream up to
// kMaxGenerateCallsPerPuzzle. `progress` gets the generator's reports.
[[nodiscard]] BatchPuzzle MakeBatchPuzzle(const PuzzleBatch& batch, int index,
                                          const ProgressReporter& progress);

enum class BatchEnd {
    Done,     // every puzzle was delivered
    Unmade,   // a puzzle could not be made; those before it were delivered
    Stopped,  // `deliver` returned false
};

// Makes the batch's puzzles and calls `deliver(index, puzzle)` on the calling thread for each, in
// index order, as soon as it and all before it are made. No more than a few puzzles per thread
// wait to be delivered. `progress` is used only when the batch runs on one thread.
BatchEnd MakePuzzleBatch(const PuzzleBatch& batch, const ProgressReporter& progress,
                         const std::function<bool(int index, const BatchPuzzle& puzzle)>& deliver);

}  // namespace tessaly
