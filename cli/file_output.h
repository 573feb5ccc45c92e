// Files the tool writes whole or not at all: the bytes go to a temporary file beside the target,
// flushed to the disk, and only a complete file takes the target's name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly::cli {

// The bytes into a new temporary file in the folder (named after `name`), flushed to the disk
// and closed, every step checked; its path, or nullopt with `error` set and nothing left behind.
[[nodiscard]] std::optional<std::filesystem::path> WriteTemporaryFile(
    const std::filesystem::path& folder, const std::string& name, const std::string& text,
    std::string& error);

// Puts the bytes at `target`, replacing a file of that name only once the new one is complete.
// False with `error` set when it could not; the old file (or no file) is then left as it was.
// A stale temporary file of the target that a killed write left is removed first.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& target, const std::string& bytes,
                               std::string& error);

}  // namespace tessaly::cli
