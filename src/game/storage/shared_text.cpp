// Reading a handed-over text into a puzzle, the words of its faults, and the board as one line.
#include "game/storage/shared_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/core/shown_text.h"
#include "engine/core/symbols.h"
#include "game/board/board_operations.h"
#include "game/core/engine_texts.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct SharedText {
    Q_DECLARE_TR_FUNCTIONS(SharedText)
};

// The found text goes through the engine's EscapedText before any message quotes it.
QString Shown(const std::string& found) {
    return QString::fromStdString(EscapedText(found, 1));
}

// "1-9", "1-9, A", "1-9, A-F".
QString NumbersOfGrid(int n) {
    // Up to nine the range is plain digits: 4 gives "1-4" and 9 gives "1-9". Past ten, letters run
    // from A up to the symbol NumberSymbol gives for n.
    if (n <= 9) return QStringLiteral("1-%1").arg(n);
    // Ten needs only one letter, so it is named alone and not as a range.
    if (n == 10) return QStringLiteral("1-9, A");
    return QStringLiteral("1-9, A-%1").arg(QChar::fromLatin1(NumberSymbol(n)));
}

QString GridWords(const ExpectedGrid& grid) {
    const QString size = QStringLiteral("%1x%1").arg(grid.n);
    return SharedText::tr("%1 (%2)")
        .arg(grid.cells)
        .arg(grid.tridoku ? SharedText::tr("Tridoku %1").arg(size) : size);
}

// Joins the grids the way a sentence lists them. The first is taken alone, later ones are added
// with ", ", and the last with " or ". Three grids A, B and C go "A", then "A, B", then "A, B or
// C". An empty list gives an empty text.
QString ExpectedWords(const std::vector<ExpectedGrid>& expected) {
    QString words;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QString grid = GridWords(expected[i]);
        if (i == 0) {
            words = grid;
        } else if (i + 1 == expected.size()) {
            words = SharedText::tr("%1 or %2").arg(words, grid);
        } else {
            words = SharedText::tr("%1, %2").arg(words, grid);
        }
    }
    return words;
}

}  // namespace

// Builds each fault's sentence from the error's own fields. The line and column are those the
// reader reported, and any field a fault does not use is ignored.
QString SharedTextFaultWords(const SharedTextError& error) {
    const int line = error.line;
    const int column = error.column;
    switch (error.fault) {
        case SharedTextFault::NoCells:
            return SharedText::tr(
                "There is no puzzle in the text: a puzzle is its numbers row by "
                "row, 1-9 or A-F, with . or 0 for an empty cell.");
        case SharedTextFault::NotACell:
            return SharedText::tr(
                       "Line %1, column %2: '%3' is not a number (1-9, A-F), an empty "
                       "cell (. 0 _ - *) or a separator (blanks | + = ,).")
                .arg(line)
                .arg(column)
                .arg(Shown(error.found));
        case SharedTextFault::NumberTooLarge:
            return SharedText::tr(
                       "Line %1, column %2: '%3' is %4, past the numbers %5 of a %6x%6 "
                       "grid.")
                .arg(line)
                .arg(column)
                .arg(Shown(error.found))
                .arg(error.number)
                .arg(NumbersOfGrid(error.n))
                .arg(error.n);
        case SharedTextFault::SecondPuzzle:
            return SharedText::tr(
                       "Line %1, column %2: a second puzzle, where line %3 holds a "
                       "whole one of %4 cells. Give one puzzle at a time.")
                .arg(line)
                .arg(column)
                .arg(error.otherLine)
                .arg(error.count);
        case SharedTextFault::UnevenRow:
            return SharedText::tr("Line %1 has %2 cells, where the other rows have %3.")
                .arg(line)
                .arg(error.count)
                .arg(error.rowCells);
        case SharedTextFault::WrongCount:
            return SharedText::tr(
                       "Line %1, column %2: the cells end here after %3, where a "
                       "puzzle has %4.")
                .arg(line)
                .arg(column)
                .arg(error.count)
                .arg(ExpectedWords(error.expected));
        case SharedTextFault::TooManyCells:
            return SharedText::tr(
                       "Line %1, column %2: a cell past the %3 of the largest puzzle "
                       "(15x15).")
                .arg(line)
                .arg(column)
                .arg(kMostPuzzleCells);
    }
    // Reached only for a fault value outside the listed cases; the result is then an empty text.
    return {};
}

