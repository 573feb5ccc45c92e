// Answering the printer dialog as a player does: "Print to File (PDF)" into a file with a number
// of copies, or Cancel.
#pragma once

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "tests/game/modal_support.h"

namespace tessaly::test {

// What the printer dialog showed, and that it was answered.
struct PrintDialogSeen {
    bool shown = false;
    QString title;
};

// Answers the next printer dialog: "Print to File (PDF)" into the file with the copies and Print,
// then runs `afterPrint` (still inside the dialog's event loop, before the printing starts); with
// no file, Cancel.
inline std::shared_ptr<PrintDialogSeen> AnswerPrintDialog(std::optional<QString> file,
                                                          int copies = 1,
                                                          std::function<void()> afterPrint = {}) {
    auto seen = std::make_shared<PrintDialogSeen>();
    auto act = OnNextModal<QPrintDialog>([seen, file, copies, afterPrint](QPrintDialog& dialog) {
        seen->shown = true;
        seen->title = dialog.windowTitle();
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        if (!file) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* copyCount = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(fileName, nullptr);
        ASSERT_NE(copyCount, nullptr);
        const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
        ASSERT_GE(pdf, 0) << "the dialog offers no printing to a PDF file";
        printers->setCurrentIndex(pdf);
        fileName->setText(*file);
        copyCount->setValue(copies);
        buttons->button(QDialogButtonBox::Ok)->click();
        if (afterPrint) afterPrint();
    });
    // The answer is pending for as long as the result is held.
    return std::shared_ptr<PrintDialogSeen>(seen.get(), [seen, act](PrintDialogSeen*) {});
}

}  // namespace tessaly::test
