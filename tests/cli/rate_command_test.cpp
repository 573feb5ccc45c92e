// `tessaly-cli rate`, run as the real program: puzzle files and puzzle lines give the same verdict
// and rating, a bad file or line is reported in its place and the run goes on, usage errors.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;
using tessaly::testing::RunTool;
using tessaly::testing::RunToolOnTerminal;
using tessaly::testing::ToolRun;

using RateCommand = tessaly::testing::ToolFolderTest;

// Case files are named without a folder and looked up in the solve folder under the test data root
// given by the macro TESSALY_TEST_DATA.
std::string DataFile(const std::string& name) {
    return std::string(TESSALY_TEST_DATA) + "/solve/" + name;
}

// The board of a square puzzle file as one line of dot notation.
std::string DotLine(const std::string& path) {
    // The file is read in binary, so CRLF line ends reach the string unchanged; only the Row tags
    // are used below.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    // The cut begins at the Board tag, so no Row tag that comes before the board is read.
    const std::string board = file.substr(file.find("<Board>"), file.find("</Board>"));
    std::string line;
    // Each pass looks for the next "<Row>" one character past the current one, which is enough
    // because a tag cannot start inside the tag just found.
    for (std::size_t at = board.find("<Row>"); at != std::string::npos;
         at = board.find("<Row>", at + 1)) {
        // 5 is the length of "<Row>". For "<Row>1,2,3,4</Row>" at position 0, "</Row>" is at 12,
        // so 12 - 0 - 5 = 7 characters are taken: "1,2,3,4".
        std::stringstream items(board.substr(at + 5, board.find("</Row>", at) - at - 5));
        for (std::string item; std::getline(items, item, ',');) {
            const int n = std::stoi(item);
            // A zero becomes '.' and any other value indexes the digit string, so 9 gives '9' and
            // 10 gives 'A'. Rows are joined with nothing between them, so a 9x9 board gives 81
            // characters.
            line += n == 0 ? '.' : "0123456789ABCDEF"[n];
        }
    }
    return line;
}

// Each puzzle is rated twice, once as its file and once as its dot line on standard input, and
// both must give the same verdict and rating. For a file the first field is its path; for a line
// it is the line number, here 1. The options carry what a line cannot tell: a block layout or the
// variant.
TEST_F(RateCommand, LinesRateAsTheirFilesDo) {
    const struct {
        const char* file;
        const char* options;
        const char* verdict;
    } cases[] = {
        {"sudoku9_hard.tsy", "", "unique\tHard"},
        {"sudoku6_easy.tsy", "", "unique\tEasy"},
        {"sudoku126_average.tsy", "", "unique\tAverage"},
        {"sudoku124_difficult.tsy", "--layout 124", "unique\tDifficult"},
        {"sudokux9_difficult.tsy", "--type sudokux", "unique\tDifficult"},
        {"sudokux15_easy.tsy", "--type sudokux", "unique\tEasy"},
        // A Tridoku's Board rows: no square grid has their count of cells.
        {"tridoku4_easy.tsy", "", "unique\tEasy"},
        {"tridoku9_hard.tsy", "--type tridoku", "unique\tHard"},
        {"sudoku9_two_solutions.tsy", "", "multiple\t-"},
        {"sudoku9_nosolution_search.tsy", "", "unsolvable\t-"},
        {"sudoku9_clash_row.tsy", "", "unsolvable\t-"},
    };
    for (const auto& c : cases) {
        const ToolRun file = RunTool("rate '" + DataFile(c.file) + "'");
        EXPECT_EQ(file.exitCode, 0) << c.file << ": " << file.err;
        EXPECT_EQ(file.out, DataFile(c.file) + "\t" + c.verdict + "\n");
        // The line is written into the test folder, and its path is handed to RunTool as the
        // standard input of the run.
        const std::string input = Write("line.txt", DotLine(DataFile(c.file)) + "\n");
        // With --lines the operand "-" means standard input. An empty c.options only leaves two
        // blanks between the words, which the shell ignores.
        const ToolRun line = RunTool(std::string("rate --lines ") + c.options + " -", input);
        EXPECT_EQ(line.exitCode, 0) << c.file << ": " << line.err;
        EXPECT_EQ(line.out, std::string("1\t") + c.verdict + "\n") << c.file;
    }
}

