// Reading and writing the text of a puzzle file.
#include "engine/storage/puzzle_text.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/storage/elapsed_time.h"

namespace tessaly {

namespace {

// Puzzle files are written with CR LF line ends.
constexpr const char* kLineEnd = "\r\n";

// Names must match exactly; the caller has already removed all whitespace.
std::optional<PuzzleType> TypeFromName(std::string_view name) {
    if (name == "Sudoku") return PuzzleType::Sudoku;
    if (name == "SudokuX") return PuzzleType::SudokuX;
    if (name == "Tridoku") return PuzzleType::Tridoku;
    return std::nullopt;
}

// The layout whose size and groups the file names, or 0. The groups may come in either order;
// for twelve symbols they pick the block shape.
int16_t LayoutFromDefinition(PuzzleType type, double size, double groupsA, double groupsB) {
    // Checks every layout code in turn; the first one whose type, size and block sides match is
    // returned.
    for (const int16_t code : kLayoutCodes) {
        const auto layout = LayoutFromCode(code);
        if (!TypeHasLayout(type, code) || size != layout->nMaxNumber) continue;
        const double w = layout->nBlockWidth;
        const double h = layout->nBlockHeight;
        // A block of height h and width w matches the groups given as (h, w) or as (w, h).
        if ((groupsA == h && groupsB == w) || (groupsA == w && groupsB == h)) return code;
    }
    return 0;
}

PuzzleReadResult Fail(PuzzleReadError error) {
    PuzzleReadResult result;
    result.error = error;
    return result;
}

// Items are joined by commas with no trailing comma, e.g. "<Row>1,0,3</Row>".
void AppendRow(std::string& out, const char* indent, const std::vector<std::string>& items) {
    out += indent;
    out += "<Row>";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += items[i];
    }
    out += "</Row>";
    out += kLineEnd;
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += kLineEnd;
}

// The r-th row of a row list split into items; empty unless it has exactly n of them.
std::vector<std::string_view> ExactRowItems(std::string_view rows, int r, int n) {
    // Asks for at most n items, so SplitRowItems stops at n + 1 and a longer row still fails the
    // count.
    std::vector<std::string_view> items =
        SplitRowItems(GetElement(rows, "Row", r), static_cast<std::size_t>(n));
    if (static_cast<int>(items.size()) != n) items.clear();
    return items;
}

}  // namespace

// Finds the n-th opening tag and returns the text up to the first closing tag after it, so nested
// same-named elements are not matched. "<Row>1</Row><Row>2</Row>" with n = 2 gives "2". Missing
// tags, or n below 1, give an empty view.
std::string_view GetElement(std::string_view text, std::string_view name, int n) {
    if (n < 1) return {};
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    std::size_t from = 0;
    std::size_t match = std::string_view::npos;
    for (int i = 0; i < n; ++i) {
        match = text.find(open, from);
        if (match == std::string_view::npos) return {};
        // Resuming one past the match makes each pass find the next occurrence.
        from = match + 1;
    }
    const std::size_t end = text.find(close, match);
    if (end == std::string_view::npos) return {};
    const std::size_t start = match + open.size();
    // Keeps the subtraction below from wrapping around.
    if (end < start) return {};
    return text.substr(start, end - start);
}

// Removes blanks everywhere, inside values too, so "1 2" reads as "12".
std::string RemoveFileWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
    }
    return out;
}

