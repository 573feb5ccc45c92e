// The game as assistive technology sees it, through Qt's accessible interfaces (offscreen): the
// names of cells and triangles, a name and a role for every control of every window, the focus
// following the cursor and the keyboard's choice, and a control that only the keyboard reached.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/board_accessibility.h"
#include "game/board/square_cell.h"
#include "game/board/triangle_cell.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "game/ui/about_frm.h"
#include "game/ui/game_windows.h"
#include "game/ui/hall_of_fame_frm.h"
#include "game/ui/help_frm.h"
#include "game/ui/new_game_frm.h"
#include "game/ui/new_game_options_frm.h"
#include "game/ui/puzzle_book_frm.h"
#include "game/ui/settings_frm.h"
#include "game/ui/whats_this_frm.h"
#include "tests/game/modal_support.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Asks Qt for the accessible interface of the object. Qt hands back null when it has none, so
// every caller checks or asserts before using the result.
QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A null interface becomes the text "(none)". A missing interface then fails an EXPECT_EQ with a
// readable value instead of crashing on a null pointer.
std::string Name(const QAccessibleInterface* iface) {
    return iface == nullptr ? "(none)" : iface->text(QAccessible::Name).toStdString();
}

// A cell or a pair of its own, on a session of its own: row 3, column 5.
class CellNameTest : public ::testing::Test {
protected:
    // Clears the stored settings before the colours are read, so each test starts from the same
    // colour values whatever an earlier test stored. The clock is marked as running, as it is
    // during play.
    void SetUp() override {
        test::ClearSettings();
        ReadColorSettings(session.colors);
        session.play.bClockRunning = true;
    }

    // Each cell built by a test is handed this session, and the session gives the cell its colours
    // and play state.
    GameSession session;
    // Parent of the cells a test builds. As a fixture member it is destroyed after the test body's
    // local cells, so it outlives all of them.
    QWidget parent;
};

// Index 305 is row 3, column 5, as the expected names show. The name grows in a fixed order:
// place, then value or "empty", then notes, hint and error. Notes entered as 8, 1, 3 are read back
// in ascending order. Entering 12 names the value as the letter C and drops the notes from the
// name. A wrong number with ShowError, or a number that SetRepeated marks, both end in ", error".
TEST_F(CellNameTest, ASquareCellIsATableCellNamedForItsPlaceAndWhatItShows) {
    sdCell cell(session, 305, &parent);
    cell.SetMaxNumber(9);
    QAccessibleInterface* iface = Interface(&cell);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Cell);

    cell.SetSolution(7, true);
    EXPECT_EQ(Name(iface), "Row 3, column 5, 7, given");

    cell.SetSolution(7, false);
    EXPECT_EQ(Name(iface), "Row 3, column 5, empty");
    for (const int16_t n : {8, 1, 3}) {
        cell.SetCurrentNumber(n);
        cell.EnterNote();
    }
    EXPECT_EQ(Name(iface), "Row 3, column 5, empty, notes 1 3 8");
    cell.ShowHint();
    EXPECT_EQ(Name(iface), "Row 3, column 5, empty, notes 1 3 8, hint");

    cell.SetCurrentNumber(12);
    cell.EnterNumber();
    EXPECT_EQ(Name(iface), "Row 3, column 5, C");
    cell.ShowError();  // C is not the 7 of the solution
    EXPECT_EQ(Name(iface), "Row 3, column 5, C, error");
    cell.SetCurrentNumber(7);
    cell.EnterNumber();
    EXPECT_EQ(Name(iface), "Row 3, column 5, 7");
    cell.SetRepeated(true);
    EXPECT_EQ(Name(iface), "Row 3, column 5, 7, error");
}

