// Text from outside (a file, the network, standard input) made safe to show: nothing in it can
// move a terminal's cursor, change its colours, reorder a line or run off the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly {

// The UTF-8 text with every control character (U+0000-U+001F, U+007F-U+009F) written as \xNN,
// every byte that is not part of valid UTF-8 as \xNN too, and the characters that reorder or
// break a line (U+200E, U+200F, U+2028, U+2029, U+202A-U+202E, U+2066-U+2069) as \uNNNN. Longer
// than maxCharacters characters of the text, it is cut there and "…" added.
[[nodiscard]] std::string EscapedText(std::string_view utf8, std::size_t maxCharacters);

// The length in bytes of the valid UTF-8 character the text begins with; 0 when its first byte
// begins none (overlong forms and surrogates included) or the text is empty.
[[nodiscard]] std::size_t Utf8CharacterLength(std::string_view utf8);

}  // namespace tessaly
