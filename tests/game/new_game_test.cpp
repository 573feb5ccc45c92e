// The way into a game and out of it through the program's own windows: the new-game window, the
// options window and the What's-this window, the new-puzzle pipeline in both branches, the
// "Solve" picture of a typed-in puzzle, completion into the hall of fame, and what closing the
// choosing windows leaves behind.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/core/difficulty.h"
#include "engine/storage/elapsed_time.h"
#include "game/board/board_operations.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/widgets/controls.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"
#include "game/ui/new_game_frm.h"
#include "game/ui/new_game_options_frm.h"
#include "game/ui/whats_this_frm.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Reads a stored setting with "<missing>" as the default, so a key that was never written is told
// apart from one stored empty.
QString Stored(const char* section, const char* key) {
    return LoadSetting(section, key, QStringLiteral("<missing>"));
}

// Selects the entry whose text is the caption; findText gives -1 when no entry has it, and the
// assertion then ends this helper only, leaving the list as it was while the test goes on.
void Choose(QComboBox& list, const QString& caption) {
    const int index = list.findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    list.setCurrentIndex(index);
}

// Gives the key that types a symbol: 1 to 9 as digits, 10 and up as letters from A, so 4 gives '4'
// and 12 gives 'C'.
char SymbolKey(int n) {
    return static_cast<char>(n <= 9 ? '0' + n : 'A' + n - 10);
}

// Drives the game's own windows from a fresh start: no stored settings, no hall-of-fame file, and
// a GameWindows built on a session owned by the fixture.
class GameFlowTest : public ::testing::Test {
protected:
    // Settings are cleared and the hall-of-fame file removed first, so each test starts as on a
    // first run; the colours are in the session before the windows are made from it.
    void SetUp() override {
        test::ClearSettings();
        QFile::remove(HallOfFamePath());
        ReadColorSettings(session.colors);
        windows = std::make_unique<GameWindows>(session);
    }
    // The windows go before the file is removed again, so no later test finds a name written here.
    void TearDown() override {
        windows.reset();
        QFile::remove(HallOfFamePath());
    }

    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions that
    // return void; the message names the window that was missing.
    NewGame_frm& NewGame() {
        NewGame_frm* window = windows->NewGameWindow();
        EXPECT_NE(window, nullptr) << "the new-game window is not open";
        return *window;
    }
    NewGameOptions_frm& Options() {
        NewGameOptions_frm* window = windows->OptionsWindow();
        EXPECT_NE(window, nullptr) << "the options window is not open";
        return *window;
    }
    // The main window is only asked for here, never made; the new-puzzle pipeline is what makes
    // it.
    Main_frm& Main() {
        Main_frm* window = windows->ExistingMainWindow();
        EXPECT_NE(window, nullptr) << "no main window";
        return *window;
    }

    // From the new-game window to the options window by a type button.
    void PickType(HoverLabel* NewGame_frm::*button) {
        // Clicks the plain picture of the chosen type in the new-game window open now; the tests
        // then find the new-game window gone and the options window open.
        QTest::mouseClick(NewGame().*button, Qt::LeftButton);
    }

    // The options chosen and OK pressed; the messages that come are answered with OK and noted.
    std::shared_ptr<test::Answered> Ok(const QString& grid, const QString& difficulty, bool random,
                                       bool messageExpected) {
        // Works in both grid lists: the Tridoku list is used unless it is hidden, so the same call
        // serves Sudoku, Sudoku-X and Tridoku.
        NewGameOptions_frm& options = Options();
        QComboBox& list = options.cboTridokuGridSize->isHidden() ? *options.cboSudokuGridSize
                                                                 : *options.cboTridokuGridSize;
        Choose(list, grid);
        Choose(*options.cboSudokuDifficulty, difficulty);
        // Source button 1 is the random puzzle and 0 the typed-in one, as the stored "Source" of
        // "1" after a random game shows; the click lands at a point near the button's top left.
        QTest::mouseClick(options.optSudokuSource[random ? 1 : 0], Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, 5));
        // The answer is armed before OK is clicked, because the message box is modal and opens
        // while the click is still being handled; with no message expected the result is null.
        auto answered = messageExpected ? test::AnswerNextMessageBox(QMessageBox::Ok) : nullptr;
        QTest::mouseClick(options.OKButton, Qt::LeftButton);
        return answered;
    }

    // The cursor walked to the cell with the arrow keys, then the symbol typed.
    void TypeAt(int row, int column, int number) {
        // Each arrow key moves the cursor one cell, so from row 1 to row 3 takes two Down presses;
        // rows are walked before columns, then the symbol is typed.
        Main_frm& main = Main();
        while (main.nCurrentRow < row)
            QTest::keyClick(&main, Qt::Key_Down);
        while (main.nCurrentRow > row)
            QTest::keyClick(&main, Qt::Key_Up);
        while (main.nCurrentColumn < column)
            QTest::keyClick(&main, Qt::Key_Right);
        while (main.nCurrentColumn > column)
            QTest::keyClick(&main, Qt::Key_Left);
        QTest::keyClick(&main, SymbolKey(number));
    }

    GameSession session;
    std::unique_ptr<GameWindows> windows;
};

