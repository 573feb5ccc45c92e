// The main window's controls and menus, and what each mode shows, hides, enables and stops.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "game/core/twips.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Uses isHidden rather than isVisible, so a control counts as shown when it has not been hidden
// itself, even if its window or a parent is not on screen; the checks below test each control's
// own state.
bool Shown(const QWidget* widget) {
    return !widget->isHidden();
}

// Fixture on test::WindowTest, which supplies the window and session that every test here reads.
class ScreenModeTest : public test::WindowTest {
protected:
    // Walks every button from 1 to kMaxNumber: those up to n must be shown and the rest hidden. An
    // n of 0 expects all of them hidden, and a failure names the button.
    void ExpectNumberButtonsUpTo(int n) {
        for (int i = 1; i <= kMaxNumber; ++i) {
            EXPECT_EQ(Shown(window->lblCurrentNum(i)), i <= n) << "number button " << i;
        }
    }
};

TEST_F(ScreenModeTest, TheWindowHasItsCaptionMenusShortcutsAndNumberButtons) {
    EXPECT_EQ(window->windowTitle(), "Tessaly");
    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence shortcut;
    };
    // Each row pairs an action with its caption and its first shortcut. An empty {} means the item
    // has no shortcut, so the loop also proves that those items have none.
    const Item items[] = {
        {window->mnuFile->menuAction(), "&File", {}},
        {window->mnuNew, "&New Puzzle...", QKeySequence(Qt::Key_F8)},
        {window->mnuOpen, "&Open a saved game...", {}},
        {window->mnuSave, "&Save this game...", {}},
        {window->mnuCopy, "&Copy Puzzle", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {window->mnuCopyNumbers, "Copy C&urrent Numbers",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {window->mnuPaste, "&Paste Puzzle", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {window->mnuPrint, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {window->mnuPrintBook, "Print &Puzzle Book...", {}},
        {window->mnuExit, "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {window->mnuPuzzle->menuAction(), "&Puzzle", {}},
        {window->mnuRestart, "&Restart", QKeySequence(Qt::Key_F2)},
        {window->mnuShowErrors, "Show &Errors", {}},
        {window->mnuShowCellNotes, "Show All &Notes", {}},
        {window->mnuShowHint, "Show &Hint", QKeySequence(Qt::Key_F3)},
        {window->mnuSolveOneCell, "Sol&ve Selected Cell", QKeySequence(Qt::Key_F4)},
        {window->mnuSolvePuzzle, "&Solve Puzzle", {}},
        {window->mnuHallOfFame, "High &Scores", {}},
        {window->mnuSettings, "Settin&gs", {}},
        {window->mnuHelp->menuAction(), "&Help", {}},
        {window->mnuOnlineHelp, "Tessaly &Online", {}},
        {window->mnuCheckForUpdate, "&Check for Update", {}},
        {window->mnuHelpHelp, "&Help", QKeySequence(Qt::Key_F1)},
        {window->mnuAbout, "&About", {}},
    };
    // shortcut() returns only the first key sequence, so the second key on New is checked
    // separately through shortcuts() below.
    for (const Item& item : items) {
        EXPECT_EQ(item.action->text(), item.caption);
        EXPECT_EQ(item.action->shortcut(), item.shortcut) << item.caption;
    }
    // The Show All Notes action exists, with its caption, but is kept out of sight in the menu.
    EXPECT_FALSE(window->mnuShowCellNotes->isVisible());
    // The nine File items in the table plus three separators give 12 actions.
    EXPECT_EQ(window->mnuFile->actions().size(), 12);  // three of them separators
    // Keys players expect beside the given ones.
    EXPECT_EQ(window->mnuNew->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_N)}));
    // Full Screen is not in the table, so its caption and key are checked here.
    EXPECT_EQ(window->mnuFullScreen->text(), "&Full Screen");
    EXPECT_EQ(window->mnuFullScreen->shortcut(), QKeySequence(Qt::Key_F11));

    for (int i = 1; i <= kMaxNumber; ++i) {
        // Buttons 1 to 9 show their digit, and from 10 on a letter: 10 gives 'A' and 11 gives 'B'.
        const QString symbol = i <= 9 ? QString::number(i) : QString(QChar('A' + i - 10));
        EXPECT_EQ(window->lblCurrentNum(i)->text(), symbol);
        // Geometry is given in twips. Button i starts at 1455 + 315·(i−1), so button 3 starts at
        // 2085. Each button is 315 by 345, and only the current button sits 10 twips higher, at
        // 80.
        EXPECT_EQ(window->lblCurrentNum(i)->geometry(),
                  TwipsRect(1455 + 315 * (i - 1), i == 1 ? 80 : 90, 315, 345))
            << "number button " << i << " (1 is current, so it is raised)";
    }
    EXPECT_EQ(window->lblTimeTaken->text(), "Time Taken");
    EXPECT_EQ(window->lblTime->text(), "00:00:00");
    EXPECT_EQ(window->lblPen->text(), "Pen");
    EXPECT_EQ(window->lblPencil->text(), "Pencil");
    EXPECT_EQ(window->lblReadyTosolve->text(), "Solve");
}

// A fresh window with no puzzle started yet.
TEST_F(ScreenModeTest, BeforeTheFirstPuzzleThereIsNoBoardAndNothingToPlay) {
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::NoPuzzle);
    // Number 1 is current even though MaxNumber is 0 and no button is shown.
    EXPECT_EQ(window->CurrentNumber(), 1);
    EXPECT_EQ(window->MaxNumber(), 0);
    ExpectNumberButtonsUpTo(0);
    EXPECT_FALSE(Shown(window->imagePen));
    EXPECT_FALSE(Shown(window->imgPause));
    EXPECT_FALSE(Shown(window->shpBackground));
    EXPECT_TRUE(Shown(window->sbStatus));
    EXPECT_FALSE(window->mnuRestart->isEnabled());
    // Neither the square-cell collection nor the triangle collection holds any control.
    EXPECT_EQ(window->board.ceCell.Count() + window->board.ceTriangle.Count(), 0);
}

