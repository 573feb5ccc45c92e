// `tessaly-cli generate`, run as the real program: files that read back as asked, reproducible
// seeds, the message when generation fails, and usage errors.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/solve_command.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;
using tessaly::testing::RunTool;
using tessaly::testing::RunToolErrorsToPipe;
using tessaly::testing::RunToolOnTerminal;
using tessaly::testing::ToolRun;

// `SetUp` only removes any leftover folder. Tests that write into it themselves call
// `create_directories`, while the others pass it to `--out`, and the command must create it for
// their files to appear.
class GenerateCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID in the name keeps test processes that run at the same time out of each
        // other's folders.
        folder_ =
            fs::temp_directory_path() / ("tessaly-generate-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// Binary mode keeps the bytes as written. A missing file reads as an empty string, which the check
// that jobs give the same files relies on.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This returns the raw value text after `"key":` up to the next comma or closing brace. The offset
// 3 skips the key's two quotes and the colon. For example, `Field("{\"solved\":true}", "solved")`
// gives "true", and a missing key gives an empty string. String values keep their quotes.
std::string Field(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character after each match, so overlapping occurrences are counted
    // too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each generated file is named `type-size[-blocks]-difficulty-001.tsy` and must solve uniquely
// with the rating paired with its difficulty in the cases below.
TEST_F(GenerateCommand, WritesNamedFilesThatReadBackUniqueWithTheRating) {
    const struct {
        const char* arguments;
        const char* name;
        const char* rating;
    } cases[] = {
        {"--type sudoku --layout 9 --difficulty hard", "sudoku-9x9-hard-001.tsy", "2"},
        {"--type sudokux --layout 126 --difficulty difficult",
         "sudokux-12x12-6x2-difficult-001.tsy", "3"},
        {"--type tridoku --layout 9 --difficulty average", "tridoku-9x9-average-001.tsy", "1"},
        {"--type sudoku --layout 6 --difficulty easy", "sudoku-6x6-easy-001.tsy", "0"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(std::string("generate ") + c.arguments + " --seed 7 --out '" +
                                    folder_.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        const fs::path file = folder_ / c.name;
        ASSERT_TRUE(fs::exists(file)) << c.name;
        const std::string text = ReadAll(file);
        // The file must not contain a `CurrentStatus` element.
        EXPECT_EQ(text.find("CurrentStatus"), std::string::npos);
        std::string error;
        // The written text is checked in-process through `SolvePuzzleFileText` rather than by
        // another run of the program. `Field` then picks the `solved`, `multiple` and `rating`
        // values out of its JSON.
        const std::string json = tessaly::cli::SolvePuzzleFileText(text, true, error);
        EXPECT_EQ(Field(json, "solved"), "true") << c.name;
        EXPECT_EQ(Field(json, "multiple"), "false") << c.name;
        EXPECT_EQ(Field(json, "rating"), c.rating) << c.name;
    }
}

TEST_F(GenerateCommand, ASeedRepeatsTheRunAndNothingIsOverwritten) {
    const std::string arguments =
        "generate --type sudoku --layout 8 --difficulty average --seed 99 --count 3 --verbose";
    const ToolRun first = RunTool(arguments);
    const ToolRun second = RunTool(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // With the same seed, two separate runs must print identical puzzles.
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 3 * 19);  // 19 lines each
    EXPECT_NE(first.err.find("3/3 puzzles"), std::string::npos) << first.err;

    // Two runs into the same folder must not overwrite each other. The second run's files take a
    // `-2` suffix before `.tsy`, and their contents equal the first run's.
    const std::string toFolder = arguments + " --out '" + folder_.string() + "'";
    ASSERT_EQ(RunTool(toFolder).exitCode, 0);
    ASSERT_EQ(RunTool(toFolder).exitCode, 0);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{
                         "sudoku-8x8-average-001.tsy", "sudoku-8x8-average-002.tsy",
                         "sudoku-8x8-average-003.tsy", "sudoku-8x8-average-001-2.tsy",
                         "sudoku-8x8-average-002-2.tsy", "sudoku-8x8-average-003-2.tsy"}));
    EXPECT_EQ(ReadAll(folder_ / "sudoku-8x8-average-001.tsy"),
              ReadAll(folder_ / "sudoku-8x8-average-001-2.tsy"));
}

TEST_F(GenerateCommand, AnyNumberOfJobsGivesTheSamePuzzlesInOrder) {
    const std::string arguments =
        "generate --type sudoku --layout 9 --difficulty hard --count 20 "
        "--seed 5";
    const ToolRun one = RunTool(arguments + " --jobs 1");
    const ToolRun four = RunTool(arguments + " --jobs 4 --verbose");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    ASSERT_EQ(four.exitCode, 0) << four.err;
    EXPECT_EQ(one.out, four.out);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 20 * 20);  // 20 lines each
    // The first puzzle of a seed is the one a single-puzzle run of that seed makes.
    const ToolRun single = RunTool(arguments.substr(0, arguments.find(" --count")) + " --seed 5");
    ASSERT_EQ(single.exitCode, 0) << single.err;
    // The first puzzle of the 20 equals the single-puzzle run. The second puzzle, taken as a chunk
    // of the same length, must differ from it.
    EXPECT_EQ(one.out.substr(0, single.out.size()), single.out);
    EXPECT_NE(one.out.substr(single.out.size(), single.out.size()), single.out);
    // The progress lines count up in order.
    EXPECT_NE(four.err.find("1/20 puzzles"), std::string::npos) << four.err;
    // "19/20" must appear before "20/20" in the progress text.
    EXPECT_LT(four.err.find("19/20 puzzles"), four.err.find("20/20 puzzles")) << four.err;

    // Files too: the same names hold the same puzzles.
    const fs::path oneFolder = folder_ / "one";
    // The same seven tridoku puzzles are written with one job and with three jobs into separate
    // folders so their files can be compared by name.
    const fs::path threeFolder = folder_ / "three";
    ASSERT_EQ(RunTool("generate --type tridoku --layout 4 --difficulty any --count 7 --seed 12 "
                      "--jobs 1 --out '" +
                      oneFolder.string() + "'")
                  .exitCode,
              0);
    ASSERT_EQ(RunTool("generate --type tridoku --layout 4 --difficulty any --count 7 --seed 12 "
                      "--jobs 3 --out '" +
                      threeFolder.string() + "'")
                  .exitCode,
              0);
    for (int index = 1; index <= 7; ++index) {
        // Prefixing "00" gives 001 to 007, which holds only because `index` stays below 10.
        const std::string name = "tridoku-4x4-any-00" + std::to_string(index) + ".tsy";
        EXPECT_EQ(ReadAll(oneFolder / name), ReadAll(threeFolder / name)) << name;
        // A missing file reads as empty on both sides and would pass the equality check, so each
        // file must also be non-empty.
        EXPECT_FALSE(ReadAll(oneFolder / name).empty()) << name;
    }
}

TEST_F(GenerateCommand, ATerminalShowsOneProgressLineAPipeNothingAndVerboseEveryTrial) {
    // The folder must exist before the shell redirect creates `shown.txt` inside it.
    fs::create_directories(folder_);
    const std::string arguments =
        "generate --type sudokux --layout 124 --difficulty easy --count 12 --seed 3 --jobs 1";
    const fs::path shown = folder_ / "shown.txt";
    // Standard output goes to the file, so `terminal.out` holds only what the progress stream drew
    // on the terminal.
    const ToolRun terminal = RunToolOnTerminal(arguments + " > '" + shown.string() + "'");
    ASSERT_EQ(terminal.exitCode, 0) << terminal.out;
    // One line, drawn over itself, first with the bar and none of the 12 puzzles made. (How
    // often it is drawn again, and the rate it then shows, hang on the machine's speed: the
    // line's own tests follow them on a clock of their own.)
    EXPECT_NE(terminal.out.find("\r\x1b[K[....................] 0/12 puzzles"), std::string::npos)
        << terminal.out;
    EXPECT_EQ(terminal.out.find('\n'), std::string::npos) << terminal.out;
    EXPECT_EQ(terminal.out.find("Generating"), std::string::npos) << terminal.out;
    // and erased at the end.
    const std::string erase = "\r\x1b[K";
    ASSERT_GE(terminal.out.size(), erase.size());
    // The last bytes must be the erase sequence, which leaves the terminal line blank when the run
    // ends.
    EXPECT_EQ(terminal.out.substr(terminal.out.size() - erase.size()), erase) << terminal.out;

    // A pipe gets nothing, and the puzzles are the same.
    const ToolRun pipe = RunToolErrorsToPipe(arguments);
    EXPECT_EQ(pipe.exitCode, 0);
    EXPECT_EQ(pipe.err, "");
    // The puzzles printed through a pipe must match those saved in the terminal run's `shown.txt`.
    EXPECT_EQ(RunTool(arguments).out, ReadAll(shown));

    // --verbose: every trial's status, over one line on a terminal and a line each on a pipe.
    const std::string two =
        "generate --type sudoku --layout 9 --difficulty hard --count 2 "
        "--seed 3 --jobs 1 --verbose";
    const ToolRun verboseTerminal = RunToolOnTerminal(two + " > /dev/null");
    // On a terminal each status is drawn after `\r` and cleared to the end of the line. The pipe
    // check below expects a newline after each status instead.
    EXPECT_NE(verboseTerminal.out.find("\rGenerating a suitable puzzle...\x1b[K"),
              std::string::npos)
        << verboseTerminal.out;
    const ToolRun verbosePipe = RunToolErrorsToPipe(two);
    EXPECT_NE(verbosePipe.err.find("Placing Numbers...\nGenerating a suitable puzzle...\n"),
              std::string::npos)
        << verbosePipe.err;
    EXPECT_NE(verbosePipe.err.find("2/2 puzzles"), std::string::npos) << verbosePipe.err;
}

TEST_F(GenerateCommand, RunsOverRangesOfASeedJoinIntoOneRun) {
    const std::string seed = "generate --type sudokux --layout 8 --difficulty average --seed 21";
    const ToolRun whole = RunTool(seed + " --count 7 --jobs 1");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const struct {
        const char* ranges[3];  // --first and --count of each part
        const char* jobs;
    } cases[] = {
        {{"--first 1 --count 3", "--first 4 --count 1", "--first 5 --count 3"}, "1"},
        {{"--first 1 --count 2", "--first 3 --count 4", "--first 7 --count 1"}, "3"},
        {{"--count 6", "--first 7", ""}, "2"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const char* range : c.ranges) {
            if (*range == '\0') continue;
            const ToolRun part = RunTool(seed + " " + range + " --jobs " + c.jobs);
            ASSERT_EQ(part.exitCode, 0) << range << ": " << part.err;
            joined += part.out;
        }
        // The parts, joined in order, must equal the whole run byte for byte, whatever the split
        // and the number of jobs.
        EXPECT_EQ(joined, whole.out) << c.ranges[0] << ", jobs " << c.jobs;
    }
    // Files are numbered from the first: the same names hold the same puzzles.
    ASSERT_EQ(RunTool(seed + " --count 7 --out '" + (folder_ / "whole").string() + "'").exitCode,
              0);
    ASSERT_EQ(
        RunTool(seed + " --first 6 --count 2 --jobs 2 --out '" + (folder_ / "part").string() + "'")
            .exitCode,
        0);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / "part"))
        names.insert(entry.path().filename().string());
    // A range starting at `--first 6` numbers its files 006 and 007, not 001 and 002.
    EXPECT_EQ(names, (std::set<std::string>{"sudokux-8x8-average-006.tsy",
                                            "sudokux-8x8-average-007.tsy"}));
    for (const std::string& name : names)
        EXPECT_EQ(ReadAll(folder_ / "part" / name), ReadAll(folder_ / "whole" / name)) << name;
}

