// `tessaly-cli solve`: read a puzzle file the way the game loads it (or a shared puzzle text),
// solve and rate it, and print the verdict as one line of JSON.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/storage/puzzle_text.h"

namespace tessaly::cli {

// The JSON line for a puzzle.
[[nodiscard]] std::string SolvePuzzleJson(const PuzzleDefinition& puzzle, bool checkMultiple);

// The JSON line for a puzzle file's text, or an empty string with `error` set when the text is
// not a valid puzzle.
[[nodiscard]] std::string SolvePuzzleFileText(std::string_view fileText, bool checkMultiple,
                                              std::string& error);

int RunSolve(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tessaly::cli