// One row of expected state per mode, compared item by item after SetScreenMode.
struct ModeCase {
    ScreenMode mode;
    // readyToSolve covers both the Solve image and its label. helpItems covers the five help
    // actions checked in the loop.
    bool readyToSolve, helpItems;
    int numberButtonsUpTo;
    // Each flag pairs with one or two controls in ChangesExactlyItsItems. penChosen is the
    // expected m_Pen value, and pen and pencil cover the image together with its label.
    bool status, clock, cells, time, pause, pen, penFrame, pencil, pencilFrame, penChosen;
    // True only where the background must carry the game-paused text.
    bool pauseText;
};

// Each mode applied to a 6x6 game in play with the pencil chosen: an item a mode leaves alone
// keeps that state.
// clang-format off
const ModeCase kModeCases[] = {
    // mode                 ready  help  btn  status clock cells time pause pen frame pencil frame penChosen text
    {ScreenMode::Manual,    true,  false, 6,  true,  false, true, false, false, true, true, false, false, true, false},
    {ScreenMode::Solve,     false, true,  6,  true,  true,  true, true,  true,  true, true, true,  false, true, false},
    {ScreenMode::Pause,     false, true,  6,  true,  false, false, true, true,  true, false, true, true, false, true},
    {ScreenMode::Solved,    false, true,  6,  true,  false, true, true,  false, true, false, true, true, false, false},
    {ScreenMode::Print,     false, false, 0,  false, true,  true, false, false, false, false, false, false, false, false},
    {ScreenMode::NoPuzzle,  false, false, 0,  true,  false, true, false, false, false, false, false, false, false, false},
};
// clang-format on

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << ScreenModeName(c.mode).toStdString();
}

// Runs ChangesExactlyItsItems once for each row of kModeCases.
class EveryModeTest : public ScreenModeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EveryModeTest, ChangesExactlyItsItems) {
    const ModeCase& c = GetParam();
    // A 6x6 Sudoku in play with the pencil chosen and notes on cell (2,2). Anything a mode leaves
    // alone therefore shows up as pencil chosen and notes kept.
    StartPuzzle(PuzzleType::Sudoku, 6);
    window->ChoosePencil();
    Cell(2, 2).SetNotes(sdCell::NoteFlags(6, true));