// Index 204 is row 2, column 4. The pair is a grouping with exactly two cell children: child 0 is
// the upper-right triangle and child 1 the lower-left one. The notes entered as 5 then 2 read back
// as "2 5". A hint on the lower triangle leaves the upper one's name unchanged, and child(2) is
// null because there is no third child.
TEST_F(CellNameTest, ATrianglePairHoldsItsUpperAndItsLowerTriangle) {
    sdTriangle pair(session, 204, &parent);
    pair.SetMaxNumber(kUpperRight, 9);
    pair.SetMaxNumber(kLowerLeft, 9);
    pair.SetSolution(kUpperRight, 7, true);
    pair.SetSolution(kLowerLeft, 2, false);
    pair.SetCurrentNumber(kLowerLeft, 5);
    pair.EnterNote(kLowerLeft);
    pair.SetCurrentNumber(kLowerLeft, 2);
    pair.EnterNote(kLowerLeft);

    QAccessibleInterface* iface = Interface(&pair);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Grouping);
    EXPECT_EQ(Name(iface), "Row 2, column 4");
    ASSERT_EQ(iface->childCount(), 2);
    QAccessibleInterface* upper = iface->child(0);
    QAccessibleInterface* lower = iface->child(1);
    EXPECT_EQ(Name(upper), "Row 2, column 4, upper triangle, 7, given");
    EXPECT_EQ(Name(lower), "Row 2, column 4, lower triangle, empty, notes 2 5");
    EXPECT_EQ(upper->role(), QAccessible::Cell);
    EXPECT_EQ(upper->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(lower), 1);
    EXPECT_EQ(iface->child(2), nullptr);

    pair.ShowHint(kLowerLeft);
    EXPECT_EQ(Name(lower), "Row 2, column 4, lower triangle, empty, notes 2 5, hint");
    EXPECT_EQ(Name(upper), "Row 2, column 4, upper triangle, 7, given");
}

// Roles that a player acts on, or reads as one of a board's cells: each needs a name.
bool NeedsName(QAccessible::Role role) {
    // Roles not listed here, such as labels and pictures that only decorate, may stay nameless
    // without failing ExpectEveryControlNamed.
    switch (role) {
        case QAccessible::Button:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Link:
        case QAccessible::Cell:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        case QAccessible::Grouping:
        case QAccessible::SpinBox:
            return true;
        default:
            return false;
    }
}

// Every control under the window: its name where its role needs one, and no clickable picture
// left as a nameless picture.
void ExpectEveryControlNamed(QWidget& window, const std::string& what) {
    // Depth-first walk over the accessible tree, using an explicit stack that starts at the
    // window. ASSERT_NE returns from this void function at the first null child, so the rest of
    // that tree is not checked.
    std::vector<QAccessibleInterface*> pending{Interface(&window)};
    int named = 0;
    while (!pending.empty()) {
        QAccessibleInterface* iface = pending.back();
        pending.pop_back();
        ASSERT_NE(iface, nullptr);
        const QAccessible::Role role = iface->role();
        const QString name = iface->text(QAccessible::Name);
        // Counts every control whose role needs a name. The final EXPECT_GT then fails a window
        // whose tree held no such control, instead of letting it pass with nothing checked.
        if (NeedsName(role)) {
            EXPECT_FALSE(name.trimmed().isEmpty())
                << what << ": a control of role " << role << " has no name";
            ++named;
        }
        // A ClickLabel showing a picture must report a role that needs a name, such as a button. A
        // bare graphic role would leave the control unusable to a screen reader.
        if (auto* picture = qobject_cast<ClickLabel*>(iface->object())) {
            if (!picture->pixmap().isNull()) {
                EXPECT_TRUE(NeedsName(role))
                    << what << ": the clickable picture " << name.toStdString() << " is no button";
            }
        }
        for (int i = 0; i < iface->childCount(); ++i)
            pending.push_back(iface->child(i));
    }
    EXPECT_GT(named, 0) << what;
}

class EveryWindowTest : public test::WindowTest {};

