// Explain a Step: the next step a person can take, told in the explanation window and marked on
// the board; the same command again, or Apply, carries it out as a help.
#include "game/board/board_operations.h"
#include "game/core/settings_store.h"
#include "game/ui/explain_step_frm.h"
#include "game/ui/main_frm.h"
#include "game/ui/step_wording.h"

namespace tessaly {

void Main_frm::mnuExplainStep_Click() {
    // A paused game hides its board and a finished one has nothing left to explain.
    if (!session.play.bClockRunning || session.game.puzzle.bManualPuzzle) return;
    if (shownStep_) {
        ApplyShownStep();
        return;
    }
    const LogicalStep step = NextStepOnBoard(board, session.game, explainer_);
    if (step.kind == StepKind::Finished) return;
    AddPenalty(settings::kTimePenaltyExplainStep);

    if (frmExplain == nullptr) {
        frmExplain = new ExplainStep_frm(this);
        connect(frmExplain, &ExplainStep_frm::ApplyClicked, this, &Main_frm::ApplyShownStep,
                Qt::DirectConnection);
        connect(frmExplain, &QDialog::finished, this, &Main_frm::CloseExplanation,
                Qt::DirectConnection);
    }
    shownStep_ = step;
    MarkStep(board, explainer_, step);
    shownStepBoard_ = CaptureMarks(board);
    const PuzzleType type = session.game.puzzle.nPuzzleType;
    frmExplain->ShowStep(StepWording::Heading(step.kind),
                         StepWording::Text(step, type, session.game.layout));
}

void Main_frm::ApplyShownStep() {
    if (!shownStep_ || !session.play.bClockRunning) return;
    const LogicalStep step = *shownStep_;
    CloseExplanation();
    // A help, not a move: it is not kept for undo, and a move undone later leaves its cells.
    CarryOutStep(board, session.game.puzzle.nPuzzleType, step);
    RefreshComforts();
    if (IsBoardSolved(board)) Completion();
}

void Main_frm::CloseExplanation() {
    if (!shownStep_) return;
    shownStep_.reset();
    shownStepBoard_.clear();
    ClearStepMarks(board);
    if (frmExplain != nullptr) frmExplain->hide();
}

void Main_frm::CloseExplanationIfBoardChanged() {
    if (shownStep_ && CaptureMarks(board) != shownStepBoard_) CloseExplanation();
}

}  // namespace tessaly
