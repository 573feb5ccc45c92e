// Keeping the game in play for the next start: as it is played (a single-shot timer gathers the
// changes of a moment into one write), when the window closes (with a choice when the keep
// fails), when the session ends and when the program is told to end.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>

#include "game/storage/open_save_commands.h"
#include "game/storage/resume_file.h"
#include "game/ui/main_frm.h"

namespace tessaly {

void Main_frm::CreateKeeping() {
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
    // A failure here tells no one: the next change tries again, and closing the window asks.
    (void)KeepGame(/*evenIfUnchanged=*/false);
}

QString Main_frm::KeepGame(bool evenIfUnchanged) {
    std::optional<std::string> text = ResumeFileText(board, session);
    if (!text) return {};
    if (!evenIfUnchanged && boardIsKept_ && *text == keptText_) return {};
    const QString failed = WriteResumeFile(*text);
    if (!failed.isEmpty()) return failed;
    keptText_ = std::move(*text);
    boardIsKept_ = true;
    return {};
}

void Main_frm::ForgetKeptGame() {
    if (timKeepGame != nullptr) timKeepGame->stop();
    keptText_.clear();
    boardIsKept_ = false;
}

void Main_frm::AdoptKeptGame() {
    boardIsKept_ = true;  // the file holds it already, even when it cannot be rewritten now
    (void)KeepGame(/*evenIfUnchanged=*/true);
}

void Main_frm::KeepGameWithoutAsking() {
    timKeepGame->stop();
    (void)KeepGame(/*evenIfUnchanged=*/true);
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
    timKeepGame->stop();
    for (;;) {
        const QString failed = KeepGame(/*evenIfUnchanged=*/true);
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
    QMainWindow::closeEvent(event);
}

}  // namespace tessaly
