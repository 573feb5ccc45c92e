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

// Every puzzle and `.expected` file in these tests is read from the `solve` subfolder of the
// folder named by `TESSALY_TEST_DATA`.
std::string DataFile(const std::string& name) {
    return std::string(TESSALY_TEST_DATA) + "/solve/" + name;
}

// Reads in binary mode so that the `\r\n` line ends of the data files reach the caller unchanged.
// A file that cannot be opened yields an empty string. The board search in the longer-path test
// then fails its assertion rather than parsing nothing.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each entry lacks its `\n`, and a final newline adds no empty entry, so "a\nb\n" gives two lines.
// A `\r` before a newline would stay at the end of its line.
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
    // Only innermost brackets match, because their content may hold nothing but digits and commas.
    // For example, `[[3,1,9],[3,2,4]]` gives {{3,1,9},{3,2,4}} and never the outer list. Text
    // without brackets, such as the inside of an empty `"removes":[]`, gives no groups.
    const std::regex group(R"(\[([0-9,]*)\])");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), group);
         it != std::sregex_iterator(); ++it) {
        std::vector<int> numbers;
        // The captured text between the brackets is split on commas. Each piece becomes one number
        // of the group.
        std::istringstream items((*it)[1].str());
        for (std::string item; std::getline(items, item, ',');)
            numbers.push_back(std::stoi(item));
        groups.push_back(numbers);
    }
    return groups;
}

// The four open cells of the diagonal grid are placed in row order. Both input routes must print
// byte-for-byte the same four lines.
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
    // The path is wrapped in single quotes inside the argument string, as in every file argument
    // in these tests.
    const ToolRun fromFile = RunTool("explain '" + path + "'");
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.err, "");
    // The `-` argument reads the puzzle from standard input. The second argument to `RunTool` is
    // the file fed to the program as its input.
    const ToolRun fromStdin = RunTool("explain -", path);
    EXPECT_EQ(fromStdin.exitCode, 0);
    EXPECT_EQ(fromStdin.out, expected);

    // A hidden single names its unit: in the 9x9 Hard case no cell has one candidate at the
    // start, and 9 has one place left in column 1, at (3,1).
    const ToolRun hard = RunTool("explain '" + DataFile("sudoku9_hard.tsy") + "'");
    // This is an assertion rather than an expectation because `.at(0)` on empty output would
    // throw.
    ASSERT_EQ(hard.exitCode, 0);
    EXPECT_EQ(Lines(hard.out).at(0),
              "{\"step\":1,\"technique\":\"hidden single\",\"cell\":[3,1],\"number\":9,"
              "\"unit\":{\"kind\":\"column\",\"index\":1},\"cells\":[[3,1]],\"removes\":[]}");
}