TEST_F(GenerateCommand, ThreeFailedCallsGiveTheGamesMessage) {
    // Every 4x4 Sudoku is solved by singles alone: it is never Difficult.
    for (const char* jobs : {"", " --count 5 --jobs 3"}) {
        const ToolRun run = RunTool(
            std::string("generate --type sudoku --layout 4 --difficulty difficult --seed 1") +
            jobs);
        // The failure exits with 1 and prints no puzzle, both as a single run and with three jobs
        // over five puzzles.
        EXPECT_EQ(run.exitCode, 1) << jobs;
        EXPECT_EQ(run.out, "") << jobs;
        EXPECT_NE(
            run.err.find(
                "Unable to generate a puzzle that matches the grid size and difficulty you have "
                "selected.\n\nPlease choose a different difficulty level and try again.\n"),
            std::string::npos)
            << run.err;
    }
}

TEST_F(GenerateCommand, AGiveUpIsCountedAndTheRunGoesOn) {
    // From seed 1 the generator gives up on a 6x6 Difficult Sudoku three times in a row; the
    // puzzle still comes, with a line on standard error, and with any number of jobs.
    std::string first;
    for (const char* jobs : {" --jobs 1", " --jobs 3"}) {
        const ToolRun run =
            RunTool(std::string("generate --type sudoku --layout 6 --difficulty difficult --seed 1 "
                                "--count 3") +
                    jobs);
        // A give-up is reported on standard error but still exits with 0. The games' failure
        // message must not appear.
        EXPECT_EQ(run.exitCode, 0) << jobs << run.err;
        EXPECT_NE(run.err.find("tessaly-cli: puzzle 1: the generator gave up "), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("Unable to generate"), std::string::npos) << run.err;
        EXPECT_EQ(CountOf(run.out, "<SudokuPuzzle>"), 3) << jobs;
        if (first.empty()) first = run.out;
        // The run with three jobs must print exactly what the run with one job printed.
        EXPECT_EQ(run.out, first) << jobs;
    }
}

