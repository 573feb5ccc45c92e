// The new-puzzle pipeline: the choices of the options window into a puzzle in play, either an
// empty board on which the player types a puzzle for the solver, or a puzzle from the generator,
// rated, with the clock running.
#pragma once

#include <cstdint>

#include "engine/core/grid_layout.h"
#include "engine/generator/progress.h"
#include "engine/storage/puzzle_text.h"

class QString;
class QWidget;

namespace tessaly {

class GameWindows;
struct GameSession;

// What the options window shows chosen.
struct NewPuzzleChoices {
    bool bRandom = true;        // "Play a random puzzle" rather than "Use the puzzle solver"
    bool bTridokuList = false;  // the Tridoku grid list is the one shown
    int16_t nGridSize = 9;      // the shown grid list's layout code
    int16_t nDifficulty = 1;    // 0 "Easy" to 3 "Difficult"
};

// The new puzzle as the settings store holds it after the choices were written.
struct NewPuzzleRequest {
    PuzzleType type = PuzzleType::Sudoku;
    bool bRandom = true;
    int16_t code = 9;
    int16_t difficulty = 1;
};

// Writes the choices ("Source" and "Difficulty" to "NewPuzzle", "GridSize" to "NewTridokuPuzzle"
// for the Tridoku list, else to "NewPuzzle"), then reads the request back with "PuzzleType".
// A stored type that is none of the three, or whose layouts do not include the chosen code, is
// taken as the type of the list the code was chosen from.
NewPuzzleRequest StoreNewPuzzleChoices(const NewPuzzleChoices& choices);

// The generator's calls for a puzzle to play, of the game's current type: three calls, then, for
// a combination that can be made at all, more calls on the same random stream until one makes a
// puzzle or session.generate.nKeepTryingMs have passed. True when Board holds the puzzle.
[[nodiscard]] bool GenerateForPlay(GameSession& session, int16_t code, int16_t difficulty,
                                   const ProgressReporter& progress);

// The message when no puzzle of the chosen layout and difficulty could be made.
[[nodiscard]] QString UnableToGenerateText();

// StartNewPuzzle: stores the choices and starts the puzzle they ask for, creating the main
// window the first time.
// - Typed in: an empty board in the "Manual" mode, the clock at 0, and the message that asks for
//   the puzzle.
// - Random: the generator's calls (GenerateForPlay), reporting in the main window's status bar; the
//   puzzle rated, the board built, every cell given its solution, the mode "Solve".
// True when the puzzle is set up and the main window shown; the caller closes the options window.
// False when the generator gave up for good: the main window is hidden, the message says so over
// `owner`, and the game is as it was before (the board that may be there can be taken up again).
[[nodiscard]] bool StartNewPuzzle(GameWindows& windows, const NewPuzzleChoices& choices,
                                  QWidget* owner);

// A puzzle the player handed over as text, with the type and layout chosen for it, put into play
// on the main window (shown, and created the first time) as a typed-in puzzle: checked, rated and
// played, or left in manual entry with its message. Nothing is stored in the settings.
void PlayPastedPuzzle(GameWindows& windows, const PuzzleDefinition& puzzle);

}  // namespace tessaly
