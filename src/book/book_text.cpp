// The words of a puzzle book.
#include "book/book_text.h"

#include <QCoreApplication>

#include "engine/core/difficulty.h"

namespace tessaly {

namespace {

// The difficulties as the engine names them, marked for the translators.
constexpr const char* kDifficultyNames[] = {
    QT_TRANSLATE_NOOP("PuzzleBook", "Easy"), QT_TRANSLATE_NOOP("PuzzleBook", "Average"),
    QT_TRANSLATE_NOOP("PuzzleBook", "Hard"), QT_TRANSLATE_NOOP("PuzzleBook", "Difficult")};

// The engine's name is matched against the marked names so it can be translated; a name not in the
// list is shown untranslated, as the engine gives it.
QString DifficultyCaption(int16_t difficulty) {
    for (const char* name : kDifficultyNames) {
        if (DifficultyName(difficulty) == name)
            return QCoreApplication::translate("PuzzleBook", name);
    }
    return QString::fromStdString(DifficultyName(difficulty));
}

}  // namespace

QString TypeCaption(PuzzleType type) {
    switch (type) {
        case PuzzleType::Sudoku:
            return QCoreApplication::translate("PuzzleBook", "Sudoku");
        case PuzzleType::SudokuX:
            return QCoreApplication::translate("PuzzleBook", "Sudoku-X");
        case PuzzleType::Tridoku:
            return QCoreApplication::translate("PuzzleBook", "Tridoku");
    }
    // A type the switch does not list gets an empty caption.
    return {};
}

QString PuzzleDescription(PuzzleType type, int16_t layoutCode, int16_t difficulty) {
    // A single multi-argument arg call lets translators reorder %1 to %3, and it does not
    // substitute again inside text already inserted.
    return QCoreApplication::translate("PuzzleBook", "%1 %2 · %3")
        .arg(TypeCaption(type), QString::fromStdString(LayoutCaption(layoutCode)),
             DifficultyCaption(difficulty));
}

QString PuzzleCaption(int number, PuzzleType type, int16_t layoutCode, int16_t difficulty) {
    return QCoreApplication::translate("PuzzleBook", "%1. %2")
        .arg(number)
        .arg(PuzzleDescription(type, layoutCode, difficulty));
}

QString SolutionCaption(int number) {
    return QCoreApplication::translate("PuzzleBook", "%1.").arg(number);
}

QString SolutionsHeading(const QString& title) {
    if (title.isEmpty()) return QCoreApplication::translate("PuzzleBook", "Solutions");
    return QCoreApplication::translate("PuzzleBook", "%1: Solutions").arg(title);
}

QString PrintableTitle(const QString& title) {
    QString printable;
    printable.reserve(title.size());
    // Controls, format characters and line or paragraph separators become spaces; simplified then
    // merges runs of blanks, so "A\tB\n" prints as "A B".
    for (const QChar c : title) {
        const QChar::Category category = c.category();
        const bool invisible =
            category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        printable += invisible ? QChar(u' ') : c;
    }
    printable = printable.simplified();
    // The length is counted in UTF-16 units, as QString::size counts it.
    if (printable.size() > kMaxTitleLength) {
        printable.truncate(kMaxTitleLength);
        // Never half a character outside the basic plane.
        if (printable.back().isHighSurrogate()) printable.chop(1);
    }
    // The cut can end on a blank, such as the space after 119 letters, so the result is trimmed
    // again.
    return printable.trimmed();
}

}  // namespace tessaly