TEST_F(GenerateCommand, AFullDiskLeavesNoFileBehindAndFails) {
    fs::create_directories(folder_);
    // A file of the first name is never touched, full disk or not.
    const fs::path existing = folder_ / "sudoku-6x6-easy-001.tsy";
    // This file holds the first name the run would use.
    std::ofstream(existing, std::ios::binary) << "the player's own";
    // Limits of 0 and 100 bytes both stop the write before a whole puzzle file is stored.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
        const ToolRun run = tessaly::testing::RunToolWithFileSizeLimit(
            "generate --type sudoku --layout 6 --difficulty easy --seed 7 --out '" +
                folder_.string() + "'",
            limit);
        EXPECT_EQ(run.exitCode, 2) << limit << ": " << run.out;
        EXPECT_NE(run.out.find("tessaly-cli: cannot write " + (folder_ / "").string()),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        // Only the existing file may remain, so neither a partial puzzle nor a temporary file is
        // left behind.
        EXPECT_EQ(names, std::set<std::string>{existing.filename().string()}) << limit;
        EXPECT_EQ(ReadAll(existing), "the player's own");
    }
    // Without the limit the same run adds its file under the next name.
    const ToolRun run = RunTool(
        "generate --type sudoku --layout 6 --difficulty easy --seed 7 "
        "--out '" +
        folder_.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadAll(existing), "the player's own");
    const std::string text = ReadAll(folder_ / "sudoku-6x6-easy-001-2.tsy");
    // `rfind` with start 0 checks that the file begins with `<?xml`.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    // The file written under the `-2` name must be readable by its owner.
    EXPECT_EQ(
        fs::status(folder_ / "sudoku-6x6-easy-001-2.tsy").permissions() & fs::perms::owner_read,
        fs::perms::owner_read);
}

