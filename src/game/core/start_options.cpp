// Starting on a puzzle given on the command line.
#include "game/core/start_options.h"

#include "engine/core/difficulty.h"
#include "engine/generator/generator.h"
#include "game/core/puzzle_into_play.h"
#include "game/storage/open_save_commands.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"

namespace tessaly {

namespace {

// Only these exact lower-case names match; "Sudoku" or any other spelling gives no type, and the
// caller answers with the usage text.
std::optional<PuzzleType> TypeOfName(const QString& name) {
    if (name == QLatin1String("sudoku")) return PuzzleType::Sudoku;
    if (name == QLatin1String("sudokux")) return PuzzleType::SudokuX;
    if (name == QLatin1String("tridoku")) return PuzzleType::Tridoku;
    return std::nullopt;
}

// "any" stands for every difficulty; otherwise each level from kEasy to kDifficult is tried
// against its engine name in lower case, so the names are the English ones and never translated.
std::optional<int16_t> DifficultyOfName(const QString& name) {
    if (name == QLatin1String("any")) return kAnyDifficulty;
    for (int16_t d = kEasy; d <= kDifficult; ++d) {
        if (name == QString::fromStdString(DifficultyName(d)).toLower()) return d;
    }
    return std::nullopt;
}

}  // namespace

// Accepts no arguments, "--puzzle FILE", a lone FILE not starting with "-", "-- FILE" and
// "--generate TYPE LAYOUT DIFFICULTY"; any other list, or a bad field of --generate, returns the
// usage text instead of a request.
std::variant<StartRequest, QString> ParseStartArguments(const QStringList& arguments) {
    StartRequest request;
    // No arguments leave the request as default-constructed, which StartGame treats as its None
    // case.
    if (arguments.isEmpty()) return request;
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--puzzle")) {
        request.kind = StartRequest::Kind::File;
        request.file = arguments[1];
        return request;
    }
    // A file named alone, as a file manager or a desktop entry passes it. "--" ends the options,
    // for a file whose name begins with "-".
    if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1Char('-'))) {
        request.kind = StartRequest::Kind::File;
        request.file = arguments[0];
        return request;
    }
    // After "--" the next argument is a file name even when it starts with "-", which the
    // lone-file case above refuses.
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--")) {
        request.kind = StartRequest::Kind::File;
        request.file = arguments[1];
        return request;
    }
    if (arguments.size() == 4 && arguments[0] == QLatin1String("--generate")) {
        const auto type = TypeOfName(arguments[1]);
        bool isNumber = false;
        const int layout = arguments[2].toInt(&isNumber);
        const auto difficulty = DifficultyOfName(arguments[3]);
        // All four fields are checked before the request is filled, so a failed check leaves no
        // half-built request; TypeHasLayout decides whether the layout number belongs to the type.
        if (!type || !isNumber || !TypeHasLayout(*type, static_cast<int16_t>(layout)) ||
            !difficulty) {
            return QString::fromLatin1(kStartUsage);
        }
        request.kind = StartRequest::Kind::Generate;
        request.type = *type;
        request.layout = static_cast<int16_t>(layout);
        request.difficulty = *difficulty;
        return request;
    }
    return QString::fromLatin1(kStartUsage);
}

// Returns a message only when generation fails; a file's own errors and questions are shown by
// OpenPuzzleFile itself, so that case never returns one.
std::optional<QString> StartRequestedPuzzle(Main_frm& window, GameSession& session,
                                            const StartRequest& request) {
    PlayWindow view = window.PlayView();
    switch (request.kind) {
        case StartRequest::Kind::None:
            return std::nullopt;
        case StartRequest::Kind::File:
            // Exactly as "Open a saved game..." after its dialog, messages and questions included.
            OpenPuzzleFile(view, session, request.file);
            return std::nullopt;
        case StartRequest::Kind::Generate: {
            // The type goes onto the game before the calls, since GeneratePuzzle receives the game
            // but not the type.
            session.game.puzzle.nPuzzleType = request.type;
            bool generated = false;
            // Up to kGenerateCallsPerPuzzle attempts, stopping at the first that succeeds.
            for (int call = 0; call < kGenerateCallsPerPuzzle && !generated; ++call) {
                generated = GeneratePuzzle(session.game, request.layout, request.difficulty,
                                           window.Progress());
            }
            if (!generated) {
                return QStringLiteral("%1 %2").arg(
                    QString::fromLatin1(kUnableToGenerateMessage),
                    QString::fromLatin1(kChooseAnotherDifficultyMessage));
            }
            PlayGeneratedPuzzle(view, session);
            return std::nullopt;
        }
    }
    // Reached only by a kind value outside the ones listed.
    return std::nullopt;
}

std::optional<QString> StartGame(GameWindows& windows, const StartRequest& request) {
    // With nothing asked for, the new-game window opens and the main window is left as it is.
    if (request.kind == StartRequest::Kind::None) {
        windows.ShowNewGame();
        return std::nullopt;
    }
    // A generation failure returns its message at once, without opening the new-game window.
    if (auto error = StartRequestedPuzzle(windows.MainWindow(), windows.session, request)) {
        return error;
    }
    // A file that could not be opened, or was refused, leaves no game: the player chooses one.
    if (!windows.BoardExists()) {
        // The empty main window is hidden so that only the new-game window faces the player.
        windows.MainWindow().hide();
        windows.ShowNewGame();
    }
    return std::nullopt;
}

}  // namespace tessaly
