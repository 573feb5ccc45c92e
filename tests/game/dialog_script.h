// Answering the modal dialogs a command opens, in the order they come: message boxes by their
// buttons, file dialogs by typing a path into them.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tessaly::test {

// What one modal dialog showed.
struct Seen {
    QString title;
    QString text;  // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // a message box's buttons, in their order
};

// Answers the modal dialogs that come, in order, one step each, for as long as it lives; a dialog
// beyond the last step is noted and rejected so that a test never hangs.
class DialogScript {
public:
    using Step = std::function<void(QWidget*)>;

    explicit DialogScript(std::vector<Step> steps);

    [[nodiscard]] const std::vector<Seen>& Dialogs() const { return state_->seen; }
    // Each dialog's text, or its title when it has none.
    [[nodiscard]] QStringList Texts() const;

private:
    struct State {
        std::vector<Step> steps;
        std::vector<Seen> seen;
        QPointer<QWidget> last;
    };
    std::shared_ptr<State> state_;
};

DialogScript::Step Press(QMessageBox::StandardButton button);
// Presses the message box's button with this text (mnemonic ampersands included).
DialogScript::Step PressButton(const QString& text);
// Types the path into a file dialog and presses Enter; `inspect` may look at the dialog first.
DialogScript::Step TypePath(const QString& path,
                            std::function<void(QFileDialog&)> inspect = nullptr);
DialogScript::Step CancelDialog();

}  // namespace tessaly::test
