// The Settings window's "Play" tab: its switches show the stored comforts, Apply writes them,
// "Reset to Default" on the tab turns them all on again.
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "game/core/game_session.h"
#include "game/core/settings_store.h"
#include "game/ui/settings_frm.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// The keys are listed in the same order as the switches that Boxes() returns, so index i names the
// stored key of the i-th switch in every loop below.
const std::vector<const char*> kPlayKeys = {"TidyNotes",     "RepeatedNumbers", "MatchingNumbers",
                                            "PauseWhenAway", "NotesInGrid",     "ShowClock"};

class PlayTabTest : public ::testing::Test {
protected:
    // Each test starts from an empty store, so every switch the test does not store itself shows
    // its default, which is on.
    void SetUp() override { test::ClearSettings(); }
    // Each call builds a new window, and assigning it destroys the previous one, so a second Open
    // reads the store again. The ASSERT ends only Open, not the calling test.
    void Open() {
        window = std::make_unique<Settings_frm>(nullptr, colors);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The Play tab is made current so that its frame and switches are visible to the checks
        // and the mouse clicks.
        window->tabSettings->setCurrentIndex(Settings_frm::kPlayTab);
    }
    std::vector<QCheckBox*> Boxes() const {
        return {window->chkTidyNotes,     window->chkRepeatedNumbers, window->chkMatchingNumbers,
                window->chkPauseWhenAway, window->chkNotesInGrid,     window->chkShowClock};
    }

    CellColors colors;
    std::unique_ptr<Settings_frm> window;
};

TEST_F(PlayTabTest, SwitchesShowTheStoreApplyWritesThemAndResetTurnsThemOn) {
    StoreSetting(settings::kSettings, "MatchingNumbers", "0");
    Open();
    EXPECT_EQ(window->tabSettings->tabText(Settings_frm::kPlayTab), "Play");
    EXPECT_TRUE(window->fraTab[Settings_frm::kPlayTab]->isVisible());
    EXPECT_EQ(window->chkNotesInGrid->text(), "Notes in a grid");
    EXPECT_EQ(window->chkShowClock->text(), "Show the clock");
    // Only MatchingNumbers was stored, as "0"; the five others were never stored and show their
    // default, on.
    const std::vector<bool> shown = {true, true, false, true, true, true};
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(Boxes()[i]->isChecked(), shown[i]) << kPlayKeys[i];

    // A click at (5, 5) lands on the box itself; these three clicks turn TidyNotes, PauseWhenAway
    // and ShowClock off.
    QTest::mouseClick(window->chkTidyNotes, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window->chkPauseWhenAway, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window->chkShowClock, Qt::LeftButton, {}, QPoint(5, 5));
    // The message box that follows OK is answered with Ok; `applied` records that it appeared.
    auto applied = test::AnswerNextMessageBox(QMessageBox::Ok);
    QTest::mouseClick(window->imgOk, Qt::LeftButton);
    EXPECT_TRUE(applied->shown);
    // The three switches turned off and the MatchingNumbers switch left off are stored as "0", the
    // others as "1". The "missing" default makes a key that Apply never wrote fail the check.
    const std::vector<QString> stored = {"0", "1", "0", "0", "1", "0"};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(LoadSetting(settings::kSettings, kPlayKeys[i], "missing"), stored[i])
            << kPlayKeys[i];
    }

    // The new window shows the stored values, with four switches off, so Reset has something to
    // turn back on.
    Open();
    QTest::mouseClick(window->imgReset, Qt::LeftButton);
    for (QCheckBox* box : Boxes())
        EXPECT_TRUE(box->isChecked());
}

TEST_F(PlayTabTest, Screenshot) {
    // Runs only when the folder is named in the environment; otherwise the test is skipped.
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    Open();
    // The short wait lets the window paint before it is grabbed.
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(folder) + "/settings-play.png"));
}

}  // namespace
}  // namespace tessaly
