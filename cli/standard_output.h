// The tool's verdict on its own output: a command whose output did not reach its reader failed.
#pragma once

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace tessaly::cli {

// Flushes the output (standard output, a pipe, a full disk: each fails only at the flush) and
// says on `err` why it could not be written. False when the output was lost.
[[nodiscard]] inline bool FlushOutput(std::ostream& out, std::ostream& err) {
    errno = 0;
    out.flush();
    if (out) return true;
    const int reason = errno;
    err << "tessaly-cli: cannot write to standard output"
        << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
    return false;
}

}  // namespace tessaly::cli
