// The words printed in a puzzle book: the names of the types, each puzzle's caption, the
// headings, the title as it may be printed. Every one can be translated (context "PuzzleBook").
#pragma once

#include <QString>

#include <cstdint>

#include "engine/core/grid_layout.h"

namespace tessaly {

// "Sudoku", "Sudoku-X" or "Tridoku".
[[nodiscard]] QString TypeCaption(PuzzleType type);

// "Sudoku-X 9x9 · Hard": the type, the layout's caption and the difficulty's name.
[[nodiscard]] QString PuzzleDescription(PuzzleType type, int16_t layoutCode, int16_t difficulty);

// "12. Sudoku-X 9x9 · Hard", above a puzzle.
[[nodiscard]] QString PuzzleCaption(int number, PuzzleType type, int16_t layoutCode,
                                    int16_t difficulty);

// "12.", above the puzzle's solution.
[[nodiscard]] QString SolutionCaption(int number);

// The heading of the solution pages: "Solutions", or "TITLE: Solutions" under a title.
[[nodiscard]] QString SolutionsHeading(const QString& title);

// Longest title printed, in characters.
inline constexpr int kMaxTitleLength = 120;

// A title from outside (the window, the command line) as it may be printed: control characters
// become blanks, blanks at either end go, and it is cut to kMaxTitleLength characters.
[[nodiscard]] QString PrintableTitle(const QString& title);

}  // namespace tessaly
