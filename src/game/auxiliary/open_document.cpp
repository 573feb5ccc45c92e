// Opening web addresses through the desktop.
#include "game/auxiliary/open_document.h"

#include <QDesktopServices>
#include <QUrl>

namespace tessaly {

bool IsWebAddress(const QString& target) {
    const QUrl address(target, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative() || address.host().isEmpty()) return false;
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool OpenDocument(const QString& operation, const QString& target) {
    // The desktop would run programs and open local files too; only web pages are ours to open.
    if (operation != QLatin1String("open") || !IsWebAddress(target)) return false;
    return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

}  // namespace tessaly
