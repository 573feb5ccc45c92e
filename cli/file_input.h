// Reading a whole input file, or standard input for "-", with a size limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessaly::cli {

// The bytes of the file (or of standard input for "-"); nullopt with `error` set when it cannot
// be read or holds more than maxBytes.
[[nodiscard]] std::optional<std::string> ReadInput(const std::string& path, std::size_t maxBytes,
                                                   std::string& error);

}  // namespace tessaly::cli