namespace {

QString NotAPuzzle() {
    return SharedText::tr("The text is not a puzzle Tessaly can read.");
}

TextPuzzle TooLong() {
    TextPuzzle read;
    read.message =
        NotAPuzzle() + QStringLiteral("\n\n") + SharedText::tr("It is far longer than any puzzle.");
    return read;
}

}  // namespace

// Each UTF-16 unit becomes at least one UTF-8 byte. A text already over the limit in units is
// therefore over it in bytes, and it is refused without converting it.
TextPuzzle ReadTextPuzzle(const QString& text) {
    // No character takes fewer bytes in UTF-8 than in UTF-16 units.
    if (static_cast<std::size_t>(text.size()) > kMaxSharedTextBytes) return TooLong();
    return ReadTextPuzzle(text.toStdString());
}

TextPuzzle ReadTextPuzzle(std::string_view utf8) {
    // Checked again here because the byte text can also come straight from a caller.
    if (utf8.size() > kMaxSharedTextBytes) return TooLong();
    TextPuzzle read;
    const QString notAPuzzle = NotAPuzzle();
    // A puzzle file's own text is read by the engine's file reader. A failure gets the engine's
    // message for its error, without the "not a puzzle" sentence in front.
    if (IsPuzzleFileText(utf8)) {
        PuzzleReadResult file = ReadPuzzleText(utf8);
        if (!file.puzzle) read.message = EngineText(PuzzleReadErrorText(file.error));
        read.puzzle = std::move(file.puzzle);
        return read;
    }
    PuzzleDefinition puzzle;
    // On a fault, puzzle is left out of the result. The message is the general sentence, a blank
    // line, then the fault's own words.
    if (const auto fault = ReadSharedPuzzleText(utf8, {}, puzzle)) {
        read.message = notAPuzzle + QStringLiteral("\n\n") + SharedTextFaultWords(*fault);
        return read;
    }
    read.puzzle = std::move(puzzle);
    return read;
}

// The suffix is compared without case, so "Grid.SDK" counts. Only the last suffix is looked at, so
// "a.txt.tsy" does not.
bool IsPuzzleTextFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("txt") || suffix == QLatin1String("sdk") ||
           suffix == QLatin1String("ss");
}

std::string BoardLine(const BoardControls& board, const Game& game, bool currentNumbers) {
    const Grid1<BoardCell>& givens = game.puzzle.Board;
    Puzzle shown;
    shown.nPuzzleType = game.puzzle.nPuzzleType;
    shown.Board.Resize(givens.Rows(), givens.Columns());
    // The cells themselves are read when the player's current numbers are wanted, and also for a
    // typed-in puzzle, whose Board is not filled yet.
    if (currentNumbers || game.puzzle.bManualPuzzle) {
        // Typed in, the numbers on the cells are the givens so far; Board is filled at "Solve".
        ReadBoardFromCells(board, shown);
    } else {
        for (int r = 1; r <= givens.Rows(); ++r) {
            for (int c = 1; c <= givens.Columns(); ++c) {
                const BoardCell& cell = givens(r, c);
                // Only givens keep their number. Every other cell is written empty, whatever
                // number Board holds for it.
                shown.Board(r, c) = {cell.bIsStartingNumber,
                                     cell.bIsStartingNumber ? cell.nNumber : int16_t{0}};
            }
        }
    }
    return WritePuzzleLine(BoardNumbers(shown.Board));
}

}  // namespace tessaly
