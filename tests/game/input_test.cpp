// Keyboard and mouse on the main window: number and letter keys, the cursor keys and the
// Tridoku walk, Delete, Space, P, the number buttons, the tools, and pausing for other windows.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

#include "game/core/twips.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Fixture on test::WindowTest whose helpers place the cursor on a cell the player may change and
// check all three cursor coordinates at once.
class InputTest : public test::WindowTest {
protected:
    // Moves the cursor to a cell that is not a given.
    void CursorToOpenCell() {
        // The largest number doubles as the row and column count, so the scan covers the whole
        // square board in reading order and stops at the first cell that is not a given; if every
        // cell were a given the cursor would stay where it was.
        const int n = session.game.layout.nMaxNumber;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                if (!Solution(r, c).bIsStartingNumber) {
                    window->ceCell_HighlightCell(CellIndex(r, c));
                    return;
                }
            }
        }
    }
    // Reads only the row and column of the cursor, so on a Tridoku board it does not say which
    // triangle of the pair is meant.
    sdCell& Current() { return Cell(window->nCurrentRow, window->nCurrentColumn); }
    // Location is 1 for the cursor's start on either board; on Tridoku, 0 and 1 pick the two
    // triangles of a pair, as the walk test below shows.
    void ExpectCursor(int row, int column, int location) {
        EXPECT_EQ(window->nCurrentRow, row);
        EXPECT_EQ(window->nCurrentColumn, column);
        EXPECT_EQ(window->nCurrentLocation, location);
    }
};

// The current number starts at 1 here: a refused key leaves both it and the cell untouched.
TEST_F(InputTest, NumberKeysAboveTheBoardsSizeAreIgnored) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    CursorToOpenCell();
    Type('7');
    EXPECT_EQ(window->CurrentNumber(), 1);
    EXPECT_EQ(Current().CellValue(), 0);
    Type('6');
    EXPECT_EQ(window->CurrentNumber(), 6);
    EXPECT_EQ(Current().CellValue(), 6);
    // ':' and '/' sit right after '9' and right before '0' in ASCII, so they check both ends of
    // the digit range; 'g' and 'G' check the end of the letters.
    for (const char notANumber : {'0', ':', 'g', '/', 'G'}) {
        Type(notANumber);
        EXPECT_EQ(window->CurrentNumber(), 6) << notANumber;
    }
    EXPECT_EQ(Current().CellValue(), 6);
}

// Board 124 is 12x12, so letters up to C (12) are accepted, in either case; 'D' (13) is refused
// and the number stays at 12.
TEST_F(InputTest, LettersGiveTenToFifteenInEitherCase) {
    StartPuzzle(PuzzleType::Sudoku, 124);
    CursorToOpenCell();
    Type('b');
    EXPECT_EQ(window->CurrentNumber(), 11);
    EXPECT_EQ(Current().CellValue(), 11);
    Type('C');
    EXPECT_EQ(window->CurrentNumber(), 12);
    EXPECT_EQ(Current().NumberText(), "C");
    Type('D');  // 13 is above 12
    EXPECT_EQ(window->CurrentNumber(), 12);

    // On a 9x9 board 'b' and 'B' both mean 11, above 9, so neither changes the number or fills the
    // cell.
    StartPuzzle(PuzzleType::Sudoku, 9);
    CursorToOpenCell();
    Type('b');
    Type('B');
    EXPECT_EQ(window->CurrentNumber(), 1);
    EXPECT_EQ(Current().CellValue(), 0);
}

