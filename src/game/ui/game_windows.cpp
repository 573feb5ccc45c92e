// Creating the main window once, and opening the new-game windows in its place.
#include "game/ui/game_windows.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include "engine/solver/solver_io.h"
#include "engine/storage/bounded_read.h"
#include "engine/storage/puzzle_text.h"
#include "game/core/application_look.h"
#include "game/core/color_settings.h"
#include "game/core/message_boxes.h"
#include "game/core/play_clock.h"
#include "game/board/puzzle_into_play.h"
#include "game/storage/puzzle_file.h"
#include "game/storage/resume_file.h"
#include "game/ui/main_frm.h"
#include "game/ui/new_game_frm.h"
#include "game/ui/new_game_options_frm.h"

namespace tessaly {

namespace {

void CentreOnScreen(QWidget& window) {
    const QRect area = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    window.move(area.left() + (area.width() - frame.width()) / 2,
                area.top() + (area.height() - frame.height()) / 2);
}

}  // namespace

GameWindows::GameWindows(GameSession& gameSession)
    : session(gameSession), lookWatcher_(std::make_unique<DesktopLookWatcher>()) {
    ApplyApplicationLook(session.colors.bDark);
    QObject::connect(
        lookWatcher_.get(), &DesktopLookWatcher::Changed, lookWatcher_.get(),
        [this] { DesktopLookChanged(); }, Qt::DirectConnection);
}

void GameWindows::DesktopLookChanged() {
    const CellColors before = session.colors;
    session.colors.desktopPrefersDark = lookWatcher_->PortalPrefersDark();
    ReadColorSettings(session.colors);
    if (main_) {
        main_->FollowLook(before);
    } else {
        ApplyApplicationLook(session.colors.bDark);
    }
}

GameWindows::~GameWindows() {
    // The choosing windows hold a reference to this object; they go first.
    delete newGame_.data();
    delete options_.data();
}

bool GameWindows::ContinueLastGame() {
    // The kept game is the program's own file: it opens without the open command's questions.
    // It was checked when it was offered; a puzzle in it that has no solution (the file was
    // edited since) is set aside as a damaged one.
    BoundedReadError readError;
    const std::optional<std::string> bytes = ReadBounded(
        QFile::encodeName(ResumeFilePath()).toStdString(), kMaxPuzzleFileBytes, readError);
    const PuzzleReadResult read = bytes ? ReadPuzzleText(*bytes) : PuzzleReadResult{};
    Game probe;
    if (read.puzzle) LoadPuzzleDefinition(probe, *read.puzzle);
    if (!read.puzzle || !SolveBoard(probe, /*bCheckMultiple=*/false).bSolved) {
        (void)ResumeFileOffered();  // sets the file aside
        Inform(NewGameWindow(),
               Main_frm::tr("The last game could not be read; it has been set aside."));
        return false;
    }
    Main_frm& main = MainWindow();
    main.show();
    PlayWindow view = main.PlayView();
    LoadPuzzleDefinition(session.game, *read.puzzle);
    PlayGeneratedPuzzle(view, session, GameSource::Continued);
    if (!read.status.empty()) LoadPuzzleStatus(view, session, read.status);
    // The player comes back to it: the clock waits until play resumes.
    main.SetScreenMode(ScreenMode::Pause);
    main.lblTime->setText(ClockText(session.play.dElapsedTime));
    // It stays on disk, kept as it is played, until it is solved or another game replaces it.
    main.AdoptKeptGame();
    return true;
}

void GameWindows::EndOnSignal() {
    if (main_) main_->KeepGameWithoutAsking();
    // Every event loop ends, those of open dialogs too; the windows go with this object.
    QCoreApplication::exit(0);
}

Main_frm& GameWindows::MainWindow() {
    if (!main_) {
        main_ = std::make_unique<Main_frm>(session, this);
        main_->ShowForFirstTime();
        main_->CheckForUpdates();
    }
    return *main_;
}

bool GameWindows::BoardExists() const {
    return main_ && (main_->board.ceCell.Count() > 0 || main_->board.ceTriangle.Count() > 0);
}

// A window that has closed is deleted only when the event loop comes round; until then it is
// no longer the open one.
NewGame_frm* GameWindows::NewGameWindow() const {
    return newGame_ && !newGame_->isHidden() ? newGame_.data() : nullptr;
}

NewGameOptions_frm* GameWindows::OptionsWindow() const {
    return options_ && !options_->isHidden() ? options_.data() : nullptr;
}

NewGame_frm& GameWindows::ShowNewGame() {
    if (NewGameWindow() == nullptr) {
        newGame_ = new NewGame_frm(*this);
        newGame_->show();
        CentreOnScreen(*newGame_);
    }
    newGame_->raise();
    newGame_->activateWindow();
    return *newGame_;
}

NewGameOptions_frm& GameWindows::ShowOptions() {
    if (OptionsWindow() == nullptr) {
        options_ = new NewGameOptions_frm(*this);
        options_->show();
        CentreOnScreen(*options_);
    }
    options_->raise();
    options_->activateWindow();
    return *options_;
}

NewGameOptions_frm& GameWindows::ShowPastedPuzzle(const PuzzleDefinition& puzzle) {
    const bool opening = OptionsWindow() == nullptr;
    if (opening) options_ = new NewGameOptions_frm(*this);
    options_->ShowPastedPuzzle(puzzle);
    options_->show();
    if (opening) CentreOnScreen(*options_);
    options_->raise();
    options_->activateWindow();
    if (main_) main_->hide();
    return *options_;
}

void GameWindows::ChoiceAbandoned() {
    if (BoardExists()) {
        main_->show();
        main_->raise();
        main_->activateWindow();
        return;
    }
    // Closing the last window ends the event loop, and with it the program.
    if (main_) main_->close();
}

}  // namespace tessaly