// Every line of a longer path has the format; placements fill every open cell once with the
// reference solver's number; a step that takes candidates out places nothing and never takes out
// a cell's solution.
TEST_F(ExplainCommand, EveryStepOfALongerPathHasTheFormatAndKeepsToTheSolution) {
    // One pattern serves the single `unit` field and the `units` and `cover` lists alike. It also
    // fixes the set of unit kinds a line may name.
    const std::string unitJson =
        R"re(\{"kind":"(?:row|column|block|diagonal|line|area)","index":\d+\})re";
    // A candidate is written as a `[row,column,number]` triple. The same form appears in
    // `assumptions` and at both ends of each chain link.
    const std::string candidate = R"re(\[\d+,\d+,\d+\])re";
    // The capture groups are 1 step, 2 technique, 3 cell, 4 number, 5 unit, 6 the inside of
    // `cells` and 7 the inside of `removes`. The optional tail is non-capturing and must appear in
    // this order: numbers, size, units, cover, assumptions, chain. Any other field or order fails
    // the match.
    const std::regex line(
        R"re(\{"step":(\d+),"technique":"(naked single|hidden single|locked candidates|)re"
        R"re(naked set|hidden set|fish|XY-wing|XYZ-wing|simple colouring|X-chain|XY-chain|)re"
        R"re(alternating chain|forcing chain|guess)",)re"
        R"re("cell":(null|\[\d+,\d+\]),"number":(null|\d+),)re"
        R"re("unit":(null|)re" +
        unitJson +
        R"re(),)re"
        R"re("cells":\[((?:\[\d+,\d+\],?)+)\],"removes":\[((?:\[\d+,\d+,\d+\],?)*)\])re"
        R"re((?:,"numbers":\[[\d,]+\])?(?:,"size":\d+)?)re"
        R"re((?:,"units":\[(?:)re" +
        unitJson +
        R"re(,?)+\])?)re"
        R"re((?:,"cover":\[(?:)re" +
        unitJson +
        R"re(,?)+\])?)re"
        R"re((?:,"assumptions":\[(?:)re" +
        candidate +
        R"re(,?)+\])?)re"
        R"re((?:,"chain":\[(?:\{"from":)re" +
        candidate + R"re(,"to":)re" + candidate + R"re(,"link":"(?:strong|weak)"\},?)+\])?\})re");
    // Techniques are gathered across all seven puzzles, so the closing check needs each required
    // technique in at least one of them.
    std::set<std::string> techniques;
    for (const char* name :
         {"sudoku9_hard", "sudokux6_difficult", "sudoku124_hard", "tridoku4_difficult",
          "tridoku9_difficult", "sudokux9_difficult", "sudoku15_difficult"}) {
        const std::string expected = ReadText(DataFile(std::string(name) + ".expected"));
        // The solution is taken from the `"board"` value up to `"solveOrder"`. It is read as one
        // group per row, so a cell's solution is `solution[row-1][column-1]`. If `"solveOrder"` is
        // absent, `substr` simply runs to the end.
        const std::size_t boardAt = expected.find("\"board\":");
        ASSERT_NE(boardAt, std::string::npos) << name;
        const auto solution =
            Groups(expected.substr(boardAt, expected.find("\"solveOrder\"") - boardAt));
        const std::string puzzle = ReadText(DataFile(std::string(name) + ".tsy"));
        // For example, the diagonal grid's rows "0,2,3,4" through "4,3,2,0" would give 4.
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
            // Step numbers must run 1, 2, 3 and so on with no gap, as counted here.
            EXPECT_EQ(std::stoi(m[1]), ++count) << name;
            const std::string technique = m[2];
            techniques.insert(technique);
            // A step places a number exactly when `number` is not null. The next check ties a null
            // `cell` to the same case.
            const bool places = m[4] != "null";
            EXPECT_EQ(m[3] == "null", !places) << text;
            // A naked single needs no unit, while a hidden single must name the unit where its
            // number had one place left.
            if (technique == "naked single") EXPECT_EQ(m[5], "null") << text;
            if (technique == "hidden single") EXPECT_NE(m[5], "null") << text;
            const auto removes = Groups(m[7]);
            // Every step either places a number or removes candidates. A placing step removes
            // none, and a removing step removes at least one.
            EXPECT_EQ(removes.empty(), places) << text;
            for (const auto& removal : removes) {
                // Triples are 1-based `[row,column,number]`. A removed candidate must never be the
                // number the reference solution puts in that cell.
                EXPECT_NE(solution.at(removal[0] - 1).at(removal[1] - 1), removal[2]) << text;
            }
            if (!places) continue;
            const auto cell = Groups(m[3]).at(0);
            // The cells check is skipped for a forcing chain, whose `cells` list may hold more
            // than the placed cell.
            if (technique != "forcing chain") {
                EXPECT_EQ(Groups(m[6]), std::vector<std::vector<int>>{cell}) << text;
            }
            EXPECT_EQ(std::stoi(m[4]), solution.at(cell[0] - 1).at(cell[1] - 1)) << text;
            // `insert` returns false for a cell already placed, which catches a second placement
            // in the same cell.
            EXPECT_TRUE(placed.insert({cell[0], cell[1]}).second) << "placed twice: " << text;
        }
        // No cell is placed twice, so placing as many cells as the file has zeros means each open
        // cell was filled once.
        EXPECT_EQ(static_cast<int>(placed.size()), open) << name;
    }
    // The rungs these puzzles need, each printed in its form above.
    for (const char* technique : {"locked candidates", "naked set", "forcing chain"})
        EXPECT_TRUE(techniques.count(technique)) << technique;
}

