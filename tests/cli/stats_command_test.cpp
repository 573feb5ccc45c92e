// `tessaly-cli stats` on a real history file written by the game's store: the figures as text
// and CSV, the filters, bad arguments, a damaged file, a missing one, and reading while a game
// holds the write lock.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/storage/history_store.h"
#include "tool_runner.h"

namespace {

using tessaly::GameOutcome;
using tessaly::HistoryGame;
using tessaly::HistoryStore;
using tessaly::testing::RunTool;
using tessaly::testing::ToolRun;

// Fills only the fields the stats read; `id` and `endedAt` stay at their defaults until
// WriteFixture sets them.
HistoryGame Game(int type, int layout, int difficulty, const char* started, GameOutcome outcome,
                 long long seconds, int helps = 0) {
    HistoryGame game;
    game.type = type;
    game.layout = layout;
    game.difficulty = difficulty;
    game.startedAt = started;
    game.seconds = seconds;
    game.helps = helps;
    game.outcome = outcome;
    return game;
}

// Each test gets a fresh temporary folder as XDG_DATA_HOME, so the store used here and the tool
// run through the shell both resolve the history to `<folder>/Tessaly/history.db`.
class StatsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        // This must happen before any RunTool call: the child shell inherits the environment when
        // it starts, and the value is overwritten for each test.
        setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
        path = data.path() + QStringLiteral("/Tessaly/history.db");
    }

    // Four games long past: two days in a row, then a gap.
    void WriteFixture() {
        // The file is written through the game's own store, so the tool reads the schema and rows
        // the game would leave.
        HistoryStore store(path, HistoryStore::Access::ReadWrite);
        for (HistoryGame game : {
                 Game(0, 9, 1, "2026-01-05T12:00:00Z", GameOutcome::Solved, 600),
                 Game(0, 9, 1, "2026-01-06T12:00:00Z", GameOutcome::Solved, 300, 2),
                 Game(0, 9, 1, "2026-01-06T13:00:00Z", GameOutcome::Abandoned, 40),
                 Game(2, 4, 0, "2026-01-08T12:00:00Z", GameOutcome::Solved, 90),
             }) {
            // A game is begun in play, which gives it its id, and is then updated to its real
            // outcome with `endedAt` equal to `startedAt`; the outcome is saved across the
            // BeginGame call for that reason.
            const GameOutcome outcome = game.outcome;
            game.outcome = GameOutcome::InPlay;
            game.id = store.BeginGame(game, QStringLiteral("fixture"));
            game.outcome = outcome;
            game.endedAt = game.startedAt;
            store.UpdateGame(game);
        }
    }

    // Members are built in declaration order, so `argc` and `argv` exist before the application
    // that takes them; `name` holds the 11 letters plus the terminating null.
    int argc = 1;
    char name[12] = "stats_tests";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    QTemporaryDir data;
    QString path;
};

