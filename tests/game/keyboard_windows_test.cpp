// The choosing windows from the keyboard alone: the new-game window's six choices by Tab and the
// arrow keys, Return to take one; the options window's every control by Tab, Return as OK and
// Escape as Cancel; a game started without the mouse.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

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

class KeyboardWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearSettings();
        ReadColorSettings(session.colors);
        windows = std::make_unique<GameWindows>(session);
    }
    void TearDown() override { windows.reset(); }

    static void Activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A key to the widget that has the keyboard focus, else to the window.
    static void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == &window ? focus : &window, key,
                        modifiers);
    }

    GameSession session;
    std::unique_ptr<GameWindows> windows;
};

TEST_F(KeyboardWindowsTest, TheNewGameChoicesAreWalkedByTabAndArrowsWithTheFocusShown) {
    NewGame_frm& choose = windows->ShowNewGame();
    Activate(choose);
    EXPECT_EQ(choose.KeyChoice(), -1);
    EXPECT_TRUE(choose.shpKeyChoice->isHidden());

    Press(choose, Qt::Key_Tab);
    EXPECT_EQ(choose.KeyChoice(), 0);
    EXPECT_TRUE(choose.btnPlaySudokuOver->isVisible());  // looks as it does under the pointer
    EXPECT_TRUE(choose.shpKeyChoice->isVisible());
    EXPECT_TRUE(choose.shpKeyChoice->geometry().contains(choose.btnPlaySudoku->geometry()));

    Press(choose, Qt::Key_Down);
    EXPECT_EQ(choose.KeyChoice(), 1);
    EXPECT_TRUE(choose.lblWhatsThisSudoku->font().underline());
    EXPECT_FALSE(choose.btnPlaySudokuOver->isVisible());
    Press(choose, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(choose.KeyChoice(), 0);
    Press(choose, Qt::Key_Up);  // round to the last choice
    EXPECT_EQ(choose.KeyChoice(), 5);
    Press(choose, Qt::Key_Right);
    EXPECT_EQ(choose.KeyChoice(), 0);
    Press(choose, Qt::Key_Left);
    EXPECT_EQ(choose.KeyChoice(), 5);

    // Return on a link opens the description beside the window; the keys stay here.
    Press(choose, Qt::Key_Up);
    Press(choose, Qt::Key_Up);
    Press(choose, Qt::Key_Up);
    EXPECT_EQ(choose.KeyChoice(), 2);
    Press(choose, Qt::Key_Down);
    Press(choose, Qt::Key_Return);
    ASSERT_NE(choose.WhatsThisWindow(), nullptr);
    EXPECT_TRUE(choose.WhatsThisWindow()->isVisible());
    EXPECT_TRUE(choose.WhatsThisWindow()->lblTitleSudokuX->isVisible());

    // Return on a button chooses that type.
    Press(choose, Qt::Key_Up);
    Press(choose, Qt::Key_Return);
    EXPECT_EQ(LoadSetting(settings::kNewPuzzle, "PuzzleType", ""), "1");
    EXPECT_EQ(windows->NewGameWindow(), nullptr);
    EXPECT_NE(windows->OptionsWindow(), nullptr);
}

TEST_F(KeyboardWindowsTest, TabReachesEveryOptionAndEscapeIsCancel) {
    NewGameOptions_frm& options = windows->ShowOptions();
    Activate(options);
    std::set<QWidget*> reached;
    for (int i = 0; i < 12; ++i) {
        reached.insert(QApplication::focusWidget());
        Press(options, Qt::Key_Tab);
    }
    // The two sources are one stop, as a group of option buttons is: Tab reaches the chosen
    // one, the arrow keys choose the other.
    for (QWidget* control : std::initializer_list<QWidget*>{
             options.cboSudokuGridSize, options.cboSudokuDifficulty, options.optSudokuSource[1],
             options.CancelButton, options.OKButton}) {
        EXPECT_TRUE(reached.count(control))
            << control->metaObject()->className() << " " << control->accessibleName().toStdString();
    }
    options.optSudokuSource[1]->setFocus();
    Press(options, Qt::Key_Down);
    EXPECT_TRUE(options.optSudokuSource[0]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), options.optSudokuSource[0]);
    Press(options, Qt::Key_Up);
    EXPECT_TRUE(options.optSudokuSource[1]->isChecked());

    // The focus shows on the picture buttons too: a dotted frame inside their edge.
    options.OKButton->setFocus();
    const QImage focused = options.OKButton->grab().toImage();
    options.CancelButton->setFocus();
    EXPECT_NE(options.OKButton->grab().toImage(), focused);

    Press(options, Qt::Key_Escape);
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    EXPECT_NE(windows->NewGameWindow(), nullptr);
}

TEST_F(KeyboardWindowsTest, AGameStartsWithoutTheMouse) {
    NewGame_frm& choose = windows->ShowNewGame();
    Activate(choose);
    Press(choose, Qt::Key_Tab);
    Press(choose, Qt::Key_Return);  // Sudoku
    NewGameOptions_frm* options = windows->OptionsWindow();
    ASSERT_NE(options, nullptr);
    Activate(*options);
    ASSERT_EQ(QApplication::focusWidget(), options->cboSudokuGridSize);
    Press(*options, Qt::Key_Home);  // 4x4, the first layout
    EXPECT_EQ(options->cboSudokuGridSize->currentText(), "4x4");
    Press(*options, Qt::Key_Tab);
    Press(*options, Qt::Key_Home);  // Easy
    Press(*options, Qt::Key_Return);
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    Main_frm* main = windows->ExistingMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_EQ(session.game.layout.nLayoutCode, 4);
}

}  // namespace
}  // namespace tessaly
