// Reading the puzzle texts players share, and writing a puzzle as one line.
#include "engine/storage/shared_puzzle_text.h"

#include <algorithm>
#include <map>

#include "engine/core/shown_text.h"
#include "engine/core/symbols.h"

namespace tessaly {

namespace {

// The UTF-8 bytes of a no-break space; ForEachCharacter hands them over as one character, so
// IsBlank can compare them whole.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// The UTF-8 byte order mark counts as a blank, so a text that starts with one still reads from its
// first cell.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One cell as scanned: line and column from 1, counted as SharedTextError counts them; `found`
// views the scanned text and lives only as long as it.
struct Cell {
    int value = 0;  // 0 for an empty cell, else 1..15
    int line = 0;
    int column = 0;
    std::string_view found;
};

// A line that held at least one cell: how many, and the column of the first, which SecondPuzzle
// points at.
struct LineCells {
    int line = 0;
    int count = 0;
    int firstColumn = 0;
};

// One pass over the text: its cells in order, and the lines that held them.
struct Scan {
    std::vector<Cell> cells;
    std::vector<LineCells> cellLines;
    // ReadSharedPuzzleText scans a second time, with these lines as rows of empty cells, only when
    // this is set.
    bool dashLineSeen = false;  // a rule line of nothing but `-` and `*`
    // Set at the first fault; ScanText stops at that line, so the cells hold only what came before
    // it.
    std::optional<SharedTextError> error;
};

// The number of a character that is a cell wherever it stands; -1 for any other.
int DefiniteCellValue(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    // A value past the grid's N is not refused here; Fit checks it once the size is known, e.g.
    // 'A' (10) on a 9x9 grid.
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // `-` and `*` are missing here: they are empty cells only on lines that hold cells, and
    // ScanLine decides that per line.
    if (c == '0' || c == '.' || c == '_') return 0;
    return -1;
}

// Compares whole characters, so a multi-byte character never matches.
bool IsRuleMark(std::string_view character) {
    return character == "-" || character == "*";
}

// No CR or LF here: ScanText has already split the text at them.
bool IsBlank(std::string_view character) {
    return character == " " || character == "\t" || character == "\v" || character == "\f" ||
           character == kNoBreakSpace || character == kByteOrderMark;
}

// A separator is skipped without ending anything, so "1,2" and "1 | 2" are both two cells.
bool IsSeparator(std::string_view character) {
    return IsBlank(character) || character == "|" || character == "+" || character == "=" ||
           character == ",";
}

// Calls visit(character, column) for each character of the line in turn, columns from 1: each
// valid UTF-8 character, and each byte that begins none, alone. Stops when visit returns false.
template <typename Visit>
void ForEachCharacter(std::string_view line, Visit visit) {
    // Columns count characters, not bytes: a no-break space takes one column.
    for (int column = 1; !line.empty(); ++column) {
        // The max with 1 keeps the loop moving when the length comes back 0, so each pass removes
        // at least one byte and the loop ends.
        const std::size_t length = std::max<std::size_t>(Utf8CharacterLength(line), 1);
        if (!visit(line.substr(0, length), column)) return;
        line.remove_prefix(length);
    }
}

// Leading blanks are skipped and the first other character decides: "  # x" and "//x" are
// comments, "/x" and "1 # x" are not; an empty line is not.
bool IsCommentLine(std::string_view line) {
    bool comment = false;
    bool slash = false;
    ForEachCharacter(line, [&](std::string_view character, int) {
        if (slash) {
            comment = character == "/";
            return false;
        }
        if (IsBlank(character)) return true;
        comment = character == "#";
        slash = character == "/";
        return slash;
    });
    return comment;
}

SharedTextError FaultAt(SharedTextFault fault, int line, int column, std::string_view found = {}) {
    SharedTextError error;
    error.fault = fault;
    error.line = line;
    error.column = column;
    error.found = std::string(found);
    return error;
}

// Reads one line into the scan; false when it ends the reading with a fault.
bool ScanLine(std::string_view text, int line, bool dashLinesHoldCells, Scan& scan) {
    // A comment line gives neither cells nor faults, whatever characters it holds.
    if (IsCommentLine(text)) return true;
    // The first pass stops at the first definite cell; a `+` or `|` is neither blank nor mark, so
    // "---+---" is never a dash line and its marks are always skipped as a rule.
    bool definite = false;
    bool marksOnly = true;
    bool anyMark = false;
    ForEachCharacter(text, [&](std::string_view character, int) {
        if (character.size() == 1 && DefiniteCellValue(character[0]) >= 0) definite = true;
        if (IsRuleMark(character)) {
            anyMark = true;
        } else if (!IsBlank(character)) {
            marksOnly = false;
        }
        return !definite;
    });
    const bool dashLine = !definite && marksOnly && anyMark;
    if (dashLine) scan.dashLineSeen = true;
    // A line with a definite cell takes its `-` and `*` as empty cells: "1-3" is three cells.
    const bool holdsCells = definite || (dashLine && dashLinesHoldCells);

    LineCells cells{line, 0, 0};
    ForEachCharacter(text, [&](std::string_view character, int column) {
        // Separators go first, so they never fault, even on a rule line.
        if (IsSeparator(character)) return true;
        const bool mark = IsRuleMark(character);
        // On a rule line only the marks are skipped; any other non-separator still faults below,
        // e.g. "--x--" gives NotACell at 'x'.
        if (!holdsCells && mark) return true;
        // A multi-byte character that is no separator gets -1 and so faults as NotACell.
        const int value = character.size() == 1 ? DefiniteCellValue(character[0]) : -1;
        if (value < 0 && !mark) {
            scan.error = FaultAt(SharedTextFault::NotACell, line, column, character);
            return false;
        }
        // Checked before the push, so the 226th cell is named by its own place and the cells never
        // exceed kMostPuzzleCells.
        if (static_cast<int>(scan.cells.size()) == kMostPuzzleCells) {
            scan.error = FaultAt(SharedTextFault::TooManyCells, line, column, character);
            return false;
        }
        // A mark gives -1 from DefiniteCellValue; std::max turns it into 0, an empty cell.
        scan.cells.push_back({std::max(value, 0), line, column, character});
        // Post-increment: only the line's first cell sets firstColumn.
        if (cells.count++ == 0) cells.firstColumn = column;
        return true;
    });
    if (scan.error) return false;
    // Lines without cells are not kept, so UnevenRow and the SecondPuzzle check see only rows.
    if (cells.count > 0) scan.cellLines.push_back(cells);
    return true;
}

Scan ScanText(std::string_view text, bool dashLinesHoldCells) {
    Scan scan;
    int line = 1;
    for (std::size_t start = 0;; ++line) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (!ScanLine(text.substr(start, end == std::string_view::npos ? end : end - start), line,
                      dashLinesHoldCells, scan)) {
            return scan;
        }
        // A text that ends in a break has one more, empty, line, which scans to nothing.
        if (end == std::string_view::npos) break;
        start = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return scan;
}

struct Candidate {
    PuzzleType type;
    int16_t code;
    int n;
    int cells;
};

// Every type and layout the hints allow, square layouts in the grid lists' order (126 first).
std::vector<Candidate> Candidates(const SharedTextHints& hints) {
    std::vector<Candidate> candidates;
    const auto add = [&](PuzzleType type, int16_t code) {
        // A layout hint that no code of the type matches leaves the list empty, and Fit then
        // reports WrongCount against no grid at all.
        if (hints.layout && *hints.layout != code) return;
        const int n = LayoutFromCode(code)->nMaxNumber;
        // Tridoku has 2N rows of N, so code 4 gives 32 cells and 9 gives 162, counts no square
        // grid has.
        candidates.push_back({type, code, n, RowCount(type, n) * n});
    };
    const bool tridokuOnly = hints.type == PuzzleType::Tridoku;
    if (!tridokuOnly) {
        for (const int16_t code : kLayoutCodes)
            add(hints.type.value_or(PuzzleType::Sudoku), code);
    }
    // Without a type hint both the square grids (as Sudoku) and the two Tridokus are candidates; a
    // Sudoku or Sudoku-X hint leaves out Tridoku.
    if (!hints.type || tridokuOnly) {
        for (const int16_t code : {int16_t{4}, int16_t{9}})
            add(PuzzleType::Tridoku, code);
    }
    return candidates;
}

std::vector<ExpectedGrid> ExpectedOf(const std::vector<Candidate>& candidates) {
    std::vector<ExpectedGrid> expected;
    for (const Candidate& candidate : candidates) {
        const ExpectedGrid grid{candidate.cells, candidate.n,
                                candidate.type == PuzzleType::Tridoku};
        // Candidates that differ only in type or layout code give one entry, so two 12x12 layouts
        // are named once in the message.
        if (std::find(expected.begin(), expected.end(), grid) == expected.end()) {
            expected.push_back(grid);
        }
    }
    std::sort(expected.begin(), expected.end(),
              [](const ExpectedGrid& a, const ExpectedGrid& b) { return a.cells < b.cells; });
    return expected;
}

// A count of cells that is a whole puzzle of some type and layout.
bool IsWholePuzzle(int count) {
    // Uses no hints: a first line of 81 cells is a whole puzzle even when the hints name another
    // size.
    for (const Candidate& candidate : Candidates({})) {
        if (candidate.cells == count) return true;
    }
    return false;
}

// The first line that holds another count of cells than most rows do, when at least two rows
// agree: the row the count of cells is wrong by.
std::optional<SharedTextError> UnevenRow(const std::vector<LineCells>& lines) {
    std::map<int, int> rowsOfCount;
    for (const LineCells& line : lines)
        ++rowsOfCount[line.count];
    int usual = 0;
    int rows = 0;
    for (const LineCells& line : lines) {
        // Strict >, so on a tie the count of the earlier line is the usual one; counts 9, 9, 8, 9
        // give usual 9 and report the line of 8 at column 0.
        if (rowsOfCount[line.count] > rows) {
            usual = line.count;
            rows = rowsOfCount[line.count];
        }
    }
    // With no count shared by two rows (9 then 8) no row is blamed and WrongCount is reported
    // instead.
    if (rows < 2) return std::nullopt;
    for (const LineCells& line : lines) {
        if (line.count == usual) continue;
        SharedTextError error = FaultAt(SharedTextFault::UnevenRow, line.line, 0);
        error.count = line.count;
        error.rowCells = usual;
        return error;
    }
    return std::nullopt;
}

// The puzzle the scanned cells make under the hints, or the fault that stops them making one.
std::optional<SharedTextError> Fit(const Scan& scan, const SharedTextHints& hints,
                                   PuzzleDefinition& puzzle) {
    if (scan.cells.empty()) return FaultAt(SharedTextFault::NoCells, 0, 0);
    const std::vector<LineCells>& lines = scan.cellLines;
    if (lines.size() > 1 && IsWholePuzzle(lines[0].count)) {
        SharedTextError error =
            FaultAt(SharedTextFault::SecondPuzzle, lines[1].line, lines[1].firstColumn);
        error.count = lines[0].count;
        error.otherLine = lines[0].line;
        return error;
    }
    const int count = static_cast<int>(scan.cells.size());
    const std::vector<Candidate> candidates = Candidates(hints);
    // The first candidate with the count wins, so without hints the order of Candidates picks
    // among layouts of equal size.
    const auto match = std::find_if(candidates.begin(), candidates.end(),
                                    [count](const Candidate& c) { return c.cells == count; });
    if (match == candidates.end()) {
        // When rows mostly agree, the odd row is named before the total.
        if (auto uneven = UnevenRow(lines)) return uneven;
        const Cell& last = scan.cells.back();
        SharedTextError error = FaultAt(SharedTextFault::WrongCount, last.line, last.column + 1);
        error.count = count;
        error.expected = ExpectedOf(candidates);
        return error;
    }
    // Every cell is checked against the chosen N, e.g. 'A' among 81 cells gives number 10, n 9.
    for (const Cell& cell : scan.cells) {
        if (cell.value <= match->n) continue;
        SharedTextError error =
            FaultAt(SharedTextFault::NumberTooLarge, cell.line, cell.column, cell.found);
        error.number = cell.value;
        error.n = match->n;
        return error;
    }
    // Built in a local and moved out only at the end, so `puzzle` stays as it was on any fault.
    PuzzleDefinition read;
    read.type = match->type;
    read.layoutCode = match->code;
    read.n = static_cast<int16_t>(match->n);
    read.numbers.Resize(RowCount(match->type, match->n), match->n);
    // Row by row: with n 9, cell i 10 goes to row 2, column 2.
    for (int i = 0; i < count; ++i) {
        read.numbers(i / match->n + 1, i % match->n + 1) =
            static_cast<int16_t>(scan.cells[static_cast<std::size_t>(i)].value);
    }
    puzzle = std::move(read);
    return std::nullopt;
}

// The only faults that a rescan counting dash lines as rows can cure.
bool IsCountFault(const SharedTextError& error) {
    return error.fault == SharedTextFault::WrongCount || error.fault == SharedTextFault::UnevenRow;
}

std::string Shown(const std::string& found) {
    return "'" + EscapedText(found, 1) + "'";
}

// "1-9", "1-9 and A", "1-9 and A-F".
std::string NumbersOfGrid(int n) {
    if (n <= 9) return "1-" + std::to_string(n);
    std::string numbers = "1-9 and A";
    if (n > 10) numbers += std::string("-") + NumberSymbol(n);
    return numbers;
}

std::string GridCaption(const ExpectedGrid& grid) {
    const std::string size = std::to_string(grid.n) + "x" + std::to_string(grid.n);
    return grid.tridoku ? "Tridoku " + size : size;
}

std::string ExpectedGridsText(const std::vector<ExpectedGrid>& expected) {
    if (expected.empty()) return "no grid of that type and layout";
    std::string text;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Entries join as "a, b or c", and two as "a or b".
        if (i > 0) text += i + 1 == expected.size() ? " or " : ", ";
        text += std::to_string(expected[i].cells) + " (" + GridCaption(expected[i]) + ")";
    }
    return text;
}

}  // namespace

