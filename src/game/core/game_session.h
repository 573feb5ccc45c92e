// The game side of the state of the one puzzle in play: the engine's Game plus the play clock,
// the window mode to resume and the cell colours. Created once by the program's entry (a test
// makes its own) and handed by reference to the main window and its cells.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/game.h"
#include "game/core/screen_mode.h"

namespace tessaly {

struct PlayState {
    double dElapsedTime = 0;                // days; one second is 1/86400, penalties included
    bool bClockRunning = false;             // written by SetScreenMode only
    std::optional<ScreenMode> sResumeMode;  // the last mode set other than Unpause
    // The puzzle in play was accepted although it has several solutions: any full board without
    // a clash completes it, not only the solution the cells were handed.
    bool bSeveralSolutions = false;
};

// Colours are 0x00BBGGRR. The High colours paint cells inside the shaded ranges.
struct CellColors {
    int32_t nColorBackground = 0;
    int32_t nColorCellHint = 0;
    int32_t nColorError = 0;
    int32_t nColorSudokuX = 0;
    int32_t nColorHighBackground = 0;
    int32_t nColorHighCellHint = 0;
    int32_t nColorHighError = 0;
    int32_t nColorHighSudokuX = 0;
    // The dark set is in force in place of the stored colours: the theme is dark, or follows a
    // desktop that is dark. Inks, lines and the cursor frame follow it too.
    bool bDark = false;
    // What the desktop's settings portal last said of its colour scheme (true: dark); empty
    // until it answers, and then the application palette tells.
    std::optional<bool> desktopPrefersDark;
};

// How long a new puzzle keeps the generator going after its first three calls gave up, before
// the player is told that none could be made. A test sets 0 to reach that message.
struct GenerateLimits {
    int nKeepTryingMs = 3000;
};

struct GameSession {
    Game game;
    PlayState play;
    CellColors colors;
    GenerateLimits generate;
};

}  // namespace tessaly
