// The puzzle file in the game: saving the puzzle in play (with or without the player's progress)
// and loading one into play. The text itself is the engine's; these read the cells, show the
// messages the file's checks end in, and put the loaded puzzle into play.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/board/board_controls.h"
#include "game/core/game_session.h"
#include "game/board/play_window.h"

class QWidget;

namespace tessaly {

// A failure these operations do not answer themselves (a file that cannot be read, a size that
// is not a number); the open command reports it with its number and description. A failed write
// comes as FileWriteError instead.
class PuzzleFileFailure : public std::runtime_error {
public:
    enum class Number : int { CannotRead = 1, TooLarge = 2, SizeNotNumeric = 3 };
    PuzzleFileFailure(Number number, const QString& description);
    [[nodiscard]] Number ErrorNumber() const { return number_; }
    [[nodiscard]] QString Description() const;

private:
    Number number_;
};

// The text of the puzzle in play as a puzzle file: the givens, and with includeStatus the
// elapsed time, the numbers placed and the notes as the cells show them.
[[nodiscard]] std::string PuzzleFileText(const BoardControls& board, const GameSession& session,
                                         bool includeStatus);

// Writes PuzzleFileText to a new file at `path`; true when it was written. A path that names an
// existing file or folder, or ends with "/", gets the refusal message and nothing is written.
// Throws FileWriteError when the write fails; no file is left then.
bool WritePuzzleFile(QWidget* owner, const BoardControls& board, const GameSession& session,
                     const QString& path, bool includeStatus);

// Loads the puzzle file at `path` into play, asking the file's questions over window.owner. A
// missing or invalid file leaves the game as it was, with its message; a puzzle without a
// solution, or with several that the player does not want, stays on the board in manual entry.
// A board whose restored status is finished opens solved, its clock stopped at the saved time.
// A .txt, .sdk or .ss file of one puzzle as players share it goes to window.OfferPuzzle, or gets
// the message that names its fault. Throws PuzzleFileFailure for a failure it does not answer
// itself.
void LoadPuzzleFile(PlayWindow& window, GameSession& session, const QString& path);

// Applies the content of a "CurrentStatus" element (whitespace removed) to the board in play:
// the elapsed time, then every note, then every placed number. At the first fault it shows the
// status error message and stops, keeping what it applied.
void LoadPuzzleStatus(PlayWindow& window, GameSession& session, std::string_view status);

}  // namespace tessaly
