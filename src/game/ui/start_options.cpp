// Starting on a puzzle given on the command line.
#include "game/ui/start_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "engine/core/difficulty.h"
#include "engine/generator/generator.h"
#include "game/core/engine_texts.h"
#include "game/ui/new_puzzle.h"
#include "game/board/puzzle_into_play.h"
#include "game/storage/open_save_commands.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"

namespace tessaly {

namespace {

// The texts of the command line, under their own translation context.
struct StartOptions {
    Q_DECLARE_TR_FUNCTIONS(StartOptions)
};

// Two lines of every --help that Qt's own French and Spanish translations lack. The game's
// translations carry them under Qt's context, where they take precedence, so that the whole help
// speaks one language.
[[maybe_unused]] constexpr const char* kHelpOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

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

}  // namespace

// The options of the command line, set up the same way for parsing and for --help.
struct StartOptionParser {
    StartOptionParser() {
        parser.setApplicationDescription(
            StartOptions::tr("Sudoku, Sudoku-X and Tridoku puzzles, made and rated by the game."));
        parser.addOption(puzzle);
        parser.addOption(generate);
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addPositionalArgument(StartOptions::tr("FILE"),
                                     StartOptions::tr("A puzzle file (.tsy) to open."),
                                     StartOptions::tr("[FILE]"));
    }

    QCommandLineParser parser;
    QCommandLineOption puzzle{QStringLiteral("puzzle"),
                              StartOptions::tr("Open the puzzle file <FILE>."),
                              StartOptions::tr("FILE")};
    QCommandLineOption generate{
        QStringLiteral("generate"),
        StartOptions::tr("Start on a new puzzle from the generator; LAYOUT and DIFFICULTY follow "
                         "<TYPE>. TYPE is sudoku, sudokux or tridoku; LAYOUT 4, 6, 8, 9, 10, 126, "
                         "124, 14 or 15 (tridoku 4 or 9); DIFFICULTY easy, average, hard, "
                         "difficult or any."),
        StartOptions::tr("TYPE")};
};

std::variant<StartRequest, QString> ParseStartArguments(const QStringList& arguments) {
    const QString usage = StartOptions::tr(kStartUsage);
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

std::optional<QString> StartRequestedPuzzle(Main_frm& window, GameSession& session,
                                            const StartRequest& request) {
    PlayWindow view = window.PlayView();
    switch (request.kind) {
        case StartRequest::Kind::None:
        case StartRequest::Kind::Help:
        case StartRequest::Kind::Version:
            return std::nullopt;
        case StartRequest::Kind::File:
            // Exactly as "Open a saved game..." after its dialog, messages and questions included.
            OpenPuzzleFile(view, session, request.file);
            return std::nullopt;
        case StartRequest::Kind::Generate: {
            session.game.puzzle.nPuzzleType = request.type;
            if (!GenerateForPlay(session, request.layout, request.difficulty, window.Progress())) {
                return QStringLiteral("%1 %2").arg(EngineText(kUnableToGenerateMessage),
                                                   EngineText(kChooseAnotherDifficultyMessage));
            }
            PlayGeneratedPuzzle(view, session, GameSource::Generated);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QString> StartGame(GameWindows& windows, const StartRequest& request) {
    if (request.kind == StartRequest::Kind::None) {
        windows.ShowNewGame();
        return std::nullopt;
    }
    if (auto error = StartRequestedPuzzle(windows.MainWindow(), windows.session, request)) {
        return error;
    }
    // A file that could not be opened, or was refused, leaves no game: the player chooses one.
    // A puzzle text waits in the options window for its type and layout.
    if (!windows.BoardExists() && windows.OptionsWindow() == nullptr) {
        windows.MainWindow().hide();
        windows.ShowNewGame();
    }
    return std::nullopt;
}

}  // namespace tessaly