// Random 4x4 Easy Sudoku: the puzzle's own solution is typed into every open cell and the
// completion dialogs are answered with the name.
TEST_F(GameFlowTest, ARandomSudokuPlayedToTheEndEntersTheHallOfFame) {
    windows->ShowNewGame();
    EXPECT_EQ(NewGame().windowTitle(), "New Game");
    EXPECT_EQ(windows->ExistingMainWindow(), nullptr);  // only the new-game window at start
    PickType(&NewGame_frm::btnPlaySudoku);
    EXPECT_EQ(windows->NewGameWindow(), nullptr);
    EXPECT_EQ(Options().windowTitle(), "New Puzzle Options");
    EXPECT_EQ(Stored("NewPuzzle", "PuzzleType"), "0");
    // Random source, so no message is expected on OK.
    Ok("4x4", "Easy", true, false);

    ASSERT_EQ(windows->OptionsWindow(), nullptr);
    Main_frm& main = Main();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_EQ(session.game.puzzle.nDifficulty, 0);
    // The choices are stored as numbers: grid 4, difficulty 0 for Easy, source 1 for random.
    EXPECT_EQ(Stored("NewPuzzle", "GridSize"), "4");
    EXPECT_EQ(Stored("NewPuzzle", "Difficulty"), "0");
    EXPECT_EQ(Stored("NewPuzzle", "Source"), "1");
    EXPECT_TRUE(main.sbStatusPanel2->text().isEmpty());
    EXPECT_TRUE(main.pbProgress->isHidden());

    // The name has a non-ASCII letter so the file check below covers it.
    const QString name = QStringLiteral("Zoë Winterbottom");
    std::shared_ptr<test::CompletionSeen> completion;
    int open = 0;
    // The open cells are counted first, so the completion answerer can be armed just before the
    // last one is typed; with 10 open cells it is armed on the tenth.
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            open += !session.game.puzzle.Board(r, c).bIsStartingNumber;
    }
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const BoardCell& cell = session.game.puzzle.Board(r, c);
            if (cell.bIsStartingNumber) continue;
            // Armed here, before the last TypeAt, because the completion dialogs open while that
            // last key is handled.
            if (--open == 0) completion = test::AnswerCompletion(name);
            TypeAt(r, c, cell.nNumber);
        }
    }
    ASSERT_TRUE(completion && completion->shown);
    // The time starts with "00:00:0", so the game was solved in under ten seconds of clock.
    EXPECT_TRUE(completion->text.startsWith("You solved the puzzle!\n\nYour time is 00:00:0"));
    EXPECT_EQ(completion->messages, 1);
    EXPECT_EQ(completion->nameBoxes, 1);
    EXPECT_EQ(completion->hallOfFameWindows, 1);
    EXPECT_TRUE(completion->hallOfFameNames.contains(name));
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);

    QFile file(HallOfFamePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is searched for the Latin-1 bytes of the name, ë included.
    EXPECT_TRUE(file.readAll().contains(name.toLatin1()));
}

