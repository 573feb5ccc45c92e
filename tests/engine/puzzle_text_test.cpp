// The text of a puzzle file: the exact lines written, and every check of the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/elapsed_time.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {
namespace {

// Counts only CR LF pairs, so a lone CR or LF adds nothing, and a text ending in CRLF counts each
// line once.
int CountLines(const std::string& text) {
    int crlf = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        crlf += text[i] == '\r' && text[i + 1] == '\n';
    return crlf;
}

// Rows by n default cells; the tests index them from 1.
Grid1<BoardCell> EmptyBoard(int rows, int n) {
    return Grid1<BoardCell>(rows, n);
}

// A file text with the given definition and board rows.
std::string FileText(std::string_view type, std::string_view size, std::string_view columnGroups,
                     std::string_view rowGroups, const std::vector<std::string>& rows,
                     std::string_view tail = "") {
    // Builds a file with the writer's own layout: CRLF ends, two-space indents, the four
    // definition fields and one Row per entry. tail goes after </Board>, where a status block
    // sits.
    std::string text = "<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n  <Definition>\r\n";
    text += "    <PuzzleType>" + std::string(type) + "</PuzzleType>\r\n";
    text += "    <PuzzleSize>" + std::string(size) + "</PuzzleSize>\r\n";
    text += "    <ColumnGroups>" + std::string(columnGroups) + "</ColumnGroups>\r\n";
    text += "    <RowGroups>" + std::string(rowGroups) + "</RowGroups>\r\n";
    text += "  </Definition>\r\n  <Board>\r\n";
    for (const std::string& row : rows)
        text += "    <Row>" + row + "</Row>\r\n";
    text += "  </Board>\r\n" + std::string(tail) + "</SudokuPuzzle>\r\n";
    return text;
}

// A row of n zeros joined by commas, e.g. n = 4 gives "0,0,0,0", repeated rows times.
std::vector<std::string> ZeroRows(int rows, int n) {
    std::string row = "0";
    for (int i = 1; i < n; ++i)
        row += ",0";
    return std::vector<std::string>(static_cast<std::size_t>(rows), row);
}

TEST(PuzzleText, WritesTheExactLinesWithAndWithoutStatus) {
    const GridLayout layout = *LayoutFromCode(9);
    Grid1<BoardCell> board = EmptyBoard(9, 9);
    board(1, 1) = {true, 5};
    board(1, 2) = {false, 3};  // a solution number, not a given: written as 0
    const std::string plain = WritePuzzleText(PuzzleType::Sudoku, layout, board);
    // 20 lines for 9x9: the declaration, the root, Definition, four fields, /Definition and Board
    // make 9, then 9 rows, /Board and /SudokuPuzzle.
    EXPECT_EQ(CountLines(plain), 20);
    EXPECT_TRUE(
        plain.starts_with("<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n  <Definition>\r\n"
                          "    <PuzzleType>Sudoku</PuzzleType>\r\n"));
    EXPECT_NE(plain.find("\r\n  <Board>\r\n    <Row>5,0,0,0,0,0,0,0,0</Row>\r\n"),
              std::string::npos);
    EXPECT_TRUE(plain.ends_with("  </Board>\r\n</SudokuPuzzle>\r\n"));

    PuzzleStatus status;
    // Elapsed time is held as a fraction of a day: 754 seconds here, written as 00:12:34.
    status.elapsedDays = (12 * 60 + 34) / kSecondsPerDay;
    status.placed.Resize(9, 9);
    status.notes.Resize(9, 9);
    status.placed(1, 1) = 7;  // under a given: written as 0
    status.placed(1, 3) = 4;
    // A note under a given is dropped, like the placed number: the first notes row below shows
    // only the 13 in column 4.
    status.notes(1, 1) = "12";
    status.notes(1, 4) = "13";
    const std::string saved = WritePuzzleText(PuzzleType::Sudoku, layout, board, &status);
    // 45 lines: the 20 above plus CurrentStatus, ElapsedTime, PlacedNumbers, 9 rows and its close,
    // Notes, 9 rows and its close, and /CurrentStatus.
    EXPECT_EQ(CountLines(saved), 45);
    EXPECT_NE(
        saved.find("  </Board>\r\n  <CurrentStatus>\r\n    <ElapsedTime>00:12:34</ElapsedTime>\r\n"
                   "    <PlacedNumbers>\r\n      <Row>0,0,4,0,0,0,0,0,0</Row>\r\n"),
        std::string::npos);
    EXPECT_NE(
        saved.find("    <Notes>\r\n      <Row>,,,13,,,,,</Row>\r\n      <Row>,,,,,,,,</Row>\r\n"),
        std::string::npos);
    EXPECT_TRUE(saved.ends_with("    </Notes>\r\n  </CurrentStatus>\r\n</SudokuPuzzle>\r\n"));
}

TEST(PuzzleText, WritesTridokuRowsAndLargeNumbersInDecimal) {
    Grid1<BoardCell> tridoku = EmptyBoard(18, 9);
    const std::string text = WritePuzzleText(PuzzleType::Tridoku, *LayoutFromCode(9), tridoku);
    // A Tridoku of 9 writes 18 board rows: 9 + 18 + 2 = 29 lines.
    EXPECT_EQ(CountLines(text), 29);
    EXPECT_NE(text.find("<PuzzleType>Tridoku</PuzzleType>"), std::string::npos);

    // On 15x15 a given of 12 is written as decimal "12", while a note's text, here "C", is written
    // as stored. Layout 15 writes column groups 3 and row groups 5.
    Grid1<BoardCell> big = EmptyBoard(15, 15);
    big(1, 1) = {true, 12};
    PuzzleStatus status;
    status.placed.Resize(15, 15);
    status.notes.Resize(15, 15);
    status.notes(1, 2) = "C";
    const std::string bigText =
        WritePuzzleText(PuzzleType::SudokuX, *LayoutFromCode(15), big, &status);
    EXPECT_NE(bigText.find("<Row>12,0,"), std::string::npos);
    EXPECT_NE(bigText.find("<Row>,C,"), std::string::npos);
    EXPECT_NE(bigText.find("<ColumnGroups>3</ColumnGroups>\r\n    <RowGroups>5</RowGroups>"),
              std::string::npos);
}

TEST(PuzzleText, ReadsWhatItWritesWhateverTheWhitespace) {
    Grid1<BoardCell> board = EmptyBoard(12, 12);
    board(3, 4) = {true, 11};
    board(12, 12) = {true, 1};
    const std::string text = WritePuzzleText(PuzzleType::SudokuX, *LayoutFromCode(124), board);
    // oneLine drops every CR and LF and turns each space into a tab, so the reader must not depend
    // on line ends or spaces.
    std::string oneLine;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        oneLine += c == ' ' ? '\t' : c;
    }
    for (const std::string& variant : {text, oneLine}) {
        const PuzzleReadResult read = ReadPuzzleText(variant);
        ASSERT_TRUE(read.puzzle);
        EXPECT_EQ(read.puzzle->type, PuzzleType::SudokuX);
        EXPECT_EQ(read.puzzle->layoutCode, 124);
        EXPECT_EQ(read.puzzle->numbers(3, 4), 11);
        EXPECT_EQ(read.puzzle->numbers(12, 12), 1);
        EXPECT_EQ(read.puzzle->numbers(1, 1), 0);
        // A file without CurrentStatus gives an empty status string.
        EXPECT_TRUE(read.status.empty());
    }
}

