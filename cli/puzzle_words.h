// The words the commands take for a puzzle type and a difficulty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/grid_layout.h"

namespace tessaly::cli {

// sudoku, sudokux or tridoku.
[[nodiscard]] std::optional<PuzzleType> ParseType(const std::string& text);
// easy, average, hard or difficult, and any (kAnyDifficulty) where `any` is allowed.
[[nodiscard]] std::optional<int16_t> ParseDifficulty(const std::string& text, bool allowAny);

}  // namespace tessaly::cli
