// The Statistics window on a real history file: the figures, the last games and the plot of a
// fixture worked out by hand, the lists with "All", the export as CSV, clearing (the hall of fame
// untouched), the menu item, and the window's size and zoom.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/hall_of_fame_records.h"
#include "game/core/twips.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/ui/main_frm.h"
#include "game/ui/statistics_frm.h"
#include "tests/game/history_support.h"
#include "tests/game/modal_support.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

using test::FixtureGame;

// Sudoku 9x9 Average (type 0, layout 9, difficulty 1), and one Sudoku-X game.
std::vector<HistoryGame> Fixture() {
    return {
        FixtureGame(1, 9, 1, 10, 0, GameOutcome::Solved, 100),
        FixtureGame(0, 9, 1, 3, 0, GameOutcome::Solved, 600),
        FixtureGame(0, 9, 1, 2, 0, GameOutcome::Solved, 300, 2),
        FixtureGame(0, 9, 1, 2, 30, GameOutcome::Abandoned, 45),
        FixtureGame(0, 9, 1, 1, 0, GameOutcome::SolvedByHelp, 90, 1),
        FixtureGame(0, 9, 1, 0, 0, GameOutcome::Solved, 420),
        FixtureGame(0, 9, 1, 0, 30, GameOutcome::InPlay, 0),
    };
}

// The eight figures as the window shows them.
struct Shown {
    QString played, withoutHelp, rate, best, median, mean, current, longest;
};

class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { test::ClearSettings(); }
    QString Path() const { return folder.filePath(QStringLiteral("history.db")); }

    static Shown Figures(const Statistics_frm& window) {
        return {window.lblPlayed->text(),        window.lblFinishedWithoutHelp->text(),
                window.lblFinishRate->text(),    window.lblBest->text(),
                window.lblMedian->text(),        window.lblMean->text(),
                window.lblCurrentStreak->text(), window.lblLongestStreak->text()};
    }
    static void ChooseData(QComboBox& list, int data) {
        const int index = list.findData(data);
        ASSERT_GE(index, 0);
        list.setCurrentIndex(index);
    }

    QTemporaryDir folder;
};

void ExpectFigures(const Shown& shown, const Shown& expected) {
    EXPECT_EQ(shown.played, expected.played);
    EXPECT_EQ(shown.withoutHelp, expected.withoutHelp);
    EXPECT_EQ(shown.rate, expected.rate);
    EXPECT_EQ(shown.best, expected.best);
    EXPECT_EQ(shown.median, expected.median);
    EXPECT_EQ(shown.mean, expected.mean);
    EXPECT_EQ(shown.current, expected.current);
    EXPECT_EQ(shown.longest, expected.longest);
}

