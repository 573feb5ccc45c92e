// GameWindows: the program's windows and the passage between them. It owns the main window,
// created the first time a new puzzle needs it, and opens the new-game window and the options
// window, one at a time, each deleted when it closes. It puts the look of the session's colours
// in force and follows the desktop's. The program's entry creates one on the one GameSession; a
// test makes its own.
#pragma once

#include <QPointer>

#include <memory>

#include "engine/storage/puzzle_text.h"
#include "game/core/game_session.h"

namespace tessaly {

class DesktopLookWatcher;
class Main_frm;
class NewGame_frm;
class NewGameOptions_frm;

class GameWindows {
public:
    explicit GameWindows(GameSession& session);
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // The main window. The first call creates it: mode "NoPuzzle", current number 1, shown and
    // centred on the screen.
    Main_frm& MainWindow();
    // The main window when it has been created, else nullptr.
    [[nodiscard]] Main_frm* ExistingMainWindow() const { return main_.get(); }
    // True when the main window holds a board of cells.
    [[nodiscard]] bool BoardExists() const;

    // Shows the new-game window, not modal, centred (an open one is raised instead).
    NewGame_frm& ShowNewGame();
    // Shows the options window, not modal, centred, loaded from the stored choices.
    NewGameOptions_frm& ShowOptions();
    // The options window on a puzzle the player handed over as text (pasted, dropped, opened),
    // in place of the main window, centred; an open options window turns to it.
    NewGameOptions_frm& ShowPastedPuzzle(const PuzzleDefinition& puzzle);
    // The open new-game or options window, else nullptr.
    [[nodiscard]] NewGame_frm* NewGameWindow() const;
    [[nodiscard]] NewGameOptions_frm* OptionsWindow() const;

    // The new-game or the options window was closed through its title bar. With a board, the
    // main window comes back with its game as it was; before the first puzzle the program ends:
    // the hidden main window closes too, so that no window is left to keep it running.
    void ChoiceAbandoned();

    // The game kept when the program last ended, opened paused with its time in the main
    // window. False when it could not be opened (its message has been shown).
    bool ContinueLastGame();

    // The program is told to end (SIGTERM, SIGHUP, SIGINT): it ends as Exit ends it, without
    // the question, the game in play kept.
    void EndOnSignal();

    // The desktop's look may have changed: the colours are read again and, when the look in
    // force changes, the windows and the board follow.
    void DesktopLookChanged();

    GameSession& session;

private:
    std::unique_ptr<DesktopLookWatcher> lookWatcher_;
    std::unique_ptr<Main_frm> main_;
    QPointer<NewGame_frm> newGame_;
    QPointer<NewGameOptions_frm> options_;
};

}  // namespace tessaly
