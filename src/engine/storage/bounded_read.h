// Reading a whole file, or standard input for "-", never more than a limit: the one reader of
// files of unknown size for the game and the command-line tool. Devices and pipes that never end
// (/dev/zero) are refused after limit + 1 bytes, whatever size the file system claims.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessaly {

struct BoundedReadError {
    enum class Kind { CannotOpen, CannotRead, TooLarge };
    Kind kind = Kind::CannotRead;
    std::string message;  // for the player: names the file and, where there is one, the reason
};

// The bytes of the file (or of standard input for "-"); nullopt with `error` set when it cannot be
// opened or read, or holds more than maxBytes (then it is "too large to be a puzzle file").
[[nodiscard]] std::optional<std::string> ReadBounded(const std::string& path, std::size_t maxBytes,
                                                     BoundedReadError& error);

// The first bytes of a file of any size.
struct BoundedPrefix {
    std::string bytes;  // at most maxBytes of them
    bool whole = true;  // false when more followed
};

// Reads at most maxBytes + 1 bytes of the file (or of standard input for "-"): the first maxBytes
// of them, and whether that was the whole file. nullopt with `error` set when it cannot be opened
// or read.
[[nodiscard]] std::optional<BoundedPrefix> ReadBoundedPrefix(const std::string& path,
                                                             std::size_t maxBytes,
                                                             BoundedReadError& error);

}  // namespace tessaly
