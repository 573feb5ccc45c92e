// Keeping the game in play for the next start: as it is played (a single-shot timer gathers the
// changes of a moment into one write), when the window closes (with a choice when the keep
// fails), when the session ends and when the program is told to end.
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>

#include "game/storage/kept_game_writer.h"
#include "game/storage/open_save_commands.h"
#include "game/storage/resume_file.h"
#include "game/ui/main_frm.h"

namespace tessaly {

void Main_frm::CreateKeeping() {
    // Its thread ends with the window, after writing what still waits.
    keptWriter_ = std::make_unique<KeptGameWriter>();
    timKeepGame = new QTimer(this);
    timKeepGame->setSingleShot(true);
    timKeepGame->setInterval(kKeepDelayMs);
    connect(timKeepGame, &QTimer::timeout, this, &Main_frm::timKeepGame_Timer,
            Qt::DirectConnection);
    // The session ends: the game is kept as on Exit, with no one to ask when that fails.
    connect(
        qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager&) { KeepGameWithoutAsking(); }, Qt::DirectConnection);
}

void Main_frm::KeepGameSoon() {
    // Not restarted by a later change: a steady stream of keys is still kept every delay.
    if (timKeepGame != nullptr && !timKeepGame->isActive()) timKeepGame->start();
}

void Main_frm::timKeepGame_Timer() {
    KeepGameInBackground();
}

void Main_frm::KeepGameInBackground() {
    std::optional<std::string> text = ResumeFileText(board, session);
    if (!text || (boardIsKept_ && *text == keptText_)) return;
    keptText_ = *text;
    boardIsKept_ = true;
    keptWriter_->Write(std::move(*text));
}

QString Main_frm::KeepGameNow() {
    timKeepGame->stop();
    std::optional<std::string> text = ResumeFileText(board, session);
    if (!text) return {};
    const QString failed = keptWriter_->WriteNow(*text);
    if (failed.isEmpty()) {
        keptText_ = std::move(*text);
        boardIsKept_ = true;
    }
    return failed;
}

void Main_frm::ForgetKeptGame() {
    if (timKeepGame != nullptr) timKeepGame->stop();
    keptText_.clear();
    boardIsKept_ = false;
}

void Main_frm::RemoveKeptGame() {
    if (boardIsKept_) keptWriter_->RemoveNow();
    ForgetKeptGame();
}

void Main_frm::AdoptKeptGame() {
    // The file holds this game already; it is written again as it stands now.
    boardIsKept_ = true;
    keptGameReplaced_ = false;
    keptText_.clear();
    KeepGameInBackground();
}

void Main_frm::KeepGameWithoutAsking() {
    (void)KeepGameNow();
    EndKeeping();
}

void Main_frm::EndKeeping() {
    // A board with nothing to keep (typed in, or finished) took the kept game's place: it is
    // offered no more, as it would not be had the new board been kept.
    if (keptGameReplaced_ && !boardIsKept_) {
        keptWriter_->RemoveNow();
        keptGameReplaced_ = false;
    }
    gameHistory.ProgramEnds(session, QFileInfo::exists(ResumeFilePath()));
}

Main_frm::KeepFailedChoice Main_frm::AskWhenKeepFails(const QString& failure) {
    QMessageBox box(
        QMessageBox::Question, tr("Tessaly"),
        tr("The game could not be kept for the next time.") + QStringLiteral("\n\n") + failure,
        QMessageBox::NoButton, this);
    QPushButton* saveElsewhere = box.addButton(tr("&Save Elsewhere..."), QMessageBox::AcceptRole);
    QPushButton* closeWithout =
        box.addButton(tr("&Close Without Keeping"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveElsewhere);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveElsewhere) return KeepFailedChoice::SaveElsewhere;
    if (box.clickedButton() == closeWithout) return KeepFailedChoice::CloseWithoutKeeping;
    return KeepFailedChoice::Cancel;
}

void Main_frm::closeEvent(QCloseEvent* event) {
    for (;;) {
        const QString failed = KeepGameNow();
        if (failed.isEmpty()) break;
        // The game waits while the player decides.
        if (session.play.bClockRunning) SetScreenMode(ScreenMode::Pause);
        const KeepFailedChoice choice = AskWhenKeepFails(failed);
        if (choice == KeepFailedChoice::CloseWithoutKeeping) break;
        // A save that was cancelled or failed (its message has been shown) asks again.
        if (choice == KeepFailedChoice::SaveElsewhere && SaveThisGame(this, board, session)) break;
        if (choice == KeepFailedChoice::Cancel) {
            event->ignore();
            return;
        }
    }
    EndKeeping();
    QMainWindow::closeEvent(event);
}

}  // namespace tessaly
