// The tool's own help: --help, --version and help COMMAND on standard output; anything else it
// does not know gives the usage on standard error and exit code 2.
#include <gtest/gtest.h>

#include <string>

#include "tool_runner.h"

namespace {

using tessaly::testing::RunTool;
using tessaly::testing::ToolRun;

// The three spellings of help must each exit 0 with nothing on standard error. Each must name
// every command as "tessaly-cli COMMAND" somewhere on standard output; find only looks for a
// substring, so the order and layout of the list are free.
TEST(CliHelp, HelpAndVersionGoToStandardOutput) {
    for (const char* arguments : {"--help", "-h", "help"}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.err, "") << arguments;
        for (const char* command : {"solve", "explain", "generate", "rate", "book", "help"}) {
            EXPECT_NE(run.out.find(std::string("tessaly-cli ") + command), std::string::npos)
                << arguments << ": " << command;
        }
    }
    const ToolRun version = RunTool("--version");
    EXPECT_EQ(version.exitCode, 0);
    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // output starts with the name and version, and text may follow.
    EXPECT_EQ(version.out.rfind("tessaly-cli 5.2", 0), 0u) << version.out;

    for (const char* command : {"solve", "explain", "generate", "rate", "book"}) {
        const ToolRun run = RunTool(std::string("help ") + command);
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_EQ(run.out.rfind(std::string("usage: tessaly-cli ") + command, 0), 0u) << run.out;
        // "help COMMAND" and "COMMAND --help" must print byte-for-byte the same text.
        EXPECT_EQ(run.out, RunTool(std::string(command) + " --help").out) << command;
    }
}

// The empty argument list counts as unknown too, and "help solve generate" shows that help takes
// at most one command. Every case must give exit 2, an empty standard output and the general usage
// on standard error, which starts with the solve line.
TEST(CliHelp, AnUnknownCommandOrOptionGivesTheUsage) {
    for (const char* arguments : {"", "--bogus", "play", "help play", "help solve generate"}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("usage: tessaly-cli solve", 0), 0u) << arguments << run.err;
    }
}

}  // namespace
