// Reading a whole file, or standard input for "-", never more than a limit: the one reader of puzzle
// files for the game and the command-line tool. Devices and pipes that never end (/dev/zero) are
// refused after limit + 1 bytes, whatever size the file system claims.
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
// opened or read, or holds more than maxBytes.
[[nodiscard]] std::optional<std::string> ReadBounded(const std::string& path, std::size_t maxBytes,
                                                     BoundedReadError& error);

}  // namespace tessaly