TEST_F(StatisticsTest, TheFiguresTableAndPlotOfTheChosenKinds) {
    test::WriteGames(Path(), Fixture());
    QWidget owner;
    // The filter {0, 9, 1} preselects Sudoku, 9x9 and Average, so of the fixture only the six
    // games whose first argument is 0 count here; the Sudoku-X game (first argument 1) waits for
    // "All" or type 1.
    Statistics_frm window(&owner, {0, 9, 1}, 1.0, Path());
    EXPECT_EQ(window.windowTitle(), "Statistics");
    EXPECT_EQ(window.cboPuzzleType->currentText(), "Sudoku");
    EXPECT_EQ(window.cboGridSize->currentText(), "9x9");
    EXPECT_EQ(window.cboDifficulty->currentText(), "Average");

    // Solved 600, 300 (with help) and 420; ended: those, 45 abandoned, 90 by Solve Puzzle.
    ExpectFigures(Figures(window),
                  {"6", "2", "60%", "00:05:00", "00:07:00", "00:07:20", "4 days", "4 days"});
    // The rate is solved games over ended ones: 600, 300 and 420 of five ended games is 3/5 = 60%,
    // the game in play left out. Without help counts only 600 and 420, as 300 used two helps. The
    // median is 420 s and the mean 1320/3 = 440 s. The table then lists all six games newest
    // first, the game in play with a dash for its time.
    ASSERT_EQ(window.tblLastGames->rowCount(), 6);
    const QStringList times = {"\u2013",   "00:07:00", "00:01:30",
                               "00:00:45", "00:05:00", "00:10:00"};
    const QStringList helps = {"0", "0", "1", "0", "2", "0"};
    const QStringList outcomes = {"In play",   "Solved", "Solved by help",
                                  "Abandoned", "Solved", "Solved"};
    // Columns 1 to 3 are compared row by row; the row number goes into the failure message.
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(window.tblLastGames->item(row, 1)->text(), times[row]) << row;
        EXPECT_EQ(window.tblLastGames->item(row, 2)->text(), helps[row]) << row;
        EXPECT_EQ(window.tblLastGames->item(row, 3)->text(), outcomes[row]) << row;
    }
    // The player's finishes in minutes, and the median of the last 10 at each.
    const QList<QPointF> points = window.serTimes->points();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].y(), 10.0);
    EXPECT_EQ(points[1].y(), 5.0);
    EXPECT_EQ(points[2].y(), 7.0);
    EXPECT_LT(points[0].x(), points[1].x());
    // Each median covers the finishes up to that point: 10; (10 + 5) / 2 = 7.5; then the middle of
    // 10, 5 and 7, which is 7. The last median sits at the same x as the last finish.
    const QList<QPointF> medians = window.serMedian->points();
    ASSERT_EQ(medians.size(), 3);
    EXPECT_EQ(medians[0].y(), 10.0);
    EXPECT_EQ(medians[1].y(), 7.5);
    EXPECT_EQ(medians[2].y(), 7.0);
    EXPECT_EQ(medians[2].x(), points[2].x());

    // Every kind: the Sudoku-X game of ten days ago joins in.
    ChooseData(*window.cboPuzzleType, -1);
    ChooseData(*window.cboGridSize, -1);
    ChooseData(*window.cboDifficulty, -1);
    // With the 100 s game added: 4 of 6 ended games solved is 67%, best 1:40, median of 100, 300,
    // 420 and 600 is 360 s, mean 1420/4 = 355 s. The streaks stay at 4 days because the game ten
    // days ago stands apart from them.
    ExpectFigures(Figures(window),
                  {"7", "3", "67%", "00:01:40", "00:06:00", "00:05:55", "4 days", "4 days"});
    EXPECT_EQ(window.serTimes->points().size(), 4);

    // Sudoku-X alone: one game, ten days ago, so no current streak.
    ChooseData(*window.cboPuzzleType, 1);
    ExpectFigures(Figures(window),
                  {"1", "1", "100%", "00:01:40", "00:01:40", "00:01:40", "0 days", "1 day"});

    // Tridoku shows its own list, on "All", and has no games.
    ChooseData(*window.cboPuzzleType, 2);
    EXPECT_TRUE(window.cboGridSize->isHidden());
    EXPECT_FALSE(window.cboGridSizeTridoku->isHidden());
    EXPECT_EQ(window.cboGridSizeTridoku->currentText(), "All");
    // With no games the rate and the three times show a dash, while both streaks read 0 days.
    ExpectFigures(Figures(window),
                  {"0", "0", "\u2013", "\u2013", "\u2013", "\u2013", "0 days", "0 days"});
    EXPECT_EQ(window.tblLastGames->rowCount(), 0);
    EXPECT_TRUE(window.serTimes->points().isEmpty());
}

TEST_F(StatisticsTest, TheTableHoldsTheLastTwentyGamesNewestFirst) {
    // The counts 19, 20 and 21 lie on both sides of the table's twenty-row limit.
    for (const int count : {19, 20, 21}) {
        SCOPED_TRACE(count);
        // Each pass removes the file of the pass before, so the games of the passes do not add up.
        QFile::remove(Path());
        std::vector<HistoryGame> games;
        for (int i = 0; i < count; ++i) {
            // Game i has 60 + i seconds and fifth argument i, so the newest is i = count - 1: for
            // 21 games that is 80 s, shown as 00:01:20.
            games.push_back(FixtureGame(0, 9, 1, 0, i, GameOutcome::Solved, 60 + i));
        }
        test::WriteGames(Path(), games);
        QWidget owner;
        const Statistics_frm window(&owner, {}, 1.0, Path());
        ASSERT_EQ(window.tblLastGames->rowCount(), std::min(count, 20));
        EXPECT_EQ(window.tblLastGames->item(0, 1)->text(),
                  QStringLiteral("00:01:%1").arg(count - 1));
        // Played counts every game even where the table stops at twenty rows.
        EXPECT_EQ(window.lblPlayed->text(), QString::number(count));
    }
}

