// The command line of `tessaly-cli explain`: the exact lines of a short path, the shape of every
// line of longer ones checked against the solutions the reference solver wrote, the verdicts
// without a unique solution, and the errors; run as the real program.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tool_runner.h"

namespace {

using tessaly::testing::RunTool;
using tessaly::testing::ToolRun;

using ExplainCommand = tessaly::testing::ToolFolderTest;

// The solved 4x4 grid with its diagonal open: each open cell has one candidate from the start.
const char* kDiagonalOpen =
    "<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n  <Definition>\r\n"
    "    <PuzzleType>Sudoku</PuzzleType>\r\n    <PuzzleSize>4</PuzzleSize>\r\n"
    "    <ColumnGroups>2</ColumnGroups>\r\n    <RowGroups>2</RowGroups>\r\n  </Definition>\r\n"
    "  <Board>\r\n    <Row>0,2,3,4</Row>\r\n    <Row>3,0,1,2</Row>\r\n    <Row>2,1,0,3</Row>\r\n"
    "    <Row>4,3,2,0</Row>\r\n  </Board>\r\n</SudokuPuzzle>\r\n";

std::string DataFile(const std::string& name) {
    return std::string(TESSALY_TEST_DATA) + "/solve/" + name;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The [a,b] or [a,b,c] groups of a JSON list of lists, as numbers.
std::vector<std::vector<int>> Groups(const std::string& list) {
    std::vector<std::vector<int>> groups;
    const std::regex group(R"(\[([0-9,]*)\])");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), group);
         it != std::sregex_iterator(); ++it) {
        std::vector<int> numbers;
        std::istringstream items((*it)[1].str());
        for (std::string item; std::getline(items, item, ',');)
            numbers.push_back(std::stoi(item));
        groups.push_back(numbers);
    }
    return groups;
}

TEST_F(ExplainCommand, PrintsOneLinePerStepFromAFileOrStandardInput) {
    const std::string path = Write("diagonal.tsy", kDiagonalOpen);
    const std::string expected =
        "{\"step\":1,\"technique\":\"naked single\",\"cell\":[1,1],\"number\":1,\"unit\":null,"
        "\"cells\":[[1,1]],\"removes\":[]}\n"
        "{\"step\":2,\"technique\":\"naked single\",\"cell\":[2,2],\"number\":4,\"unit\":null,"
        "\"cells\":[[2,2]],\"removes\":[]}\n"
        "{\"step\":3,\"technique\":\"naked single\",\"cell\":[3,3],\"number\":4,\"unit\":null,"
        "\"cells\":[[3,3]],\"removes\":[]}\n"
        "{\"step\":4,\"technique\":\"naked single\",\"cell\":[4,4],\"number\":1,\"unit\":null,"
        "\"cells\":[[4,4]],\"removes\":[]}\n";
    const ToolRun fromFile = RunTool("explain '" + path + "'");
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.err, "");
    const ToolRun fromStdin = RunTool("explain -", path);
    EXPECT_EQ(fromStdin.exitCode, 0);
    EXPECT_EQ(fromStdin.out, expected);

    // A hidden single names its unit: in the 9x9 Hard case no cell has one candidate at the
    // start, and 9 has one place left in column 1, at (3,1).
    const ToolRun hard = RunTool("explain '" + DataFile("sudoku9_hard.tsy") + "'");
    ASSERT_EQ(hard.exitCode, 0);
    EXPECT_EQ(Lines(hard.out).at(0),
              "{\"step\":1,\"technique\":\"hidden single\",\"cell\":[3,1],\"number\":9,"
              "\"unit\":{\"kind\":\"column\",\"index\":1},\"cells\":[[3,1]],\"removes\":[]}");
}

