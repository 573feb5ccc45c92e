// Shared helpers of the game tests.
#include "tests/game/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "engine/generator/generator.h"
#include "game/board/puzzle_into_play.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/ui/hall_of_fame_frm.h"
#include "game/ui/start_options.h"
#include "game/widgets/controls.h"

namespace tessaly::test {

// Clearing and syncing writes the empty store to disk at once; the store is built with the same
// format, scope and names as in SettingsFilePath, so both reach the same file.
void ClearSettings() {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Tessaly", "Tessaly");
    store.clear();
    store.sync();
}

QString SettingsFilePath() {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Tessaly", "Tessaly");
    return store.fileName();
}

// Runs this same executable again with a gtest filter for the one test; the variables are added to
// a copy of this process's environment, replacing any of the same name.
ChildRun RunTestInChild(const QString& test,
                        const std::vector<std::pair<QString, QString>>& variables) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    child.setProcessEnvironment(environment);
    // Merged channels put the child's error output into the same text as its standard output.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test});
    ChildRun run;
    // The wait lasts at most 180000 ms (three minutes); on a timeout passed stays false, and the
    // output holds what had been printed so far.
    const bool finished = child.waitForFinished(180000);
    run.output = QString::fromUtf8(child.readAll());
    // The "1 test" line is required as well, so a filter that matched no test, which also exits
    // with 0, does not count as passed.
    run.passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 run.output.contains(QStringLiteral("[  PASSED  ] 1 test"));
    return run;
}

// The value before is kept for the destructor; the name is held only as a pointer, so its string
// must outlive this object.
ScopedVariable::ScopedVariable(const char* name, const QByteArray& value)
    : name_(name), old_(qgetenv(name)) {
    qputenv(name_, value);
}

ScopedVariable::~ScopedVariable() {
    qputenv(name_, old_);
}

// Sudoku layouts come first, then the same layouts of Sudoku-X, then Tridoku 4 and 9; the names
// serve as gtest parameter names, so each must be unique.
std::vector<BoardKind> EveryBoardKind() {
    std::vector<BoardKind> kinds;
    for (const int16_t code : kLayoutCodes) {
        kinds.push_back({PuzzleType::Sudoku, code, "Sudoku_" + std::to_string(code)});
    }
    for (const int16_t code : kLayoutCodes) {
        kinds.push_back({PuzzleType::SudokuX, code, "SudokuX_" + std::to_string(code)});
    }
    kinds.push_back({PuzzleType::Tridoku, 4, "Tridoku_4"});
    kinds.push_back({PuzzleType::Tridoku, 9, "Tridoku_9"});
    return kinds;
}

std::string BoardKindName(const ::testing::TestParamInfo<BoardKind>& info) {
    return info.param.name;
}

void WindowTest::SetUp() {
    // The store is cleared before the zoom is written, and the colours are read before the window
    // is built and shown.
    ClearSettings();
    // Boards open at their given size, as for a player who chose Normal Size, so that places can
    // be checked in twips; a test of the zoom chooses otherwise.
    StoreSetting(settings::kSettings, settings::kZoom.name, QStringLiteral("1"));
    ReadColorSettings(session.colors);
    window = std::make_unique<Main_frm>(session);
    window->ShowForFirstTime();
}

void WindowTest::TearDown() {
    // The window goes first, while the session it works on still lives.
    window.reset();
}

void WindowTest::StartPuzzle(PuzzleType type, int16_t code, uint64_t seed) {
    // The seed and the type are set before GeneratePuzzle, which makes the puzzle from them; a
    // failed ASSERT returns from here with no game put into play.
    session.game.random.Seed(seed);
    session.game.puzzle.nPuzzleType = type;
    ASSERT_TRUE(GeneratePuzzle(session.game, code, kAnyDifficulty));
    PlayWindow view = window->PlayView();
    PlayGeneratedPuzzle(view, session, GameSource::Generated);
}

void WindowTest::StartManualEntry(PuzzleType type, int16_t code) {
    session.game.puzzle.nPuzzleType = type;
    // After the layout is set, the board is reset and built before the manual flag, the mode,
    // number 1, the cursor and a zero clock are set in turn.
    ASSERT_TRUE(SetGridLayout(session.game, code));
    ResetBoard(session.game);
    window->BuildBoard();
    session.game.puzzle.bManualPuzzle = true;
    window->SetScreenMode(ScreenMode::Manual);
    window->SetCurrentNumber(1);
    window->ResetGridCursor();
    window->SetElapsedTime(0);
}

