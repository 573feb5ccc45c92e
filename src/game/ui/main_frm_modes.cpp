// The window modes: which controls each mode shows, hides, enables and disables; the status
// bar, the progress bar and the hourglass that long operations report through.
#include "game/ui/main_frm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <optional>

#include "game/board/shading.h"
#include "game/core/engine_texts.h"

namespace tessaly {

namespace {

// Unchanged leaves the lblCurrentNum buttons as they are; UpToN shows each button whose number is
// at most nMaxNumber and hides the rest; AllHidden hides every button.
enum class NumberButtons { Unchanged, UpToN, AllHidden };

// What a mode changes; an empty optional leaves the item as it is. The window's background is
// white in every mode and is never changed.
struct ModeLayout {
    std::optional<bool> manualEntry{};   // ManualEntry of every cell
    std::optional<bool> readyToSolve{};  // imgReadyToSolve, lblReadyTosolve shown
    std::optional<bool> helpItems{};     // the help items enabled
    std::optional<bool> save{};          // mnuSave enabled
    std::optional<bool> open{};          // mnuOpen and mnuPaste enabled
    std::optional<bool> copy{};          // mnuCopy and mnuCopyNumbers enabled
    std::optional<bool> printBook{};     // mnuPrintBook enabled
    NumberButtons numberButtons = NumberButtons::Unchanged;
    std::optional<bool> progress{};      // pbProgress shown
    std::optional<bool> status{};        // sbStatus shown
    std::optional<bool> clockRunning{};  // bClockRunning
    std::optional<bool> cells{};         // ShowCells
    std::optional<bool> time{};          // lblTimeTaken, lblTime shown
    std::optional<bool> pause{};         // imgPause, shapePause shown
    std::optional<bool> pen{};           // imagePen, lblPen, shapePen shown
    std::optional<bool> pencil{};        // imagePencil, lblPencil shown
    std::optional<bool> pencilFrame{};   // shapePencil shown
    // Only Manual and Solve name the tool, both choosing the pen; Pause leaves m_Pen and the pen
    // and pencil items alone, so the tool picked before pausing is still chosen when play resumes.
    std::optional<bool> penChosen{};     // m_Pen
    // mnuStatistics enabled: the window may open in every mode but "Print".
    std::optional<bool> statistics{};
};

// Items a mode leaves alone are not named.
ModeLayout LayoutOf(ScreenMode mode) {
    using NB = NumberButtons;
    // Unpause falls through to an empty layout that changes nothing, because SetScreenMode handles
    // it itself instead of calling ApplyMode with it.
    switch (mode) {
        case ScreenMode::Manual:
            return {.manualEntry = true,
                    .readyToSolve = true,
                    .helpItems = false,
                    .save = false,
                    .open = true,
                    .copy = true,
                    .printBook = false,
                    .numberButtons = NB::UpToN,
                    .progress = false,
                    .status = true,
                    .clockRunning = false,
                    .cells = true,
                    .time = false,
                    .pause = false,
                    .pen = true,
                    .pencil = false,
                    .pencilFrame = false,
                    .penChosen = true,
                    .statistics = true};
        case ScreenMode::Solve:
            return {.manualEntry = false,
                    .readyToSolve = false,
                    .helpItems = true,
                    .save = true,
                    .open = true,
                    .copy = true,
                    .printBook = true,
                    .numberButtons = NB::UpToN,
                    .progress = false,
                    .status = true,
                    .clockRunning = true,
                    .cells = true,
                    .time = true,
                    .pause = true,
                    .pen = true,
                    .pencil = true,
                    .pencilFrame = false,
                    .penChosen = true,
                    .statistics = true};
        // The paused layout hides the board through cells = false and stops the clock, while the
        // time and the pause button stay visible.
        case ScreenMode::Pause:
            return {.manualEntry = false,
                    .readyToSolve = false,
                    .helpItems = true,
                    .save = true,
                    .open = true,
                    .copy = true,
                    .printBook = true,
                    .numberButtons = NB::UpToN,
                    .progress = false,
                    .status = true,
                    .clockRunning = false,
                    .cells = false,
                    .time = true,
                    .pause = true,
                    .statistics = true};
        // Solved names only a few items, so everything else, such as the help items, the number
        // buttons and the pen and pencil, keeps whatever the previous mode set.
        case ScreenMode::Solved:
            return {.save = true,
                    .open = true,
                    .copy = true,
                    .printBook = true,
                    .clockRunning = false,
                    .cells = true,
                    .pause = false,
                    .statistics = true};
        // Print hides every number button and disables the statistics item, but leaves
        // clockRunning and manualEntry unset, so they stay as they were.
        case ScreenMode::Print:
            return {.readyToSolve = false,
                    .helpItems = false,
                    .save = false,
                    .open = false,
                    .copy = false,
                    .printBook = false,
                    .numberButtons = NB::AllHidden,
                    .progress = false,
                    .status = false,
                    .cells = true,
                    .time = false,
                    .pause = false,
                    .pen = false,
                    .pencil = false,
                    .pencilFrame = false,
                    .statistics = false};
        // Opening a puzzle and printing a book stay available without a board, while saving,
        // copying and the help items are disabled.
        case ScreenMode::NoPuzzle:
            return {.readyToSolve = false,
                    .helpItems = false,
                    .save = false,
                    .open = true,
                    .copy = false,
                    .printBook = true,
                    .numberButtons = NB::AllHidden,
                    .progress = false,
                    .status = true,
                    .clockRunning = false,
                    .time = false,
                    .pause = false,
                    .pen = false,
                    .pencil = false,
                    .pencilFrame = false,
                    .statistics = true};
        case ScreenMode::Unpause:
            break;
    }
    // Reached for Unpause and for any value outside the listed cases; every optional is empty, so
    // ApplyMode changes nothing.
    return {};
}

}  // namespace

// Each item is applied only when the layout holds a value for it; an empty optional leaves the
// control as the previous mode left it, so the final look depends on the modes set before.
void Main_frm::ApplyMode(ScreenMode mode) {
    const ModeLayout layout = LayoutOf(mode);
    if (layout.manualEntry) {
        for (const auto& [index, cell] : board.ceCell)
            cell->SetManualEntry(*layout.manualEntry);
        for (const auto& [index, pair] : board.ceTriangle) {
            pair->SetManualEntry(kUpperRight, *layout.manualEntry);
            pair->SetManualEntry(kLowerLeft, *layout.manualEntry);
        }
    }
    if (layout.readyToSolve) {
        imgReadyToSolve->setVisible(*layout.readyToSolve);
        lblReadyTosolve->setVisible(*layout.readyToSolve);
    }
    if (layout.helpItems) {
        for (QAction* item : {mnuShowErrors, mnuShowHint, mnuExplainStep, mnuRestart,
                              mnuSolvePuzzle, mnuSolveOneCell, mnuShowCellNotes}) {
            item->setEnabled(*layout.helpItems);
        }
    }
    if (layout.save) mnuSave->setEnabled(*layout.save);
    if (layout.open) {
        mnuOpen->setEnabled(*layout.open);
        mnuPaste->setEnabled(*layout.open);
    }
    if (layout.copy) {
        mnuCopy->setEnabled(*layout.copy);
        mnuCopyNumbers->setEnabled(*layout.copy);
    }
    if (layout.printBook) mnuPrintBook->setEnabled(*layout.printBook);
    // With nMaxNumber 9 and buttons numbered up to 16, UpToN shows buttons 1 to 9 and hides 10 to
    // 16.
    if (layout.numberButtons != NumberButtons::Unchanged) {
        const int n = session.game.layout.nMaxNumber;
        for (const auto& [number, button] : lblCurrentNum) {
            button->setVisible(layout.numberButtons == NumberButtons::UpToN && number <= n);
        }
    }
    if (layout.progress) pbProgress->setVisible(*layout.progress);
    if (layout.status) sbStatus->setVisible(*layout.status);
    // Only the flag changes here; the time display and any timer are not touched by this method.
    if (layout.clockRunning) session.play.bClockRunning = *layout.clockRunning;
    if (layout.cells) ShowCells(*layout.cells);
    if (layout.time) {
        lblTimeTaken->setVisible(*layout.time);
        lblTime->setVisible(*layout.time);
    }
    if (layout.pause) {
        imgPause->setVisible(*layout.pause);
        shapePause->setVisible(*layout.pause);
    }
    if (layout.pen) {
        imagePen->setVisible(*layout.pen);
        lblPen->setVisible(*layout.pen);
        shapePen->setVisible(*layout.pen);
    }
    if (layout.pencil) {
        imagePencil->setVisible(*layout.pencil);
        lblPencil->setVisible(*layout.pencil);
    }
    if (layout.pencilFrame) shapePencil->setVisible(*layout.pencilFrame);
    if (layout.penChosen) m_Pen = *layout.penChosen;
    if (layout.statistics) mnuStatistics->setEnabled(*layout.statistics);
}

// sResumeMode records every mode except Unpause, so an Unpause re-applies the last real mode and
// then forces the clock on and the cells visible. Background text appears only in Pause and is
// cleared by every other mode, Unpause included.
void Main_frm::SetScreenMode(ScreenMode mode) {
    if (mode == ScreenMode::Unpause) {
        // The last mode set is applied again (the paused layout, cells hidden), then play goes
        // on with the tool as it was before the pause.
        if (session.play.sResumeMode) ApplyMode(*session.play.sResumeMode);
        // Set after ApplyMode, because re-applying the Pause layout would otherwise leave the
        // clock stopped and the cells hidden.
        session.play.bClockRunning = true;
        ShowCells(true);
    } else {
        ApplyMode(mode);
        session.play.sResumeMode = mode;
    }
    shpBackground->setText(mode == ScreenMode::Pause ? PauseText() : QString());
    ComfortsAfterMode(mode);
}

// Visits rows and columns 1 to nMaxNumber, looking up the Tridoku triangle pair or the plain cell
// at each position. The loop stops at the first position with no control, so controls after a gap
// are left as they were.
void Main_frm::ShowCells(bool visible) {
    const int n = session.game.layout.nMaxNumber;
    const bool tridoku = session.game.puzzle.nPuzzleType == PuzzleType::Tridoku;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            QWidget* control = tridoku ? static_cast<QWidget*>(board.ceTriangle(CellIndex(r, c)))
                                       : static_cast<QWidget*>(board.ceCell(CellIndex(r, c)));
            if (control == nullptr) return;  // no board of this type: the pass ends here
            control->setVisible(visible);
        }
    }
}

