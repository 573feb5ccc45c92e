// VersionFileRequest: one fetch of the product's version file, with a 5-second limit. It ends
// exactly once, in Finished: the version text, a failure, or the time-out.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace tessaly {

// The version file's address: the product's, or the one TESSALY_UPDATE_URL gives for this run.
[[nodiscard]] QString VersionFileAddress();

// The largest version file accepted. The file holds a few characters; anything much larger is
// not a version file, and is neither read nor shown.
inline constexpr qint64 kMaxVersionFileBytes = 4096;
// How long the fetch may take.
inline constexpr int kVersionFileTimeoutMs = 5000;

struct VersionFileResult {
    enum class End {
        Received,  // a version text arrived
        Failed,    // the page finished loading, but held no version text
        TimedOut,  // nothing came in time
    };
    End end = End::Failed;
    QString text;  // with Received: the whole text, never empty or only blanks
};

class VersionFileRequest : public QObject {
    Q_OBJECT

public:
    explicit VersionFileRequest(QObject* parent);
    ~VersionFileRequest() override;

    // Sends the request; Finished follows from the event loop, never from inside this call.
    void Start();
    [[nodiscard]] bool IsFinished() const { return m_bFinished; }

    QTimer* tmeTimer = nullptr;

signals:
    void Finished(const tessaly::VersionFileResult& result);

private:
    // The reply is complete, whether it succeeded or not.
    void ie_DocumentComplete();
    void ie_DownloadProgress(qint64 received, qint64 total);
    void tmeTimer_Timer();
    [[nodiscard]] VersionFileResult ReadReply() const;
    // Ends the request once: stops the timer, lets go of the reply, reports.
    void Finish(const VersionFileResult& result);

    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QUrl address_;
    bool m_bFinished = false;
};

}  // namespace tessaly