sdCell& WindowTest::Cell(int row, int column) {
    sdCell* cell = window->board.ceCell(CellIndex(row, column));
    EXPECT_NE(cell, nullptr) << "no square cell " << row << "," << column;
    return *cell;
}

sdTriangle& WindowTest::Pair(int row, int column) {
    sdTriangle* pair = window->board.ceTriangle(CellIndex(row, column));
    EXPECT_NE(pair, nullptr) << "no triangle pair " << row << "," << column;
    return *pair;
}

const BoardCell& WindowTest::Solution(int row, int column) const {
    return session.game.puzzle.Board(row, column);
}

const BoardCell& WindowTest::Solution(int row, int column, int location) const {
    // Triangle rows are doubled on the board: row 3 has its upper triangle in board row 5 and its
    // lower one in row 6.
    return session.game.puzzle.Board(location == 1 ? 2 * row - 1 : 2 * row, column);
}

void WindowTest::Key(Qt::Key key) {
    QTest::keyClick(window.get(), key);
}

void WindowTest::Type(char character) {
    QTest::keyClick(window.get(), character);
}

std::shared_ptr<Answered> AnswerNextMessageBox(QMessageBox::StandardButton button) {
    auto answered = std::make_shared<Answered>();
    // The box appears inside the command under test; a box that never comes stops the polling
    // after a while, and the test sees `shown` false.
    auto* poll = new QTimer(QApplication::instance());
    // The timer is parented to the application, so it keeps polling every 5 ms after the caller's
    // scope ends.
    poll->setInterval(5);
    // Polling ends when the test lets go of the result, so a box that never came cannot be
    // answered in a later test.
    const std::weak_ptr<Answered> result = answered;
    QObject::connect(poll, &QTimer::timeout, [poll, result, button] {
        const std::shared_ptr<Answered> answered = result.lock();
        if (!answered) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        // Only a visible modal message box counts; any other modal window is left alone and the
        // polling goes on.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        // The fields are copied before the click, because the click closes the box.
        answered->shown = true;
        answered->text = box->text();
        answered->icon = box->icon();
        answered->title = box->windowTitle();
        QAbstractButton* choice = box->button(button);
        // If the box lacks the wanted button, it is rejected instead, so the test never hangs on
        // it.
        if (choice != nullptr) {
            choice->click();
        } else {
            box->reject();
        }
    });
    poll->start();
    return answered;
}

std::shared_ptr<CompletionSeen> AnswerCompletion(const QString& name) {
    auto seen = std::make_shared<CompletionSeen>();
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    const std::weak_ptr<CompletionSeen> result = seen;
    // A guard to the last modal window handled, shared by every tick, so a window that has been
    // answered but not yet closed is not answered twice; it turns null once that window is
    // deleted.
    auto last = std::make_shared<QPointer<QWidget>>();
    QObject::connect(poll, &QTimer::timeout, [poll, result, name, last] {
        const std::shared_ptr<CompletionSeen> seen = result.lock();
        if (!seen) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == last->data()) return;
        *last = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Only the first message box is noted as the completion message, while every box is
            // counted.
            if (seen->messages++ == 0) {
                seen->shown = true;
                seen->text = box->text();
                seen->icon = box->icon();
            }
            box->button(QMessageBox::Ok)->click();
        } else if (auto* nameBox = qobject_cast<QInputDialog*>(modal)) {
            ++seen->nameBoxes;
            auto* edit = nameBox->findChild<QLineEdit*>();
            // Each character is sent as a key event carrying its text, as a player would type it.
            for (const QChar c : name) {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
            QTest::mouseClick(nameBox->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        } else if (auto* hall = qobject_cast<HallOfFame_frm*>(modal)) {
            ++seen->hallOfFameWindows;
            seen->hallOfFameNames = hall->lblNames->text();
            QTest::mouseClick(hall->picBack, Qt::LeftButton);
        } else {
            // An unexpected window fails the test and is closed so that the run can go on.
            ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
            modal->close();
        }
    });
    poll->start();
    return seen;
}

ProgramRun::ProgramRun() {
    // The colours are read before the windows are built from the session.
    ReadColorSettings(session.colors);
    windows = std::make_unique<GameWindows>(session);
}

}  // namespace tessaly::test
