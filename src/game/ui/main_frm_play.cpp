// Play: the one-second clock, pausing and resuming, the help commands with their time
// penalties, and the end of a puzzle.
#include "game/ui/main_frm.h"

#include <QLabel>
#include <QMessageBox>

#include <cmath>

#include "engine/storage/elapsed_time.h"
#include "game/board/board_operations.h"
#include "game/board/shading.h"
#include "game/core/play_clock.h"
#include "game/core/settings_store.h"

namespace tessaly {

bool Main_frm::IsPaused() const {
    return session.play.sResumeMode == ScreenMode::Pause && !session.play.bClockRunning;
}

void Main_frm::timClock_Timer() {
    if (!session.play.bClockRunning) return;
    session.play.dElapsedTime += 1.0 / kSecondsPerDay;
    lblTime->setText(ClockText(session.play.dElapsedTime));
}

void Main_frm::imgPause_Click() {
    SetScreenMode(session.play.bClockRunning ? ScreenMode::Pause : ScreenMode::Unpause);
}

void Main_frm::shpBackground_Click() {
    if (IsPaused()) SetScreenMode(ScreenMode::Unpause);
}

void Main_frm::AddPenalty(const settings::Key& key) {
    if (!LoadSwitch(settings::kSettings, settings::kTimePenalties)) return;
    const double seconds = LoadNumber(settings::kSettings, key);
    if (!std::isfinite(seconds)) return;  // a number too long to hold adds nothing
    session.play.dElapsedTime += seconds / kSecondsPerDay;
}

void Main_frm::mnuShowHint_Click() {
    HintNextCell(board, session.game.puzzle);
    AddPenalty(settings::kTimePenaltyHighlightNextCell);
}

void Main_frm::mnuShowErrors_Click() {
    ShowAllErrors(board);
    AddPenalty(settings::kTimePenaltyHighlightError);
}

void Main_frm::mnuShowCellNotes_Click() {
    if (!AskYesNo(tr("Are you sure you want to show all the notes?"))) return;
    FillAllNotes(board, session.game.puzzle.nPuzzleType, session.game.layout);
    ShowAllNotes(board, session.game.layout);
    AddPenalty(settings::kTimePenaltyShowCellNotes);
}

void Main_frm::mnuSolveOneCell_Click() {
    const int index = CellIndex(nCurrentRow, nCurrentColumn);
    if (session.game.puzzle.nPuzzleType == PuzzleType::Tridoku) {
        if (sdTriangle* pair = board.ceTriangle(index)) pair->Solve(nCurrentLocation);
    } else if (sdCell* cell = board.ceCell(index)) {
        cell->Solve();
    }
    AddPenalty(settings::kTimePenaltySolveOneCell);
    lblTime->setText(TimeOfDayText(session.play.dElapsedTime));
    if (IsBoardSolved(board)) Completion();
}

void Main_frm::mnuSolvePuzzle_Click() {
    if (!AskYesNo(tr("Are you sure you want to automatically solve the puzzle?"))) return;
    SolveAllCells(board);
    AddPenalty(settings::kTimePenaltySolvePuzzle);
    lblTime->setText(TimeOfDayText(session.play.dElapsedTime));
    SetScreenMode(ScreenMode::Solved);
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
    SetScreenMode(ScreenMode::Solved);  // the clock stops before the message shows
    QMessageBox box(QMessageBox::Information, tr("Tessaly"),
                    tr("You solved the puzzle!") + QStringLiteral("\n\n") + tr("Your time is ") +
                        TimeOfDayText(session.play.dElapsedTime),
                    QMessageBox::Ok, this);
    box.exec();
}

}  // namespace tessaly