// --summary sums the path up in one line, every technique counted; --hints adds each step's
// nudge, which names where to look and the technique but not the number.
TEST_F(ExplainCommand, SummaryAndHintsForms) {
    const std::string path = Write("diagonal.tsy", kDiagonalOpen);
    const ToolRun summary = RunTool("explain --summary '" + path + "'");
    EXPECT_EQ(summary.exitCode, 0) << summary.err;
    // The summary lists every technique, including `"mistake"`, with a count even when it is 0. It
    // also gives the hardest technique used and the number of guesses.
    EXPECT_EQ(summary.out,
              "{\"steps\":4,\"techniques\":{\"mistake\":0,\"naked single\":4,\"hidden single\":0,"
              "\"locked candidates\":0,\"naked set\":0,\"hidden set\":0,\"fish\":0,"
              "\"XY-wing\":0,\"XYZ-wing\":0,\"simple colouring\":0,\"X-chain\":0,"
              "\"XY-chain\":0,\"alternating chain\":0,\"forcing chain\":0,\"guess\":0},"
              "\"hardest\":\"naked single\",\"guesses\":0}\n");

    const ToolRun hints = RunTool("explain --hints '" + path + "'");
    EXPECT_EQ(hints.exitCode, 0) << hints.err;
    // The hint ends the same step line and names the cell but not the number 1.
    EXPECT_EQ(Lines(hints.out).at(0),
              "{\"step\":1,\"technique\":\"naked single\",\"cell\":[1,1],\"number\":1,"
              "\"unit\":null,\"cells\":[[1,1]],\"removes\":[],"
              "\"hint\":\"Look at row 1, column 1: only one number is left for it.\"}");
    const ToolRun hard = RunTool("explain --hints '" + DataFile("sudoku9_hard.tsy") + "'");
    ASSERT_EQ(hard.exitCode, 0);
    EXPECT_NE(Lines(hard.out).at(0).find(
                  ",\"hint\":\"Look at column 1: one number has only one place left there.\"}"),
              std::string::npos)
        << hard.out;

    // The summary of a longer path agrees with its lines: as many steps, the same counts.
    const std::string file = DataFile("sudokux9_difficult.tsy");
    const ToolRun lines = RunTool("explain '" + file + "'");
    const ToolRun summed = RunTool("explain --summary '" + file + "'");
    ASSERT_EQ(summed.exitCode, 0);
    const std::vector<std::string> steps = Lines(lines.out);
    // The text searched for includes the following comma, so a step count of 4 cannot match a
    // summary of 40.
    EXPECT_NE(summed.out.find("{\"steps\":" + std::to_string(steps.size()) + ","),
              std::string::npos)
        << summed.out;
    std::map<std::string, int> counted;
    std::string hardest;
    for (const std::string& step : steps) {
        // The offset 13 is the length of `"technique":"`, so `at` points at the first letter of
        // the technique's name.
        const std::size_t at = step.find("\"technique\":\"") + 13;
        ++counted[step.substr(at, step.find('"', at) - at)];
    }
    // Only techniques that occur in the lines are checked here. The zero counts of the others are
    // not compared.
    for (const auto& [technique, count] : counted) {
        EXPECT_NE(summed.out.find("\"" + technique + "\":" + std::to_string(count)),
                  std::string::npos)
            << technique << " " << summed.out;
    }
}

// Each of these verdicts is a JSON error line on standard output with exit code 1 and nothing on
// standard error. Exit code 2 and standard error are kept for bad input, as the next test shows.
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
        // Here "not unique" covers two solutions, and "no solution" covers both a dead end found
        // by logic and a clash already in a row.
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_EQ(run.out, c.line) << c.file;
        EXPECT_EQ(run.err, "") << c.file;
    }
}

// Every case must exit with 2, print nothing on standard output and write exactly one line,
// holding the given message, to standard error.
TEST_F(ExplainCommand, BadInputOrArgumentsGiveOneLineOnStandardErrorAndExitTwo) {
    std::string shortRow = kDiagonalOpen;
    // The first row's 7 characters "0,2,3,4" become "0,2,3", which leaves that row one number
    // short.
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
        {"explain --summary", "/dev/null", "usage: tessaly-cli explain"},
        {"explain --summary --hints a.tsy", "/dev/null", "usage: tessaly-cli explain"},
        {"explain --hints --bogus", "/dev/null", "usage: tessaly-cli explain"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        // Exactly one newline allows a single message line and no more.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The shell redirect sends standard output to `/dev/full`, where every write fails with "No
    // space left on device".
    const ToolRun full =
        RunTool("explain '" + Write("diagonal.tsy", kDiagonalOpen) + "' > /dev/full");
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_EQ(full.err, "tessaly-cli: cannot write to standard output: No space left on device\n");
}

}  // namespace