TEST_F(StatisticsTest, ExportWritesEveryGameOfTheKindsAsCsv) {
    // Fields left unset here (source, penalty and helps of the first game) take their defaults,
    // which the CSV below shows as generated, 0 and 0.
    HistoryGame first;
    first.type = 0;
    first.layout = 9;
    first.difficulty = 1;
    first.startedAt = "2026-03-01T10:00:00Z";
    first.endedAt = "2026-03-01T10:07:00Z";
    first.seconds = 420;
    first.outcome = GameOutcome::Solved;
    first.hallOfFameRank = 1;
    HistoryGame second;
    second.type = 2;
    second.layout = 4;
    second.difficulty = 0;
    second.source = GameSource::File;
    second.startedAt = "2026-03-02T09:00:00Z";
    second.endedAt = "2026-03-02T09:01:00Z";
    second.seconds = 160;
    second.penaltySeconds = 100;
    second.helps = 1;
    second.outcome = GameOutcome::Abandoned;
    test::WriteGames(Path(), {first, second});

    QWidget owner;
    Statistics_frm window(&owner, {}, 1.0, Path());
    const QString target = folder.filePath(QStringLiteral("games.csv"));
    // The callback types the target into the dialog's file-name edit, found by object name, and
    // accepts; the result tells whether the dialog came at all.
    auto typed = test::OnNextModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::mouseClick(window.btnExport, Qt::LeftButton);
    EXPECT_TRUE(*typed);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A header line, CRLF line ends, ids from 1 in the order written, source and outcome as
    // lower-case words, and an empty last field for the second game, which has no hall-of-fame
    // rank.
    EXPECT_EQ(file.readAll().toStdString(),
              "id,type,layout,difficulty,source,started_at,ended_at,seconds,penalty_seconds,helps,"
              "outcome,hall_of_fame_rank\r\n"
              "1,0,9,1,generated,2026-03-01T10:00:00Z,2026-03-01T10:07:00Z,420,0,0,solved,1\r\n"
              "2,2,4,0,file,2026-03-02T09:00:00Z,2026-03-02T09:01:00Z,160,100,1,abandoned,\r\n");

    // A folder in the file's place: the write fails and says so, nothing is left.
    const QString folderTarget = folder.filePath(QStringLiteral("taken"));
    // Only "taken" is created, so "taken/x" does not exist and the file "taken/x/y.csv" cannot be
    // written.
    ASSERT_TRUE(QDir().mkpath(folderTarget));
    auto again = test::OnNextModal<QFileDialog>([&](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(folderTarget + "/x/y.csv");
        static_cast<QDialog&>(dialog).accept();
    });
    // The error box is answered with OK; only the start of its text is checked, as the rest
    // depends on the error itself.
    auto message = test::AnswerNextMessageBox(QMessageBox::Ok);
    QTest::mouseClick(window.btnExport, Qt::LeftButton);
    EXPECT_TRUE(message->shown);
    EXPECT_TRUE(message->text.startsWith("The game history could not be exported: "))
        << message->text.toStdString();
}

TEST_F(StatisticsTest, ClearingAsksFirstKeepsGamesInPlayAndNeverTheHallOfFame) {
    test::WriteGames(Path(), Fixture());
    // A hall-of-fame file is written first and its bytes kept, to compare them after clearing.
    HallOfFameRecord record = DefaultHallOfFame(0, 1, 9);
    EnterHallOfFame(record, 1, 0.001, "Ada");
    WriteHallOfFame(record);
    QFile hall(HallOfFamePath());
    ASSERT_TRUE(hall.open(QIODevice::ReadOnly));
    const QByteArray hallBefore = hall.readAll();
    hall.close();

    QWidget owner;
    Statistics_frm window(&owner, {}, 1.0, Path());
    // Answered No, the history keeps all seven rows.
    auto no = test::AnswerNextMessageBox(QMessageBox::No);
    QTest::mouseClick(window.btnClear, Qt::LeftButton);
    ASSERT_TRUE(no->shown);
    EXPECT_EQ(no->icon, QMessageBox::Question);
    EXPECT_EQ(test::RawGames(Path()).size(), 7u);

    // Answered Yes, only the game in play is left, and the Played label already reads 1 without
    // reopening the window.
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    QTest::mouseClick(window.btnClear, Qt::LeftButton);
    ASSERT_TRUE(yes->shown);
    const std::vector<test::RawGame> rows = test::RawGames(Path());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, "in_play");
    EXPECT_EQ(window.lblPlayed->text(), "1");
    ASSERT_TRUE(hall.open(QIODevice::ReadOnly));
    EXPECT_EQ(hall.readAll(), hallBefore);
    // The hall-of-fame file is removed so that later tests start without it.
    QFile::remove(HallOfFamePath());
}

