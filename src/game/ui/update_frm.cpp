// The update window: its status label, the fetch, and the one report.
#include "game/ui/update_frm.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMessageBox>

#include "game/auxiliary/update_check.h"
#include "game/auxiliary/update_schedule.h"
#include "game/auxiliary/version_file_request.h"
#include "game/core/twips.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// The status text colour on a light window, navy on the default palette.
const QColor kDarkBlue(0x00, 0x00, 0x80);
const QColor kLightBlue(0x8A, 0xB4, 0xF8);  // the same words on a dark window

// A modal box with a single Ok button over the given owner; exec() blocks until the player
// dismisses it.
void Inform(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

// The window lives on the stack; exec() runs its own event loop until ie_Finished calls accept(),
// so this returns only after the report.
void CheckForUpdate(QWidget* owner) {
    Update_frm window(owner);
    window.exec();
}

// A fixed single border with a title only: no system menu, no minimise or maximise box.
Update_frm::Update_frm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("Check for update ..."));
    setFont(NamedFont(QStringLiteral("Arial"), 9.75));
    // Sizes and positions are given in twips and turned into pixels by Twips and TwipsRect.
    setFixedSize(Twips(5280), Twips(780));

    lblStatus = new QLabel(tr("Checking for update please wait ..."), this);
    lblStatus->setGeometry(TwipsRect(120, 120, 5040, 480));
    lblStatus->setTextFormat(Qt::PlainText);
    QPalette palette = lblStatus->palette();
    // Light blue on a palette that looks dark, so the text stays readable.
    palette.setColor(QPalette::WindowText, PaletteLooksDark(palette) ? kLightBlue : kDarkBlue);
    lblStatus->setPalette(palette);
    // Stays hidden until Form_Load sets its text and shows it.
    lblStatus->hide();

    ie = new VersionFileRequest(this);
    // A direct connection runs ie_Finished inside the emission of Finished rather than queuing it.
    connect(ie, &VersionFileRequest::Finished, this, &Update_frm::ie_Finished,
            Qt::DirectConnection);
    // The fetch starts in the constructor, so it is already under way when exec() shows the
    // window.
    Form_Load();
}

void Update_frm::Form_Load() {
    ie->Start();
    lblStatus->setText(tr(" Checking for update please wait ..."));
    setCursor(Qt::WaitCursor);
    lblStatus->show();
}

void Update_frm::ie_Finished(const VersionFileResult& result) {
    // A timeout reports the error at once; a failure first shows Complete and restores the cursor,
    // then reports the same error.
    if (result.end == VersionFileResult::End::TimedOut) {
        ShowError();
    } else {
        lblStatus->setText(tr(" Complete ..."));
        unsetCursor();
        if (result.end == VersionFileResult::End::Failed) {
            ShowError();
        } else {
            // Only a successful fetch passes today's date to RecordUpdateCheck; errors leave it
            // untouched.
            RecordUpdateCheck(QDate::currentDate());
            // Fetched text matching the program version means no update; any other text is passed
            // to OfferDownload.
            if (IsProgramVersion(result.text)) {
                Inform(this, tr("No Update available"), tr("No new update"));
            } else {
                OfferDownload(this, result.text);
            }
        }
    }
    // Set before accept() because reject and closeEvent refuse to end the dialog until this is
    // true.
    m_bReported = true;
    accept();
}

void Update_frm::ShowError() {
    Inform(this, tr("Error"), tr("Unable to access website to check for new version"));
}

void Update_frm::reject() {
    // Escape and every other reject path do nothing until the report.
    if (m_bReported) QDialog::reject();
}

void Update_frm::closeEvent(QCloseEvent* event) {
    if (m_bReported) {
        QDialog::closeEvent(event);
    } else {
        // Ignoring the event keeps the window open when the player tries to close it.
        event->ignore();
    }
}

}  // namespace tessaly
