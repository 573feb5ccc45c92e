// Handing the `book` command to its own program.
#include "cli/book_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace tessaly::cli {

namespace {

namespace fs = std::filesystem;

// The file name looked for in both folders, which is also passed as the new program's argv[0].
constexpr const char* kBookProgram = "tessaly-cli-book";

}  // namespace

int RunBookProgram(int argc, char** argv, std::ostream& err) {
    // Found from this program's own file, never from PATH or the current folder.
    std::error_code ec;
    // On Linux, /proc/self/exe links to the running program's file.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "tessaly-cli: cannot find its own program file: " << ec.message() << '\n';
        return 2;
    }
    const fs::path folder = self.parent_path();
    // The file beside this program is tried first. Then the one in TESSALY_BOOK_PROGRAM_FOLDER,
    // relative to this program's folder, with its ".." parts resolved.
    const std::vector<fs::path> candidates = {
        folder / kBookProgram,
        (folder / TESSALY_BOOK_PROGRAM_FOLDER / kBookProgram).lexically_normal(),
    };
    std::vector<char*> arguments;
    std::string name = kBookProgram;
    // The new argv holds the program name, then the arguments unchanged, then the null pointer
    // execv requires.
    arguments.push_back(name.data());
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    int reason = ENOENT;
    // execv returns only on failure. A missing file (ENOENT) never hides a more telling error from
    // the other candidate, and ENOENT is reported only when both are missing.
    for (const fs::path& candidate : candidates) {
        ::execv(candidate.c_str(), arguments.data());
        if (errno != ENOENT) reason = errno;
    }
    err << "tessaly-cli: the book command's program " << kBookProgram
        << " cannot be run: " << std::strerror(reason) << '\n';
    return 2;
}

}  // namespace tessaly::cli