TEST_F(StatisticsTest, TheWindowFollowsTheZoomAndItsSize) {
    QWidget owner;
    // Two windows, at zoom 1.0 and 2.0; their history file is never written in this test.
    Statistics_frm normal(&owner, {}, 1.0, Path());
    Statistics_frm large(&owner, {}, 2.0, Path());
    EXPECT_EQ(normal.font().pixelSize(), PointsToPixels(9.75));
    EXPECT_EQ(large.font().pixelSize(), PointsToPixels(9.75, 2.0));
    // The window's size is 13500 by 9000 twips, scaled by the zoom.
    EXPECT_EQ(large.size(), QSize(Twips(13500, 2.0), Twips(9000, 2.0)));

    normal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&normal));
    const QSize before = normal.chtTimes->size();
    // The window grows by 300 by 200 pixels; the short wait lets the resize and layout events run
    // before the chart is measured again.
    normal.resize(normal.width() + 300, normal.height() + 200);
    QTest::qWait(20);
    EXPECT_GT(normal.chtTimes->width(), before.width());
    EXPECT_GT(normal.chtTimes->height(), before.height());
}

class StatisticsMenuTest : public test::WindowTest {};

TEST_F(StatisticsMenuTest, TheMenuItemPausesTheGameAndIsOffOnlyWhilePrinting) {
    // A generated Sudoku-X puzzle of layout 6, with its clock running.
    StartPuzzle(PuzzleType::SudokuX, 6);
    ASSERT_TRUE(session.play.bClockRunning);
    ASSERT_EQ(window->mnuStatistics->text(), "S&tatistics...");
    HistoryFilter shown;
    // Inside the modal window the three lists' data are read before the Back button closes it.
    auto looked = test::OnNextModal<Statistics_frm>([&](Statistics_frm& statistics) {
        shown = {statistics.cboPuzzleType->currentData().toInt(),
                 statistics.cboGridSize->currentData().toInt(),
                 statistics.cboDifficulty->currentData().toInt()};
        QTest::mouseClick(statistics.btnBack, Qt::LeftButton);
    });
    window->mnuStatistics->trigger();
    ASSERT_TRUE(*looked);
    // The lists are preset from the running game: type 1 for Sudoku-X, layout 6, and the puzzle's
    // own difficulty.
    EXPECT_EQ(shown.type, 1);
    EXPECT_EQ(shown.layout, 6);
    EXPECT_EQ(shown.difficulty, session.game.puzzle.nDifficulty);
    // Opening the window stops the clock and leaves Pause as the mode to resume.
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);

    // The item is enabled in each of these modes except Print.
    for (const ScreenMode mode : {ScreenMode::Manual, ScreenMode::Solve, ScreenMode::Pause,
                                  ScreenMode::Solved, ScreenMode::Print, ScreenMode::NoPuzzle}) {
        window->SetScreenMode(mode);
        EXPECT_EQ(window->mnuStatistics->isEnabled(), mode != ScreenMode::Print)
            << static_cast<int>(mode);
    }
}

TEST_F(StatisticsTest, Screenshot) {
    const char* out = std::getenv("TESSALY_SCREENSHOT_DIR");
    // Pictures are made only when a folder is given in the environment.
    if (out == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    // Eighteen days of 9x9 Sudoku, Average, getting faster, with a slip or two.
    const int minutes[] = {21, 19, 22, 17, 18, 15, 16, 19, 14, 13, 15, 12, 13, 11, 14, 10, 11, 9};
    std::vector<HistoryGame> games;
    for (int day = 0; day < 18; ++day) {
        // Days 0 to 12 lie 20 to 8 days back; from day 13 two more days are skipped, so day 13 is
        // 5 days back and day 17 is 1 day back, leaving a gap at 7 and 6.
        const int ago = 20 - day - (day > 12 ? 2 : 0);
        games.push_back(FixtureGame(0, 9, 1, ago, 0, GameOutcome::Solved,
                                    minutes[day] * 60 + (day * 37) % 60, day % 5 == 2 ? 1 : 0));
        // Days 4, 10 and 16 also get an abandoned game, with fifth argument 40 on the same day.
        if (day % 6 == 4) {
            games.push_back(FixtureGame(0, 9, 1, ago, 40, GameOutcome::Abandoned, 300));
        }
    }
    test::WriteGames(Path(), games);
    QWidget owner;
    Statistics_frm window(&owner, {0, 9, 1}, 1.0, Path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The 200 ms wait lets the chart paint before the window is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(out) + "/statistics.png"));
}

}  // namespace
}  // namespace tessaly
