// The program's message boxes, titled "Tessaly": results and refusals with the information icon
// and OK (the unsolvable puzzle's with no icon), questions with the question icon, Yes and No.
// Each is modal over its owner and returns when the player has answered.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tessaly {

void Inform(QWidget* owner, const QString& text, QMessageBox::Icon icon = QMessageBox::Information);

// True for Yes.
[[nodiscard]] bool AskYesNo(QWidget* owner, const QString& question);

}  // namespace tessaly