// A cut-off search is not by itself a sign of several solutions: the verdict comes from the
// puzzle, and the rating stays the one given to puzzles that needed branching.
TEST_F(RateCommand, ASearchCutOffAtItsLevelLimitIsSettledAsTheGameSettlesIt) {
    // A Sudoku-X with exactly one solution on which the level-limited search is cut off: unique,
    // rated Difficult as every puzzle the search branched on.
    const std::string uniqueButCutOff =
        "..147...53............563......9....2.7...49.........35....1....7..6..........6..";
    // The line has 81 characters, a 9x9 grid; --type sudokux makes the two diagonals count as
    // units.
    const ToolRun line =
        RunTool("rate --lines --type sudokux -", Write("cut.txt", uniqueButCutOff + "\n"));
    EXPECT_EQ(line.exitCode, 0) << line.err;
    EXPECT_EQ(line.out, "1\tunique\tDifficult\n");
    // Cut off with several solutions, they stay several.
    for (const char* file :
         {"sudoku9_cutoff.tsy", "sudokux124_cutoff.tsy", "tridoku9_cutoff.tsy"}) {
        // Puzzle files need no --type; a verdict of several solutions carries no rating and shows
        // "-" in its place.
        const ToolRun run = RunTool("rate '" + DataFile(file) + "'");
        EXPECT_EQ(run.out, DataFile(file) + "\tmultiple\t-\n");
    }
}

// Line numbers count every input line, comments and blank lines included, which is why the results
// skip numbers 1 and 3.
TEST_F(RateCommand, ABadLineIsReportedByNumberAndTheRunGoesOn) {
    const std::string nineByNine = DotLine(DataFile("sudoku9_easy.tsy"));
    // Traced: 1 is a comment and 3 is blank, so neither gets a result; 2 ends in CRLF and is still
    // rated; 4 has only four cells; 5 has 80 cells and then 'G' at column 81; 6 is a full 4x4
    // grid; 7 repeats a 1 in its first row; 8 has 5000 characters; 9 is 16 empty cells; 10 has 144
    // characters and no final newline, and is still read.
    const std::string input =
        Write("mixed.txt", "# a collection\n" + nineByNine + "\r\n\n" + "12.3\n" +
                               nineByNine.substr(0, 80) + "G\n" + "1234341221434321\n" +
                               "11..............\n" + std::string(5000, '.') + "\n" +
                               "0000000000000000\n" + DotLine(DataFile("sudoku124_easy.tsy")));
    const ToolRun run = RunTool("rate --lines -", input);
    // Exit 1 means at least one line failed while the rest were still rated, which keeps it apart
    // from the exit 2 of usage errors.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
              "2\tunique\tEasy\n"
              "4\terror\tcolumn 5: the cells end here after 4, where a puzzle has 16 (4x4), 32 "
              "(Tridoku 4x4), 36 (6x6), 64 (8x8), 81 (9x9), 100 (10x10), 144 (12x12), 162 "
              "(Tridoku 9x9), 196 (14x14) or 225 (15x15)\n"
              "5\terror\tcolumn 81: 'G' is not a number (1-9, A-F), an empty cell (. 0 _ - *) or "
              "a separator (blanks | + = ,)\n"
              "6\tunique\tEasy\n"
              "7\tunsolvable\t-\n"
              "8\terror\tlonger than 1024 characters\n"
              "9\tmultiple\t-\n"
              // Read as 12x12 in blocks of 6x2, the default for 144 characters.
              "10\tunsolvable\t-\n");
    // A layout that does not fit the line is an error for that line only.
    const std::string fourByFour = Write("four.txt", "1234341221434321\n");
    // --layout 9 leaves only the sizes of 9x9 and Tridoku 9x9, so the error names just those two.
    const ToolRun wrongLayout = RunTool("rate --lines --layout 9 -", fourByFour);
    EXPECT_EQ(wrongLayout.exitCode, 1);
    EXPECT_EQ(wrongLayout.out,
              "1\terror\tcolumn 17: the cells end here after 16, where a puzzle has 81 (9x9) or "
              "162 (Tridoku 9x9)\n");
}