// A run killed in the middle of a write (here by the file-size limit's own signal) leaves its
// hidden temporary file; the next run into the folder removes such files, and nothing else.
TEST_F(GenerateCommand, TheNextRunRemovesTheTemporaryFileAKilledRunLeft) {
    fs::create_directories(folder_);
    const std::string command =
        "generate --type sudoku --layout 6 --difficulty easy --seed 7 "
        "--out '" +
        folder_.string() + "'";
    // A file-size limit with SIGXFSZ at its default: the write past it ends the program there.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int status =
        std::system(("'" + std::string(TESSALY_CLI) + "' " + command + " >/dev/null 2>&1").c_str());
    ::setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(WIFEXITED(status));
    // With `SIGXFSZ` at its default, the write past 100 bytes ends the program. The shell then
    // reports 128 plus the signal number as the exit status.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGXFSZ);  // the shell's word for a signal's end
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder_))
        left.push_back(entry.path());
    ASSERT_EQ(left.size(), 1u);
    const std::string temporary = left[0].filename().string();
    // The leftover must be the hidden temporary file, whose name is a dot, the final file name and
    // a dot-separated suffix.
    EXPECT_EQ(temporary.rfind(".sudoku-6x6-easy-001.tsy.", 0), 0u) << temporary;

    // Beside it, names that are not this command's temporary files, and one too recent to be
    // stale (another run may be writing it).
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The leftover is aged by an hour so it counts as stale.
    fs::last_write_time(left[0], old);
    // Each name differs from the removed file in one way: a shorter suffix, a non-puzzle base
    // name, no leading dot, or (the last one) a fresh write time. All four must survive the next
    // run.
    const std::vector<std::string> others = {".sudoku-6x6-easy-001.tsy.a1B2c", ".notes.txt.a1B2c3",
                                             "sudoku-6x6-easy-009.tsy.a1B2c3",
                                             ".sudoku-6x6-easy-002.tsy.Z9y8X7"};
    for (const std::string& name : others) {
        std::ofstream(folder_ / name) << "x";
        // Every file but the last is aged, so the last stays recent.
        if (name != others.back()) fs::last_write_time(folder_ / name, old);
    }
    const ToolRun run = RunTool(command);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(left[0]));
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    // After cleaning up, the run writes its puzzle under the plain first name, since the temporary
    // file never took that name.
    EXPECT_TRUE(fs::exists(folder_ / "sudoku-6x6-easy-001.tsy"));
}

