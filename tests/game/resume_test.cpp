// The last game: kept with its status when the window closes in the middle of a puzzle, offered
// by the New Game window, opened paused with its time; a damaged file set aside; solving or
// starting another puzzle takes the offer away.
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/generator/generator.h"
#include "engine/storage/elapsed_time.h"
#include "game/board/shading.h"
#include "game/core/color_settings.h"
#include "game/board/puzzle_into_play.h"
#include "game/storage/resume_file.h"
#include "game/widgets/controls.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"
#include "game/ui/new_game_frm.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

class ResumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearSettings();
        QFile::remove(ResumeFilePath());
        QFile::remove(DamagedResumeFilePath());
    }
    void TearDown() override {
        QFile::remove(ResumeFilePath());
        QFile::remove(DamagedResumeFilePath());
    }

    // A program run: its own game state and windows.
    struct Run {
        GameSession session;
        std::unique_ptr<GameWindows> windows;
        Run() {
            ReadColorSettings(session.colors);
            windows = std::make_unique<GameWindows>(session);
        }
    };

    static void PlayTridoku(Run& run) {
        run.session.game.random.Seed(4);
        run.session.game.puzzle.nPuzzleType = PuzzleType::Tridoku;
        ASSERT_TRUE(GeneratePuzzle(run.session.game, 4, kAnyDifficulty));
        PlayWindow view = run.windows->MainWindow().PlayView();
        PlayGeneratedPuzzle(view, run.session, GameSource::Generated);
    }
};

// The first triangle that is not a given.
std::pair<int, int> OpenTriangle(Main_frm& main) {
    for (const auto& [index, pair] : main.board.ceTriangle) {
        for (const int location : {kUpperRight, kLowerLeft}) {
            if (!pair->IsStartingNumber(location)) return {index, location};
        }
    }
    return {0, 0};
}

TEST_F(ResumeTest, ATridokuClosedMidwayIsOfferedAndOpensPausedWithItsTime) {
    int index = 0, location = 0;
    int16_t number = 0;
    {
        Run first;
        PlayTridoku(first);
        Main_frm& main = first.windows->MainWindow();
        std::tie(index, location) = OpenTriangle(main);
        main.ceTriangle_HighlightCell(index, location);
        number = static_cast<int16_t>(main.board.ceTriangle(index)->Solution(location) % 4 + 1);
        QTest::keyClick(&main, static_cast<char>('0' + number));
        first.session.play.dElapsedTime = 125.0 / kSecondsPerDay;
        main.close();
        EXPECT_TRUE(QFileInfo(ResumeFilePath()).isFile());
    }

    Run next;
    NewGame_frm& choose = next.windows->ShowNewGame();
    ASSERT_TRUE(choose.lblContinue->isVisible());
    EXPECT_EQ(choose.lblContinue->text(), "Continue the last game");
    // From the keyboard: the link is the last choice.
    QTest::keyClick(&choose, Qt::Key_Up);
    EXPECT_EQ(choose.KeyChoice(), 6);
    QTest::keyClick(&choose, Qt::Key_Return);
    EXPECT_EQ(next.windows->NewGameWindow(), nullptr);
    Main_frm* main = next.windows->ExistingMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(next.session.game.puzzle.nPuzzleType, PuzzleType::Tridoku);
    EXPECT_EQ(next.session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(next.session.play.bClockRunning);
    EXPECT_NEAR(next.session.play.dElapsedTime * kSecondsPerDay, 125, 0.5);
    ASSERT_NE(main->board.ceTriangle(index), nullptr);
    EXPECT_EQ(main->board.ceTriangle(index)->CellValue(location), number);
    // It is being played again: it is offered no more until the program ends once more.
    EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
    main->close();
    EXPECT_TRUE(QFileInfo(ResumeFilePath()).isFile());
}

TEST_F(ResumeTest, NothingIsKeptWithoutAPuzzleInPlayAndSolvingTakesTheOfferAway) {
    {
        Run run;
        run.windows->MainWindow().close();  // no puzzle
        EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
    }
    Run run;
    PlayTridoku(run);
    Main_frm& main = run.windows->MainWindow();
    main.close();
    ASSERT_TRUE(QFileInfo(ResumeFilePath()).isFile());
    main.SetScreenMode(ScreenMode::Solved);
    EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
    main.SetScreenMode(ScreenMode::Solve);
    main.show();
    main.close();
    ASSERT_TRUE(QFileInfo(ResumeFilePath()).isFile());
    PlayTridoku(run);  // another puzzle
    EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
}

TEST_F(ResumeTest, ADamagedFileIsSetAsideAndNeverBlocksTheStart) {
    {
        Run first;
        PlayTridoku(first);
        first.windows->MainWindow().close();
    }
    QFile file(ResumeFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<TridokuPuzzle>torn off");
    file.close();

    Run next;
    NewGame_frm& choose = next.windows->ShowNewGame();
    EXPECT_TRUE(choose.lblContinue->isHidden());
    EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
    EXPECT_TRUE(QFileInfo(DamagedResumeFilePath()).isFile());
    // The types are there as always.
    QTest::mouseClick(choose.btnPlaySudoku, Qt::LeftButton);
    EXPECT_NE(next.windows->OptionsWindow(), nullptr);
}

TEST_F(ResumeTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    {
        Run first;
        PlayTridoku(first);
        first.windows->MainWindow().close();
    }
    Run next;
    NewGame_frm& choose = next.windows->ShowNewGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&choose));
    QTest::qWait(100);
    EXPECT_TRUE(choose.grab().save(QString::fromLocal8Bit(folder) + "/continue.png"));
}

}  // namespace
}  // namespace tessaly
