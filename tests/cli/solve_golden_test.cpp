// `tessaly-cli solve` against expected lines worked out independently for puzzles of every type
// and layout: each NAME.expected holds the line without, then with, the uniqueness check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/solve_command.h"

namespace tessaly::cli {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SolveGolden, EveryCaseMatchesItsExpectedLines) {
    const fs::path folder = fs::path(TESSALY_TEST_DATA) / "solve";
    int cases = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".tsy") continue;
        fs::path expectedPath = entry.path();
        expectedPath.replace_extension(".expected");
        std::istringstream expected(ReadAll(expectedPath));
        std::string plainLine, checkedLine;
        ASSERT_TRUE(std::getline(expected, plainLine)) << expectedPath;
        ASSERT_TRUE(std::getline(expected, checkedLine)) << expectedPath;

        const std::string text = ReadAll(entry.path());
        std::string error;
        EXPECT_EQ(SolvePuzzleFileText(text, false, error), plainLine) << entry.path().filename();
        EXPECT_EQ(SolvePuzzleFileText(text, true, error), checkedLine)
            << entry.path().filename() << " --check-multiple";
        ++cases;
    }
    EXPECT_GT(cases, 0) << "no cases found in " << folder;
}

}  // namespace
}  // namespace tessaly::cli