// Each case stores some settings, opens the options window for a type and checks what it shows,
// then cancels.
TEST_F(GameFlowTest, TheOptionsWindowOpensOnTheLastChoices) {
    struct Case {
        const char* what;
        std::vector<std::array<const char*, 3>> stored;  // section, key, text
        HoverLabel* NewGame_frm::*button;
        const char* heading;
        const char* grid;  // in the list that shows
        bool tridokuList;
        const char* difficulty;
        bool random;
    };
    // The first two cases store nothing and give the defaults 9x9, Average and random. The Tridoku
    // setting in the third must not reach the Sudoku list, which shows the stored 124 as "12x12
    // (4x3)". The last stores values no list has and falls back to the same defaults.
    const std::vector<Case> cases = {
        {"first run",
         {},
         &NewGame_frm::btnPlaySudoku,
         "New Sudoku Puzzle Options",
         "9x9",
         false,
         "Average",
         true},
        {"Sudoku-X",
         {},
         &NewGame_frm::btnPlaySudokuX,
         "New Sudoku-X Puzzle Options",
         "9x9",
         false,
         "Average",
         true},
        {"Sudoku after a Tridoku 4x4",
         {{{"NewTridokuPuzzle", "GridSize", "4"}},
          {{"NewPuzzle", "GridSize", "124"}},
          {{"NewPuzzle", "Difficulty", "3"}},
          {{"NewPuzzle", "Source", "0"}}},
         &NewGame_frm::btnPlaySudoku,
         "New Sudoku Puzzle Options",
         "12x12 (4x3)",
         false,
         "Difficult",
         false},
        {"Tridoku again",
         {{{"NewTridokuPuzzle", "GridSize", "4"}}},
         &NewGame_frm::btnPlayTridoku,
         "New Tridoku Puzzle Options",
         "4x4",
         true,
         "Average",
         true},
        {"stored values no list has",
         {{{"NewPuzzle", "GridSize", "7"}},
          {{"NewPuzzle", "Difficulty", "9"}},
          {{"NewPuzzle", "Source", "5"}}},
         &NewGame_frm::btnPlaySudoku,
         "New Sudoku Puzzle Options",
         "9x9",
         false,
         "Average",
         true},
    };
    // SCOPED_TRACE names the case in any failure; settings are cleared per case so no case sees
    // the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ClearSettings();
        for (const auto& [section, key, text] : c.stored)
            StoreSetting(section, key, text);
        windows->ShowNewGame();
        PickType(c.button);
        NewGameOptions_frm& options = Options();
        // The heading names the type chosen, so Sudoku and Sudoku-X share one window with
        // different headings.
        EXPECT_EQ(options.lblGameOptions->text(), c.heading);
        EXPECT_EQ(options.cboTridokuGridSize->isHidden(), !c.tridokuList);
        EXPECT_EQ(options.cboSudokuGridSize->isHidden(), c.tridokuList);
        const QComboBox& list =
            c.tridokuList ? *options.cboTridokuGridSize : *options.cboSudokuGridSize;
        EXPECT_EQ(list.currentText(), c.grid);
        EXPECT_EQ(options.cboSudokuDifficulty->currentText(), c.difficulty);
        EXPECT_EQ(options.optSudokuSource[1]->isChecked(), c.random);
        EXPECT_EQ(options.optSudokuSource[0]->isChecked(), !c.random);
        // Cancel goes back to the new-game window and stores nothing.
        const QString before = Stored("NewPuzzle", "GridSize");
        QTest::mouseClick(options.CancelButton, Qt::LeftButton);
        EXPECT_EQ(windows->OptionsWindow(), nullptr);
        EXPECT_NE(windows->NewGameWindow(), nullptr);
        EXPECT_EQ(Stored("NewPuzzle", "GridSize"), before);
    }
}

TEST_F(GameFlowTest, ATypedInTridokuStartsOnAnEmptyBoardOfTriangleRows) {
    // A Sudoku grid is stored first so the test can show that a Tridoku choice leaves it
    // untouched.
    StoreSetting("NewPuzzle", "GridSize", "124");
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlayTridoku);
    // Typed-in source, so the entry message is expected and answered with OK.
    auto message = Ok("9x9", "Hard", false, true);
    ASSERT_TRUE(message->shown);
    EXPECT_EQ(message->text, "Please enter your puzzle in the grid. Click on 'Solve' when ready.");
    EXPECT_EQ(message->icon, QMessageBox::Information);
    // The Tridoku grid goes to its own section, while difficulty and source go to the shared
    // NewPuzzle one: "2" is Hard and "0" typed in.
    EXPECT_EQ(Stored("NewTridokuPuzzle", "GridSize"), "9");
    EXPECT_EQ(Stored("NewPuzzle", "GridSize"), "124");  // the Sudoku choice is left alone
    EXPECT_EQ(Stored("NewPuzzle", "Difficulty"), "2");
    EXPECT_EQ(Stored("NewPuzzle", "Source"), "0");
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    EXPECT_TRUE(session.game.puzzle.bManualPuzzle);
    // A 9 grid of triangles has 18 board rows and 81 triangles on the main window.
    EXPECT_EQ(session.game.puzzle.Board.Rows(), 18);
    EXPECT_EQ(Main().board.ceTriangle.Count(), 81);
    EXPECT_TRUE(Main().isVisible());
    // The "Solve" picture shows while a typed-in puzzle is being entered.
    EXPECT_FALSE(Main().imgReadyToSolve->isHidden());
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
}

