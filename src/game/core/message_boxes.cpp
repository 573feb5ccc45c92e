// The program's message boxes.
#include "game/core/message_boxes.h"

#include <QCoreApplication>

namespace tessaly {

namespace {

// The translated game title that heads every box these functions open, so both kinds of box share
// one caption.
QString Title() {
    return QCoreApplication::translate("MessageBoxes", "Tessaly");
}

}  // namespace

void Inform(QWidget* owner, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, Title(), text, QMessageBox::Ok, owner);
    box.exec();
}

bool AskYesNo(QWidget* owner, const QString& question) {
    QMessageBox box(QMessageBox::Question, Title(), question, QMessageBox::Yes | QMessageBox::No,
                    owner);
    // exec() blocks until the box closes; any answer other than the Yes button, such as No or
    // closing the box, reads as false.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace tessaly
