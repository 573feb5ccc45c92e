// The play comforts on the main window: undo and redo of the player's moves, tidy notes,
// repeated and matching numbers, notes in a grid, the puzzle and the cells left in the first
// status panel, pausing while the player is away and hiding the clock. The board-wide work is in
// game/board.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QWindowStateChangeEvent>

#include "book/book_text.h"
#include "engine/core/difficulty.h"
#include "game/board/board_operations.h"
#include "game/board/play_comforts.h"
#include "game/board/shading.h"
#include "game/core/engine_texts.h"
#include "game/core/settings_store.h"
#include "game/ui/main_frm.h"

namespace tessaly {

void Main_frm::CreateComfortMenus() {
    mnuUndo = new QAction(tr("&Undo"), this);
    mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = new QAction(tr("&Redo"), this);
    mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QAction* first = mnuPuzzle->actions().value(0);
    mnuPuzzle->insertAction(first, mnuUndo);
    mnuPuzzle->insertAction(first, mnuRedo);
    mnuPuzzle->insertSeparator(first);
    connect(mnuUndo, &QAction::triggered, this, &Main_frm::mnuUndo_Click, Qt::DirectConnection);
    connect(mnuRedo, &QAction::triggered, this, &Main_frm::mnuRedo_Click, Qt::DirectConnection);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &Main_frm::Application_StateChanged, Qt::DirectConnection);
    mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(false);
}

std::optional<Main_frm::MoveStart> Main_frm::BeginMove() const {
    // Only play makes moves: typing in a puzzle, a paused or a finished game keep none.
    if (!session.play.bClockRunning) return std::nullopt;
    return MoveStart{CaptureMarks(board),
                     history.Generation(),
                     {CellIndex(nCurrentRow, nCurrentColumn), nCurrentLocation}};
}

void Main_frm::EndMove(const std::optional<MoveStart>& start) {
    // A move that finished the puzzle, or after which another board came, is not kept.
    if (start && session.play.bClockRunning && start->generation == history.Generation()) {
        history.Record(start->before, CaptureMarks(board), start->cursor);
    }
    RefreshComforts();
}

void Main_frm::RecordMove(const std::function<void()>& edit) {
    const std::optional<MoveStart> start = BeginMove();
    edit();
    EndMove(start);
}

void Main_frm::ConnectRightClickMoves(sdTriangle* pair) {
    connect(
        pair, &sdTriangle::EditStarting, this, [this](int, int) { rightClickMove_ = BeginMove(); },
        Qt::DirectConnection);
    connect(
        pair, &sdTriangle::EditEnded, this,
        [this](int, int) {
            EndMove(rightClickMove_);
            rightClickMove_.reset();
        },
        Qt::DirectConnection);
}

void Main_frm::TidyNotesAfterPen() {
    if (!m_Pen || !session.play.bClockRunning || session.game.puzzle.bManualPuzzle) return;
    if (!LoadSwitch(settings::kSettings, settings::kTidyNotes)) return;
    const int index = CellIndex(nCurrentRow, nCurrentColumn);
    const PuzzleType type = session.game.puzzle.nPuzzleType;
    int16_t shown = 0;
    if (type == PuzzleType::Tridoku) {
        const sdTriangle* pair = board.ceTriangle(index);
        if (pair == nullptr || pair->IsStartingNumber(nCurrentLocation)) return;
        shown = pair->CellValue(nCurrentLocation);
    } else {
        const sdCell* cell = board.ceCell(index);
        if (cell == nullptr || cell->IsStartingNumber()) return;
        shown = cell->CellValue();
    }
    if (shown == 0 || shown != CurrentNumber()) return;
    TidyNotes(board, type, session.game.layout, nCurrentRow, nCurrentColumn, nCurrentLocation,
              shown);
}

void Main_frm::MoveCursorTo(const MarkPlace& place) {
    // Through the cells' own selection, which moves the frame and the shading.
    if (board.ceTriangle(place.index) != nullptr) {
        ceTriangle_HighlightCell(place.index, place.location);
    } else if (board.ceCell(place.index) != nullptr) {
        ceCell_HighlightCell(place.index);
    }
}

void Main_frm::mnuUndo_Click() {
    if (!session.play.bClockRunning) return;
    // The cursor goes back to where the move was made, so the player sees what came back.
    if (const auto cursor = history.Undo(board)) MoveCursorTo(*cursor);
    RefreshComforts();
}