// For each layout and type, difficulties that cannot be made are disabled in the list, carry a
// tooltip, and are not chosen even when stored.
TEST_F(GameFlowTest, DifficultiesThatCanNeverBeMadeAreNotOffered) {
    using Offered = std::vector<bool>;  // Easy, Average, Hard, Difficult
    struct Case {
        const char* what;
        HoverLabel* NewGame_frm::*button;
        const char* section;  // of the stored grid size
        const char* grid;
        const char* storedDifficulty;
        const char* selected;
        Offered offered;
    };
    // A stored difficulty that is not offered falls to Easy, not to the next one down: 4x4
    // Sudoku-X with Difficult stored shows Easy though Average is on offer.
    const Case cases[] = {
        {"4x4 Sudoku, Hard stored",
         &NewGame_frm::btnPlaySudoku,
         "NewPuzzle",
         "4",
         "2",
         "Easy",
         {true, false, false, false}},
        {"4x4 Sudoku, Average by default",
         &NewGame_frm::btnPlaySudoku,
         "NewPuzzle",
         "4",
         nullptr,
         "Easy",
         {true, false, false, false}},
        {"4x4 Sudoku-X, Average",
         &NewGame_frm::btnPlaySudokuX,
         "NewPuzzle",
         "4",
         "1",
         "Average",
         {true, true, false, false}},
        {"4x4 Sudoku-X, Difficult",
         &NewGame_frm::btnPlaySudokuX,
         "NewPuzzle",
         "4",
         "3",
         "Easy",
         {true, true, false, false}},
        // Made, though the generator gives up at times: on offer.
        {"4x4 Tridoku, Difficult",
         &NewGame_frm::btnPlayTridoku,
         "NewTridokuPuzzle",
         "4",
         "3",
         "Difficult",
         {true, true, true, true}},
        {"6x6 Sudoku, Difficult",
         &NewGame_frm::btnPlaySudoku,
         "NewPuzzle",
         "6",
         "3",
         "Difficult",
         {true, true, true, true}},
    };
    // QComboBox keeps its entries in a QStandardItemModel by default; each item's enabled flag
    // says whether the list offers it.
    const auto offered = [](const QComboBox& list) {
        Offered result;
        const auto* model = qobject_cast<const QStandardItemModel*>(list.model());
        for (int i = 0; i < list.count(); ++i)
            result.push_back(model->item(i)->isEnabled());
        return result;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ClearSettings();
        // Tridoku cases store the grid under their own section; the difficulty is always in
        // NewPuzzle.
        StoreSetting(c.section, "GridSize", c.grid);
        if (c.storedDifficulty != nullptr)
            StoreSetting("NewPuzzle", "Difficulty", c.storedDifficulty);
        windows->ShowNewGame();
        PickType(c.button);
        const QComboBox& difficulty = *Options().cboSudokuDifficulty;
        EXPECT_EQ(difficulty.currentText(), c.selected);
        EXPECT_EQ(offered(difficulty), c.offered);
        for (int i = 0; i < difficulty.count(); ++i) {
            const QString tip = difficulty.itemData(i, Qt::ToolTipRole).toString();
            // The tooltip is empty exactly on the offered entries: a disabled entry always
            // explains itself.
            EXPECT_EQ(tip.isEmpty(), c.offered[static_cast<std::size_t>(i)]) << i;
        }
        QTest::mouseClick(Options().CancelButton, Qt::LeftButton);
    }

    // The list follows the layout chosen in the window, and the keys pass over what it lacks.
    test::ClearSettings();
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    NewGameOptions_frm& options = Options();
    // The window is shown and exposed before keys are sent to its lists.
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    // On the default 9x9 every difficulty is offered, so End reaches Difficult.
    QTest::keyClick(options.cboSudokuDifficulty, Qt::Key_End);
    EXPECT_EQ(options.cboSudokuDifficulty->currentText(), "Difficult");
    // Home moves the layout to 4x4, which offers only Easy, so the difficulty drops from Difficult
    // to Easy at once.
    QTest::keyClick(options.cboSudokuGridSize, Qt::Key_Home);
    EXPECT_EQ(options.cboSudokuGridSize->currentText(), "4x4");
    EXPECT_EQ(options.cboSudokuDifficulty->currentText(), "Easy");
    EXPECT_EQ(offered(*options.cboSudokuDifficulty), (Offered{true, false, false, false}));
    EXPECT_EQ(options.cboSudokuDifficulty->itemData(2, Qt::ToolTipRole).toString(),
              "No 4x4 Sudoku puzzle is ever rated Hard: every one is solved with easier steps.");
    // End and then Down both stay on Easy: the keys skip the disabled entries.
    QTest::keyClick(options.cboSudokuDifficulty, Qt::Key_End);
    QTest::keyClick(options.cboSudokuDifficulty, Qt::Key_Down);
    EXPECT_EQ(options.cboSudokuDifficulty->currentText(), "Easy");
    // 6x6 offers all four again, and End reaches Difficult.
    QTest::keyClick(options.cboSudokuGridSize, Qt::Key_Down);
    EXPECT_EQ(options.cboSudokuGridSize->currentText(), "6x6");
    EXPECT_EQ(offered(*options.cboSudokuDifficulty), (Offered{true, true, true, true}));
    QTest::keyClick(options.cboSudokuDifficulty, Qt::Key_End);
    EXPECT_EQ(options.cboSudokuDifficulty->currentText(), "Difficult");
}

