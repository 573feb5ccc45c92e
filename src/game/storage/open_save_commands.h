// The commands "Open a saved game..." and "Save this game...": the file dialogs, the status
// question, and the one message that reports any failure below them.
#pragma once

#include <QDate>
#include <QString>

#include "engine/core/game.h"
#include "game/board/board_controls.h"
#include "game/core/game_session.h"
#include "game/board/play_window.h"

class QWidget;

namespace tessaly {

// Asks for a puzzle file and loads it; cancelling does nothing.
void OpenSavedGame(PlayWindow& window, GameSession& session);

// Loads the file as the open command does once its dialog has given the path: the file's own
// messages and questions, and the command's message for any other failure. The program's start
// opens a file named on its command line through this too.
void OpenPuzzleFile(PlayWindow& window, GameSession& session, const QString& path);

// Asks where to save and whether to include the player's progress, then writes the file; true
// when it was written. Cancelling the dialog does nothing; a refusal or a failure has shown its
// message.
bool SaveThisGame(QWidget* owner, const BoardControls& board, const GameSession& session);

// The name the save dialog offers: type word, N x N, difficulty, the date, ".tsy"
// ("SudokuX 9x9 Hard 2026-12-13.tsy"; the type word of Tridoku is "TriDoku" here).
[[nodiscard]] QString DefaultSaveName(const Game& game, const QDate& today);

// The texts of the two file dialogs, and the filters and extension both use. The texts are
// shown translated (context "OpenSave"); the patterns in brackets stay as they are.
inline constexpr const char* kOpenDialogTitle =
    QT_TRANSLATE_NOOP("OpenSave", "Please select the file to load the puzzle from...");
inline constexpr const char* kSaveDialogTitle =
    QT_TRANSLATE_NOOP("OpenSave", "Please select the location to save the puzzle to...");
// A name typed without an extension is saved with kDefaultSuffix: the puzzle files are both kinds.
inline constexpr const char* kPuzzleFilesFilter =
    QT_TRANSLATE_NOOP("OpenSave", "Tessaly files (*.tsy *.sud)");
inline constexpr const char* kAllFilesFilter = QT_TRANSLATE_NOOP("OpenSave", "All files (*)");
// The open dialog lists the puzzle texts players share beside the game's own files.
inline constexpr const char* kOpenableFilesFilter =
    QT_TRANSLATE_NOOP("OpenSave", "Puzzles (*.tsy *.sud *.txt *.sdk *.ss)");
inline constexpr const char* kPuzzleTextsFilter =
    QT_TRANSLATE_NOOP("OpenSave", "Puzzle texts (*.txt *.sdk *.ss)");
inline constexpr const char* kDefaultSuffix = "sud";

}  // namespace tessaly