void Main_frm::mnuRedo_Click() {
    if (!session.play.bClockRunning) return;
    if (const auto cursor = history.Redo(board)) MoveCursorTo(*cursor);
    RefreshComforts();
    // Making the last right number again finishes the puzzle as placing it did.
    if (IsBoardSolved(board)) Completion();
}

void Main_frm::RefreshComforts() {
    const std::optional<ScreenMode> mode = session.play.sResumeMode;
    const bool onBoard = mode == ScreenMode::Solve || mode == ScreenMode::Pause ||
                         mode == ScreenMode::Solved || mode == ScreenMode::Manual;
    const PuzzleType type = session.game.puzzle.nPuzzleType;
    const GridLayout& layout = session.game.layout;

    MarkRepeatedNumbers(board, type, layout,
                        onBoard && LoadSwitch(settings::kSettings, settings::kRepeatedNumbers));

    int16_t cursorNumber = 0;
    const int index = CellIndex(nCurrentRow, nCurrentColumn);
    // Only while numbers go in (after a pause the mode to resume stays "Pause" while the clock
    // runs again); a printed board shows no rings.
    const bool entering = (session.play.bClockRunning ||
                           (session.game.puzzle.bManualPuzzle && mode == ScreenMode::Manual)) &&
                          mode != ScreenMode::Print;
    if (entering && LoadSwitch(settings::kSettings, settings::kMatchingNumbers)) {
        if (const sdCell* cell = board.ceCell(index)) cursorNumber = cell->CellValue();
        if (const sdTriangle* pair = board.ceTriangle(index)) {
            cursorNumber = pair->CellValue(nCurrentLocation);
        }
    }
    MarkMatchingNumbers(board, cursorNumber, index,
                        type == PuzzleType::Tridoku ? nCurrentLocation : kLowerLeft);
    ShowNotesInGrid(board, LoadSwitch(settings::kSettings, settings::kNotesInGrid));

    // A player who does not want to be timed sees no clock while playing; the time is still kept
    // and shows at the end.
    if (mode == ScreenMode::Solve || mode == ScreenMode::Pause) {
        const bool clock = LoadSwitch(settings::kSettings, settings::kShowClock);
        lblTimeTaken->setVisible(clock);
        lblTime->setVisible(clock);
    } else if (mode == ScreenMode::Solved) {
        lblTimeTaken->setVisible(true);
        lblTime->setVisible(true);
    }

    // What is being played, and while playing how many cells are left.
    QString what;
    if (onBoard && layout.nLayoutCode != 0) {
        what = TypeCaption(type) + QLatin1Char(' ') +
               QString::fromStdString(LayoutCaption(layout.nLayoutCode));
        if (mode != ScreenMode::Manual) {
            what += QStringLiteral(" \u00b7 ") +
                    EngineText(DifficultyName(session.game.puzzle.nDifficulty));
        }
        if (mode == ScreenMode::Solve || mode == ScreenMode::Pause) {
            // Until the game ships translations the English forms are two texts; each keeps %n,
            // so a translation gives its language's every plural form of either.
            const int left = CellsLeft(board);
            what += QStringLiteral(" \u00b7 ") + (left == 1 ? tr("%n cell left", nullptr, left)
                                                            : tr("%n cells left", nullptr, left));
        }
    }
    sbStatusPanel1->setText(what);

    CloseExplanationIfBoardChanged();
    mnuUndo->setEnabled(session.play.bClockRunning && history.CanUndo());
    mnuRedo->setEnabled(session.play.bClockRunning && history.CanRedo());

    AnnounceControls();
    AnnounceBoard();
    // Whatever changed the board, the cursor or the mode: the kept game follows (an unchanged
    // game is not written again).
    KeepGameSoon();
}

void Main_frm::ComfortsAfterMode(ScreenMode mode) {
    CloseExplanation();  // a paused, finished or new board explains nothing
    if (mode == ScreenMode::Solved) {
        history.Clear();   // a finished puzzle is not taken back
        RemoveKeptGame();  // nor continued
    }
    RefreshComforts();
}

void Main_frm::PauseWhenAway() {
    if (!session.play.bClockRunning) return;
    if (!LoadSwitch(settings::kSettings, settings::kPauseWhenAway)) return;
    SetScreenMode(ScreenMode::Pause);
}

void Main_frm::Application_StateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) PauseWhenAway();
}

void Main_frm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) PauseWhenAway();
}

}  // namespace tessaly