// With size 12 the groups fix the layout code regardless of order: 3 and 4 either way give 124,
// and 6 and 2 either way give 126.
TEST(PuzzleText, TwelveSymbolsTakeTheBlockShapeFromTheGroups) {
    const struct {
        const char *columnGroups, *rowGroups;
        int16_t code;
    } cases[] = {{"3", "4", 124}, {"4", "3", 124}, {"6", "2", 126}, {"2", "6", 126}};
    for (const auto& c : cases) {
        const auto read =
            ReadPuzzleText(FileText("Sudoku", "12", c.columnGroups, c.rowGroups, ZeroRows(12, 12)));
        ASSERT_TRUE(read.puzzle) << c.columnGroups << "x" << c.rowGroups;
        EXPECT_EQ(read.puzzle->layoutCode, c.code);
    }
}

// "3.7" is read as the number 3; the fraction is cut off, not rounded.
TEST(PuzzleText, ItemsAreNumbersWithTheFractionDropped) {
    auto rows = ZeroRows(9, 9);
    rows[0] = "3.7,0,0,0,0,0,0,0,9";
    const auto read = ReadPuzzleText(FileText("Sudoku", "9", "3", "3", rows));
    ASSERT_TRUE(read.puzzle);
    EXPECT_EQ(read.puzzle->numbers(1, 1), 3);
    EXPECT_EQ(read.puzzle->numbers(1, 9), 9);
}