    // The only call under test; everything after it compares against the row.
    window->SetScreenMode(c.mode);

    EXPECT_EQ(Shown(window->imgReadyToSolve), c.readyToSolve);
    EXPECT_EQ(Shown(window->lblReadyTosolve), c.readyToSolve);
    // The hidden "Show All Notes" item reads as disabled in Qt whatever the mode says.
    for (QAction* help : {window->mnuShowErrors, window->mnuShowHint, window->mnuRestart,
                          window->mnuSolvePuzzle, window->mnuSolveOneCell}) {
        EXPECT_EQ(help->isEnabled(), c.helpItems) << help->text().toStdString();
    }
    ExpectNumberButtonsUpTo(c.numberButtonsUpTo);
    // No mode shows the progress bar.
    EXPECT_FALSE(Shown(window->pbProgress));
    EXPECT_EQ(Shown(window->sbStatus), c.status);
    // Only the Solve and Print rows expect the clock to run.
    EXPECT_EQ(session.play.bClockRunning, c.clock);
    // The two corner cells stand for the whole board.
    EXPECT_EQ(Shown(&Cell(1, 1)), c.cells);
    EXPECT_EQ(Shown(&Cell(6, 6)), c.cells);
    EXPECT_EQ(Shown(window->lblTimeTaken), c.time);
    EXPECT_EQ(Shown(window->lblTime), c.time);
    EXPECT_EQ(Shown(window->imgPause), c.pause);
    EXPECT_EQ(Shown(window->shapePause), c.pause);
    EXPECT_EQ(Shown(window->imagePen), c.pen);
    EXPECT_EQ(Shown(window->lblPen), c.pen);
    EXPECT_EQ(Shown(window->shapePen), c.penFrame);
    EXPECT_EQ(Shown(window->imagePencil), c.pencil);
    EXPECT_EQ(Shown(window->lblPencil), c.pencil);
    EXPECT_EQ(Shown(window->shapePencil), c.pencilFrame);
    // Only Manual and Solve switch to the pen; the other four modes leave the pencil chosen in
    // setup.
    EXPECT_EQ(window->m_Pen, c.penChosen);
    // The mode just applied is recorded as the one to resume.
    EXPECT_EQ(session.play.sResumeMode, c.mode);
    EXPECT_EQ(window->shpBackground->text(),
              c.pauseText
                  ? QString("\r\n\r\n\r\nGame Paused.\r\n\r\nClick here to continue playing.")
                  : QString());
    // Manual entry starts from cells without notes; the other modes leave the notes alone.
    EXPECT_EQ(Cell(2, 2).NoteFlag(3), c.mode != ScreenMode::Manual);
    // Open and Paste in every mode but printing; Save only while a puzzle is in play; Copy
    // while a board is there to copy.
    EXPECT_EQ(window->mnuOpen->isEnabled(), c.mode != ScreenMode::Print);
    EXPECT_EQ(window->mnuPaste->isEnabled(), c.mode != ScreenMode::Print);
    EXPECT_EQ(window->mnuCopy->isEnabled(),
              c.mode != ScreenMode::Print && c.mode != ScreenMode::NoPuzzle);
    // Copy Current Numbers is enabled exactly when Copy is.
    EXPECT_EQ(window->mnuCopyNumbers->isEnabled(), window->mnuCopy->isEnabled());
    EXPECT_EQ(window->mnuSave->isEnabled(), c.mode == ScreenMode::Solve ||
                                                c.mode == ScreenMode::Pause ||
                                                c.mode == ScreenMode::Solved);
    // The puzzle book in every mode but the entry of a puzzle and printing.
    EXPECT_EQ(window->mnuPrintBook->isEnabled(),
              c.mode != ScreenMode::Manual && c.mode != ScreenMode::Print);
    // No mode touches these.
    EXPECT_TRUE(window->mnuNew->isEnabled());
    EXPECT_TRUE(window->mnuHallOfFame->isEnabled());
    EXPECT_TRUE(window->mnuExit->isEnabled());
    for (QAction* help : {window->mnuOnlineHelp, window->mnuCheckForUpdate, window->mnuHelpHelp,
                          window->mnuAbout}) {
        EXPECT_TRUE(help->isEnabled()) << help->text().toStdString();
    }
    EXPECT_TRUE(window->mnuPrint->isEnabled());
    EXPECT_TRUE(window->mnuSettings->isEnabled());
}

