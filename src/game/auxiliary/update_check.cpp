// Comparing versions, offering the download, and the quiet check.
#include "game/auxiliary/update_check.h"

#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>

#include "engine/core/shown_text.h"
#include "game/auxiliary/open_document.h"
#include "game/auxiliary/update_schedule.h"
#include "game/auxiliary/version_file_request.h"
#include "game/core/program_info.h"
#include "game/core/web_addresses.h"

namespace tessaly {

namespace {

// The texts of the download offer, under their own translation context.
struct UpdateCheck {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

}  // namespace

QString ProgramVersionText() {
    return QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

bool IsProgramVersion(const QString& versionText) {
    return versionText.compare(ProgramVersionText(), Qt::CaseInsensitive) == 0;
}

void OfferDownload(QWidget* owner, const QString& versionText) {
    // The text comes from the network: it is shown as plain text, never read as markup, with its
    // control characters escaped and cut to a length a version can have.
    const QString shown =
        QString::fromStdString(EscapedText(versionText.toStdString(), kMaxShownVersionCharacters));
    QMessageBox box(QMessageBox::Question, UpdateCheck::tr("New version available"),
                    UpdateCheck::tr("A new version (V%1) is available for download. Do you want to "
                                    "download it now?")
                        .arg(shown),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        OpenDocument(QStringLiteral("open"), QString::fromLatin1(kInstallerAddress));
}

void StartQuietUpdateCheck(QObject* owner,
                           const std::function<void(const QString& versionText)>& newVersionFound) {
    auto* request = new VersionFileRequest(owner);
    QObject::connect(
        request, &VersionFileRequest::Finished, request,
        [request, newVersionFound](const VersionFileResult& result) {
            request->deleteLater();
            if (result.end != VersionFileResult::End::Received) return;
            RecordUpdateCheck(QDate::currentDate());
            if (!IsProgramVersion(result.text)) newVersionFound(result.text);
        },
        Qt::DirectConnection);
    request->Start();
}

}  // namespace tessaly
