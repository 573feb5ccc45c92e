// What `generate` and `book` share: the words of their options, and what they say when a puzzle
// of the batch cannot be made.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/grid_layout.h"
#include "engine/generator/puzzle_batch.h"

namespace tessaly::cli {

// sudoku, sudokux or tridoku.
[[nodiscard]] std::optional<PuzzleType> ParseType(const std::string& text);

// easy, average, hard, difficult, or any (kAnyDifficulty).
[[nodiscard]] std::optional<int16_t> ParseDifficulty(const std::string& text);

// A whole decimal number from 0 to max, nothing else: no sign, no blanks, no overflow.
template <typename T>
[[nodiscard]] std::optional<T> ParseWhole(const std::string& text, unsigned long long max) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return static_cast<T>(value);
}

// --seed: any 64-bit number.
[[nodiscard]] inline std::optional<uint64_t> ParseSeed(const std::string& text) {
    return ParseWhole<uint64_t>(text, UINT64_MAX);
}

// --jobs: 1 to 1024 threads.
[[nodiscard]] inline std::optional<int> ParseJobs(const std::string& text) {
    const auto jobs = ParseWhole<int>(text, 1024);
    if (!jobs || *jobs < 1) return std::nullopt;
    return jobs;
}

// Says why puzzle `number` (from 1) of the batch could not be made: the game's message for a
// combination that can never be made, else the count of generator calls it was given.
void ReportUnmadePuzzle(std::ostream& err, const PuzzleBatch& batch, int number);

}  // namespace tessaly::cli