std::vector<std::string_view> SplitRowItems(std::string_view row, std::size_t maxItems) {
    std::vector<std::string_view> items;
    // An empty or missing row yields no items, which then fails every exact-count check.
    if (row.empty()) return items;
    std::size_t start = 0;
    // One item past the most a caller takes already tells a row that is too long; a file of
    // nothing but commas is not split to its end.
    while (items.size() <= maxItems) {
        const std::size_t comma = row.find(',', start);
        if (comma == std::string_view::npos) {
            // The text after the last comma becomes the final item, so "1,2," ends with an empty
            // item.
            items.push_back(row.substr(start));
            return items;
        }
        items.push_back(row.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

PuzzleReadResult ReadPuzzleText(std::string_view fileText) {
    // The size limit is checked before any copy is made.
    if (fileText.size() > kMaxPuzzleFileBytes) return Fail(PuzzleReadError::TooLarge);
    const std::string text = RemoveFileWhitespace(fileText);

    const auto type = TypeFromName(GetElement(text, "PuzzleType", 1));
    if (!type) return Fail(PuzzleReadError::Invalid);

    const auto size = ParseNumber(GetElement(text, "PuzzleSize", 1));
    const auto columnGroups = ParseNumber(GetElement(text, "ColumnGroups", 1));
    const auto rowGroups = ParseNumber(GetElement(text, "RowGroups", 1));
    // A non-numeric size or group count gets its own error, distinct from the general Invalid one.
    if (!size || !columnGroups || !rowGroups) return Fail(PuzzleReadError::SizeNotNumeric);
    // Fractions are cut toward zero, so a parsed 9.7 becomes 9.
    const double n = std::trunc(*size);
    const double groupsA = std::trunc(*columnGroups);
    const double groupsB = std::trunc(*rowGroups);
    // The groups must multiply to the size, e.g. 3 × 3 = 9.
    if (groupsA * groupsB != n) return Fail(PuzzleReadError::Invalid);
    const int16_t code = LayoutFromDefinition(*type, n, groupsA, groupsB);
    if (code == 0) return Fail(PuzzleReadError::Invalid);

    PuzzleDefinition puzzle;
    puzzle.type = *type;
    puzzle.layoutCode = code;
    puzzle.n = static_cast<int16_t>(n);
    const int rows = RowCount(*type, puzzle.n);
    puzzle.numbers.Resize(rows, puzzle.n);

    const std::string_view board = GetElement(text, "Board", 1);
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string_view> items =
            SplitRowItems(GetElement(board, "Row", r), static_cast<std::size_t>(puzzle.n));
        // Each row must hold exactly n items; a missing, short or long row rejects the file.
        if (static_cast<int>(items.size()) != puzzle.n) return Fail(PuzzleReadError::Invalid);
        for (int c = 1; c <= puzzle.n; ++c) {
            const auto value = ParseNumber(items[static_cast<std::size_t>(c - 1)]);
            if (!value) return Fail(PuzzleReadError::Invalid);
            const double number = std::trunc(*value);
            // Written as a negated range test so that NaN is rejected as well; 0 marks an empty
            // cell.
            if (!(number >= 0 && number <= puzzle.n)) return Fail(PuzzleReadError::Invalid);
            puzzle.numbers(r, c) = static_cast<int16_t>(number);
        }
    }

    PuzzleReadResult result;
    result.puzzle = std::move(puzzle);
    // The status is kept as raw text, without whitespace, for ReadPuzzleStatus; it is empty when
    // the element is absent.
    result.status = std::string(GetElement(text, "CurrentStatus", 1));
    return result;
}

// Sets the type first, then the layout and a reset board, and only then copies the cells.
void LoadPuzzleDefinition(Game& game, const PuzzleDefinition& puzzle) {
    game.puzzle.nPuzzleType = puzzle.type;
    SetGridLayout(game, puzzle.layoutCode);
    ResetBoard(game);
    Grid1<BoardCell>& board = game.puzzle.Board;
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c) {
            const int16_t number = puzzle.numbers(r, c);
            // A non-zero number marks a starting number; a zero leaves the cell empty.
            board(r, c) = {number != 0, number};
        }
    }
}

