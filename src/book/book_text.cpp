// The words of a puzzle book.
#include "book/book_text.h"

#include <QCoreApplication>

#include "engine/core/difficulty.h"

namespace tessaly {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("PuzzleBook", text);
}

}  // namespace

QString TypeCaption(PuzzleType type) {
    switch (type) {
        case PuzzleType::Sudoku:
            return Translated("Sudoku");
        case PuzzleType::SudokuX:
            return Translated("Sudoku-X");
        case PuzzleType::Tridoku:
            return Translated("Tridoku");
    }
    return {};
}

QString PuzzleDescription(PuzzleType type, int16_t layoutCode, int16_t difficulty) {
    return Translated("%1 %2 \u00b7 %3")
        .arg(TypeCaption(type), QString::fromStdString(LayoutCaption(layoutCode)),
             Translated(DifficultyName(difficulty).c_str()));
}

QString PuzzleCaption(int number, PuzzleType type, int16_t layoutCode, int16_t difficulty) {
    return Translated("%1. %2").arg(number).arg(PuzzleDescription(type, layoutCode, difficulty));
}

QString SolutionCaption(int number) {
    return Translated("%1.").arg(number);
}

QString SolutionsHeading(const QString& title) {
    if (title.isEmpty()) return Translated("Solutions");
    return Translated("%1: Solutions").arg(title);
}

QString PrintableTitle(const QString& title) {
    QString printable;
    printable.reserve(title.size());
    for (const QChar c : title) {
        const QChar::Category category = c.category();
        const bool invisible =
            category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        printable += invisible ? QChar(u' ') : c;
    }
    printable = printable.simplified();
    if (printable.size() > kMaxTitleLength) {
        printable.truncate(kMaxTitleLength);
        // Never half a character outside the basic plane.
        if (printable.back().isHighSurrogate()) printable.chop(1);
    }
    return printable.trimmed();
}

}  // namespace tessaly