// Every line of a longer path has the format; placements fill every open cell once with the
// reference solver's number; a naked set's removals never take out a cell's solution.
TEST_F(ExplainCommand, EveryStepOfALongerPathHasTheFormatAndKeepsToTheSolution) {
    const std::regex line(
        R"re(\{"step":(\d+),"technique":"(naked single|hidden single|naked set|guess)",)re"
        R"re("cell":(null|\[\d+,\d+\]),"number":(null|\d+),)re"
        R"re("unit":(null|\{"kind":"(row|column|block|diagonal|line|area)","index":\d+\}),)re"
        R"re("cells":\[((?:\[\d+,\d+\],?)+)\],"removes":\[((?:\[\d+,\d+,\d+\],?)*)\]\})re");
    for (const char* name : {"sudoku9_hard", "sudokux6_difficult", "sudoku124_hard",
                             "tridoku4_difficult", "tridoku9_difficult"}) {
        const std::string expected = ReadText(DataFile(std::string(name) + ".expected"));
        const std::size_t boardAt = expected.find("\"board\":");
        ASSERT_NE(boardAt, std::string::npos) << name;
        const auto solution =
            Groups(expected.substr(boardAt, expected.find("\"solveOrder\"") - boardAt));
        const std::string puzzle = ReadText(DataFile(std::string(name) + ".tsy"));
        int open = 0;  // the zeros of the file's rows
        const std::regex rowItems(R"(<Row>([0-9,]*)</Row>)");
        for (auto it = std::sregex_iterator(puzzle.begin(), puzzle.end(), rowItems);
             it != std::sregex_iterator(); ++it) {
            std::istringstream items((*it)[1].str());
            for (std::string item; std::getline(items, item, ',');)
                open += item == "0";
        }

        const ToolRun run =
            RunTool(std::string("explain '") + DataFile(std::string(name) + ".tsy") + "'");
        ASSERT_EQ(run.exitCode, 0) << name << run.err;
        std::set<std::pair<int, int>> placed;
        int count = 0;
        for (const std::string& text : Lines(run.out)) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(text, m, line)) << name << ": " << text;
            EXPECT_EQ(std::stoi(m[1]), ++count) << name;
            const std::string technique = m[2];
            const bool isSet = technique == "naked set";
            EXPECT_EQ(m[3] == "null", isSet) << text;
            EXPECT_EQ(m[4] == "null", isSet) << text;
            const bool hasUnit = technique == "hidden single" || isSet;
            EXPECT_EQ(m[5] != "null", hasUnit) << text;
            const auto removes = Groups(m[8]);
            EXPECT_EQ(removes.empty(), !isSet) << text;
            for (const auto& removal : removes) {
                EXPECT_NE(solution.at(removal[0] - 1).at(removal[1] - 1), removal[2]) << text;
            }
            if (isSet) continue;
            const auto cell = Groups(m[3]).at(0);
            EXPECT_EQ(Groups(m[7]), std::vector<std::vector<int>>{cell}) << text;
            EXPECT_EQ(std::stoi(m[4]), solution.at(cell[0] - 1).at(cell[1] - 1)) << text;
            EXPECT_TRUE(placed.insert({cell[0], cell[1]}).second) << "placed twice: " << text;
        }
        EXPECT_EQ(static_cast<int>(placed.size()), open) << name;
    }
}

TEST_F(ExplainCommand, APuzzleWithoutAUniqueSolutionGivesOneErrorLineAndExitOne) {
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"sudoku9_two_solutions.tsy", "{\"error\":\"not unique\"}\n"},
        {"tridoku4_two_solutions.tsy", "{\"error\":\"not unique\"}\n"},
        {"sudoku9_nosolution_logic.tsy", "{\"error\":\"no solution\"}\n"},
        {"sudoku9_clash_row.tsy", "{\"error\":\"no solution\"}\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(std::string("explain '") + DataFile(c.file) + "'");
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_EQ(run.out, c.line) << c.file;
        EXPECT_EQ(run.err, "") << c.file;
    }
}

TEST_F(ExplainCommand, BadInputOrArgumentsGiveOneLineOnStandardErrorAndExitTwo) {
    std::string shortRow = kDiagonalOpen;
    shortRow.replace(shortRow.find("0,2,3,4"), 7, "0,2,3");
    const struct {
        std::string arguments;
        std::string input;
        std::string message;
    } cases[] = {
        {"explain '" + Write("short.tsy", shortRow) + "'", "/dev/null",
         "Input file is not valid. File not loaded."},
        {"explain '" + (folder_ / "missing.tsy").string() + "'", "/dev/null", "cannot open"},
        {"explain -", "/dev/zero", "standard input is too large to be a puzzle file"},
        {"explain", "/dev/null", "usage: tessaly-cli explain"},
        {"explain --bogus", "/dev/null", "usage: tessaly-cli explain"},
        {"explain a.tsy b.tsy", "/dev/null", "usage: tessaly-cli explain"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    const ToolRun full =
        RunTool("explain '" + Write("diagonal.tsy", kDiagonalOpen) + "' > /dev/full");
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_EQ(full.err, "tessaly-cli: cannot write to standard output: No space left on device\n");
}

}  // namespace