// A failed generation shows a message, leaves the options window open with the player's choices,
// and makes no puzzle.
TEST_F(GameFlowTest, AnUnmetDifficultyLeavesTheOptionsOpenAndTheGameAsItWas) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    // A 6x6 Difficult Sudoku exists, but from this seed the generator gives up three times; with
    // no time to go on, the player is told.
    session.game.random.Seed(1);
    // With no keep-trying time the generator gets no more goes after it gives up.
    session.generate.nKeepTryingMs = 0;
    auto message = Ok("6x6", "Difficult", true, true);
    ASSERT_TRUE(message->shown);
    EXPECT_EQ(message->text,
              "Unable to generate a puzzle that matches the grid size and difficulty you have "
              "selected.\n\nPlease choose a different difficulty level and try again.");
    EXPECT_EQ(message->icon, QMessageBox::Information);
    // The main window has been made for the puzzle but stays hidden.
    ASSERT_NE(windows->ExistingMainWindow(), nullptr);
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(session.game.layout.nBlockCount, 0);  // still no puzzle
    // The choices are stored even though no puzzle came: "3" is Difficult, "6" the grid.
    EXPECT_EQ(Stored("NewPuzzle", "Difficulty"), "3");
    EXPECT_EQ(Stored("NewPuzzle", "GridSize"), "6");
    // The options window is there to choose again, with the player's choices.
    EXPECT_EQ(Options().cboSudokuGridSize->currentText(), "6x6");
    EXPECT_EQ(Options().cboSudokuDifficulty->currentText(), "Difficult");
    // Choosing again from the same options window works: a 4x4 Easy is made and the main window
    // shows.
    Ok("4x4", "Easy", true, false);
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
}

// Same seed as above but with the session's own keep-trying time left in place.
TEST_F(GameFlowTest, APuzzleThatCanBeMadeComesAfterThreeGiveUps) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    // From this seed the generator gives up three times; the game goes on calling it.
    session.game.random.Seed(1);
    // Armed in case a message comes; the test expects none and prints the text if one did.
    auto message = Ok("6x6", "Difficult", true, /*messageExpected=*/true);
    EXPECT_FALSE(message->shown) << message->text.toStdString();
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    EXPECT_TRUE(Main().isVisible());
    // The puzzle in play is the 6x6 Difficult that was asked for.
    EXPECT_EQ(session.game.layout.nMaxNumber, 6);
    EXPECT_EQ(session.game.puzzle.nDifficulty, kDifficult);
    EXPECT_TRUE(session.play.bClockRunning);
}

// A Sudoku-X 9x9 is in play when a new puzzle fails; its board is copied to compare afterwards.
TEST_F(GameFlowTest, AFailedNewPuzzleKeepsTheGameInPlayWhole) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudokuX);
    Ok("9x9", "Easy", true, false);
    const Puzzle before = session.game.puzzle;
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    // F8 opens the new-game window and hides the main one; the clock runs on meanwhile.
    QTest::keyClick(&Main(), Qt::Key_F8);
    EXPECT_FALSE(Main().isVisible());
    EXPECT_TRUE(session.play.bClockRunning);  // "New Puzzle..." does not pause
    PickType(&NewGame_frm::btnPlaySudoku);
    // From this seed the generator gives up on a 6x6 Difficult Sudoku three times, and it gets
    // no time to go on; the 9x9 Sudoku-X in play must survive that.
    session.game.random.Seed(1);
    session.generate.nKeepTryingMs = 0;
    Ok("6x6", "Difficult", true, true);
    EXPECT_EQ(session.game.puzzle.nPuzzleType, PuzzleType::SudokuX);
    EXPECT_EQ(session.game.layout.nMaxNumber, 9);
    // The failed attempt leaves the type, size and every cell of the board in play as they were.
    EXPECT_EQ(session.game.puzzle.Board, before.Board);
    // Closing the options window brings the main window back with the 81 cells of the 9x9 board.
    Options().close();
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(Main().board.ceCell.Count(), 81);
}

// Run once for a random puzzle and once for a typed-in one: in both the clock restarts at zero.
TEST_F(GameFlowTest, TheClockShowsTheNewPuzzlesTimeAtOnce) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    Ok("4x4", "Easy", true, false);
    for (const bool random : {true, false}) {
        SCOPED_TRACE(random ? "random" : "typed in");
        // The elapsed time is kept in days: 42 minutes 9 seconds is 2529 seconds over
        // kSecondsPerDay.
        session.play.dElapsedTime = (42 * 60 + 9) / kSecondsPerDay;
        Main().timClock_Timer();
        // One clock tick brings 00:42:09 to 00:42:10, proving the clock was running on the old
        // puzzle.
        ASSERT_EQ(Main().lblTime->text(), "00:42:10");
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QTest::keyClick(&Main(), Qt::Key_F8);
        PickType(&NewGame_frm::btnPlaySudokuX);
        // Typed-in puzzles bring the entry message, random ones none.
        Ok("6x6", "Easy", random, !random);
        ASSERT_EQ(windows->OptionsWindow(), nullptr);
        EXPECT_EQ(Main().lblTime->text(), "00:00:00");
        EXPECT_EQ(session.play.dElapsedTime, 0);
    }
}