TEST_F(StatsCommandTest, PrintsTheFiguresOfTheChosenKinds) {
    WriteFixture();
    const ToolRun all = RunTool("stats");
    EXPECT_EQ(all.exitCode, 0) << all.err;
    // Worked from the fixture: 3 of 4 games solved gives a 75% finish rate. Of those, two have no
    // helps. The solved times 600, 300 and 90 give a best of 90 s, a median of 300 s and a mean of
    // 330 s. The first two days are consecutive, so the longest streak is 2 days; none reaches
    // today, so the current streak is 0.
    EXPECT_EQ(all.out,
              "Games played: 4\n"
              "Finished without help: 2\n"
              "Finish rate: 75%\n"
              "Best time: 00:01:30\n"
              "Median time: 00:05:00\n"
              "Mean time: 00:05:30\n"
              "Current streak: 0 days\n"
              "Longest streak: 2 days\n");
    const ToolRun sudoku = RunTool("stats --type sudoku --layout 9 --difficulty average");
    EXPECT_EQ(sudoku.exitCode, 0) << sudoku.err;
    // Only the three 9x9 games match. Two are solved, at 300 and 600 s, one of them without help.
    // The finish rate is 2/3, shown rounded as 67%, and both the median and the mean are 450 s,
    // shown as 00:07:30.
    EXPECT_EQ(sudoku.out,
              "Games played: 3\n"
              "Finished without help: 1\n"
              "Finish rate: 67%\n"
              "Best time: 00:05:00\n"
              "Median time: 00:07:30\n"
              "Mean time: 00:07:30\n"
              "Current streak: 0 days\n"
              "Longest streak: 2 days\n");
    const ToolRun csv = RunTool("stats --csv --type tridoku --layout 4 --difficulty easy");
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // In CSV the lines end in CRLF, the finish rate is a fraction rather than a percentage, and
    // times are whole seconds.
    EXPECT_EQ(csv.out,
              "games_played,finished_without_help,finish_rate,best_seconds,median_seconds,"
              "mean_seconds,current_streak_days,longest_streak_days\r\n"
              "1,1,1,90,90,90,0,1\r\n");
    const ToolRun none = RunTool("stats --csv --type sudokux");
    // With no matching games the time fields are empty and the streaks are zero; only the data row
    // after the header's CRLF is compared.
    EXPECT_EQ(none.out.substr(none.out.find("\r\n") + 2), "0,0,,,,,0,0\r\n");
}

TEST_F(StatsCommandTest, BadArgumentsGiveTheUsage) {
    // These are an unknown type, an unsupported layout, an option missing its value, a repeated
    // option and a stray word. Each must exit with 2, print nothing on stdout and start stderr
    // with the usage; `rfind(..., 0) == 0` is the prefix test.
    for (const char* arguments : {"stats --type hexdoku", "stats --layout 5", "stats --layout",
                                  "stats --type sudoku --type sudoku", "stats extra"}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("usage: tessaly-cli stats", 0), 0u) << arguments << run.err;
    }
    // Asked for explicitly, the same usage goes to stdout with exit code 0.
    const ToolRun help = RunTool("help stats");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: tessaly-cli stats", 0), 0u) << help.out;
}

TEST_F(StatsCommandTest, AMissingHistoryIsEmptyAndADamagedOneAnErrorBothLeftAsTheyWere) {
    const ToolRun empty = RunTool("stats");
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out.rfind("Games played: 0\n", 0), 0u) << empty.out;
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(QDir().mkpath(data.path() + QStringLiteral("/Tessaly")));
    // These 4096 filler bytes are not an SQLite database.
    const QByteArray garbage(4096, '\x07');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    const ToolRun damaged = RunTool("stats");
    // A damaged history is an error, exit 1 with nothing on stdout. The file is then reread to
    // prove the tool left its bytes untouched.
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(damaged.out, "");
    EXPECT_NE(damaged.err.find("the game history could not be read"), std::string::npos)
        << damaged.err;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(StatsCommandTest, ReadsWhileARunningGameHoldsTheWriteLock) {
    WriteFixture();
    {
        // This named second connection opens the same file as a running game would, so it does not
        // touch Qt's default connection.
        QSqlDatabase game = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "game");
        game.setDatabaseName(path);
        ASSERT_TRUE(game.open());
        QSqlQuery query(game);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, and the insert that follows stays
        // uncommitted while the tool runs.
        ASSERT_TRUE(query.exec("BEGIN IMMEDIATE"));
        ASSERT_TRUE(
            query.exec("INSERT INTO games (type, layout, difficulty, source, started_at) "
                       "VALUES (0, 9, 1, 'generated', '2026-01-09T12:00:00Z')"));
        const ToolRun run = RunTool("stats --csv");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The tool still succeeds and counts the 4 committed games; the uncommitted fifth row is
        // not seen.
        EXPECT_EQ(run.out.substr(run.out.find("\r\n") + 2).substr(0, 2), "4,");
        // The transaction is rolled back and the connection closed inside the block, so `game` is
        // destroyed before removeDatabase is called on its name.
        game.rollback();
        game.close();
    }
    QSqlDatabase::removeDatabase("game");
}

}  // namespace
