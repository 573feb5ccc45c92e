// What the game operations need of the window that shows the board: its cells, the owner of
// their message boxes, and the few members that change its layout and input state. The main
// window hands one out (Main_frm::PlayView), so that these operations need not know the window.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/storage/history_figures.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_controls.h"
#include "game/core/screen_mode.h"

class QWidget;

namespace tessaly {

struct PlayWindow {
    QWidget* owner = nullptr;  // message boxes and file dialogs are shown over it
    BoardControls* board = nullptr;
    std::function<void()> BuildBoard;
    std::function<void(ScreenMode)> SetScreenMode;
    std::function<void(int16_t)> SetCurrentNumber;
    std::function<void()> ResetGridCursor;
    // The clock label shows dElapsedTime as it is now.
    std::function<void()> ShowElapsedTime;
    // The puzzle on the board went into play from the source, its rating known (the history
    // begins its row here).
    std::function<void(GameSource)> PuzzleInPlay;
    // A puzzle read from a text, which cannot tell Sudoku from Sudoku-X nor the blocks of a
    // 12x12: the player sees it with the type and layout it implies, may change them, and puts
    // it into play as a typed-in puzzle.
    std::function<void(const PuzzleDefinition&)> OfferPuzzle;
};

}  // namespace tessaly
