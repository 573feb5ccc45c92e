// The puzzle texts players share, in the game: a text handed over (pasted, dropped, opened as a
// .txt, .sdk or .ss file) read into a puzzle or into the player's words for what is wrong with it,
// and the puzzle on the board written as one line for the clipboard.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game.h"
#include "engine/storage/puzzle_text.h"
#include "engine/storage/shared_puzzle_text.h"
#include "game/board/board_controls.h"

namespace tessaly {

// The puzzle a text holds, or why it holds none.
struct TextPuzzle {
    std::optional<PuzzleDefinition> puzzle;
    QString message;  // in the player's language, for a message box, when there is no puzzle
};

// Reads a text the player handed over: a shared puzzle text (Sudoku, or the Tridoku its count of
// cells tells), or the text of a puzzle file. A text over kMaxSharedTextBytes is refused unread.
[[nodiscard]] TextPuzzle ReadTextPuzzle(std::string_view utf8);
// The same for a text from the clipboard or a drop, refused before it is copied when it is longer.
[[nodiscard]] TextPuzzle ReadTextPuzzle(const QString& text);

// The words of a fault of a shared text, its line and column named.
[[nodiscard]] QString SharedTextFaultWords(const SharedTextError& error);

// The file name ends in .txt, .sdk or .ss (any case): a puzzle text, not a puzzle file.
[[nodiscard]] bool IsPuzzleTextFileName(const QString& path);

// The puzzle on the board as one line: its givens (during manual entry, the numbers typed so
// far), or with `currentNumbers` every number the cells show.
[[nodiscard]] std::string BoardLine(const BoardControls& board, const Game& game,
                                    bool currentNumbers);

}  // namespace tessaly