TEST_F(GenerateCommand, OutputThatCannotBeWrittenIsAFailure) {
    for (const char* jobs : {"", " --count 6 --jobs 2"}) {
        const ToolRun run =
            RunTool(std::string("generate --type sudoku --layout 4 --difficulty easy --seed 3") +
                    jobs + " > /dev/full");
        // A failed write to standard output exits with 2 and one message, both for a single run
        // and for six puzzles over two jobs.
        EXPECT_EQ(run.exitCode, 2) << jobs;
        EXPECT_NE(run.err.find("tessaly-cli: cannot write to standard output: No space left on "
                               "device\n"),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(GenerateCommand, WrongArgumentsGiveTheUsageLine) {
    // Each line breaks one rule: an unsupported type or layout, an unknown or missing difficulty,
    // a count, seed, jobs or first value out of range or not a number, an option missing its
    // value, or a value given to `--verbose`.
    for (const char* arguments : {
             "generate --type tridoku --layout 6 --difficulty easy",
             "generate --type kakuro --layout 9 --difficulty easy",
             "generate --type sudoku --layout 11 --difficulty easy",
             "generate --type sudoku --layout 9 --difficulty extreme",
             "generate --type sudoku --layout 9",
             "generate --type sudoku --layout 9 --difficulty easy --count 0",
             "generate --type sudoku --layout 9 --difficulty easy --seed -4",
             "generate --type sudoku --layout 9 --difficulty easy --count",
             "generate --type sudoku --layout 9 --difficulty easy --jobs 0",
             "generate --type sudoku --layout 9 --difficulty easy --jobs many",
             "generate --type sudoku --layout 9 --difficulty easy --first 0",
             "generate --type sudoku --layout 9 --difficulty easy --first 1000000001",
             "generate --type sudoku --layout 9 --difficulty easy --first x",
             "generate --type sudoku --layout 9 --difficulty easy --first",
             "generate --type sudoku --layout 9 --difficulty easy --verbose 1",
         }) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // The usage text must begin standard error and make up its only line.
        EXPECT_EQ(run.err.rfind("usage: tessaly-cli generate", 0), 0u)
            << arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
