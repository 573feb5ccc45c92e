// The game's per-user data folder (~/.local/share/Tessaly, or under $XDG_DATA_HOME), which holds
// the hall of fame and the kept game, and the clearing of what a killed write left in it.
#pragma once

#include <QString>

namespace tessaly {

// The files the game writes whole in the folder.
inline constexpr const char* kHallOfFameFileName = "HallOfFame.dat";
inline constexpr const char* kLastGameFileName = "LastGame.tsy";

// The folder does not depend on the application's names, so the program and its tests find the
// files at the same place.
[[nodiscard]] QString DataFolder();

// Removes the temporary files of the folder's own files (those above) that a write killed before
// its rename left behind, and nothing else; called before each write in the folder.
void RemoveStaleDataTemporaries();

}  // namespace tessaly
