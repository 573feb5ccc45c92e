// Runs the real tessaly-cli through the shell and captures what it printed and its exit code.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace tessaly::testing {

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

}  // namespace tessaly::testing
