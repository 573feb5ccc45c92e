// Single-byte text: puzzle files and hall-of-fame names are Latin-1, the game's strings UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Each character of the UTF-8 text as one Latin-1 byte; a character outside Latin-1, or a byte
// that is not valid UTF-8, becomes "?".
[[nodiscard]] std::string Utf8ToLatin1(std::string_view utf8);

// Each Latin-1 byte as its UTF-8 character.
[[nodiscard]] std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace tessaly
