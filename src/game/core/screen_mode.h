// The main window's modes and the text the paused board shows.
#pragma once

#include <QString>

namespace tessaly {

enum class ScreenMode { Manual, Solve, Pause, Unpause, Solved, Print, NoPuzzle };

// "Manual", "Solve", "Pause", "Unpause", "Solved", "Print", "NoPuzzle".
[[nodiscard]] QString ScreenModeName(ScreenMode mode);

// The caption of the board's background while the game is paused, in the player's language.
[[nodiscard]] QString PauseText();

}  // namespace tessaly
