// Handing a command that needs Qt to its own program.
#include "cli/companion_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace tessaly::cli {

namespace fs = std::filesystem;

// program is both the file name looked for and the new process's argv[0].
int RunCompanionProgram(const char* program, int argc, char** argv, std::ostream& err) {
    // Found from this program's own file, never from PATH or the current folder.
    std::error_code ec;
    // On Linux, /proc/self/exe links to the running program's file, so the search depends only on
    // where this program lives.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "tessaly-cli: cannot find its own program file: " << ec.message() << '\n';
        return 2;
    }
    const fs::path folder = self.parent_path();
    // Two places in order: beside this program, then TESSALY_COMPANION_FOLDER relative to it, with
    // ".." parts resolved.
    const std::vector<fs::path> candidates = {
        folder / program,
        (folder / TESSALY_COMPANION_FOLDER / program).lexically_normal(),
    };
    std::vector<char*> arguments;
    std::string name = program;
    // The argument list is program, then argv as given, ending in the null pointer execv needs.
    arguments.push_back(name.data());
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    int reason = ENOENT;
    // A successful execv never returns. After failures, the last error other than ENOENT is the
    // one reported; with both files missing, ENOENT is.
    for (const fs::path& candidate : candidates) {
        ::execv(candidate.c_str(), arguments.data());
        if (errno != ENOENT) reason = errno;
    }
    err << "tessaly-cli: the program " << program
        << " cannot be run: " << std::strerror(reason) << '\n';
    return 2;
}

}  // namespace tessaly::cli