// Runs the program's event loop with the action as its first event. The program's exit code, or
// kStillRunning when the loop was still going a while later.
constexpr int kStillRunning = 99;
// singleShot with 0 queues the action to run as soon as exec starts; the guard ends the loop with
// kStillRunning after waitMs. exec returns whatever code ended the loop, so 0 means the program
// quit by itself. The guard is a local and stops when the call returns.
int RunEventLoop(const std::function<void()>& action, int waitMs) {
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    guard.start(waitMs);
    return QApplication::exec();
}

TEST_F(GameFlowTest, ClosingAChoosingWindowBeforeTheFirstPuzzleEndsTheProgram) {
    windows->ShowNewGame();
    // Before any puzzle, closing the new-game window quits the program with 0 well within the
    // three seconds.
    EXPECT_EQ(RunEventLoop([this] { NewGame().close(); }, 3000), 0);
    EXPECT_EQ(windows->ExistingMainWindow(), nullptr);

    // After a failed first puzzle the hidden main window exists; it goes too.
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    // 4x4 Difficult is set by index although the list does not offer it; the message that follows
    // is answered.
    Ok("4x4", "Difficult", true, true);
    // Closing the options window after that failure also quits with 0, and the hidden main window
    // is not shown.
    EXPECT_EQ(RunEventLoop([this] { Options().close(); }, 3000), 0);
    EXPECT_FALSE(Main().isVisible());
}

// With a game in play, closing either choosing window brings back the main window, its mode and
// its clock as they were.
TEST_F(GameFlowTest, ClosingAChoosingWindowReturnsToTheGameAsItWas) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    Ok("4x4", "Easy", true, false);
    Main().SetScreenMode(ScreenMode::Pause);
    // 42 seconds in days, checked below after the round trip.
    session.play.dElapsedTime = 42 / kSecondsPerDay;
    Main().mnuNew->trigger();
    EXPECT_FALSE(Main().isVisible());
    // After 200 ms the loop is still running: closing the window did not quit.
    EXPECT_EQ(RunEventLoop([this] { NewGame().close(); }, 200), kStillRunning);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(session.play.bClockRunning);
    // The clock was paused, so the 42 seconds are unchanged.
    EXPECT_DOUBLE_EQ(session.play.dElapsedTime * kSecondsPerDay, 42);

    Main().mnuNew->trigger();
    PickType(&NewGame_frm::btnPlaySudokuX);
    // Going on to the Sudoku-X options and closing them also returns, and the 4x4 board of 16
    // cells is still the one shown.
    EXPECT_EQ(RunEventLoop([this] { Options().close(); }, 200), kStillRunning);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_EQ(Main().board.ceCell.Count(), 16);
}

