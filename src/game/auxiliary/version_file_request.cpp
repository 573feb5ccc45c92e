// Fetching the version file: one GET, a time-out, and the checks that tell a version text from
// an error page.
#include "game/auxiliary/version_file_request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "game/auxiliary/open_document.h"
#include "game/core/web_addresses.h"

namespace tessaly {

namespace {

constexpr int kHttpOk = 200;
constexpr int kHttpMultipleChoices = 300;

}  // namespace

QString VersionFileAddress() {
    const QString replaced = qEnvironmentVariable(kVersionFileOverride);
    return replaced.isEmpty() ? QString::fromLatin1(kVersionFileAddress) : replaced;
}

VersionFileRequest::VersionFileRequest(QObject* parent) : QObject(parent) {
    manager_ = new QNetworkAccessManager(this);
    tmeTimer = new QTimer(this);
    tmeTimer->setSingleShot(true);
    tmeTimer->setInterval(kVersionFileTimeoutMs);
    // A coarse timer may fire up to 5% early; the limit is 5 seconds, not about 4.75.
    tmeTimer->setTimerType(Qt::PreciseTimer);
    connect(tmeTimer, &QTimer::timeout, this, &VersionFileRequest::tmeTimer_Timer,
            Qt::DirectConnection);
}

VersionFileRequest::~VersionFileRequest() {
    // A request still running when its owner goes is dropped without a report.
    if (reply_ != nullptr) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void VersionFileRequest::Start() {
    address_ = QUrl(VersionFileAddress(), QUrl::StrictMode);
    tmeTimer->start();
    // Only the web is asked: an address of another kind (a local file, say) fails like a site
    // that cannot be reached, from the event loop as every other end does.
    if (!IsWebAddress(address_.toString())) {
        QTimer::singleShot(0, this, [this] { Finish({}); });
        return;
    }
    QNetworkRequest request(address_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &VersionFileRequest::ie_DocumentComplete,
            Qt::DirectConnection);
    connect(reply_, &QNetworkReply::downloadProgress, this,
            &VersionFileRequest::ie_DownloadProgress, Qt::DirectConnection);
}

void VersionFileRequest::ie_DownloadProgress(qint64 received, qint64 total) {
    if (received > kMaxVersionFileBytes || total > kMaxVersionFileBytes) Finish({});
}

void VersionFileRequest::ie_DocumentComplete() {
    Finish(ReadReply());
}

VersionFileResult VersionFileRequest::ReadReply() const {
    if (reply_->error() != QNetworkReply::NoError) return {};
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < kHttpOk || status >= kHttpMultipleChoices) return {};
    // A page from anywhere else than the version file (a portal's login page, a redirect to
    // the site's front page) holds no version.
    if (reply_->url().toString().compare(address_.toString(), Qt::CaseInsensitive) != 0) return {};
    const QByteArray body = reply_->read(kMaxVersionFileBytes + 1);
    if (body.size() > kMaxVersionFileBytes) return {};
    const QString text = QString::fromUtf8(body);
    if (text.trimmed().isEmpty()) return {};
    return {VersionFileResult::End::Received, text};
}

void VersionFileRequest::tmeTimer_Timer() {
    Finish({VersionFileResult::End::TimedOut, {}});
}

void VersionFileRequest::Finish(const VersionFileResult& result) {
    if (m_bFinished) return;
    m_bFinished = true;
    tmeTimer->stop();
    if (reply_ != nullptr) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    emit Finished(result);
}

}  // namespace tessaly
