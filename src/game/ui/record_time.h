// RecordTime: a finished puzzle's time into the hall of fame. Called by the completion logic, once
// per completed puzzle, after the clock has stopped. The menu item "High Scores" opens the window
// through ShowHallOfFame (game/ui/hall_of_fame_frm.h) instead.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace tessaly {

// Enters the time (days, penalties included) into the table of the type (0 Sudoku, 1 Sudoku-X,
// 2 Tridoku), difficulty (0..3) and layout code (4, 6, 8, 9, 10, 126, 124, 14, 15; Tridoku 4 or
// 9) when it is faster than one of the five stored times; an equal time stays below the older one.
// When it enters: asks for the player's name in a modal box over the owner (Cancel keeps the time
// under a blank name), writes HallOfFame.dat, then shows HallOfFame_frm modally over the owner on
// that table, and returns when the player has closed it. A slower time returns at once, showing
// nothing.
// A file that cannot be read or written is reported to the player in a message box over the
// owner, and RecordTime returns normally: the game goes on, and the file is left as it was.
// The rank (1..5) the time was stored at; none when it did not enter or was not stored.
std::optional<int> RecordTime(QWidget* owner, int32_t type, int32_t difficulty, int32_t layout,
                              double time);

}  // namespace tessaly
