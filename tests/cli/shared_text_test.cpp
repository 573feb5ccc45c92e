// tessaly-cli and the puzzle texts players share, run as the real program: `convert` between a
// puzzle file and a line both ways, and `--text` of solve, explain and rate giving what the
// same puzzle's file gives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tool_runner.h"

namespace {

using tessaly::testing::RunTool;
using tessaly::testing::ToolRun;

using SharedTextCommands = tessaly::testing::ToolFolderTest;

// Case files are named without a folder and looked up in the solve folder under the test data root
// given by the macro TESSALY_TEST_DATA.
std::string DataFile(const std::string& name) {
    return std::string(TESSALY_TEST_DATA) + "/solve/" + name;
}

std::string FileText(const std::string& path) {
    // Read in binary, so comparing a converted file with this text also compares its line ends
    // byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The givens of a puzzle file's Board as one line, read here by the plain rule of the file.
std::string GivensLine(const std::string& path) {
    const std::string file = FileText(path);
    // The same reading as DotLine in the rate tests: every Row after the Board tag is split at
    // commas, a zero becomes '.' and any other value becomes the digit or letter at that index.
    const std::string board = file.substr(file.find("<Board>"), file.find("</Board>"));
    std::string line;
    for (std::size_t at = board.find("<Row>"); at != std::string::npos;
         at = board.find("<Row>", at + 1)) {
        // 5 is the length of "<Row>"; the length taken stops just before the closing "</Row>" of
        // this row.
        std::stringstream items(board.substr(at + 5, board.find("</Row>", at) - at - 5));
        for (std::string item; std::getline(items, item, ',');) {
            const int n = std::stoi(item);
            line += n == 0 ? '.' : "0123456789ABCDEF"[n];
        }
    }
    return line;
}

// A round trip. The file is converted to a line, which must equal GivensLine. That line, with any
// hints, is converted back to a puzzle file, which must equal the original byte for byte, so the
// writer's layout and line ends must match the data files exactly.
TEST_F(SharedTextCommands, AFileBecomesALineAndTheLineTheSameFileAgain) {
    const struct {
        const char* file;
        const char* hints;  // what the line cannot tell
    } cases[] = {
        {"sudoku4_easy.tsy", ""},
        {"sudoku9_hard.tsy", ""},
        {"sudoku126_average.tsy", ""},
        {"sudoku124_difficult.tsy", " --layout 124"},
        {"sudokux9_difficult.tsy", " --type sudokux"},
        {"sudokux15_easy.tsy", " --type sudokux"},
        {"tridoku4_easy.tsy", ""},
        {"tridoku9_hard.tsy", ""},
    };
    for (const auto& c : cases) {
        const std::string path = DataFile(c.file);
        const ToolRun line = RunTool("convert '" + path + "' --to line");
        EXPECT_EQ(line.exitCode, 0) << c.file << ": " << line.err;
        EXPECT_EQ(line.out, GivensLine(path) + "\n") << c.file;
        const std::string written = Write("line.txt", line.out);
        // The hints begin with a blank, so they join the argument string directly.
        const ToolRun file = RunTool(std::string("convert - --to tsy") + c.hints, written);
        EXPECT_EQ(file.exitCode, 0) << c.file << ": " << file.err;
        EXPECT_EQ(file.out, FileText(path)) << c.file;
    }
}

// The line starting with # and the rule row "----+----" give no cells, and the bars between boxes
// are skipped, so the four grid rows give exactly 16 cells in reading order.
TEST_F(SharedTextCommands, AGridWithRulesConvertsAsItsLineDoes) {
    const std::string grid = Write("grid.sdk",
                                   "#A a one-puzzle file\n"
                                   "1 2 | . .\n"
                                   ". . | 1 2\n"
                                   "----+----\n"
                                   "2 1 | . .\n"
                                   ". . | 2 1\n");
    const ToolRun run = RunTool("convert '" + grid + "' --to line");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "12....1221....21\n");
}

TEST_F(SharedTextCommands, ConvertSaysWhatIsWrongAndWritesNothing) {
    const std::string bad = Write("bad.txt", "4.....8.5\n.3..x....\n");
    const std::string tsy = DataFile("sudoku4_easy.tsy");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"convert '" + bad + "' --to tsy",
         "tessaly-cli: " + bad +
             ": line 2, column 5: 'x' is not a number (1-9, A-F), an empty cell (. 0 _ - *) or a "
             "separator (blanks | + = ,)\n"},
        {"convert '" + tsy + "' --to line --type sudokux",
         "tessaly-cli: " + tsy +
             ": a puzzle file names its own type and layout; --type and --layout are for a "
             "text\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err, c.message) << c.arguments;
    }
    // These shapes are refused with the usage before any file is opened; x.tsy does not exist, yet
    // each case gets the usage rather than an open error.
    for (const char* arguments : {"convert", "convert x.tsy", "convert x.tsy --to xml",
                                  "convert x.tsy --to line --layout 7",
                                  "convert x.tsy --to line --type tridoku --layout 6"}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.err.rfind("usage: tessaly-cli convert", 0), 0u) << arguments << run.err;
    }
}

