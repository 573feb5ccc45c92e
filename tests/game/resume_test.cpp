// The last game: kept with its status when the window closes in the middle of a puzzle, offered
// by the New Game window, opened paused with its time; a damaged file set aside; solving or
// starting another puzzle takes the offer away.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/generator/generator.h"
#include "engine/storage/elapsed_time.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/puzzle_into_play.h"
#include "game/board/shading.h"
#include "game/core/color_settings.h"
#include "game/storage/resume_file.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"
#include "game/ui/new_game_frm.h"
#include "game/widgets/controls.h"
#include "tests/game/dialog_script.h"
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

    using Run = test::ProgramRun;

    static void PlayTridoku(Run& run, uint64_t seed = 4) {
        run.session.game.random.Seed(seed);
        run.session.game.puzzle.nPuzzleType = PuzzleType::Tridoku;
        ASSERT_TRUE(GeneratePuzzle(run.session.game, 4, kAnyDifficulty));
        PlayWindow view = run.windows->MainWindow().PlayView();
        PlayGeneratedPuzzle(view, run.session, GameSource::Generated);
    }
};

QByteArray KeptBytes() {
    QFile file(ResumeFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kept file reads as a whole puzzle whose status shows the number in the triangle.
bool KeptHolds(const Main_frm& main, int index, int location, int16_t number) {
    const PuzzleReadResult read = ReadPuzzleText(KeptBytes().toStdString());
    if (!read.puzzle) return false;
    const PuzzleStatusRead status =
        ReadPuzzleStatus(read.status, read.puzzle->type, main.session.game.layout.nMaxNumber);
    // Board row 2p - 1 holds the upper-right triangles of pair row p, row 2p the lower-left.
    const int pairRow = RowOfIndex(index);
    const int row = location == kUpperRight ? 2 * pairRow - 1 : 2 * pairRow;
    for (const PlacedNumberRead& placed : status.placed) {
        if (placed.row == row && placed.column == ColumnOfIndex(index)) {
            return status.complete && placed.number == number;
        }
    }
    return false;
}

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
    // It is being played again, and stays on disk meanwhile: a crash now loses nothing.
    EXPECT_TRUE(KeptHolds(*main, index, location, number));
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
    const QByteArray first = KeptBytes();
    PlayTridoku(run, 5);  // another puzzle
    // The kept game stays whole on disk until the new one, in play, is kept in its place.
    EXPECT_EQ(KeptBytes(), first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptBytes() != first; }, 5000));
    const PuzzleReadResult read = ReadPuzzleText(KeptBytes().toStdString());
    ASSERT_TRUE(read.puzzle);
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const BoardCell& cell = run.session.game.puzzle.Board(r, c);
            EXPECT_EQ(read.puzzle->numbers(r, c), cell.bIsStartingNumber ? cell.nNumber : 0);
        }
    }
}

TEST_F(ResumeTest, TheGameIsKeptAsItIsPlayedAfterTheKeyNotOnIt) {
    Run run;
    PlayTridoku(run);
    Main_frm& main = run.windows->MainWindow();
    // In play, it is kept without any move.
    ASSERT_TRUE(QTest::qWaitFor([] { return QFileInfo(ResumeFilePath()).isFile(); }, 5000));
    const QByteArray before = KeptBytes();
    int index = 0, location = 0;
    std::tie(index, location) = OpenTriangle(main);
    main.ceTriangle_HighlightCell(index, location);
    // A burst of keys, the last one standing.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&main, static_cast<char>('1' + i % 4));
    const auto number = static_cast<int16_t>(main.board.ceTriangle(index)->CellValue(location));
    ASSERT_NE(number, 0);
    // The key presses did not wait for a write.
    EXPECT_EQ(KeptBytes(), before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptHolds(main, index, location, number); }, 5000));
}

// A solved game is never kept again: not by a keep that was waiting, nor by closing the window.
TEST_F(ResumeTest, ASolvedGameLeavesNoKeptGameWhenTheWindowCloses) {
    Run run;
    PlayTridoku(run);
    Main_frm& main = run.windows->MainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QFileInfo(ResumeFilePath()).isFile(); }, 5000));
    auto completion = test::AnswerCompletion();
    for (const auto& [index, pair] : main.board.ceTriangle) {
        for (const int location : {kUpperRight, kLowerLeft}) {
            if (pair->IsStartingNumber(location)) continue;
            main.ceTriangle_HighlightCell(index, location);
            QTest::keyClick(&main, static_cast<char>('0' + pair->Solution(location)));
        }
    }
    ASSERT_TRUE(completion->shown);
    EXPECT_EQ(run.session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
    QTest::qWait(Main_frm::kKeepDelayMs * 2);
    main.close();
    EXPECT_FALSE(QFileInfo(ResumeFilePath()).exists());
}

