// Answering modal dialogs in order.
#include "tests/game/dialog_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessaly::test {

// A 5 ms timer parented to the application looks for a new modal widget. It holds the state only
// weakly, so once the script is gone the next tick stops the timer and deletes it.
DialogScript::DialogScript(std::vector<Step> steps) : state_(std::make_shared<State>()) {
    state_->steps = std::move(steps);
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    const std::weak_ptr<State> weak = state_;
    QObject::connect(poll, &QTimer::timeout, [poll, weak] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        // A modal that was already answered can stay active until it closes. last, a QPointer,
        // skips it on later ticks and turns null once the dialog is deleted.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == state->last.data()) return;
        state->last = modal;
        // Message boxes also give their text, icon and button texts; other dialogs give only their
        // title.
        Seen seen;
        seen.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.icon = box->icon();
            for (const QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
        }
        state->seen.push_back(seen);
        // The n-th dialog seen takes the n-th step. A dialog past the last step is rejected if it
        // is a QDialog and left as it is otherwise.
        const std::size_t i = state->seen.size() - 1;
        if (i < state->steps.size()) {
            state->steps[i](modal);
        } else {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    });
    poll->start();
}

// A dialog with empty text, such as a file dialog, is listed by its title.
QStringList DialogScript::Texts() const {
    QStringList texts;
    for (const Seen& seen : state_->seen)
        texts << (seen.text.isEmpty() ? seen.title : seen.text);
    return texts;
}

// A failed ASSERT returns only from this lambda.
DialogScript::Step Press(QMessageBox::StandardButton button) {
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a message box was expected, not "
                                << modal->windowTitle().toStdString();
        box->button(button)->click();
    };
}

DialogScript::Step PressButton(const QString& text) {
    return [text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a message box was expected, not "
                                << modal->windowTitle().toStdString();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // When no button matches, the box is rejected before the failure is reported, so the test
        // goes on instead of waiting on the box.
        box->reject();
        FAIL() << "the message box has no button " << text.toStdString();
    };
}

DialogScript::Step TypePath(const QString& path, std::function<void(QFileDialog&)> inspect) {
    return [path, inspect](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "a file dialog was expected";
        if (inspect) inspect(*dialog);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        edit->setText(path);
        // The whole text at once: typed key by key, the name completer's list opens and takes
        // the first Enter. The dialog then accepts it as Enter would, with all its own checks.
        static_cast<QDialog*>(dialog)->accept();
    };
}

DialogScript::Step CancelDialog() {
    // Rejects whatever dialog comes, as Cancel would.
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
}

}  // namespace tessaly::test