// Checks the main window in three states (Sudoku, Tridoku, and typing in a puzzle), then each
// secondary window. Help, About and the hall of fame run as modal dialogs, so the check is
// registered with OnNextModal before the Show call blocks. Each callback then rejects its dialog
// so that call can return. The *Seen flags prove that the callback actually ran.
TEST_F(EveryWindowTest, EveryControlOfEveryWindowHasANameAndARole) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    ExpectEveryControlNamed(*window, "the main window with a Sudoku");
    StartPuzzle(PuzzleType::Tridoku, 4);
    ExpectEveryControlNamed(*window, "the main window with a Tridoku");
    StartManualEntry(PuzzleType::SudokuX, 6);
    ExpectEveryControlNamed(*window, "the main window typing in a puzzle");

    GameWindows windows(session);
    NewGame_frm& choose = windows.ShowNewGame();
    ExpectEveryControlNamed(choose, "the New Game window");
    choose.lblWhatsThisTridoku_Click();
    ASSERT_NE(choose.WhatsThisWindow(), nullptr);
    ExpectEveryControlNamed(*choose.WhatsThisWindow(), "the What's-this window");
    ExpectEveryControlNamed(windows.ShowOptions(), "the options window");

    Settings_frm settings(nullptr, session.colors);
    ExpectEveryControlNamed(settings, "the Settings window");
    PuzzleBook_frm book(nullptr);
    ExpectEveryControlNamed(book, "the puzzle book window");

    auto helpSeen = test::OnNextModal<QDialog>([](QDialog& help) {
        ExpectEveryControlNamed(help, "the Help window");
        help.reject();
    });
    ShowHelp(window.get());
    EXPECT_TRUE(*helpSeen);
    auto aboutSeen = test::OnNextModal<QDialog>([](QDialog& about) {
        ExpectEveryControlNamed(about, "the About window");
        about.reject();
    });
    ShowAbout(window.get());
    EXPECT_TRUE(*aboutSeen);
    auto fameSeen = test::OnNextModal<HallOfFame_frm>([](HallOfFame_frm& fame) {
        ExpectEveryControlNamed(fame, "the hall-of-fame window");
        fame.reject();
    });
    ShowHallOfFame(window.get(), session.game);
    EXPECT_TRUE(*fameSeen);
}

// The main window with its keyboard: where the screen reader's focus is, as the cells' states
// tell it. (The events that carry it to a screen reader need the desktop's accessibility bus,
// which the offscreen platform has not; accessibility_tree_test.py hears them there.)
class FocusTest : public test::WindowTest {
protected:
    // A widget's focused state reads true only in the active window; the first expectation of the
    // next test shows the state false before this call. ASSERT_TRUE stops the test if the window
    // never becomes active.
    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    bool Focused(QWidget& cell) { return Interface(&cell)->state().focused; }
};

// Right moves the cursor from (1,1) to (1,2), and Down moves it to (2,2). The focused state
// follows the cursor and leaves the old cell. rfind with position 0 matches only at the start, so
// it tests that the name begins with the place.
TEST_F(FocusTest, TheFocusedCellIsTheCursorCellWhileTheBoardShows) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    EXPECT_FALSE(Focused(Cell(1, 1))) << "the window is not the active one yet";
    Activate();
    EXPECT_TRUE(Focused(Cell(1, 1)));

    Key(Qt::Key_Right);
    EXPECT_TRUE(Focused(Cell(1, 2)));
    EXPECT_FALSE(Focused(Cell(1, 1)));
    Key(Qt::Key_Down);
    EXPECT_TRUE(Focused(Cell(2, 2)));
    EXPECT_EQ(Name(Interface(&Cell(2, 2))).rfind("Row 2, column 2, ", 0), 0u);

    // The pencil and the pause are checked states; the mode is the window's description.
    EXPECT_EQ(window->accessibleDescription(), "Playing");
    EXPECT_TRUE(Interface(window->imagePen)->state().checked);
    // Space switches the pen to the pencil, so exactly one of the two radio buttons is checked.
    Type(' ');
    EXPECT_TRUE(Interface(window->imagePencil)->state().checked);
    EXPECT_FALSE(Interface(window->imagePen)->state().checked);
    EXPECT_EQ(Interface(window->imagePencil)->role(), QAccessible::RadioButton);
    // 'p' pauses and hides the board, so no cell holds the focus. A second 'p' resumes play and
    // gives the focus back to the cursor cell (2,2).
    Type('p');
    EXPECT_EQ(window->accessibleDescription(), "Paused");
    EXPECT_TRUE(Interface(window->imgPause)->state().checked);
    EXPECT_FALSE(Focused(Cell(2, 2))) << "the board is hidden";
    Type('p');
    EXPECT_EQ(window->accessibleDescription(), "Playing");
    EXPECT_TRUE(Focused(Cell(2, 2)));

    // The current number's button is the checked one.
    Type('4');
    EXPECT_TRUE(Interface(window->lblCurrentNum(4))->state().checked);
    EXPECT_FALSE(Interface(window->lblCurrentNum(1))->state().checked);
}

