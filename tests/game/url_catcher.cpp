// Catching the addresses the game asks the desktop to open.
#include "tests/game/url_catcher.h"

#include <QDesktopServices>

namespace tessaly::test {

namespace {

constexpr const char* kSchemes[] = {"http", "https", "file", "mailto", "ftp"};

}  // namespace

UrlCatcher::UrlCatcher() {
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

UrlCatcher::~UrlCatcher() {
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::Open(const QUrl& address) {
    opened.push_back(address);
}

}  // namespace tessaly::test