// solve and explain must give the same exit code and the same output for a puzzle file and for its
// givens line read with --text from standard input. The non-empty check keeps two empty outputs
// from passing as equal.
TEST_F(SharedTextCommands, SolveAndExplainReadATextAsTheSamePuzzlesFile) {
    const struct {
        const char* file;
        const char* hints;
    } cases[] = {
        {"sudoku9_hard.tsy", ""},
        {"sudokux9_difficult.tsy", " --type sudokux"},
        {"sudoku124_easy.tsy", " --layout 124"},
        {"tridoku9_hard.tsy", ""},
        {"sudoku9_two_solutions.tsy", ""},
    };
    for (const auto& c : cases) {
        const std::string path = DataFile(c.file);
        const std::string line = Write("puzzle.txt", GivensLine(path) + "\n");
        for (const char* command : {"solve --check-multiple", "explain"}) {
            const ToolRun file = RunTool(std::string(command) + " '" + path + "'");
            const ToolRun text = RunTool(std::string(command) + " --text" + c.hints + " -", line);
            EXPECT_EQ(text.exitCode, file.exitCode) << command << " " << c.file << text.err;
            EXPECT_EQ(text.out, file.out) << command << " " << c.file;
            EXPECT_FALSE(file.out.empty()) << command << " " << c.file;
        }
    }
}

TEST_F(SharedTextCommands, TextFaultsAndMisplacedHintsFailTheCommands) {
    // 80 cells is one short of a 9x9 grid, so the error points at column 81, where the next cell
    // would have to be.
    const std::string shortLine = Write("short.txt", std::string(80, '.') + "\n");
    for (const char* command : {"solve", "explain"}) {
        const ToolRun run = RunTool(std::string(command) + " --text '" + shortLine + "'");
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_EQ(run.err, "tessaly-cli: " + shortLine +
                               ": line 1, column 81: the cells end here after 80, where a puzzle "
                               "has 16 (4x4), 32 (Tridoku 4x4), 36 (6x6), 64 (8x8), 81 (9x9), "
                               "100 (10x10), 144 (12x12), 162 (Tridoku 9x9), 196 (14x14) or 225 "
                               "(15x15)\n")
            << command;
        // The hints belong to a text; a puzzle file names its own type and layout.
        for (const char* hint : {" --type sudokux", " --layout 9", " --text --type hexadoku"}) {
            // x.tsy does not exist; the hints are refused as a usage error before anything is
            // opened.
            const ToolRun misplaced = RunTool(std::string(command) + hint + " x.tsy");
            EXPECT_EQ(misplaced.exitCode, 2) << command << hint;
            EXPECT_EQ(misplaced.err.rfind(std::string("usage: tessaly-cli ") + command, 0), 0u)
                << command << hint << misplaced.err;
        }
    }
}

// Three text files are rated in one run: a 9x9 drawn with box rules, a Tridoku line without a
// final newline, and a file holding the same 4x4 line twice. Each file gets its own result line,
// and the second puzzle in one file is an error that makes the exit code 1.
TEST_F(SharedTextCommands, RateReadsTextFilesEachInItsPlace) {
    const std::string grid = Write(
        "nine.ss", "*-----------*\n" + [] {
            const std::string line = GivensLine(DataFile("sudoku9_hard.tsy"));
            std::string rows;
            // Row r of the grid is characters r*9 to r*9+8 of the line, split into three groups of
            // three between bars; for r = 1 these are 9-11, 12-14 and 15-17. A rule row follows
            // rows 3 and 6.
            for (int r = 0; r < 9; ++r) {
                rows += "|" + line.substr(static_cast<std::size_t>(r * 9), 3) + "|" +
                        line.substr(static_cast<std::size_t>(r * 9 + 3), 3) + "|" +
                        line.substr(static_cast<std::size_t>(r * 9 + 6), 3) + "|\n";
                if (r == 2 || r == 5) rows += "|---+---+---|\n";
            }
            return rows;
        }() + "*-----------*\n");
    // Written with no final newline, which must still read as a whole puzzle.
    const std::string tridoku = Write("tri.txt", GivensLine(DataFile("tridoku4_easy.tsy")));
    const std::string twoPuzzles =
        Write("two.txt", GivensLine(DataFile("sudoku4_easy.tsy")) + "\n" +
                             GivensLine(DataFile("sudoku4_easy.tsy")) + "\n");
    const ToolRun run =
        RunTool("rate --text '" + grid + "' '" + tridoku + "' '" + twoPuzzles + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, grid + "\tunique\tHard\n" + tridoku + "\tunique\tEasy\n" + twoPuzzles +
                           "\terror\tline 2, column 1: a second puzzle: line 1 holds a whole one "
                           "of 16 cells\n");
}

}  // namespace