// Every case must give no puzzle and the Invalid error. Type names match exactly, so case or a
// hyphen fails. A Tridoku of 4 needs 2N = 8 rows, so 4 are too few. A file whose definition is
// complete but has no Board element also fails.
TEST(PuzzleText, RejectsEveryInvalidFile) {
    const auto rows9 = ZeroRows(9, 9);
    auto withRow = [&](std::string first) {
        auto rows = rows9;
        rows[0] = std::move(first);
        return FileText("Sudoku", "9", "3", "3", rows);
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"lower-case type", FileText("sudoku", "9", "3", "3", rows9)},
        {"hyphenated type", FileText("Sudoku-X", "9", "3", "3", rows9)},
        {"Unknown type", FileText("Unknown", "9", "3", "3", rows9)},
        {"no type", "<PuzzleSize>9</PuzzleSize>"},
        {"groups do not multiply to the size", FileText("Sudoku", "9", "3", "2", rows9)},
        {"a size no layout has", FileText("Sudoku", "5", "5", "1", ZeroRows(5, 5))},
        {"groups the layout does not have", FileText("Sudoku", "12", "12", "1", ZeroRows(12, 12))},
        {"Tridoku of six", FileText("Tridoku", "6", "2", "3", ZeroRows(12, 6))},
        {"Tridoku with too few rows", FileText("Tridoku", "4", "2", "2", ZeroRows(4, 4))},
        {"a row one item short", withRow("0,0,0,0,0,0,0,0")},
        {"a row one item long", withRow("0,0,0,0,0,0,0,0,0,0")},
        {"an empty item", withRow("0,,0,0,0,0,0,0,0")},
        {"a letter", withRow("A,0,0,0,0,0,0,0,0")},
        {"a number above N", withRow("10,0,0,0,0,0,0,0,0")},
        {"a negative number", withRow("-1,0,0,0,0,0,0,0,0")},
        {"a missing row", FileText("Sudoku", "9", "3", "3", ZeroRows(8, 9))},
        {"no board",
         "<PuzzleType>Sudoku</PuzzleType><PuzzleSize>4</PuzzleSize>"
         "<ColumnGroups>2</ColumnGroups><RowGroups>2</RowGroups>"},
    };
    for (const auto& c : cases) {
        const PuzzleReadResult read = ReadPuzzleText(c.text);
        EXPECT_FALSE(read.puzzle) << c.what;
        EXPECT_EQ(read.error, PuzzleReadError::Invalid) << c.what;
    }
    EXPECT_EQ(PuzzleReadErrorText(PuzzleReadError::Invalid),
              "Input file is not valid. File not loaded.");
}

// A size or group that does not parse as a number, including an empty column group, gives
// SizeNotNumeric rather than Invalid.
TEST(PuzzleText, ANonNumericSizeIsAnErrorOfItsOwn) {
    for (const auto& [size, column] : {std::pair{"nine", "3"}, {"9", ""}, {"9", "x3"}}) {
        const auto read = ReadPuzzleText(FileText("Sudoku", size, column, "3", ZeroRows(9, 9)));
        EXPECT_FALSE(read.puzzle);
        EXPECT_EQ(read.error, PuzzleReadError::SizeNotNumeric) << size << " " << column;
    }
    // One byte over kMaxPuzzleFileBytes gives TooLarge even when the text is only spaces.
    EXPECT_EQ(ReadPuzzleText(std::string(kMaxPuzzleFileBytes + 1, ' ')).error,
              PuzzleReadError::TooLarge);
}

