// Acting on the next modal window of a kind when it shows: the Settings window opened from the
// menu, the colour dialog, the printer dialog. The shared helpers answer the message boxes.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tessaly::test {

// Runs `act` once on the next visible modal window of the kind, from inside its event loop.
// The result becomes true when it has run; polling ends when the test lets go of the result, so
// a window that never came cannot be acted on in a later test.
template <typename Window>
std::shared_ptr<bool> OnNextModal(std::function<void(Window&)> act) {
    auto done = std::make_shared<bool>(false);
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    const std::weak_ptr<bool> result = done;
    QObject::connect(poll, &QTimer::timeout, [poll, result, act] {
        const std::shared_ptr<bool> done = result.lock();
        if (!done) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        *done = true;
        act(*window);
    });
    poll->start();
    return done;
}

}  // namespace tessaly::test
