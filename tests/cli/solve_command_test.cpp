// The command line of `tessaly-cli solve`: arguments, standard input, exit codes and errors,
// run as the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;
using tessaly::testing::RunTool;
using tessaly::testing::ToolRun;

using SolveCommand = tessaly::testing::ToolFolderTest;

// A solvable 4x4 puzzle file with CRLF line ends and only the last cell empty. Its CurrentStatus
// content does not stop the solve tests from loading and solving it.
const char* kFourByFour =
    "<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n  <Definition>\r\n"
    "    <PuzzleType>Sudoku</PuzzleType>\r\n    <PuzzleSize>4</PuzzleSize>\r\n"
    "    <ColumnGroups>2</ColumnGroups>\r\n    <RowGroups>2</RowGroups>\r\n  </Definition>\r\n"
    "  <Board>\r\n    <Row>1,2,3,4</Row>\r\n    <Row>3,4,1,2</Row>\r\n    <Row>2,1,4,3</Row>\r\n"
    "    <Row>4,3,2,0</Row>\r\n  </Board>\r\n  "
    "<CurrentStatus>junk</CurrentStatus>\r\n</SudokuPuzzle>\r\n";

// The result is one JSON line. Its board is the filled grid, and solveOrder lists cells as [row,
// column] pairs counted from 1. The standard-input run takes the file's content through "-"
// without --check-multiple and must print the same line.
TEST_F(SolveCommand, PrintsOneJsonLineFromAFileOrStandardInput) {
    const std::string path = Write("four.tsy", kFourByFour);
    const std::string expected =
        "{\"type\":\"Sudoku\",\"layout\":4,\"n\":4,\"solved\":true,\"multiple\":false,\"rating\":0,"
        "\"difficulty\":\"Easy\",\"guess\":[0,0,0],\"level\":0,"
        "\"board\":[[1,2,3,4],[3,4,1,2],[2,1,4,3],[4,3,2,1]],"
        // Each clue, placed, finds the next clue of its unit unplaced with a single candidate and
        // places it at once, depth first: (2,4) follows (1,4) down its column.
        "\"solveOrder\":[[1,1],[1,2],[1,3],[1,4],[2,4],[2,1],[2,2],[2,3],[3,3],[3,1],[3,2],[3,4],"
        "[4,3],[4,1],[4,2],[4,4]]}\n";
    const ToolRun fromFile = RunTool("solve --check-multiple '" + path + "'");
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.err, "");
    const ToolRun fromStdin = RunTool("solve -", path);
    EXPECT_EQ(fromStdin.exitCode, 0);
    EXPECT_EQ(fromStdin.out, expected);
}

TEST_F(SolveCommand, AnUnsolvablePuzzleIsStillAVerdict) {
    std::string clash = kFourByFour;
    // The first row becomes 1,1,0,0, two 1s in one row. The verdict is still exit 0, with solved
    // false, level -1, and null for board and solveOrder.
    clash.replace(clash.find("1,2,3,4"), 7, "1,1,0,0");
    const ToolRun run = RunTool("solve '" + Write("clash.tsy", clash) + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"type\":\"Sudoku\",\"layout\":4,\"n\":4,\"solved\":false,\"multiple\":false,"
              "\"rating\":0,\"difficulty\":\"Easy\",\"guess\":[0,0,0],\"level\":-1,"
              "\"board\":null,\"solveOrder\":null}\n");
}

// The input column is what the run gets as standard input, /dev/null where none is read. Every
// case must exit 2, write nothing to standard output and put exactly one line on standard error.
TEST_F(SolveCommand, BadInputGivesOneLineOnStandardErrorAndExitTwo) {
    std::string shortRow = kFourByFour;
    shortRow.replace(shortRow.find("1,2,3,4"), 7, "1,2,3");
    const struct {
        std::string arguments;
        std::string input;
        std::string message;
    } cases[] = {
        {"solve '" + Write("short.tsy", shortRow) + "'", "/dev/null",
         "Input file is not valid. File not loaded."},
        {"solve '" + (folder_ / "missing.tsy").string() + "'", "/dev/null", "cannot open"},
        {"solve -", Write("junk.bin", std::string("\x00\xff<Row>", 7)), "Input file is not valid"},
        {"solve", "/dev/null", "usage: tessaly-cli solve"},
        {"solve --bogus x.tsy", "/dev/null", "usage: tessaly-cli solve"},
        // Endless input is refused after the limit, whatever size the file claims.
        {"solve /dev/zero", "/dev/null", "/dev/zero is too large to be a puzzle file"},
        {"solve -", "/dev/zero", "standard input is too large to be a puzzle file"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST_F(SolveCommand, OutputThatCannotBeWrittenIsAFailure) {
    const std::string file = Write("four.tsy", kFourByFour);
    // This first run shows that the file itself solves, so the exit 2 below can only come from the
    // failed write, with or without --check-multiple.
    const ToolRun ok = RunTool("solve '" + file + "'");
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    for (const char* check : {"", "--check-multiple "}) {
        const ToolRun run = RunTool(std::string("solve ") + check + "'" + file + "' > /dev/full");
        EXPECT_EQ(run.exitCode, 2) << check;
        EXPECT_EQ(run.err,
                  "tessaly-cli: cannot write to standard output: No space left on device\n");
    }
}

}  // namespace