// raise puts the bar above the board's controls, and repaint draws it at once, since the long
// operation that reports through it holds the event loop.
void Main_frm::ShowProgress(bool visible) {
    pbProgress->setVisible(visible);
    if (visible) {
        pbProgress->raise();
        pbProgress->repaint();
    }
}

void Main_frm::SetProgressValue(int32_t value) {
    pbProgress->setValue(value);
    // Generation blocks the event loop; show the change now.
    if (pbProgress->isVisible()) pbProgress->repaint();
}

void Main_frm::SetStatusText(const QString& text) {
    sbStatusPanel2->setText(text);
    // Repainted right away for the same reason as the progress bar, but only while the panel is
    // visible.
    if (sbStatusPanel2->isVisible()) sbStatusPanel2->repaint();
}

// busyDepth_ counts the wait cursors pushed, so nested calls pair up. For example, true, true,
// false leaves the wait cursor showing, and a false call at depth zero is ignored rather than
// popping a cursor this window never set.
void Main_frm::SetBusyPointer(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

// Bundles four callbacks that report progress into this window's status bar, progress bar and
// pointer, so an engine can report without knowing the window. Each callback captures this, so the
// reporter is only usable while the window exists.
ProgressReporter Main_frm::Progress() {
    ProgressReporter reporter;
    // Engine text arrives as a string_view and is passed through EngineText to get the QString
    // shown in the status panel.
    reporter.SetStatusText = [this](std::string_view text) { SetStatusText(EngineText(text)); };
    reporter.ShowProgress = [this](bool visible) { ShowProgress(visible); };
    reporter.SetProgressValue = [this](int32_t value) { SetProgressValue(value); };
    reporter.SetBusyPointer = [this](bool busy) { SetBusyPointer(busy); };
    return reporter;
}

}  // namespace tessaly
