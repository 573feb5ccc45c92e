/*
 * Reads a whole file, or standard input for "-", into one string in 64 KiB chunks, and refuses it
 * once it would grow past the limit.
 */
#include "cli/file_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tessaly::cli {

std::optional<std::string> ReadInput(const std::string& path, std::size_t maxBytes,
                                     std::string& error) {
    const bool isStdin = path == "-";
    // Only an opened file is owned and closed on return; standard input is borrowed and left open.
    std::unique_ptr<FILE, int (*)(FILE*)> owned(nullptr, fclose);
    FILE* file = stdin;
    if (!isStdin) {
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned) {
            error = "cannot open " + path + ": " + std::strerror(errno);
            return std::nullopt;
        }
        file = owned.get();
    }
    const std::string name = isStdin ? "standard input" : path;
    std::string data;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got > 0) {
            // The limit is checked before appending, so data never holds more than maxBytes.
            if (data.size() + got > maxBytes) {
                error = name + " is too large to be a puzzle file";
                return std::nullopt;
            }
            data.append(buffer, got);
        }
        // A short read means either end of file or an error, and ferror tells the two apart.
        if (got < sizeof buffer) {
            if (std::ferror(file) != 0) {
                error = "cannot read " + name;
                return std::nullopt;
            }
            return data;
        }
    }
}

}  // namespace tessaly::cli