TEST_F(InputTest, ShiftWithANumberKeyNotesItWhateverTheTool) {
    StartPuzzle(PuzzleType::Sudoku, 124);
    CursorToOpenCell();
    // The pen is the chosen tool before any Shift key is sent, so the notes below cannot come from
    // the pencil.
    ASSERT_TRUE(window->m_Pen);
    // What keyboards send for Shift with a number key: the key's shifted symbol with the key's
    // own code (X and Wayland number the top row's 1 to 9 as 10 to 18), or on layouts whose top
    // row is shifted digits, the digit; Shift with a letter sends the capital.
    const struct {
        Qt::Key key;
        quint32 code;
        const char* text;
        int number;
    } keys[] = {
        {Qt::Key_Exclam, 10, "!", 1},        // Shift+1 on a US layout
        {Qt::Key_At, 11, "@", 2},            // Shift+2 on a US layout
        {Qt::Key_section, 12, "\u00a7", 3},  // Shift+3 on a German layout
        {Qt::Key_4, 13, "4", 4},             // Shift+4 on a French layout
        {Qt::Key_ParenLeft, 18, "(", 9},     // Shift+9 on a US layout
        {Qt::Key_A, 38, "A", 10},
        {Qt::Key_C, 54, "C", 12},
    };
    for (const auto& k : keys) {
        // The key code, the native scan code and the text are all filled in as a keyboard would
        // send them; e.g. the German section sign has no digit in it, and only its code, 12, marks
        // it as the third key of the top row, so it gives 3.
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::ShiftModifier, k.code, 0, 0,
                        QString::fromUtf8(k.text));
        QApplication::sendEvent(window.get(), &press);
        EXPECT_EQ(window->CurrentNumber(), k.number) << k.text;
        // Each note joins the ones before it, and the cell's value stays 0, as checked after the
        // loop.
        EXPECT_TRUE(Current().NoteVisible(k.number)) << k.text;
    }
    EXPECT_TRUE(window->m_Pen);
    EXPECT_EQ(Current().CellValue(), 0);

    // Shift with D (13 on a 12x12 board) or with 0 (key 19) notes nothing.
    for (const auto& [key, code, text] :
         {std::tuple{Qt::Key_D, 40u, "D"}, std::tuple{Qt::Key_ParenRight, 19u, ")"}}) {
        // Both keys are refused, so the number stays at 12, left there by Shift+C, the last entry
        // of the table.
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier, code, 0, 0,
                        QString::fromLatin1(text));
        QApplication::sendEvent(window.get(), &press);
        EXPECT_EQ(window->CurrentNumber(), 12) << text;
    }
    // With the pencil chosen, Shift notes all the same; without Shift the pen places as ever.
    Key(Qt::Key_Space);
    // Code 14 is the fifth key of the top row, so Shift with it notes 5.
    QKeyEvent five(QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, 14, 0, 0, "%");
    QApplication::sendEvent(window.get(), &five);
    EXPECT_TRUE(Current().NoteVisible(5));
    Key(Qt::Key_Space);
    Type('7');
    EXPECT_EQ(Current().CellValue(), 7);
}

TEST_F(InputTest, F11FillsTheScreenCtrlNChoosesANewPuzzleCtrlQAsksToExit) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // Window shortcuts such as F11 and Ctrl+N fire only in the active window, so the test waits
    // for activation before sending keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Full screen: the board scales to the screen as in a maximised window, and comes back.
    const QSize normal = window->size();
    QTest::keyClick(window.get(), Qt::Key_F11);
    // The window system switches to full screen asynchronously, hence the waits instead of
    // checking straight after the key.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->isFullScreen(); }, 2000));
    EXPECT_TRUE(window->mnuFullScreen->isChecked());
    const QSize screen = window->screen()->geometry().size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == screen; }, 2000));
    EXPECT_GT(window->ZoomFactor(), 1.0);
    // The cells must take the window's zoom, not just the window grow; the background must still
    // fit inside the enlarged window.
    EXPECT_DOUBLE_EQ(Cell(1, 1).Zoom(), window->ZoomFactor());
    EXPECT_TRUE(window->rect().contains(window->shpBackground->geometry()));
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isFullScreen(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == normal; }, 2000));
    EXPECT_FALSE(window->mnuFullScreen->isChecked());
    // Leaving full screen restores both the old size and a zoom of exactly 1.
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.0);

    // The spy shows that Ctrl+N reaches the New menu action exactly once.
    QSignalSpy newPuzzle(window->mnuNew, &QAction::triggered);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newPuzzle.count(), 1);
    // The next message box is answered No, so the exit question is recorded without closing the
    // window.
    auto no = test::AnswerNextMessageBox(QMessageBox::No);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(no->shown);
    EXPECT_EQ(no->text, "Are you sure you want to exit?");
}

// On 4x4, five Right and five Down steps from (1,1) clamp at column 4 and row 4, and Left and Up
// at the first cell do nothing.
TEST_F(InputTest, ArrowKeysStopAtTheEdgesOfTheBoard) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    ExpectCursor(1, 1, 1);
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    ExpectCursor(1, 1, 1);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Right);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Down);
    ExpectCursor(4, 4, 1);
    // The highlight follows the cursor and leaves its old cells.
    EXPECT_TRUE(Cell(4, 4).HighlightVisible());
    EXPECT_FALSE(Cell(1, 1).HighlightVisible());
    EXPECT_FALSE(Cell(1, 4).HighlightVisible());
    EXPECT_TRUE(Cell(4, 1).ShadedBlock());
    EXPECT_FALSE(Cell(1, 1).ShadedBlock());
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
    ExpectCursor(3, 3, 1);
}

