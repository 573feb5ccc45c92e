// Play: the one-second clock, pausing and resuming, the help commands with their time
// penalties, the end of a puzzle, and the "Solve" picture that puts a typed-in puzzle into play.
#include "game/ui/main_frm.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "engine/core/difficulty.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/elapsed_time.h"
#include "game/board/board_completion.h"
#include "game/board/board_operations.h"
#include "game/board/shading.h"
#include "game/core/message_boxes.h"
#include "game/core/play_clock.h"
#include "game/board/puzzle_into_play.h"
#include "game/core/settings_store.h"
#include "game/ui/hall_of_fame_frm.h"
#include "game/ui/record_time.h"

namespace tessaly {

bool Main_frm::IsPaused() const {
    return session.play.sResumeMode == ScreenMode::Pause && !session.play.bClockRunning;
}

void Main_frm::timClock_Timer() {
    if (!session.play.bClockRunning) return;
    session.play.dElapsedTime += 1.0 / kSecondsPerDay;
    lblTime->setText(ClockText(session.play.dElapsedTime));
    // The time alone changes the kept game too, less often than a move does.
    if (ElapsedSeconds(session.play.dElapsedTime) % kKeepEverySeconds == 0) KeepGameSoon();
}

void Main_frm::imgPause_Click() {
    SetScreenMode(session.play.bClockRunning ? ScreenMode::Pause : ScreenMode::Unpause);
}

void Main_frm::shpBackground_Click() {
    if (IsPaused()) SetScreenMode(ScreenMode::Unpause);
}

void Main_frm::SetElapsedTime(double days) {
    session.play.dElapsedTime = std::isfinite(days) && days > 0 ? days : 0;
    lblTime->setText(ClockText(session.play.dElapsedTime));
    timClock->start();
}

void Main_frm::AfterHelp(const settings::Key& penaltyKey) {
    AddPenalty(penaltyKey);
    // A help may place or change numbers: the repeated and matching marks follow at once.
    RefreshComforts();
}

void Main_frm::AddPenalty(const settings::Key& key) {
    KeepGameSoon();  // every help changes the board or the time
    double added = 0;
    if (LoadSwitch(settings::kSettings, settings::kTimePenalties)) {
        const double seconds = LoadNumber(settings::kSettings, key);
        // The store keeps any number it is given: a penalty never takes time off, and a number
        // too long to hold adds nothing. So the time never goes below zero.
        const double days = std::max(session.play.dElapsedTime, 0.0) + seconds / kSecondsPerDay;
        if (std::isfinite(seconds) && seconds > 0 && std::isfinite(days)) {
            session.play.dElapsedTime = days;
            added = seconds;
        }
    }
    // Every help command comes here, whether or not help costs time: the history counts it.
    gameHistory.HelpUsed(added);
}

void Main_frm::mnuShowHint_Click() {
    HintNextCell(board, session.game.puzzle);
    AfterHelp(settings::kTimePenaltyHighlightNextCell);
}

void Main_frm::mnuShowErrors_Click() {
    ShowAllErrors(board);
    AfterHelp(settings::kTimePenaltyHighlightError);
}

void Main_frm::mnuShowCellNotes_Click() {
    if (!AskYesNo(tr("Are you sure you want to show all the notes?"))) return;
    FillAllNotes(board, session.game.puzzle.nPuzzleType, session.game.layout);
    ShowAllNotes(board, session.game.layout);
    AfterHelp(settings::kTimePenaltyShowCellNotes);
}

void Main_frm::mnuSolveOneCell_Click() {
    const int index = CellIndex(nCurrentRow, nCurrentColumn);
    if (session.game.puzzle.nPuzzleType == PuzzleType::Tridoku) {
        if (sdTriangle* pair = board.ceTriangle(index)) pair->Solve(nCurrentLocation);
    } else if (sdCell* cell = board.ceCell(index)) {
        cell->Solve();
    }
    AfterHelp(settings::kTimePenaltySolveOneCell);
    lblTime->setText(TimeOfDayText(session.play.dElapsedTime));
    RefreshComforts();
    if (IsBoardSolved(board)) Completion();
}

void Main_frm::mnuSolvePuzzle_Click() {
    if (!AskYesNo(tr("Are you sure you want to automatically solve the puzzle?"))) return;
    SolveAllCells(board);
    AfterHelp(settings::kTimePenaltySolvePuzzle);
    lblTime->setText(TimeOfDayText(session.play.dElapsedTime));
    SetScreenMode(ScreenMode::Solved);
    gameHistory.Finished(session, GameOutcome::SolvedByHelp);
}

void Main_frm::mnuRestart_Click() {
    if (!AskYesNo(tr("Are you sure you want to restart the puzzle?"))) return;
    RestartPuzzle();
}

void Main_frm::ceCell_SolvedCell(int) {
    if (IsBoardSolved(board)) Completion();
}

void Main_frm::ceTriangle_SolvedCell(int, int) {
    if (IsBoardSolved(board)) Completion();
}

void Main_frm::Completion() {
    // Solve Selected Cell on a board that Solve Puzzle or an earlier completion finished would
    // otherwise offer the same time (or a time the player did not earn) to the hall of fame.
    if (session.play.sResumeMode == ScreenMode::Solved) return;
    SetScreenMode(ScreenMode::Solved);  // the clock stops before the message shows
    gameHistory.Finished(session, GameOutcome::Solved);
    Inform(this, tr("You solved the puzzle!") + QStringLiteral("\n\n") +
                     tr("Your time is %1").arg(TimeOfDayText(session.play.dElapsedTime)));
    const HallOfFameKeys keys = HallOfFameKeysOf(session.game);
    const std::optional<int> rank = RecordTime(this, keys.PuzzleType, keys.Difficulty,
                                               keys.GridLayout, session.play.dElapsedTime);
    if (rank) gameHistory.EnteredHallOfFame(*rank);
}

void Main_frm::imgReadyToSolve_Click() {
    Game& game = session.game;
    if (!game.puzzle.bManualPuzzle) return;
    // The layout is the board's own: the stored grid size may since name another one (a new
    // puzzle that could not be generated stores its choices, and the player may come back here).
    SetGridLayout(game, game.layout.nLayoutCode);
    ResetBoard(game);
    ReadBoardFromCells(board, game.puzzle);
    PlayWindow view = PlayView();
    if (!AcceptTypedPuzzle(view, session, GameSource::Typed, /*pauseWhileRating=*/false)) return;
    SetScreenMode(ScreenMode::Solve);
    ResetGridCursor();
}

void Main_frm::CompleteIfSolvedOtherwise() {
    if (!session.play.bSeveralSolutions || !session.play.bClockRunning) return;
    if (!IsBoardCompleteWithoutClash(board, session.game)) return;
    if (!IsBoardSolved(board)) {
        AdoptShownSolution(board, session.game.puzzle);
        SetCursorFrame(true);
    }
    Completion();
}

}  // namespace tessaly
