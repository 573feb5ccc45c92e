// Any bytes given to the puzzle-file reader end in a verdict or an error, never a crash or a
// hang: read the text as the game's loader does, then solve and rate what it accepted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/solve_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    for (const bool checkMultiple : {false, true}) {
        const std::string json = tessaly::cli::SolvePuzzleFileText(text, checkMultiple, error);
        if (json.empty() == error.empty()) __builtin_trap();  // exactly one of the two
        error.clear();
    }
    return 0;
}
