// The temporary files our whole-file writers leave behind only when the program is killed in the
// middle of a write (between the temporary file getting its name and its rename over the
// target), found by their exact naming and removed by the next write in their folder.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace tessaly {

// How a writer names the temporary file of a target.
enum class TemporaryNaming {
    // The game's writers (and the settings store's): the target's name, ".", six random ASCII
    // letters ("HallOfFame.dat.qWxYzA"); six letters that read as a word (one case throughout,
    // or capitalised: "backup", "Backup") are taken for the player's own name.
    BesideTarget,
    // The command-line tool's: ".", the target's name, ".", six ASCII letters or digits
    // (".sudoku-9x9-easy-001.tsy.a1B2c3").
    HiddenBesideTarget,
};

// The target whose temporary file `name` would be under the naming, or empty when the name is
// no such temporary.
[[nodiscard]] std::string_view TemporaryTarget(std::string_view name, TemporaryNaming naming);

// A temporary file younger than this may belong to a write under way in another copy of the
// program, and is left alone.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};

// Removes from `folder` every regular file that is a temporary file (under the naming) of a
// target that `isOurs` accepts, and was last written at least kStaleTemporaryAge ago. Anything
// else in the folder is never touched; failures to list or remove are ignored.
void RemoveStaleTemporaries(const std::string& folder, TemporaryNaming naming,
                            const std::function<bool(std::string_view target)>& isOurs);

}  // namespace tessaly
