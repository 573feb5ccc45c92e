// UrlCatcher: while it lives, the addresses the game hands to the desktop are noted here instead
// of being opened, for web, file and mail links alike.
#pragma once

#include <QObject>
#include <QUrl>

#include <vector>

namespace tessaly::test {

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& address);
};

}  // namespace tessaly::test