// Down first moves to triangle 0 of the same pair, then to triangle 1 of the next row's pair; Up
// reverses this, so (2,2,1) goes up to (1,2,0).
TEST_F(InputTest, TridokuUpAndDownWalkThroughBothTrianglesOfEachPair) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    ExpectCursor(1, 1, 1);
    Key(Qt::Key_Up);
    ExpectCursor(1, 1, 1);
    Key(Qt::Key_Down);
    ExpectCursor(1, 1, 0);
    EXPECT_TRUE(Pair(1, 1).HighlightVisible(0));
    EXPECT_FALSE(Pair(1, 1).HighlightVisible(1));
    Key(Qt::Key_Down);
    ExpectCursor(2, 1, 1);
    Key(Qt::Key_Right);
    ExpectCursor(2, 2, 1);
    Key(Qt::Key_Up);
    ExpectCursor(1, 2, 0);
    // From (1,2,0) six Downs reach (4,2,0), the bottom triangle of the last row; the remaining
    // four are refused at the edge.
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Down);
    ExpectCursor(4, 2, 0);
    EXPECT_TRUE(Pair(4, 2).HighlightVisible(0));
    EXPECT_TRUE(Pair(4, 2).ShadedBlock(0));
}

// In Pause and Solved modes Delete must leave the 5 in place; only Solve mode clears it.
TEST_F(InputTest, DeleteReachesTheCellOnlyInPlayOrDuringManualEntry) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    CursorToOpenCell();
    Type('5');
    window->SetScreenMode(ScreenMode::Pause);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Current().CellValue(), 5);
    window->SetScreenMode(ScreenMode::Solved);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Current().CellValue(), 5);
    window->SetScreenMode(ScreenMode::Solve);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Current().CellValue(), 0);

    // Manual entry starts the cursor at (1,1), so the typed 3 lands there and Delete clears it.
    StartManualEntry(PuzzleType::Sudoku, 6);
    Type('3');
    EXPECT_EQ(Cell(1, 1).CellValue(), 3);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Cell(1, 1).CellValue(), 0);
}

// Space changes nothing until a puzzle is in play; during manual entry the pen stays, so typed
// numbers are placed, not noted.
TEST_F(InputTest, SpaceSwitchesThePenAndThePencilOnlyWhileThePencilIsOffered) {
    Key(Qt::Key_Space);  // no puzzle yet: no tool is shown, none is chosen
    EXPECT_TRUE(window->m_Pen);
    EXPECT_TRUE(window->shapePencil->isHidden());

    StartManualEntry(PuzzleType::Sudoku, 4);
    Key(Qt::Key_Space);
    EXPECT_TRUE(window->m_Pen);
    Type('2');
    EXPECT_EQ(Cell(1, 1).CellValue(), 2);

    StartPuzzle(PuzzleType::Sudoku, 4);
    Key(Qt::Key_Space);
    EXPECT_FALSE(window->m_Pen);
    EXPECT_FALSE(window->shapePencil->isHidden());
    EXPECT_TRUE(window->shapePen->isHidden());
    CursorToOpenCell();
    // With the pencil, 3 becomes a note and the cell's value stays 0.
    Type('3');
    EXPECT_EQ(Current().CellValue(), 0);
    EXPECT_TRUE(Current().NoteVisible(3));
    Key(Qt::Key_Space);
    EXPECT_TRUE(window->m_Pen);
    EXPECT_TRUE(window->shapePencil->isHidden());
}

// P pauses and resumes only in play: in manual entry and once solved the resume mode is unchanged
// and the clock does not start.
TEST_F(InputTest, PPausesAndResumesOnlyWhileThePausePictureIsShown) {
    StartManualEntry(PuzzleType::Sudoku, 4);
    Type('P');
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);

    StartPuzzle(PuzzleType::Sudoku, 4);
    Type('P');
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(session.play.bClockRunning);
    // Pausing hides the cells, so a paused board cannot be read.
    EXPECT_TRUE(Cell(1, 1).isHidden());
    Type('p');
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_FALSE(Cell(1, 1).isHidden());

    window->SetScreenMode(ScreenMode::Solved);
    Type('P');
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_FALSE(session.play.bClockRunning);
}

