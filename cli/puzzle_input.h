// How the commands read a puzzle: a puzzle file (.tsy) as the game loads it, or with --text the
// puzzle texts players share, whose type and layout --type and --layout give where the text
// cannot tell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/puzzle_text.h"
#include "engine/storage/shared_puzzle_text.h"

namespace tessaly::cli {

struct PuzzleInputOptions {
    bool text = false;  // --text: a shared text, not a puzzle file
    SharedTextHints hints;
};

// The help lines of the options, for the commands that take them.
inline constexpr const char* kPuzzleInputHelp =
    "A shared text in place of a puzzle file:\n"
    "  --text        read the puzzle as text: its numbers row by row (1-9, A-F), . or 0 for an\n"
    "                empty cell, blanks, | + - between them and # comment lines allowed; the\n"
    "                count of cells gives the size (32 or 162: a Tridoku's Board rows)\n"
    "  --type        what the text cannot tell: sudoku (default) or sudokux; tridoku\n"
    "  --layout      for 144 cells 126 (blocks of 6x2, default) or 124 (4x3)\n";

enum class InputOption { NotOurs, Taken, Bad };

// Takes argv[i] when it is --text, --type T or --layout CODE (advancing i past a value); Bad for
// a value that is none of the type names or layout codes, or is missing.
[[nodiscard]] InputOption TakeInputOption(int argc, char** argv, int& i,
                                          PuzzleInputOptions& options);

// False when --type or --layout came without --text, or the layout is not one of the type's.
[[nodiscard]] bool InputOptionsFit(const PuzzleInputOptions& options);

// The puzzle of the text, read as the options say; nullopt with `error` set (one line) when it is
// no puzzle.
[[nodiscard]] std::optional<PuzzleDefinition> ReadPuzzleInputText(std::string_view text,
                                                                  const PuzzleInputOptions& options,
                                                                  std::string& error);

// The puzzle at the path (standard input for "-"), read as the options say; nullopt with `error`
// set when it cannot be read or is no puzzle. `readFailed` tells the first from the second.
[[nodiscard]] std::optional<PuzzleDefinition> ReadPuzzleInput(const std::string& path,
                                                              const PuzzleInputOptions& options,
                                                              std::string& error, bool& readFailed);

}  // namespace tessaly::cli