// Each type has a plain picture and a hover picture; one of each pair shows at a time, following
// the pointer.
TEST_F(GameFlowTest, TheHoverPicturesFollowThePointer) {
    windows->ShowNewGame();
    NewGame_frm& window = NewGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // True for each type whose hover picture shows, in the order Sudoku, Sudoku-X, Tridoku.
    const auto hovered = [&window] {
        return std::array<bool, 3>{!window.btnPlaySudokuOver->isHidden(),
                                   !window.btnPlaySudokuXOver->isHidden(),
                                   !window.btnPlayTridokuOver->isHidden()};
    };
    const auto normal = [&window] {
        return std::array<bool, 3>{!window.btnPlaySudoku->isHidden(),
                                   !window.btnPlaySudokuX->isHidden(),
                                   !window.btnPlayTridoku->isHidden()};
    };
    QTest::mouseMove(&window, window.btnPlaySudoku->geometry().center());
    EXPECT_EQ(hovered(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(normal(), (std::array<bool, 3>{false, true, true}));
    QTest::mouseMove(&window, window.btnPlayTridoku->geometry().center());
    EXPECT_EQ(hovered(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(normal(), (std::array<bool, 3>{true, true, false}));
    // Over a What's-this link no hover picture shows and the link is underlined.
    QTest::mouseMove(&window, window.lblWhatsThisSudokuX->geometry().center());
    EXPECT_EQ(hovered(), (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(window.lblWhatsThisSudokuX->font().underline());
    // A point near the bottom left corner is off every control, so everything returns to normal.
    QTest::mouseMove(&window, QPoint(3, window.height() - 3));
    EXPECT_FALSE(window.lblWhatsThisSudokuX->font().underline());
    EXPECT_EQ(normal(), (std::array<bool, 3>{true, true, true}));
    // A click on a hover picture chooses its type.
    QTest::mouseMove(&window, window.btnPlaySudokuX->geometry().center());
    // The click goes to the hover picture that shows under the pointer, and chooses Sudoku-X
    // ("1").
    QTest::mouseClick(window.btnPlaySudokuXOver, Qt::LeftButton);
    EXPECT_EQ(Stored("NewPuzzle", "PuzzleType"), "1");
    EXPECT_NE(windows->OptionsWindow(), nullptr);
}

// The What's-this window opens with its left edge at the new-game window's right edge, tops level,
// showing only the chosen type.
TEST_F(GameFlowTest, WhatsThisShowsOneTypeBesideTheNewGameWindow) {
    windows->ShowNewGame();
    NewGame_frm& window = NewGame();
    QTest::mouseClick(window.lblWhatsThisTridoku, Qt::LeftButton);
    WhatsThis_frm* whatsThis = window.WhatsThisWindow();
    ASSERT_NE(whatsThis, nullptr);
    EXPECT_TRUE(whatsThis->isVisible());
    // The title is the same for every type; only the parts shown change.
    EXPECT_EQ(whatsThis->windowTitle(), "What is Sudoku?");
    EXPECT_EQ(whatsThis->frameGeometry().left(),
              window.frameGeometry().left() + window.frameGeometry().width());
    EXPECT_EQ(whatsThis->frameGeometry().top(), window.frameGeometry().top());
    // Four parts per type, in the order Sudoku, Sudoku-X, Tridoku: title, description, picture,
    // picture caption.
    const auto shown = [whatsThis] {
        return std::array<bool, 12>{
            !whatsThis->lblTitleSudoku->isHidden(),  !whatsThis->lblSudokuDescription->isHidden(),
            !whatsThis->picSudoku->isHidden(),       !whatsThis->lblTitleSudoku2->isHidden(),
            !whatsThis->lblTitleSudokuX->isHidden(), !whatsThis->lblSudokuXDescription->isHidden(),
            !whatsThis->picSudokuX->isHidden(),      !whatsThis->lblTitleSudokuX2->isHidden(),
            !whatsThis->lblTitleTridoku->isHidden(), !whatsThis->lblTridokuDescription->isHidden(),
            !whatsThis->picTridoku->isHidden(),      !whatsThis->lblTitleTridoku2->isHidden()};
    };
    EXPECT_EQ(shown(), (std::array<bool, 12>{false, false, false, false, false, false, false, false,
                                             true, true, true, true}));
    EXPECT_TRUE(whatsThis->lblTridokuDescription->text().startsWith(
        "Tridoku is a new game based on the concept of sudoku but using triangles instead of "
        "squares.  The main grid"));
    EXPECT_TRUE(whatsThis->lblTridokuDescription->text().endsWith("(or 1 to 9 with larger grids)"));
    EXPECT_EQ(whatsThis->lblTitleTridoku2->text(), "A Tridoku Grid");

    // The Sudoku-X link reuses the same window.
    QTest::mouseClick(window.lblWhatsThisSudokuX, Qt::LeftButton);
    EXPECT_EQ(window.WhatsThisWindow(), whatsThis);
    EXPECT_EQ(shown(), (std::array<bool, 12>{false, false, false, false, true, true, true, true,
                                             false, false, false, false}));
    // The Close button hides the What's-this window and leaves the new-game window open.
    QTest::mouseClick(whatsThis->btnClose, Qt::LeftButton);
    EXPECT_FALSE(whatsThis->isVisible());
    EXPECT_TRUE(window.isVisible());
}

// Starts every test on an empty typed-in 4x4 Sudoku; the entry message is answered, and the mode
// check stops the test if entry did not begin.
class TypedPuzzleTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        windows->ShowNewGame();
        PickType(&NewGame_frm::btnPlaySudoku);
        Ok("4x4", "Easy", false, true);
        ASSERT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    }
    // The answer is armed before the click on the "Solve" picture, since the message box is modal.
    std::shared_ptr<test::Answered> ClickSolve(QMessageBox::StandardButton answer) {
        auto answered = test::AnswerNextMessageBox(answer);
        QTest::mouseClick(Main().imgReadyToSolve, Qt::LeftButton);
        return answered;
    }
};

// Two 1s in row 1 cannot be solved; the message comes without an icon and the typed cells are kept
// for more entry.
TEST_F(TypedPuzzleTest, AClashIsNotSolvableAndEntryGoesOn) {
    TypeAt(1, 1, 1);
    TypeAt(1, 2, 1);
    auto answered = ClickSolve(QMessageBox::Ok);
    ASSERT_TRUE(answered->shown);
    EXPECT_EQ(answered->text, "Puzzle is not solvable");
    EXPECT_EQ(answered->icon, QMessageBox::NoIcon);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    EXPECT_TRUE(session.game.puzzle.bManualPuzzle);
    EXPECT_EQ(Main().board.ceCell(CellIndex(1, 2))->CellValue(), 1);
}

// A single typed cell leaves many solutions: No keeps entry going, Yes rates the puzzle and starts
// play.
TEST_F(TypedPuzzleTest, ManySolutionsAskFirstThenRateAndPlay) {
    TypeAt(2, 3, 4);
    auto no = ClickSolve(QMessageBox::No);
    ASSERT_TRUE(no->shown);
    EXPECT_EQ(no->text, "This puzzle has multiple solutions. Do you want to solve it anyway?");
    EXPECT_EQ(no->icon, QMessageBox::Question);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);

    // Both boxes come during the one click, so both answers are armed before it.
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    auto rated = ClickSolve(QMessageBox::Ok);
    ASSERT_TRUE(yes->shown);
    ASSERT_TRUE(rated->shown);
    EXPECT_TRUE(rated->text.startsWith("This puzzle has been rated by the Tessaly solver as '"));
    EXPECT_EQ(rated->icon, QMessageBox::Information);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_FALSE(session.game.puzzle.bManualPuzzle);
    // The typed cell becomes a starting number of the puzzle.
    EXPECT_TRUE(session.game.puzzle.Board(2, 3).bIsStartingNumber);
}

TEST_F(TypedPuzzleTest, AUniquePuzzleIsRatedAndPlayedToItsEnd) {
    // Three rows of 1234 / 3412 / 2143 / 4321 leave one solution.
    const int grid[4][4] = {{1, 2, 3, 4}, {3, 4, 1, 2}, {2, 1, 4, 3}, {4, 3, 2, 1}};
    // Only the first three rows are typed before Solve; the fourth is played afterwards.
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c)
            TypeAt(r, c, grid[r - 1][c - 1]);
    }
    auto rated = ClickSolve(QMessageBox::Ok);
    ASSERT_TRUE(rated->shown);
    EXPECT_EQ(rated->text, "This puzzle has been rated by the Tessaly solver as 'Easy'");
    // A rating of Easy is difficulty 0, and the clock starts at zero.
    EXPECT_EQ(session.game.puzzle.nDifficulty, 0);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_EQ(session.play.dElapsedTime, 0);
    std::shared_ptr<test::CompletionSeen> completion;
    for (int c = 1; c <= 4; ++c) {
        // The completion answerer is armed before the last cell, whose entry ends the game.
        if (c == 4) completion = test::AnswerCompletion(QStringLiteral("Typist"));
        TypeAt(4, c, grid[3][c - 1]);
    }
    ASSERT_TRUE(completion->shown);
    EXPECT_EQ(completion->nameBoxes, 1);
    EXPECT_TRUE(completion->hallOfFameNames.contains("Typist"));
}

// After the game solves the board itself, no completion message or name box comes and nothing is
// written to the hall of fame.
TEST_F(GameFlowTest, ABoardSolvedByTheGameIsNeverFinishedAgain) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    Ok("4x4", "Easy", true, false);
    // The solve command asks first; Yes lets it solve.
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    Main().mnuSolvePuzzle->trigger();
    ASSERT_TRUE(yes->shown);
    auto completion = test::AnswerCompletion();
    Main().mnuSolveOneCell->trigger();
    // A short wait lets any queued completion dialog appear before the counts are checked.
    QTest::qWait(30);
    EXPECT_EQ(completion->messages, 0);
    EXPECT_EQ(completion->nameBoxes, 0);
    // The file may be absent or empty; either counts as no entry.
    EXPECT_FALSE(QFile::exists(HallOfFamePath()) && QFile(HallOfFamePath()).size() > 0);
}