PuzzleStatusRead ReadPuzzleStatus(std::string_view status, PuzzleType type, int n) {
    PuzzleStatusRead read;
    // An out-of-range n stops the read before any row is touched; `complete` is still false.
    if (n < 1 || n > kMaxNumber) return read;
    read.elapsedDays = ParseElapsedTime(GetElement(status, "ElapsedTime", 1));
    // Every early return below leaves `complete` false, with whatever notes and placed numbers
    // were read so far still in `read`.
    if (!read.elapsedDays) return read;
    const int rows = RowCount(type, n);

    const std::string_view notes = GetElement(status, "Notes", 1);
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string_view> items = ExactRowItems(notes, r, n);
        // An empty result means the row was missing or had the wrong number of items.
        if (items.empty()) return read;
        for (int c = 1; c <= n; ++c) {
            std::optional<Notes> flags = StringToNotes(items[static_cast<std::size_t>(c - 1)], n);
            if (!flags) return read;
            read.notes.push_back({r, c, std::move(*flags)});
        }
    }

    const std::string_view placed = GetElement(status, "PlacedNumbers", 1);
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string_view> items = ExactRowItems(placed, r, n);
        if (items.empty()) return read;
        for (int c = 1; c <= n; ++c) {
            const std::string_view item = items[static_cast<std::size_t>(c - 1)];
            // "0" is an empty cell and records nothing.
            if (item == "0") continue;
            // Not empty, the symbol's number is a decimal that fits an int.
            const std::string number = SymbolToNumber(item);
            if (number.empty()) return read;
            const int value = std::stoi(number);
            // A number above n stops the read.
            if (value > n) return read;
            read.placed.push_back({r, c, static_cast<int16_t>(value)});
        }
    }
    read.complete = true;
    return read;
}

// None maps to the empty text.
std::string PuzzleReadErrorText(PuzzleReadError error) {
    switch (error) {
        case PuzzleReadError::None:
            return "";
        case PuzzleReadError::Invalid:
            return kInvalidPuzzleFileMessage;
        case PuzzleReadError::SizeNotNumeric:
            return "The puzzle size or group count in the file is not a number. File not loaded.";
        case PuzzleReadError::TooLarge:
            return "The file is too large to be a puzzle file. File not loaded.";
    }
    return "";
}

std::string WritePuzzleText(PuzzleType type, const GridLayout& layout,
                            const Grid1<BoardCell>& board, const PuzzleStatus* status) {
    const int n = layout.nMaxNumber;
    const int rows = RowCount(type, n);
    std::string out;
    AppendLine(out, "<?xml version=\"1.0\"?>");
    AppendLine(out, "<SudokuPuzzle>");
    AppendLine(out, "  <Definition>");
    AppendLine(out, "    <PuzzleType>" + PuzzleTypeName(type) + "</PuzzleType>");
    AppendLine(out, "    <PuzzleSize>" + std::to_string(n) + "</PuzzleSize>");
    // ColumnGroups holds the block height and RowGroups the block width; LayoutFromDefinition
    // accepts either order.
    AppendLine(out, "    <ColumnGroups>" + std::to_string(layout.nBlockHeight) + "</ColumnGroups>");
    AppendLine(out, "    <RowGroups>" + std::to_string(layout.nBlockWidth) + "</RowGroups>");
    AppendLine(out, "  </Definition>");
    AppendLine(out, "  <Board>");
    std::vector<std::string> items(static_cast<std::size_t>(n));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= n; ++c) {
            const BoardCell& cell = board(r, c);
            // The board section carries only the starting numbers; every other cell is written as
            // 0.
            items[static_cast<std::size_t>(c - 1)] =
                cell.bIsStartingNumber ? std::to_string(cell.nNumber) : "0";
        }
        AppendRow(out, "    ", items);
    }
    AppendLine(out, "  </Board>");
    // Without a status, only the definition and the board are written, and there is no
    // CurrentStatus element.
    if (status != nullptr) {
        AppendLine(out, "  <CurrentStatus>");
        AppendLine(out,
                   "    <ElapsedTime>" + FormatElapsedTime(status->elapsedDays) + "</ElapsedTime>");
        AppendLine(out, "    <PlacedNumbers>");
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= n; ++c) {
                items[static_cast<std::size_t>(c - 1)] =
                    board(r, c).bIsStartingNumber ? "0" : std::to_string(status->placed(r, c));
            }
            AppendRow(out, "      ", items);
        }
        AppendLine(out, "    </PlacedNumbers>");
        AppendLine(out, "    <Notes>");
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= n; ++c) {
                items[static_cast<std::size_t>(c - 1)] =
                    board(r, c).bIsStartingNumber ? "" : status->notes(r, c);
            }
            AppendRow(out, "      ", items);
        }
        AppendLine(out, "    </Notes>");
        AppendLine(out, "  </CurrentStatus>");
    }
    AppendLine(out, "</SudokuPuzzle>");
    return out;
}

}  // namespace tessaly