// Closing on a full disk, for real: this test program runs again as a child with a file-size
// limit (SIGXFSZ ignored, so a write past it fails with EFBIG), in which the game was kept once
// before the limit and the keep on closing fails. The player chooses what happens to the game.
constexpr const char* kCloseChoiceVariable = "TESSALY_TEST_CLOSE_CHOICE";
constexpr const char* kCloseDataVariable = "TESSALY_TEST_CLOSE_DATA_HOME";

TEST_F(ResumeTest, ClosingOnAFullDiskOffersToSaveElsewhereCloseOrGoOnPlaying) {
    for (const char* choice : {"cancel", "close", "save elsewhere"}) {
        SCOPED_TRACE(choice);
        const test::ChildRun child =
            test::RunTestInChild(QStringLiteral("ResumeTest.ClosingOnAFullDiskChild"),
                                 {{kCloseChoiceVariable, QString::fromLatin1(choice)},
                                  {kCloseDataVariable, qEnvironmentVariable("XDG_DATA_HOME")}});
        EXPECT_TRUE(child.passed) << child.output.toStdString();
    }
}

// The child's side of the test above; skipped in an ordinary run.
TEST_F(ResumeTest, ClosingOnAFullDiskChild) {
    const QString choice = qEnvironmentVariable(kCloseChoiceVariable);
    if (choice.isEmpty()) GTEST_SKIP() << "run by ClosingOnAFullDiskOffersToSaveElsewhere...";
    // The parent's data folder holds the kept game; the saved game goes to a folder of its own.
    const test::ScopedVariable dataHome("XDG_DATA_HOME", qgetenv(kCloseDataVariable));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString saved = elsewhere.filePath(QStringLiteral("saved.tsy"));
    // The game the child before kept is not this one's.
    RemoveResumeFile();

    Run run;
    PlayTridoku(run);
    Main_frm& main = run.windows->MainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QFileInfo(ResumeFilePath()).isFile(); }, 5000));
    const QByteArray keptBefore = KeptBytes();

    ASSERT_NE(std::signal(SIGXFSZ, SIG_IGN), SIG_ERR);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit full = before;
    full.rlim_cur = 100;  // a part of the file fits
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const auto [index, location] = OpenTriangle(main);
    main.ceTriangle_HighlightCell(index, location);
    QTest::keyClick(&main, '1');
    ASSERT_TRUE(run.session.play.bClockRunning);

    const auto liftLimit = [before](QWidget*) { setrlimit(RLIMIT_FSIZE, &before); };
    std::vector<test::DialogScript::Step> steps;
    if (choice == QLatin1String("cancel")) {
        steps = {test::Press(QMessageBox::Cancel)};
    } else if (choice == QLatin1String("close")) {
        steps = {test::PressButton(QStringLiteral("&Close Without Keeping"))};
    } else {
        steps = {[liftLimit](QWidget* box) {
                     liftLimit(box);
                     test::PressButton(QStringLiteral("&Save Elsewhere..."))(box);
                 },
                 test::TypePath(saved), test::Press(QMessageBox::Yes)};
    }
    const test::DialogScript script(steps);
    main.close();
    setrlimit(RLIMIT_FSIZE, &before);

    ASSERT_GE(script.Dialogs().size(), 1u);
    const test::Seen& asked = script.Dialogs()[0];
    EXPECT_TRUE(asked.text.startsWith("The game could not be kept for the next time.\n\n"))
        << asked.text.toStdString();
    // The system's own reason.
    EXPECT_TRUE(asked.text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << asked.text.toStdString();
    QStringList buttons = asked.buttons;  // in the order the platform's style lays them out
    buttons.replaceInStrings(QStringLiteral("&"), QString());
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Cancel", "Close Without Keeping", "Save Elsewhere..."}));
    // The game kept before is still there, whole (once the disk had room again, while the save
    // dialog was open, it may have been kept anew).
    const PuzzleReadResult kept = ReadPuzzleText(KeptBytes().toStdString());
    ASSERT_TRUE(kept.puzzle);
    EXPECT_TRUE(ReadPuzzleStatus(kept.status, PuzzleType::Tridoku, 4).complete);
    if (choice != QLatin1String("save elsewhere")) EXPECT_EQ(KeptBytes(), keptBefore);
    if (choice == QLatin1String("cancel")) {
        EXPECT_EQ(script.Dialogs().size(), 1u);
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(run.session.play.sResumeMode, ScreenMode::Pause);  // waiting for the player
        EXPECT_EQ(main.board.ceTriangle(index)->CellValue(location), 1);
    } else if (choice == QLatin1String("close")) {
        EXPECT_EQ(script.Dialogs().size(), 1u);
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(QFileInfo::exists(saved));
    } else {
        EXPECT_EQ(script.Texts(),
                  QStringList({asked.text, "Please select the location to save the puzzle to...",
                               "Do you also want to save the current status of the puzzle?"}));
        EXPECT_FALSE(main.isVisible());
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PuzzleReadResult read = ReadPuzzleText(file.readAll().toStdString());
        ASSERT_TRUE(read.puzzle);
        EXPECT_TRUE(ReadPuzzleStatus(read.status, PuzzleType::Tridoku, 4).complete);
    }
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