// Opening the hall of fame pauses the game and stops the clock, and it stays so after the window
// is answered.
TEST_F(GameFlowTest, HighScoresPausesTheGameAndStaysPaused) {
    windows->ShowNewGame();
    PickType(&NewGame_frm::btnPlaySudoku);
    Ok("6x6", "Easy", true, false);
    auto seen = test::AnswerCompletion();
    Main().mnuHallOfFame->trigger();
    EXPECT_EQ(seen->hallOfFameWindows, 1);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(session.play.bClockRunning);
}

// Saves pictures of the three windows only when the folder variable is set, and is skipped
// otherwise.
TEST_F(GameFlowTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    const QString path = QString::fromLocal8Bit(folder);
    windows->ShowNewGame();
    NewGame_frm& window = NewGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, window.btnPlaySudokuX->geometry().center());
    // The wait lets the hover picture be drawn before the grab.
    QTest::qWait(100);
    EXPECT_TRUE(window.grab().save(path + "/new-game.png"));
    QTest::mouseClick(window.lblWhatsThisSudokuX, Qt::LeftButton);
    WhatsThis_frm* whatsThis = window.WhatsThisWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(whatsThis));
    QTest::qWait(100);
    EXPECT_TRUE(whatsThis->grab().save(path + "/whats-this.png"));
    // Stored before the options window opens so the picture shows Hard chosen.
    StoreSetting("NewPuzzle", "Difficulty", "2");
    PickType(&NewGame_frm::btnPlaySudoku);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Options()));
    QTest::qWait(100);
    EXPECT_TRUE(Options().grab().save(path + "/options.png"));
}

}  // namespace
}  // namespace tessaly
