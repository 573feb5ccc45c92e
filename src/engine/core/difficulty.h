// Difficulty ratings and their names.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

enum Difficulty : int16_t { kEasy = 0, kAverage = 1, kHard = 2, kDifficult = 3 };

// "Easy", "Average", "Hard" or "Difficult"; the empty string for any other value.
[[nodiscard]] std::string DifficultyName(int value);

}  // namespace tessaly