// A click on the background at (2,2) while the clock runs changes nothing; it resumes only a
// paused game, and the pause picture pauses and resumes in turn.
TEST_F(InputTest, ThePauseAndResumeClicks) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    QTest::mouseClick(window->shpBackground, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(session.play.bClockRunning);  // the background resumes only a paused game
    QTest::mouseClick(window->imgPause, Qt::LeftButton);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_TRUE(window->shpBackground->text().contains("Game Paused."));
    QTest::mouseClick(window->shpBackground, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_TRUE(window->shpBackground->text().isEmpty());
    QTest::mouseClick(window->imgPause, Qt::LeftButton);
    QTest::mouseClick(window->imgPause, Qt::LeftButton);
    EXPECT_TRUE(session.play.bClockRunning);
}

// Pressing a button both chooses its number and places it in the cell under the cursor; releasing
// over another button only chooses that number.
TEST_F(InputTest, PressingANumberButtonEntersItDraggingOnlyChoosesTheNumber) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    CursorToOpenCell();
    NumberButton* three = window->lblCurrentNum(3);
    NumberButton* five = window->lblCurrentNum(5);
    QTest::mousePress(three, Qt::LeftButton);
    EXPECT_EQ(window->CurrentNumber(), 3);
    EXPECT_EQ(Current().CellValue(), 3);
    // The pressed button keeps getting the moves; the pointer is over button 5.
    QTest::mouseMove(three, five->geometry().center() - three->geometry().topLeft());
    QTest::mouseRelease(three, Qt::LeftButton, {},
                        five->geometry().center() - three->geometry().topLeft());
    EXPECT_EQ(window->CurrentNumber(), 5);
    EXPECT_EQ(Current().CellValue(), 3);
    // The right button and a move with no button held choose nothing.
    QTest::mouseClick(window->lblCurrentNum(7), Qt::RightButton);
    EXPECT_EQ(window->CurrentNumber(), 5);
    QTest::mouseMove(window->lblCurrentNum(8));  // no button held
    EXPECT_EQ(window->CurrentNumber(), 5);
}

TEST_F(InputTest, TheCurrentNumbersButtonIsRaisedYellowAndFramed) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    Type('4');
    for (int i = 1; i <= 9; ++i) {
        NumberButton* button = window->lblCurrentNum(i);
        const bool current = i == 4;
        // The current button sits 10 twips higher than the rest, at 80 instead of 90.
        EXPECT_EQ(button->geometry().top(), Twips(current ? 80 : 90)) << i;
        EXPECT_EQ(button->palette().color(QPalette::Window),
                  current ? QColor(255, 255, 0) : QColor(Qt::white));
        EXPECT_EQ(button->frameShape(), current ? QFrame::Box : QFrame::NoFrame);
    }
    // Choosing the current number again must not raise its button a second time.
    Type('4');  // the same number again leaves the button where it is
    EXPECT_EQ(window->lblCurrentNum(4)->geometry().top(), Twips(80));
    // Every cell of the board keeps the current number too, not only the buttons.
    for (const auto& [index, cell] : window->board.ceCell)
        EXPECT_EQ(cell->CurrentNumber(), 4);
}

// Both the picture and the label of each tool choose it; the shown outline follows the chosen
// tool.
TEST_F(InputTest, ThePenAndPencilPicturesAndLabelsChooseTheirTool) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    QTest::mouseClick(window->imagePencil, Qt::LeftButton);
    EXPECT_FALSE(window->m_Pen);
    QTest::mouseClick(window->lblPen, Qt::LeftButton);
    EXPECT_TRUE(window->m_Pen);
    QTest::mouseClick(window->lblPencil, Qt::LeftButton);
    EXPECT_FALSE(window->m_Pen);
    QTest::mouseClick(window->imagePen, Qt::LeftButton);
    EXPECT_TRUE(window->m_Pen);
    EXPECT_FALSE(window->shapePen->isHidden());
    EXPECT_TRUE(window->shapePencil->isHidden());
}

TEST_F(InputTest, AnotherWindowPausesTheGameWhichStaysPausedAfterwards) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    bool pausedWhileOpen = false;
    // The modal dialog's exec runs a nested event loop inside the command; the zero-delay timer
    // fires within that loop, records whether the game is paused while the dialog is open, then
    // accepts to end it.
    window->RunWindowCommand([&] {
        QDialog dialog(window.get());
        dialog.setModal(true);
        // The dialog is the timer's context, so the callback is dropped if the dialog is gone
        // first.
        QTimer::singleShot(0, &dialog, [&] {
            pausedWhileOpen = !session.play.bClockRunning && Cell(1, 1).isHidden();
            dialog.accept();
        });
        dialog.exec();
    });
    EXPECT_TRUE(pausedWhileOpen);
    // After the dialog closes the game stays paused with the resume prompt, rather than resuming
    // by itself.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_TRUE(window->shpBackground->text().contains("Click here to continue playing."));
    // A game that is not running is not touched.
    window->SetScreenMode(ScreenMode::Solved);
    // A solved game is not running, so even an empty command must leave its mode as Solved.
    window->RunWindowCommand([] {});
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
}

}  // namespace
}  // namespace tessaly