std::optional<SharedTextError> ReadSharedPuzzleText(std::string_view text,
                                                    const SharedTextHints& hints,
                                                    PuzzleDefinition& puzzle) {
    // First try: lines of only `-` and `*` are rules between rows.
    const Scan scan = ScanText(text, /*dashLinesHoldCells=*/false);
    if (scan.error) return scan.error;
    std::optional<SharedTextError> fault = Fit(scan, hints, puzzle);
    // Other faults, such as NotACell, come back at once without a second scan.
    if (fault && IsCountFault(*fault) && scan.dashLineSeen) {
        // A line of nothing but dashes may have been a row of empty cells rather than a rule.
        const Scan again = ScanText(text, /*dashLinesHoldCells=*/true);
        // When the second scan fails as well, the first scan's fault is returned, not the
        // second's.
        if (!again.error && !Fit(again, hints, puzzle)) return std::nullopt;
    }
    return fault;
}

std::string SharedTextErrorText(const SharedTextError& error) {
    std::string where;
    if (error.line > 0) where = "line " + std::to_string(error.line);
    if (error.column > 0) {
        where += (where.empty() ? "column " : ", column ") + std::to_string(error.column);
    }
    if (!where.empty()) where += ": ";
    switch (error.fault) {
        case SharedTextFault::NoCells:
            return "no puzzle in the text: expected its numbers row by row, 1-9 or A-F, with . or "
                   "0 for an empty cell";
        case SharedTextFault::NotACell:
            return where + Shown(error.found) +
                   " is not a number (1-9, A-F), an empty cell (. 0 _ - *) or a separator "
                   "(blanks | + = ,)";
        case SharedTextFault::NumberTooLarge:
            return where + Shown(error.found) + " is " + std::to_string(error.number) +
                   ", past the numbers " + NumbersOfGrid(error.n) + " of a " +
                   std::to_string(error.n) + "x" + std::to_string(error.n) + " grid";
        case SharedTextFault::SecondPuzzle:
            return where + "a second puzzle: line " + std::to_string(error.otherLine) +
                   " holds a whole one of " + std::to_string(error.count) + " cells";
        case SharedTextFault::UnevenRow:
            return where + std::to_string(error.count) + " cells, where the other rows have " +
                   std::to_string(error.rowCells);
        case SharedTextFault::WrongCount:
            return where + "the cells end here after " + std::to_string(error.count) +
                   ", where a puzzle has " + ExpectedGridsText(error.expected);
        case SharedTextFault::TooManyCells:
            return where + "a cell past the " + std::to_string(kMostPuzzleCells) +
                   " of the largest puzzle (15x15)";
    }
    // Reached only for a value outside the enum: the place alone.
    return where;
}

std::string WritePuzzleLine(const Grid1<int16_t>& numbers) {
    std::string line;
    line.reserve(static_cast<std::size_t>(numbers.Rows() * numbers.Columns()));
    for (int r = 1; r <= numbers.Rows(); ++r) {
        for (int c = 1; c <= numbers.Columns(); ++c) {
            const char symbol = NumberSymbol(numbers(r, c));
            // A '\0' symbol becomes '.', so each cell takes one character, the line holds Rows
            // times Columns of them, and ReadSharedPuzzleText reads each '.' back as an empty
            // cell.
            line += symbol == '\0' ? '.' : symbol;
        }
    }
    return line;
}

bool IsPuzzleFileText(std::string_view text) {
    // A case-sensitive search anywhere in the text, with no check of the rest of the file.
    return text.find("<SudokuPuzzle>") != std::string_view::npos;
}

}  // namespace tessaly
