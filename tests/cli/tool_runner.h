// Runs the real tessaly-cli through the shell and captures what it printed and its exit code.
#pragma once

#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

// Runs the tool through the shell with standard input, output and error on a new
// pseudo-terminal (standard output may be sent elsewhere in `arguments`); `out` is everything
// the terminal was sent, as the tool wrote it but for the terminal's own turning of each line
// end into a carriage return and a line feed.
inline ToolRun RunToolOnTerminal(const std::string& arguments) {
    ToolRun run;
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) return run;
    if (pid == 0) {
        const std::string command = std::string("'") + TESSALY_CLI + "' " + arguments;
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(terminal, buffer.data(), buffer.size());
        if (got > 0) {
            run.out.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // EIO: the tool's side of the terminal is closed
        }
    }
    ::close(terminal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the tool through the shell with its standard error into a pipe, which `err` is read
// from, and its standard output thrown away.
inline ToolRun RunToolErrorsToPipe(const std::string& arguments) {
    const std::string command =
        std::string("'") + TESSALY_CLI + "' " + arguments + " < /dev/null 2>&1 > /dev/null";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.err += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace tessaly::testing