// 1024 characters is the longest line that is parsed. Lines of 1023 and 1024 dots are parsed and
// fail only on their count of cells, at column 226, one past the 225 cells of 15x15. A line of
// 1025 is refused before any cell is read.
TEST_F(RateCommand, ALineOfTheMostCharactersTakenIsReadAndOneMoreIsNot) {
    const std::string input =
        Write("long.txt", std::string(1023, '.') + "\n" + std::string(1024, '.') + "\n" +
                              std::string(1025, '.') + "\n");
    const ToolRun run = RunTool("rate --lines -", input);
    EXPECT_EQ(run.out,
              "1\terror\tcolumn 226: a cell past the 225 of the largest puzzle (15x15)\n"
              "2\terror\tcolumn 226: a cell past the 225 of the largest puzzle (15x15)\n"
              "3\terror\tlonger than 1024 characters\n");
}

// Bytes outside printable ASCII are shown as \xHH in upper-case hex, so no raw control byte or
// stray UTF-8 lead byte is written to the output.
TEST_F(RateCommand, ControlBytesOfALineAreShownEscapedNeverSent) {
    // A NUL first, an escape at 14 and a byte that begins no UTF-8 character at 16.
    std::string lines = "x234341221434321\n1234341221434E21\n123434122143432U\n";
    lines[0] = '\0';
    lines[17 + 13] = '\x1b';
    lines[34 + 15] = '\xc2';
    const std::string input = Write("control.txt", lines);
    const ToolRun run = RunTool("rate --lines -", input);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out,
              "1\terror\tcolumn 1: '\\x00' is not a number (1-9, A-F), an empty cell (. 0 _ - *) "
              "or a separator (blanks | + = ,)\n"
              "2\terror\tcolumn 14: '\\x1B' is not a number (1-9, A-F), an empty cell (. 0 _ - *) "
              "or a separator (blanks | + = ,)\n"
              "3\terror\tcolumn 16: '\\xC2' is not a number (1-9, A-F), an empty cell (. 0 _ - *) "
              "or a separator (blanks | + = ,)\n");
}

// Files are reported in argument order, one line each. A file that cannot be opened gets the
// system's message, a file that is not a puzzle gets the loader's message, and the file after them
// is still rated; any error makes the exit code 1.
TEST_F(RateCommand, EachFileGetsItsLineAndABadOneFailsTheRun) {
    // This path lies in the fixture's folder but is never written, so opening it fails.
    const std::string missing = (folder_ / "missing.tsy").string();
    const std::string notAPuzzle = Write("notes.tsy", "not a puzzle");
    const ToolRun run = RunTool("rate '" + DataFile("sudoku4_easy.tsy") + "' '" + missing + "' '" +
                                notAPuzzle + "' '" + DataFile("tridoku9_hard.tsy") + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, DataFile("sudoku4_easy.tsy") + "\tunique\tEasy\n" + missing +
                           "\terror\tcannot open " + missing + ": No such file or directory\n" +
                           notAPuzzle + "\terror\tInput file is not valid. File not loaded.\n" +
                           DataFile("tridoku9_hard.tsy") + "\tunique\tHard\n");
}

