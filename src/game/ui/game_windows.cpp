// Creating the main window once, and opening the new-game windows in its place.
#include "game/ui/game_windows.h"

#include <QScreen>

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

GameWindows::GameWindows(GameSession& gameSession) : session(gameSession) {}

GameWindows::~GameWindows() {
    // The choosing windows hold a reference to this object; they go first.
    delete newGame_.data();
    delete options_.data();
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
