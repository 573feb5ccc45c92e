// `tessaly-cli explain`: the whole logical path from a puzzle's givens to its solution, one step a
// line as JSON, as the game's "Explain a Step" would take it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/storage/puzzle_text.h"

namespace tessaly::cli {

// The lines the command prints for a puzzle file's text, each ended by a newline, and its exit
// code: 0 for the path, 1 for one error line when the puzzle has no unique solution. An empty
// text with `error` set when the text is not a valid puzzle.
struct ExplainOutput {
    std::string lines;
    int exitCode = 0;
};
// The step lines, the same with each step's nudge, or one line summing the explanation up.
enum class ExplainForm { Steps, Hints, Summary };
[[nodiscard]] ExplainOutput ExplainPuzzleFileText(std::string_view fileText, std::string& error,
                                                  ExplainForm form = ExplainForm::Steps);
[[nodiscard]] ExplainOutput ExplainPuzzle(const PuzzleDefinition& puzzle,
                                          ExplainForm form = ExplainForm::Steps);

int RunExplain(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tessaly::cli