TEST_F(RateCommand, OutputThatCannotBeWrittenIsAFailure) {
    // On Linux /dev/full accepts the redirection but fails every write with "No space left on
    // device". A failed write to standard output exits 2, not the 1 of a puzzle error.
    const ToolRun run = RunTool("rate '" + DataFile("sudoku4_easy.tsy") + "' > /dev/full");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write to standard output"), std::string::npos) << run.err;
}

// The cases cover a missing operand, a named file or a second operand after --lines, an unknown
// type, a layout that does not fit the type, hints given for a puzzle file, --layout without a
// number, and an unknown option. Each is refused with the rate usage on standard error and nothing
// on standard output.
TEST_F(RateCommand, WrongArgumentsGiveTheUsageLine) {
    for (const char* arguments : {
             "rate",
             "rate --lines",
             "rate --lines a.txt",
             "rate --lines - -",
             "rate --lines --type hexadoku -",
             "rate --lines --type tridoku --layout 6 -",
             "rate --layout 9 a.txt",
             "rate --lines --layout 12 -",
             "rate --lines --layout -",
             "rate --type sudoku a.tsy",
             "rate --bogus a.tsy",
         }) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.err.rfind("usage: tessaly-cli rate", 0), 0u) << arguments << ": " << run.err;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

TEST_F(RateCommand, ATerminalShowsTheProgressLineOnceTheRatingTakesASecondAPipeNothing) {
    // Each of these is settled by the exact search after the level-limited one is cut off.
    std::string lines;
    // 400 copies of the cut-off Sudoku-X make the run long enough for the delayed progress line to
    // appear on a terminal.
    for (int i = 0; i < 400; ++i)
        lines +=
            "..147...53............563......9....2.7...49.........35....1....7..6..........6..\n";
    const std::string input = Write("many.txt", lines);
    const std::string rated = (folder_ / "rated.txt").string();
    const std::string arguments = "rate --lines --type sudokux -";

    // First the same input through a pipe: standard error must stay empty, so nothing is drawn
    // when standard error is not a terminal.
    const ToolRun file = RunTool(arguments, input);
    ASSERT_EQ(file.exitCode, 0) << file.err;
    EXPECT_EQ(file.err, "");

    const auto start = std::chrono::steady_clock::now();
    // The shell redirections take the lines from the input file and send the results to rated.txt,
    // so terminal.out holds only what reached the terminal.
    const ToolRun terminal = RunToolOnTerminal(arguments + " < '" + input + "' > '" + rated + "'");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(terminal.exitCode, 0) << terminal.out;
    // No newline reaches the terminal: each drawing starts with a carriage return and an erase and
    // overwrites the line in place.
    EXPECT_EQ(terminal.out.find('\n'), std::string::npos) << terminal.out;
    std::ifstream out(rated);
    int count = 0;
    for (std::string line; std::getline(out, line); ++count)
        EXPECT_EQ(line, std::to_string(count + 1) + "\tunique\tDifficult");
    EXPECT_EQ(count, 400);
    // The line is drawn only after a delay, so a faster run may rightly show nothing; the checks
    // after this would then fail for no fault, and the test is skipped instead.
    if (took < std::chrono::milliseconds(1500)) GTEST_SKIP() << "rated too fast to show the line";
    // The number of lines is not known in advance: a count and a rate, no bar.
    EXPECT_NE(terminal.out.find(" puzzles  "), std::string::npos) << terminal.out;
    // Lines read from a stream have no known total, so neither the bar nor a "/400" may appear.
    EXPECT_EQ(terminal.out.find("/400"), std::string::npos) << terminal.out;
    const std::string erase = "\r\x1b[K";
    ASSERT_GE(terminal.out.size(), erase.size());
    // The output must end with the erase sequence, so no progress text is left on the terminal
    // after the run.
    EXPECT_EQ(terminal.out.substr(terminal.out.size() - erase.size()), erase) << terminal.out;
}

}  // namespace
