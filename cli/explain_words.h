// The English words of `tessaly-cli explain`: technique and unit names, and each step's nudge,
// which says where to look and with which technique, never the answer. The game words its steps
// itself, translated.
#pragma once

#include <string>

#include "engine/core/puzzle.h"
#include "engine/solver/next_step.h"

namespace tessaly::cli {

// The technique as the JSON names it: "naked single" .. "guess"; "" for Finished.
[[nodiscard]] const char* TechniqueName(StepKind kind);

// "row", "column", "block", "diagonal", "line" or "area".
[[nodiscard]] const char* UnitKindName(UnitKind kind);

// "Look at column 7: two cells there can hold only two numbers."
[[nodiscard]] std::string StepNudge(const LogicalStep& step, PuzzleType type, int n);

}  // namespace tessaly::cli
