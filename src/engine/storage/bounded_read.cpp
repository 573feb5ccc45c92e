// Reading a whole file with a size limit.
#include "engine/storage/bounded_read.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tessaly {

std::optional<std::string> ReadBounded(const std::string& path, std::size_t maxBytes,
                                       BoundedReadError& error) {
    const bool isStdin = path == "-";
    std::unique_ptr<FILE, int (*)(FILE*)> owned(nullptr, fclose);
    FILE* file = stdin;
    if (!isStdin) {
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned) {
            error = {BoundedReadError::Kind::CannotOpen,
                     "cannot open " + path + ": " + std::strerror(errno)};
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
            if (data.size() + got > maxBytes) {
                error = {BoundedReadError::Kind::TooLarge,
                         name + " is too large to be a puzzle file"};
                return std::nullopt;
            }
            data.append(buffer, got);
        }
        if (got < sizeof buffer) {
            if (std::ferror(file) != 0) {
                error = {BoundedReadError::Kind::CannotRead,
                         "cannot read " + name + ": " + std::strerror(errno)};
                return std::nullopt;
            }
            return data;
        }
    }
}

}  // namespace tessaly
