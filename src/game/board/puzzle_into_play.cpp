// Building the board, solving, storing the solution and setting the mode, in the orders the
// commands need them.
#include "game/board/puzzle_into_play.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cassert>

#include "engine/core/difficulty.h"
#include "engine/solver/exact_search.h"
#include "engine/solver/solver_io.h"
#include "game/board/board_operations.h"
#include "game/core/engine_texts.h"
#include "game/core/message_boxes.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct PuzzleIntoPlay {
    Q_DECLARE_TR_FUNCTIONS(PuzzleIntoPlay)
};

}  // namespace

void BeginManualEntry(PlayWindow& window, GameSession& session) {
    window.BuildBoard();
    session.game.puzzle.bManualPuzzle = true;
    session.play.bSeveralSolutions = false;
    window.SetScreenMode(ScreenMode::Manual);
    window.SetCurrentNumber(1);
    window.ResetGridCursor();
    session.play.dElapsedTime = 0;
    window.ShowElapsedTime();
}

void PlayGeneratedPuzzle(PlayWindow& window, GameSession& session, GameSource source) {
    Game& game = session.game;
    game.puzzle.bManualPuzzle = false;
    session.play.bSeveralSolutions = false;
    window.BuildBoard();
    // The rating comes from the solver again, without the uniqueness check, and the solution and
    // its order are stored for the cells.
    const SolveOutcome outcome = SolveBoard(game, /*bCheckMultiple=*/false);
    assert(outcome.bSolved && "the generator hands over only puzzles with a solution");
    game.puzzle.nDifficulty = outcome.nDifficulty;
    SetCellSolutions(*window.board, game.puzzle);
    window.SetScreenMode(ScreenMode::Solve);
    window.SetCurrentNumber(1);
    window.ResetGridCursor();
    session.play.dElapsedTime = 0;
    window.ShowElapsedTime();
    if (window.PuzzleInPlay) window.PuzzleInPlay(source);
}

bool AcceptTypedPuzzle(PlayWindow& window, GameSession& session, GameSource source,
                       bool pauseWhileRating) {
    Game& game = session.game;
    const TypedPuzzleVerdict verdict = CheckTypedPuzzle(game);
    if (!verdict.outcome.bSolved) {
        Inform(window.owner, PuzzleIntoPlay::tr("Puzzle is not solvable"), QMessageBox::NoIcon);
        return false;
    }
    if (verdict.outcome.bMultiple &&
        !AskYesNo(window.owner,
                  PuzzleIntoPlay::tr("This puzzle has multiple solutions. Do you want to "
                                     "solve it anyway?"))) {
        return false;
    }
    if (pauseWhileRating) window.SetScreenMode(ScreenMode::Pause);
    Inform(window.owner,
           PuzzleIntoPlay::tr("This puzzle has been rated by the Tessaly solver as '%1'")
               .arg(EngineText(DifficultyName(verdict.outcome.nDifficulty))));
    game.puzzle.nDifficulty = verdict.outcome.nDifficulty;
    game.puzzle.bManualPuzzle = false;
    // Such a puzzle is finished by any full board without a clash, not only by the one solution
    // the cells were handed.
    session.play.bSeveralSolutions = verdict.outcome.bMultiple;
    StoreTypedSolution(game, verdict);
    SetCellSolutions(*window.board, game.puzzle);
    if (window.PuzzleInPlay) window.PuzzleInPlay(source);
    return true;
}

bool PlayGivenPuzzle(PlayWindow& window, GameSession& session, const PuzzleDefinition& puzzle,
                     GameSource source) {
    LoadPuzzleDefinition(session.game, puzzle);
    BeginManualEntry(window, session);
    ShowBoardNumbers(*window.board, session.game.puzzle);
    return AcceptTypedPuzzle(window, session, source, /*pauseWhileRating=*/true);
}

}  // namespace tessaly