// A Tridoku of 4 keeps its first 8 rows, so rows 9 and 10, including "junk", are never checked.
TEST(PuzzleText, ExtraRowsAndTheStatusAreLeftToTheCaller) {
    auto rows = ZeroRows(10, 4);
    rows[9] = "junk";
    const std::string status =
        "  <CurrentStatus>\r\n    <ElapsedTime>01:02:03</ElapsedTime>\r\n  </CurrentStatus>\r\n";
    const auto read = ReadPuzzleText(FileText("Tridoku", "4", "2", "2", rows, status));
    ASSERT_TRUE(read.puzzle);
    EXPECT_EQ(read.puzzle->numbers.Rows(), 8);
    // The status is the inner text of CurrentStatus with the surrounding line ends and indents
    // trimmed; parsing it is left to ReadPuzzleStatus.
    EXPECT_EQ(read.status, "<ElapsedTime>01:02:03</ElapsedTime>");
    const auto empty = ReadPuzzleText(
        FileText("Sudoku", "4", "2", "2", ZeroRows(4, 4), "<CurrentStatus></CurrentStatus>"));
    ASSERT_TRUE(empty.puzzle);
    // An empty CurrentStatus element gives an empty status.
    EXPECT_TRUE(empty.status.empty());
}

TEST(PuzzleText, HugeAndRepetitiveInputEndsInAVerdict) {
    // Two million characters alternating '1' and ',' make a row of a million items, which must end
    // in Invalid, not a long run.
    std::string millionItems(2'000'000, ',');
    for (std::size_t i = 0; i < millionItems.size(); i += 2)
        millionItems[i] = '1';
    auto rows = ZeroRows(9, 9);
    rows[0] = millionItems;
    EXPECT_EQ(ReadPuzzleText(FileText("Sudoku", "9", "3", "3", rows)).error,
              PuzzleReadError::Invalid);

    // 200000 repeats of opening tags that are never closed must also end in Invalid.
    std::string repeated;
    for (int i = 0; i < 200'000; ++i)
        repeated += "<Row><Board><PuzzleType>";
    EXPECT_EQ(ReadPuzzleText(repeated).error, PuzzleReadError::Invalid);
    // "1e999" overflows a double and counts as not numeric. "9e300" with groups of 3e150 is finite
    // but is no layout, so it is Invalid.
    EXPECT_EQ(ReadPuzzleText(FileText("Sudoku", "1e999", "3", "3", ZeroRows(9, 9))).error,
              PuzzleReadError::SizeNotNumeric);
    EXPECT_EQ(ReadPuzzleText(FileText("Sudoku", "9e300", "3e150", "3e150", ZeroRows(9, 9))).error,
              PuzzleReadError::Invalid);
}

// A 4x4 status: the time, then four rows of placed numbers and four of notes.
std::string Status(const std::string& time, const std::vector<std::string>& placed,
                   const std::vector<std::string>& notes) {
    // Builds the inner text of a status with no whitespace and no CurrentStatus wrapper, which is
    // the form ReadPuzzleStatus takes.
    std::string text = "<ElapsedTime>" + time + "</ElapsedTime><PlacedNumbers>";
    for (const std::string& row : placed)
        text += "<Row>" + row + "</Row>";
    text += "</PlacedNumbers><Notes>";
    for (const std::string& row : notes)
        text += "<Row>" + row + "</Row>";
    return text + "</Notes>";
}

// The cases show the reading order: the time, then notes for every cell in row order, then placed
// numbers. Reading stops at the first fault and keeps what came before. notes holds one entry per
// cell read, even when empty, while placed holds only non-zero numbers. A faulty row adds nothing,
// so row 2 "2,0,0" leaves only the 1 from row 1. complete is true only when everything was read.
TEST(PuzzleStatus, ReadsInTheOrderItIsAppliedAndStopsAtTheFirstFault) {
    const std::vector<std::string> noNotes(4, ",,,");
    const struct {
        const char* what;
        std::string status;
        bool time;
        std::size_t notes;
        std::size_t placed;
        bool complete;
    } cases[] = {
        {"a letter past N",
         Status("0:01:40", {"0,0,4,3", "3,4,0,0", "0,0,0,0", "0,0,0,C"},
                {",,34,", ",,,", ",,,", ",,,24"}),
         true, 16, 4, false},
        {"whole 4x4",
         Status("0:01:40", {"0,0,4,3", "3,4,0,0", "0,0,0,0", "0,0,0,1"},
                {",,34,", ",,,", ",,,", ",,,24"}),
         true, 16, 5, true},
        {"no time", Status("", {"1,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}, noNotes), false, 0, 0,
         false},
        {"a note row short",
         Status("0:00:01", {"1,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"},
                {",,,", ",,", ",,,", ",,,"}),
         true, 4, 0, false},
        {"a note past N",
         Status("0:00:01", {"1,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"},
                {",5,,", ",,,", ",,,", ",,,"}),
         true, 1, 0, false},
        {"a number row short",
         Status("0:00:01", {"1,0,0,0", "2,0,0", "0,0,0,0", "0,0,0,0"}, noNotes), true, 16, 1,
         false},
        {"an empty number", Status("0:00:01", {"1,,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}, noNotes),
         true, 16, 1, false},
        {"a number past N",
         Status("0:00:01", {"1,5,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}, noNotes), true, 16, 1,
         false},
        {"past an int",
         Status("0:00:01", {"1,8999999999,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}, noNotes), true,
         16, 1, false},
        {"past a double's whole numbers",
         Status("0:00:01", {"1,1e308,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}, noNotes), true, 16, 1,
         false},
        {"ten as A and as 10 on 4x4",
         Status("0:00:01", {"A,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}, noNotes), true, 16, 0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PuzzleStatusRead read = ReadPuzzleStatus(c.status, PuzzleType::Sudoku, 4);
        // Without a time nothing else is read: the "no time" case expects zero notes and zero
        // placed.
        EXPECT_EQ(read.elapsedDays.has_value(), c.time);
        EXPECT_EQ(read.notes.size(), c.notes);
        EXPECT_EQ(read.placed.size(), c.placed);
        EXPECT_EQ(read.complete, c.complete);
    }
    const PuzzleStatusRead read = ReadPuzzleStatus(cases[1].status, PuzzleType::Sudoku, 4);
    // "0:01:40" is 100 seconds.
    EXPECT_DOUBLE_EQ(*read.elapsedDays * kSecondsPerDay, 100.0);
    ASSERT_EQ(read.placed.size(), 5u);
    // placed[0] is the first non-zero number in row order: 4 at row 1, column 3.
    EXPECT_EQ(read.placed[0].row, 1);
    EXPECT_EQ(read.placed[0].column, 3);
    EXPECT_EQ(read.placed[0].number, 4);
    EXPECT_EQ(read.placed[4].row, 4);
    EXPECT_EQ(read.placed[4].column, 4);
    EXPECT_EQ(read.placed[4].number, 1);
    // notes[2] is the third cell, (1,3), whose note "34" sets candidates 3 and 4.
    EXPECT_TRUE(read.notes[2].notes(3) && read.notes[2].notes(4));
    EXPECT_EQ(read.notes[2].column, 3);
    // A Tridoku reads 2N rows.
    std::vector<std::string> rows(8, "0,0,0,0");
    // A Tridoku of 4 needs 8 placed rows and 8 note rows, so 7 note rows leave the status
    // incomplete. "1:00" is accepted as a time.
    EXPECT_TRUE(ReadPuzzleStatus(Status("1:00", rows, std::vector<std::string>(8, ",,,")),
                                 PuzzleType::Tridoku, 4)
                    .complete);
    EXPECT_FALSE(ReadPuzzleStatus(Status("1:00", rows, std::vector<std::string>(7, ",,,")),
                                  PuzzleType::Tridoku, 4)
                     .complete);
}

// The n-th match is counted over the whole text, nested or not. Tag names are case-sensitive, and
// an opening tag with no closing tag after it gives "". With nested tags of one name the content
// runs from the first opening tag to the first closing tag, giving "<A>x".
TEST(GetElement, CountsMatchesOverTheWholeText) {
    const std::string text = "<A>1</A><B><A>2</A></B><A>3";
    EXPECT_EQ(GetElement(text, "A", 1), "1");
    EXPECT_EQ(GetElement(text, "A", 2), "2");
    EXPECT_EQ(GetElement(text, "A", 3), "");  // no closing tag after it
    EXPECT_EQ(GetElement(text, "A", 4), "");
    EXPECT_EQ(GetElement(text, "a", 1), "");
    EXPECT_EQ(GetElement("<A><A>x</A>", "A", 1), "<A>x");
}

// Splits on commas but stops after max + 1 items, which is enough to tell that a row is too long
// without splitting the rest. An empty text gives no items, and ",," gives three empty ones.
TEST(SplitRowItems, StopsOneItemPastTheMostItTakes) {
    using Items = std::vector<std::string_view>;
    EXPECT_EQ(SplitRowItems("", 4), Items{});
    EXPECT_EQ(SplitRowItems(",,", 4), (Items{"", "", ""}));
    EXPECT_EQ(SplitRowItems("1,2,3,4", 4), (Items{"1", "2", "3", "4"}));
    EXPECT_EQ(SplitRowItems("1,2,3,4,5", 4), (Items{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(SplitRowItems("1,2,3,4,5,6,7", 4), (Items{"1", "2", "3", "4", "5"}));
    // A file of nothing but commas holds millions of items; only ten are made.
    const std::string commas(kMaxPuzzleFileBytes - 1024, ',');
    // Nearly a whole file of commas still gives only 10 items for a maximum of 9.
    EXPECT_EQ(SplitRowItems(commas, 9).size(), 10u);
    std::vector<std::string> rows = ZeroRows(9, 9);
    rows[0] = commas;
    EXPECT_EQ(ReadPuzzleText(FileText("Sudoku", "9", "3", "3", rows)).error,
              PuzzleReadError::Invalid);
}

// Hours are not wrapped at a day: 90180 s is 25 h 3 min, and 360000 s is 100 h.
TEST(ElapsedTime, FormatsHoursPastADayAndReadsItBack) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {754, "00:12:34"}, {90180, "25:03:00"}, {360000, "100:00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatElapsedTime(c.seconds / kSecondsPerDay), c.text);
        const auto back = ParseElapsedTime(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(ElapsedSeconds(*back), static_cast<long long>(c.seconds));
    }
    // Adding one second as a day fraction 3600 times builds up floating error, yet the result must
    // still format as 01:00:00.
    double ticks = 0;
    for (int i = 0; i < 3600; ++i)
        ticks += 1.0 / kSecondsPerDay;
    EXPECT_EQ(FormatElapsedTime(ticks), "01:00:00");
    // Spaces inside and around the fields are ignored. Two fields are read as hours and minutes,
    // so "1:30" is 5400 s.
    EXPECT_EQ(ElapsedSeconds(*ParseElapsedTime(" 0 1 : 0 2 : 0 3 ")), 3723);
    EXPECT_EQ(ElapsedSeconds(*ParseElapsedTime("1:30")), 5400);
    // Rejected forms: an empty text, a single field, minutes of 60, four fields, a letter, and
    // empty fields.
    for (const char* bad : {"", "12", "1:60:00", "1:2:3:4", "a:00:00", ":00:00", "1::2"}) {
        EXPECT_FALSE(ParseElapsedTime(bad)) << bad;
    }
}

}  // namespace
}  // namespace tessaly
