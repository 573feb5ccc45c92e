// The main window as assistive technology (a screen reader) sees it: the roles and names of its
// pictures and buttons, the mode as the window's description, the tool, the current number and
// the pause as checked states, and the board's announcer fed with the cursor.
#include <QLabel>
#include <QTimer>

#include "game/board/board_accessibility.h"
#include "game/ui/main_frm.h"
#include "game/widgets/accessible_controls.h"

namespace tessaly {

void Main_frm::NameControlsForAssistiveTechnology() {
    for (const auto& [n, button] : lblCurrentNum)
        SetAccessibleRole(*button, QAccessible::Button);
    SetAccessibleRole(*imagePen, QAccessible::RadioButton);
    imagePen->setAccessibleName(tr("Pen"));
    SetAccessibleRole(*imagePencil, QAccessible::RadioButton);
    imagePencil->setAccessibleName(tr("Pencil"));
    SetAccessibleRole(*imgPause, QAccessible::Button);
    imgPause->setAccessibleName(tr("Pause"));
    SetAccessibleRole(*imgReadyToSolve, QAccessible::Button);
    imgReadyToSolve->setAccessibleName(tr("Solve"));
    // The clock's name is the time it shows; what the time is says its description.
    lblTime->setAccessibleDescription(tr("Time taken"));
}

QString Main_frm::ModeDescription() const {
    const std::optional<ScreenMode> mode = session.play.sResumeMode;
    // After a pause the mode to resume stays "Pause" while the clock runs again.
    if (session.play.bClockRunning) return tr("Playing");
    if (!mode) return tr("No puzzle");
    switch (*mode) {
        case ScreenMode::Manual:
            return tr("Typing in a puzzle");
        case ScreenMode::Pause:
            return tr("Paused");
        case ScreenMode::Solved:
            return tr("Solved");
        case ScreenMode::Print:
            return tr("Printing");
        case ScreenMode::Solve:
        case ScreenMode::Unpause:
            return tr("Playing");
        case ScreenMode::NoPuzzle:
            break;
    }
    return tr("No puzzle");
}

void Main_frm::AnnounceControls() {
    SetAccessibleChecked(*imagePen, m_Pen);
    SetAccessibleChecked(*imagePencil, !m_Pen);
    SetAccessibleChecked(*imgPause, IsPaused());
    const QString mode = ModeDescription();
    if (accessibleDescription() != mode) setAccessibleDescription(mode);
}

void Main_frm::AnnounceBoard() {
    boardAnnouncer_.Announce(board, CellIndex(nCurrentRow, nCurrentColumn), nCurrentLocation);
}

void Main_frm::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    // Qt tells of this window's own focus after this handler has run; the cursor cell, which is
    // where the keys act, is told after it.
    QTimer::singleShot(0, this, [this] {
        boardAnnouncer_.TellFocusAgain();
        AnnounceBoard();
    });
}

}  // namespace tessaly
