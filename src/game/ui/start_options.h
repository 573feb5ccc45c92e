// The program's command line. Without arguments the game starts on the new-game window. A file
// named alone opens as "Open a saved game..." opens it; two options put a puzzle on the board at
// once, to try the board out and to take screenshots:
//   FILE.tsy, --puzzle FILE.tsy          a puzzle file, opened as the open command opens one
//   --generate TYPE LAYOUT DIFFICULTY    a new puzzle from the generator: TYPE sudoku, sudokux or
//                                        tridoku; LAYOUT a layout code (4, 6, 8, 9, 10, 126, 124,
//                                        14, 15; Tridoku 4 or 9); DIFFICULTY easy, average, hard,
//                                        difficult or any
//   --help, --version                    print the options or the version and end
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

#include "engine/core/grid_layout.h"
#include "game/core/game_session.h"

namespace tessaly {

class GameWindows;
class Main_frm;

// Shown translated (context "StartOptions"); the option names and values stay as they are.
inline constexpr const char* kStartUsage = QT_TRANSLATE_NOOP(
    "StartOptions",
    "usage: tessaly [FILE.tsy | --puzzle FILE.tsy | --generate sudoku|sudokux|tridoku LAYOUT "
    "easy|average|hard|difficult|any | --help | --version]");

struct StartRequest {
    enum class Kind { None, File, Generate, Help, Version };
    Kind kind = Kind::None;
    QString file;
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layout = 0;
    int16_t difficulty = 0;
};

// The request of the arguments that follow the program's name, or why they are not one (the
// reason and the usage).
[[nodiscard]] std::variant<StartRequest, QString> ParseStartArguments(const QStringList& arguments);

// The text of --help: the usage line and every option.
[[nodiscard]] QString StartHelpText();

// Puts the requested puzzle into play on the main window. A file is opened as the open command
// opens it, its messages and questions shown over the window. A generated puzzle is played with
// the clock running; the error message when the generator gives up, the window left as it was.
[[nodiscard]] std::optional<QString> StartRequestedPuzzle(Main_frm& window, GameSession& session,
                                                          const StartRequest& request);

// The program's start: the new-game window, or the requested puzzle on the main window. When a
// file leaves no game (it could not be opened or was refused), the new-game window follows its
// message. The error message of a generated puzzle that could not be had.
[[nodiscard]] std::optional<QString> StartGame(GameWindows& windows, const StartRequest& request);

}  // namespace tessaly
