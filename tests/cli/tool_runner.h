// Runs the real tessaly-cli through the shell and captures what it printed and its exit code.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace tessaly::testing {

// A fixture with a fresh temporary folder for the files a test hands to the tool.
class ToolFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessaly-cli-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes the file into the folder; its path.
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path folder_;
};

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool through the shell with the given arguments (already quoted) and input file.
inline ToolRun RunTool(const std::string& arguments, const std::string& input = "/dev/null") {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("tessaly-cli-err-" + std::to_string(::getpid()));
    const std::string command = std::string("'") + TESSALY_CLI + "' " + arguments + " < '" + input +
                                "' 2> '" + errFile.string() + "'";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.out += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::getline(err, run.err, '\0');
    std::filesystem::remove(errFile);
    return run;
}

// Runs the tool as RunTool does, with no file it writes allowed to grow past `bytes` (a full
// disk, as the tool sees it: SIGXFSZ is ignored, so such a write fails with EFBIG). The limit
// holds only in the child; standard error comes back in `out`, after standard output.
inline ToolRun RunToolWithFileSizeLimit(const std::string& arguments, rlim_t bytes) {
    const std::string command =
        std::string("'") + TESSALY_CLI + "' " + arguments + " < /dev/null 2>&1";
    ToolRun run;
    rlimit before{};
    if (::getrlimit(RLIMIT_FSIZE, &before) != 0) return run;
    rlimit limited = before;
    limited.rlim_cur = bytes;
    // The child inherits both at the fork inside popen; the test gets its own back at once.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) return run;
    FILE* pipe = ::popen(command.c_str(), "r");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.out += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace tessaly::testing