// On a Tridoku the focus lands on a triangle, not on the pair. At (1,1) it starts on child 0. The
// first Down moves it to child 1 of the same pair, and the second Down moves it to child 0 of pair
// (2,1).
TEST_F(FocusTest, OnATridokuTheFocusIsOnTheTriangle) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    Activate();
    QAccessibleInterface* first = Interface(&Pair(1, 1));
    EXPECT_TRUE(first->child(0)->state().focused);
    EXPECT_EQ(first->focusChild(), first->child(0));

    Key(Qt::Key_Down);
    EXPECT_TRUE(first->child(1)->state().focused);
    EXPECT_FALSE(first->child(0)->state().focused);
    EXPECT_EQ(first->focusChild(), first->child(1));

    Key(Qt::Key_Down);
    EXPECT_FALSE(first->child(1)->state().focused);
    EXPECT_TRUE(Interface(&Pair(2, 1))->child(0)->state().focused);
}

// The first Tab reaches the Play Sudoku button, and Down then moves to the Sudoku what's-this
// link. Firing the link's press action through the accessible interface must open the What's-this
// window, just as a mouse click does.
TEST_F(FocusTest, TheNewGameChoiceTheKeyboardIsOnIsTheFocus) {
    GameWindows windows(session);
    NewGame_frm& choose = windows.ShowNewGame();
    choose.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&choose));

    QTest::keyClick(&choose, Qt::Key_Tab);
    QAccessibleInterface* sudoku = Interface(choose.btnPlaySudokuOver);
    EXPECT_EQ(Name(sudoku), "Play Sudoku");
    EXPECT_EQ(sudoku->role(), QAccessible::Button);
    EXPECT_TRUE(sudoku->state().focused);

    QTest::keyClick(&choose, Qt::Key_Down);
    QAccessibleInterface* link = Interface(choose.lblWhatsThisSudoku);
    EXPECT_EQ(Name(link), "What's this? Sudoku");
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_TRUE(link->state().focused);
    EXPECT_FALSE(sudoku->state().focused);

    // The press action does what a click does.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(choose.WhatsThisWindow(), nullptr);
    EXPECT_TRUE(choose.WhatsThisWindow()->isVisible());
}

// Each row is typed left to right. A Right follows every column but the last, then three Lefts
// return to column 1 and a Down moves to the next row. Return submits the grid, and the rating
// message box is answered with OK ahead of time. Row 1 (4 3 . .) lacks 1 and 2, and column 4
// already holds 4 and 2, so (1,4) is 1 and (1,3) is 2.
TEST_F(EveryWindowTest, ATypedInPuzzleGoesIntoPlayByTheKeyboardAlone) {
    // A 4x4 Sudoku with one solution, typed row by row with the arrow keys and the numbers.
    const char* const kRows[] = {"43..", "12..", "2134", "3..2"};
    StartManualEntry(PuzzleType::Sudoku, 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (kRows[r][c] != '.') Type(kRows[r][c]);
            if (c < 3) Key(Qt::Key_Right);
        }
        for (int c = 0; c < 3; ++c)
            Key(Qt::Key_Left);
        Key(Qt::Key_Down);
    }
    auto rated = test::AnswerNextMessageBox(QMessageBox::Ok);
    Key(Qt::Key_Return);
    EXPECT_TRUE(rated->shown);
    EXPECT_EQ(rated->text, "This puzzle has been rated by the Tessaly solver as 'Easy'");
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(Cell(4, 4).IsStartingNumber());
    EXPECT_EQ(Cell(1, 3).Solution(), 2);
}

// Tabs from the highlight check box until the focus reaches the Sudoku-X swatch. The 20-step cap
// keeps the loop from running forever if the tab order never reaches it.
TEST_F(EveryWindowTest, ASwatchIsReachedByTabAndSpaceOpensTheColourDialog) {
    Settings_frm settings(nullptr, session.colors);
    settings.show();
    settings.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
    settings.DisplayTab(Settings_frm::kColoursTab);
    settings.chkShowHighlight->setFocus();
    for (int step = 0; step < 20 && QApplication::focusWidget() != settings.colSudokuX; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), settings.colSudokuX);

    auto answered = test::OnNextModal<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // Space on the swatch opens the colour dialog, which the modal callback answers with 0x11,
    // 0x22, 0x33. The swatch stores the colour with red in the lowest byte, so it reads back as
    // 0x332211.
    QTest::keyClick(settings.colSudokuX, Qt::Key_Space);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(settings.colSudokuX->Color(), 0x332211);
    EXPECT_EQ(Name(Interface(settings.colSudokuX)), "Sudoku-X Cell, normal");
}

}  // namespace
}  // namespace tessaly
