// The engine's English texts that reach the player (the difficulty names, the generator's status
// texts, the puzzle file's messages), in the player's language. The engine knows no Qt and
// stays English, as tessaly-cli prints it; the game translates its texts on their way out.
#pragma once

#include <QString>

#include <string_view>

namespace tessaly {

// The text in the player's language; a text the translations do not know stays as it is.
[[nodiscard]] QString EngineText(std::string_view english);

}  // namespace tessaly
