// Starting on a puzzle given on the command line.
#include "game/core/start_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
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

// The options of the command line, set up the same way for parsing and for --help.
struct StartOptionParser {
    StartOptionParser() {
        parser.setApplicationDescription(
            QStringLiteral("Sudoku, Sudoku-X and Tridoku puzzles, made and rated by the game."));
        parser.addOption(puzzle);
        parser.addOption(generate);
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("A puzzle file (.tsy) to open."),
                                     QStringLiteral("[FILE]"));
    }

    QCommandLineParser parser;
    QCommandLineOption puzzle{QStringLiteral("puzzle"),
                              QStringLiteral("Open the puzzle file <FILE>."),
                              QStringLiteral("FILE")};
    QCommandLineOption generate{
        QStringLiteral("generate"),
        QStringLiteral("Start on a new puzzle from the generator; LAYOUT and DIFFICULTY follow "
                       "<TYPE>. TYPE is sudoku, sudokux or tridoku; LAYOUT 4, 6, 8, 9, 10, 126, "
                       "124, 14 or 15 (tridoku 4 or 9); DIFFICULTY easy, average, hard, "
                       "difficult or any."),
        QStringLiteral("TYPE")};
};

std::variant<StartRequest, QString> ParseStartArguments(const QStringList& arguments) {
    const QString usage = QString::fromLatin1(kStartUsage);
    StartOptionParser options;
    QCommandLineParser& parser = options.parser;
    if (!parser.parse(QStringList{QStringLiteral("tessaly")} + arguments)) {
        return QStringLiteral("tessaly: %1\n%2").arg(parser.errorText(), usage);
    }
    StartRequest request;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        request.kind = StartRequest::Kind::Help;
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.kind = StartRequest::Kind::Version;
        return request;
    }
    const QStringList puzzles = parser.values(options.puzzle);
    const QStringList types = parser.values(options.generate);
    const QStringList positional = parser.positionalArguments();
    if (puzzles.size() + types.size() > 1) return usage;
    if (types.size() == 1) {
        // --generate takes three values; the two after TYPE arrive as positional arguments.
        if (positional.size() != 2) return usage;
        const auto type = TypeOfName(types[0]);
        bool isNumber = false;
        const int layout = positional[0].toInt(&isNumber);
        const auto difficulty = DifficultyOfName(positional[1]);
        if (!type || !isNumber || !TypeHasLayout(*type, static_cast<int16_t>(layout)) ||
            !difficulty) {
            return usage;
        }
        request.kind = StartRequest::Kind::Generate;
        request.type = *type;
        request.layout = static_cast<int16_t>(layout);
        request.difficulty = *difficulty;
        return request;
    }
    if (puzzles.size() + positional.size() > 1) return usage;
    if (puzzles.size() == 1 || positional.size() == 1) {
        request.kind = StartRequest::Kind::File;
        request.file = puzzles.isEmpty() ? positional[0] : puzzles[0];
        if (request.file.isEmpty()) return usage;
    }
    return request;
}

QString StartHelpText() {
    return StartOptionParser().parser.helpText();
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
        case StartRequest::Kind::Help:
        case StartRequest::Kind::Version:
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
