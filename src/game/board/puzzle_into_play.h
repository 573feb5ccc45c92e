// The one way a puzzle goes into play. Each step sequence that more than one command runs lives
// here once: the new-puzzle pipeline, the "Solve" picture after manual entry, the puzzle file
// loader and the command-line start call these, each with its own messages around them.
#pragma once

#include "engine/storage/puzzle_text.h"
#include "game/core/game_session.h"
#include "game/board/play_window.h"

namespace tessaly {

// An empty board of the current type and layout (Board already dimensioned) for the player to
// type a puzzle into: the board built, manual entry on, the mode "Manual", current number 1, the
// cursor at the first cell, the clock at 0.
void BeginManualEntry(PlayWindow& window, GameSession& session);

// A puzzle from the generator (or the kept game, source Continued) on Board: rated again without
// the uniqueness check, the board built, every cell given its solution, the mode "Solve", current
// number 1, the cursor at the first cell, the clock at 0; then it is in play from the source.
void PlayGeneratedPuzzle(PlayWindow& window, GameSession& session, GameSource source);

// The puzzle on Board (typed in or loaded) checked with the search for a second solution, a
// cut-off verdict settled by the exact search. "Puzzle is not solvable", or the question about
// several solutions answered No, leave everything as it was and give false. Otherwise the
// rating message (over the "Pause" layout when pauseWhileRating), then the rating, manual entry
// off, the solution stored and handed to the cells, and the puzzle in play from the source (typed
// in or a file); the caller then switches to "Solve".
[[nodiscard]] bool AcceptTypedPuzzle(PlayWindow& window, GameSession& session, GameSource source,
                                     bool pauseWhileRating);

// A puzzle that came with its givens (a file, a pasted text) typed onto a board for manual
// entry, then AcceptTypedPuzzle over the "Pause" layout. False leaves its numbers there to be
// edited and solved as a typed-in puzzle; true has put it into play, and the caller switches to
// "Solve".
[[nodiscard]] bool PlayGivenPuzzle(PlayWindow& window, GameSession& session,
                                   const PuzzleDefinition& puzzle, GameSource source);

}  // namespace tessaly
