// StartNewPuzzle, in its order: the choices stored and read back, then the typed-in or the random
// branch.
#include "game/ui/new_puzzle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <utility>

#include "engine/core/game.h"
#include "engine/generator/generate_calls.h"
#include "engine/generator/generator.h"
#include "game/core/engine_texts.h"
#include "game/core/message_boxes.h"
#include "game/board/puzzle_into_play.h"
#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct NewPuzzle {
    Q_DECLARE_TR_FUNCTIONS(NewPuzzle)
};

}  // namespace

QString UnableToGenerateText() {
    return EngineText(kUnableToGenerateMessage) + QStringLiteral("\n\n") +
           EngineText(kChooseAnotherDifficultyMessage);
}

namespace {

int16_t StoredInt16(const char* section, const settings::Key& key) {
    return static_cast<int16_t>(LoadInt32(section, key));
}

// The typed-in branch: an empty board for the player to fill.
void StartManualEntry(GameWindows& windows, const NewPuzzleRequest& request, QWidget* owner) {
    GameSession& session = windows.session;
    SetGridLayout(session.game, request.code);
    ResetBoard(session.game);
    Main_frm& main = windows.MainWindow();
    PlayWindow view = main.PlayView();
    BeginManualEntry(view, session);
    Inform(main.isVisible() ? &main : owner,
           NewPuzzle::tr("Please enter your puzzle in the grid. Click on 'Solve' when ready."));
}

// The random branch. False when the generator gave up for good.
bool StartRandomPuzzle(GameWindows& windows, const NewPuzzleRequest& request, QWidget* owner,
                       Game before) {
    GameSession& session = windows.session;
    Main_frm& main = windows.MainWindow();
    if (!GenerateForPlay(session, request.code, request.difficulty, main.Progress())) {
        main.hide();
        // The generator has written the layout and Board of a puzzle that does not exist. The
        // board on the window (if any) still shows the game before, which the player may take
        // up again, so the game goes back to what it was; the random draws stay drawn.
        RandomSource random = session.game.random;
        session.game = std::move(before);
        session.game.random = random;
        Inform(owner, UnableToGenerateText());
        return false;
    }
    PlayWindow view = main.PlayView();
    PlayGeneratedPuzzle(view, session, GameSource::Generated);
    return true;
}

}  // namespace

bool GenerateForPlay(GameSession& session, int16_t code, int16_t difficulty,
                     const ProgressReporter& progress) {
    QElapsedTimer clock;
    clock.start();
    const int keepTryingMs = session.generate.nKeepTryingMs;
    return GenerateWithCalls(session.game, code, difficulty, progress,
                             [&](int) { return clock.elapsed() < keepTryingMs; })
        .bMade;
}

NewPuzzleRequest StoreNewPuzzleChoices(const NewPuzzleChoices& choices) {
    using namespace settings;
    const char* gridSection = choices.bTridokuList ? kNewTridokuPuzzle : kNewPuzzle;
    StoreSetting(kNewPuzzle, kSource.name, QString::fromLatin1(choices.bRandom ? "1" : "0"));
    StoreSetting(gridSection, kGridSize.name, QString::number(choices.nGridSize));
    StoreSetting(kNewPuzzle, kDifficulty.name, QString::number(choices.nDifficulty));

    NewPuzzleRequest request;
    const int32_t type = LoadInt32(kNewPuzzle, kPuzzleType);
    request.bRandom = LoadInt32(kNewPuzzle, kSource) == 1;
    request.code = StoredInt16(gridSection, kGridSize);
    request.difficulty = StoredInt16(kNewPuzzle, kDifficulty);
    request.type = static_cast<PuzzleType>(type);
    const bool knownType = type >= 0 && type <= 2;
    if (!knownType || !TypeHasLayout(request.type, request.code)) {
        // The store changed behind the window's back; the list the code came from decides.
        request.type = choices.bTridokuList ? PuzzleType::Tridoku : PuzzleType::Sudoku;
    }
    return request;
}

void PlayPastedPuzzle(GameWindows& windows, const PuzzleDefinition& puzzle) {
    Main_frm& main = windows.MainWindow();
    main.show();
    main.raise();
    main.activateWindow();
    PlayWindow view = main.PlayView();
    if (PlayGivenPuzzle(view, windows.session, puzzle, GameSource::Typed)) {
        main.SetScreenMode(ScreenMode::Solve);
        main.ResetGridCursor();
    }
}

bool StartNewPuzzle(GameWindows& windows, const NewPuzzleChoices& choices, QWidget* owner) {
    const NewPuzzleRequest request = StoreNewPuzzleChoices(choices);
    GameSession& session = windows.session;
    Game before = session.game;
    session.game.puzzle.nPuzzleType = request.type;
    if (!request.bRandom) {
        StartManualEntry(windows, request, owner);
    } else if (!StartRandomPuzzle(windows, request, owner, std::move(before))) {
        return false;
    }
    Main_frm& main = windows.MainWindow();
    main.show();
    main.raise();
    main.activateWindow();
    return true;
}

}  // namespace tessaly