// The name generator labels each instance by ScreenModeName of its mode instead of by an index.
INSTANTIATE_TEST_SUITE_P(Modes, EveryModeTest, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return ScreenModeName(info.param.mode).toStdString();
                         });

TEST_F(ScreenModeTest, UnpauseReturnsToPlayWithTheToolAsItWas) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    window->ChoosePencil();
    // Pausing hides the board behind the background panel.
    window->SetScreenMode(ScreenMode::Pause);
    EXPECT_TRUE(Shown(window->shpBackground));
    EXPECT_FALSE(Shown(&Cell(5, 5)));

    // Unpause shows the cells again and restarts the clock. It is not recorded: sResumeMode stays
    // Pause.
    window->SetScreenMode(ScreenMode::Unpause);
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_TRUE(Shown(&Cell(5, 5)));
    EXPECT_TRUE(Shown(&Cell(9, 9)));
    // The pencil chosen before the pause is still the tool.
    EXPECT_FALSE(window->m_Pen);
    EXPECT_TRUE(Shown(window->shapePencil));
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    // The pause text is cleared from the background, while the pause button and the time stay
    // shown as in play.
    EXPECT_EQ(window->shpBackground->text(), "");
    EXPECT_TRUE(Shown(window->imgPause));
    EXPECT_TRUE(Shown(window->lblTime));
}

TEST_F(ScreenModeTest, ShowCellsReachesTrianglesAndStopsAtAMissingControl) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    window->ShowCells(false);
    // Hiding and showing reach the triangle controls of a Tridoku board.
    EXPECT_FALSE(Shown(&Pair(4, 4)));
    window->ShowCells(true);
    EXPECT_TRUE(Shown(&Pair(4, 4)));
    // A board of the other type does not exist: the pass ends without touching anything.
    session.game.puzzle.nPuzzleType = PuzzleType::Sudoku;
    window->ShowCells(false);
    EXPECT_TRUE(Shown(&Pair(1, 1)));
}

TEST_F(ScreenModeTest, ProgressAndStatusSettersReachTheirControls) {
    window->ShowProgress(true);
    EXPECT_TRUE(Shown(window->pbProgress));
    // The value and the status text go straight to the bar and to the second status panel.
    window->SetProgressValue(1);
    EXPECT_EQ(window->pbProgress->value(), 1);
    window->SetStatusText("Placing Numbers...");
    EXPECT_EQ(window->sbStatusPanel2->text(), "Placing Numbers...");
    window->ShowProgress(false);
    EXPECT_FALSE(Shown(window->pbProgress));
    // Above the status bar, below the board.
    StartPuzzle(PuzzleType::Sudoku, 9);
    window->ShowProgress(true);
    const QRect bar = window->pbProgress->geometry();
    // The top of the bar lies at or below the bottom of the background panel.
    EXPECT_GE(bar.top(), window->shpBackground->geometry().bottom());
    // The bar is placed in client coordinates, so its corner is mapped into window coordinates
    // before it is compared with the status bar.
    EXPECT_LE(window->client->mapTo(window.get(), bar.bottomLeft()).y(),
              window->sbStatus->geometry().top());
}

TEST_F(ScreenModeTest, TheGeneratorsCallbacksEndInTheWindow) {
    // The reporter's callbacks drive the same controls as the window's own setters.
    const ProgressReporter progress = window->Progress();
    // Busy(true) sets the wait cursor as the application's override cursor.
    progress.Busy(true);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    progress.Status("Generating a suitable puzzle...");
    progress.Show(true);
    progress.Value(1);
    EXPECT_EQ(window->sbStatusPanel2->text(), "Generating a suitable puzzle...");
    EXPECT_TRUE(Shown(window->pbProgress));
    EXPECT_EQ(window->pbProgress->value(), 1);
    progress.Busy(false);
    // After Busy(false) no override cursor is left at all, so one Busy(true) and one Busy(false)
    // must balance.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tessaly
