// Reading a whole file with a size limit.
#include "engine/storage/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tessaly {

// Reads in chunks of up to 64 KiB until it has maxBytes + 1 bytes or reaches end of file. With
// maxBytes 10, it asks for at most 11 bytes in all; if all 11 arrive, it keeps the first 10 and
// marks the prefix not whole.
std::optional<BoundedPrefix> ReadBoundedPrefix(const std::string& path, std::size_t maxBytes,
                                               BoundedReadError& error) {
    const bool isStdin = path == "-";
    // The deleter closes only a file opened here; for standard input, owned stays null and nothing
    // is closed.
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
    BoundedPrefix prefix;
    char buffer[65536];
    // One byte past the limit tells a file of exactly the limit from a longer one; nothing
    // beyond it is ever read.
    while (prefix.bytes.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - prefix.bytes.size());
        const std::size_t got = std::fread(buffer, 1, wanted, file);
        prefix.bytes.append(buffer, got);
        // A short read means end of file or an error, and ferror tells which.
        if (got < wanted) {
            if (std::ferror(file) != 0) {
                error = {BoundedReadError::Kind::CannotRead,
                         "cannot read " + (isStdin ? std::string("standard input") : path) + ": " +
                             std::strerror(errno)};
                return std::nullopt;
            }
            return prefix;
        }
    }
    // Only reached once maxBytes + 1 bytes arrived, so the one extra byte is dropped.
    prefix.bytes.resize(maxBytes);
    prefix.whole = false;
    return prefix;
}

std::optional<std::string> ReadBounded(const std::string& path, std::size_t maxBytes,
                                       BoundedReadError& error) {
    std::optional<BoundedPrefix> prefix = ReadBoundedPrefix(path, maxBytes, error);
    if (!prefix) return std::nullopt;
    // A prefix that is not whole means the file holds more than maxBytes, so its bytes are
    // discarded.
    if (!prefix->whole) {
        const std::string name = path == "-" ? "standard input" : path;
        error = {BoundedReadError::Kind::TooLarge, name + " is too large to be a puzzle file"};
        return std::nullopt;
    }
    return std::move(prefix->bytes);
}

}  // namespace tessaly
