// The words of an explained step. Every sentence is one translatable text with its numbers,
// cells and units as arguments, so that a translation may order them as its language needs.
#include "game/ui/step_wording.h"

#include <QStringList>

#include <map>
#include <vector>

#include "engine/solver/unit_tables.h"
#include "game/board/cell_text.h"

namespace tessaly {

namespace {

// "7"; "4 and 7"; "1, 4 and 8".
QString NumberList(const std::vector<int>& numbers) {
    // With no numbers the result is empty and with one it is that symbol. Otherwise all but the
    // last are joined by the translated separator, then the last is added: {1, 4, 8} gives "1, 4"
    // and "8", which becomes "1, 4 and 8".
    QStringList symbols;
    for (const int n : numbers)
        symbols << SymbolText(n);
    if (symbols.size() <= 1) return symbols.join(QString());
    const QString last = symbols.takeLast();
    return StepWording::tr("%1 and %2", "the last two items of a list")
        .arg(symbols.join(StepWording::tr(", ", "between the items of a list")), last);
}

// Bit n - 1 stands for number n, and the numbers come out ascending: a mask of 72 has bits 3 and 6
// set, giving 4 and 7.
std::vector<int> NumbersOfMask(uint16_t mask) {
    std::vector<int> numbers;
    for (int n = 1; n <= kMaxNumber; ++n) {
        if ((mask & (1u << (n - 1))) != 0) numbers.push_back(n);
    }
    return numbers;
}

// The rows and columns a block spans, from 1: its first row and column and the block's size.
struct BlockSpan {
    // All four bounds are inclusive, so lastRow - firstRow + 1 is the block's height.
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
};
BlockSpan SpanOfBlock(int block, int width, int height) {
    // Blocks are counted left to right from 0; a band of `height` rows holds height blocks.
    const int firstRow = block / height * height + 1;
    const int firstColumn = block % height * width + 1;
    return {firstRow, firstRow + height - 1, firstColumn, firstColumn + width - 1};
}

QString BlockTitle(const BlockSpan& span) {
    return StepWording::tr("the block of rows %1\u2013%2, columns %3\u2013%4")
        .arg(span.firstRow)
        .arg(span.lastRow)
        .arg(span.firstColumn)
        .arg(span.lastColumn);
}

// Only the first character is raised, since a sentence may open with a cell or number name that
// starts in lower case; empty text stays empty.
QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// Finished has no heading and gives empty text, as does any value outside the cases.
QString StepWording::Heading(StepKind kind) {
    switch (kind) {
        case StepKind::Mistake:
            return tr("A mistake");
        case StepKind::NakedSingle:
            return tr("Naked single");
        case StepKind::HiddenSingle:
            return tr("Hidden single");
        case StepKind::NakedSet:
            return tr("Naked set");
        case StepKind::Guess:
            return tr("A guess is needed");
        case StepKind::Finished:
            break;
    }
    return {};
}

// In Tridoku, board row 5 gives pair row (5 + 1) / 2 = 3, upper triangle, and board row 6 gives
// pair row 3, lower triangle; the column is used as it is.
QString StepWording::CellName(PuzzleType type, const CellRef& cell) {
    if (type != PuzzleType::Tridoku) {
        return tr("row %1, column %2").arg(cell.nRow).arg(cell.nColumn);
    }
    // Board row 2p - 1 holds the upper triangles of pair row p, row 2p its lower ones.
    const int pairRow = (cell.nRow + 1) / 2;
    return cell.nRow % 2 == 1
               ? tr("the upper triangle of pair (%1, %2)").arg(pairRow).arg(cell.nColumn)
               : tr("the lower triangle of pair (%1, %2)").arg(pairRow).arg(cell.nColumn);
}

// NameOfUnit turns the unit number into its kind and an index from 1. For Tridoku rows an odd
// index is the upper triangles of row (k + 1) / 2 and an even one the lower of row k / 2. Lines
// run the other way: an even index is the upper triangles of column k / 2. Areas number 1 to 2n:
// with n = 9, area 12 is the upper area of block (12 - 1) % 9 = 2, counted from 0.
QString StepWording::UnitTitle(PuzzleType type, const GridLayout& layout, int unit) {
    const int n = layout.nMaxNumber;
    const UnitName name = NameOfUnit(type, n, unit);
    const int k = name.index;
    switch (name.kind) {
        case UnitKind::Row:
            if (type != PuzzleType::Tridoku) return tr("row %1").arg(k);
            return k % 2 == 1 ? tr("the upper triangles of row %1").arg((k + 1) / 2)
                              : tr("the lower triangles of row %1").arg(k / 2);
        case UnitKind::Column:
            return tr("column %1").arg(k);
        case UnitKind::Block:
            return BlockTitle(SpanOfBlock(k - 1, layout.nBlockWidth, layout.nBlockHeight));
        case UnitKind::Diagonal:
            return k == 1 ? tr("the diagonal from top left to bottom right")
                          : tr("the diagonal from top right to bottom left");
        case UnitKind::Line:
            return k % 2 == 0 ? tr("the upper triangles of column %1").arg(k / 2)
                              : tr("the lower triangles of column %1").arg((k + 1) / 2);
        case UnitKind::Area: {
            const BlockSpan span =
                SpanOfBlock((k - 1) % n, layout.nBlockWidth, layout.nBlockHeight);
            const QString block = BlockTitle(span);
            return k > n ? tr("the upper area of %1").arg(block)
                         : tr("the lower area of %1").arg(block);
        }
    }
    return {};
}

// A unit of 0 means the step names none, and then no unit title is made. In the unit form of the
// mistake text, %1 appears twice and takes the number both times.
QString StepWording::Text(const LogicalStep& step, PuzzleType type, const GridLayout& layout) {
    const bool tridoku = type == PuzzleType::Tridoku;
    const QString cell = CellName(type, step.cell);
    const QString number = SymbolText(step.number);
    const QString unit = step.unit != 0 ? UnitTitle(type, layout, step.unit) : QString();
    switch (step.kind) {
        case StepKind::Mistake:
            if (step.unit == 0) {
                return Capitalised(tr("The %1 in %2 does not belong there.").arg(number, cell));
            }
            return Capitalised(tr("The %1 in %2 does not belong there: %3 already has a %1.")
                                   .arg(number, cell, unit));
        case StepKind::NakedSingle: {
            QString why;
            if (tridoku) {
                why =
                    tr("%1: the only number left for this triangle is %2; every other number "
                       "already stands in its row, its column or its area.");
            } else if (type == PuzzleType::SudokuX &&
                       (step.cell.nRow == step.cell.nColumn ||
                        step.cell.nRow + step.cell.nColumn == layout.nMaxNumber + 1)) {
                why =
                    tr("%1: the only number left for this cell is %2; every other number "
                       "already stands in its row, its column, its block or its diagonal.");
            } else {
                why =
                    tr("%1: the only number left for this cell is %2; every other number "
                       "already stands in its row, its column or its block.");
            }
            return Capitalised(why.arg(cell, number));
        }
        case StepKind::HiddenSingle:
            return Capitalised(tr("%1: the only place left for %2 in %3.").arg(cell, number, unit));
        case StepKind::NakedSet: {
            // The removals, cell by cell: "4 and 7 from row 2, column 8".
            std::map<std::pair<int, int>, std::vector<int>> byCell;
            for (const CandidateRemoval& removal : step.removes)
                byCell[{removal.cell.nRow, removal.cell.nColumn}].push_back(removal.number);
            QStringList removals;
            for (const auto& [where, numbers] : byCell) {
                const CellRef at{static_cast<int16_t>(where.first),
                                 static_cast<int16_t>(where.second)};
                removals << tr("%1 from %2").arg(NumberList(numbers), CellName(type, at));
            }
            const int size = static_cast<int>(step.cells.size());
            const QString numbers = NumberList(NumbersOfMask(step.numbers));
            // %n takes the plural form for the number of cells in the set.
            const QString text =
                tridoku ? tr("In %1, the %n outlined triangles can hold only %2 between them, so "
                             "no other triangle there can hold these numbers: take out %3.",
                             nullptr, size)
                        : tr("In %1, the %n outlined cells can hold only %2 between them, so no "
                             "other cell there can hold these numbers: take out %3.",
                             nullptr, size);
            return text.arg(unit, numbers, removals.join(tr("; ", "between the removals")));
        }
        case StepKind::Guess:
            // This sentence begins with fixed words rather than a name, so it is not passed
            // through Capitalised.
            return tr("Logic alone cannot go on from here: %1 has the fewest candidates, %2. "
                      "Try one and see where it leads; Apply puts in the right one.")
                .arg(cell, NumberList(NumbersOfMask(step.numbers)));
        case StepKind::Finished:
            break;
    }
    return {};
}

}  // namespace tessaly
