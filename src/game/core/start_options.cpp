// Starting on a puzzle given on the command line.
#include "game/core/start_options.h"

#include <QFile>

#include <string>

#include "engine/core/difficulty.h"
#include "engine/generator/generator.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/bounded_read.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_operations.h"
#include "game/ui/main_frm.h"

namespace tessaly {

namespace {

std::optional<PuzzleType> TypeOfName(const QString& name) {
    if (name == QLatin1String("sudoku")) return PuzzleType::Sudoku;
    if (name == QLatin1String("sudokux")) return PuzzleType::SudokuX;
    if (name == QLatin1String("tridoku")) return PuzzleType::Tridoku;
    return std::nullopt;
}

std::optional<int16_t> DifficultyOfName(const QString& name) {
    if (name == QLatin1String("any")) return kAnyDifficulty;
    for (int16_t d = kEasy; d <= kDifficult; ++d) {
        if (name == QString::fromStdString(DifficultyName(d)).toLower()) return d;
    }
    return std::nullopt;
}

std::optional<QString> LoadPuzzleFile(GameSession& session, const QString& path) {
    BoundedReadError readError;
    const std::optional<std::string> bytes =
        ReadBounded(QFile::encodeName(path).toStdString(), kMaxPuzzleFileBytes, readError);
    if (!bytes) {
        if (readError.kind == BoundedReadError::Kind::TooLarge) {
            return QStringLiteral("%1: %2").arg(
                path, QString::fromStdString(PuzzleReadErrorText(PuzzleReadError::TooLarge)));
        }
        return QString::fromLocal8Bit(readError.message.c_str());
    }
    const PuzzleReadResult read = ReadPuzzleText(*bytes);
    if (!read.puzzle) {
        return QStringLiteral("%1: %2").arg(
            path, QString::fromStdString(PuzzleReadErrorText(read.error)));
    }
    LoadPuzzleDefinition(session.game, *read.puzzle);
    return std::nullopt;
}

}  // namespace

std::variant<StartRequest, QString> ParseStartArguments(const QStringList& arguments) {
    StartRequest request;
    if (arguments.isEmpty()) return request;
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--puzzle")) {
        request.kind = StartRequest::Kind::File;
        request.file = arguments[1];
        return request;
    }
    if (arguments.size() == 4 && arguments[0] == QLatin1String("--generate")) {
        const auto type = TypeOfName(arguments[1]);
        bool isNumber = false;
        const int layout = arguments[2].toInt(&isNumber);
        const auto difficulty = DifficultyOfName(arguments[3]);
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

bool PutPuzzleIntoPlay(Main_frm& window, GameSession& session) {
    // The solution is found before anything on the window changes.
    const SolveOutcome outcome = SolveBoard(session.game, /*bCheckMultiple=*/false);
    if (!outcome.bSolved) return false;
    session.game.puzzle.bManualPuzzle = false;
    session.game.puzzle.nDifficulty = outcome.nDifficulty;
    window.BuildBoard();
    SetCellSolutions(window.board, session.game.puzzle);
    window.SetScreenMode(ScreenMode::Solve);
    window.SetCurrentNumber(1);
    window.ResetGridCursor();
    window.SetElapsedTime(0);
    return true;
}

std::optional<QString> StartRequestedPuzzle(Main_frm& window, GameSession& session,
                                            const StartRequest& request) {
    switch (request.kind) {
        case StartRequest::Kind::None:
            return std::nullopt;
        case StartRequest::Kind::File:
            if (auto error = LoadPuzzleFile(session, request.file)) return error;
            break;
        case StartRequest::Kind::Generate: {
            session.game.puzzle.nPuzzleType = request.type;
            bool generated = false;
            for (int call = 0; call < kGenerateCallsPerPuzzle && !generated; ++call) {
                generated = GeneratePuzzle(session.game, request.layout, request.difficulty,
                                           window.Progress());
            }
            if (!generated) {
                return QStringLiteral("%1 %2").arg(
                    QString::fromLatin1(kUnableToGenerateMessage),
                    QString::fromLatin1(kChooseAnotherDifficultyMessage));
            }
            break;
        }
    }
    if (!PutPuzzleIntoPlay(window, session)) return QStringLiteral("Puzzle is not solvable");
    return std::nullopt;
}

}  // namespace tessaly
