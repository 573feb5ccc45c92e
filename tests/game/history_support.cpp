// Reading the history file with plain SQL, writing fixtures, holding its write lock.
#include "tests/game/history_support.h"

#include <QFile>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace tessaly::test {

namespace {

// A connection of its own for the scope of `read`, removed afterwards.
template <typename Read>
void WithConnection(const QString& path, const QString& name, const QString& options, Read read) {
    {
        // The handle lives in this inner block so that no QSqlDatabase copy for the connection
        // name is still alive when removeDatabase runs below; Qt warns about removing a connection
        // that is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.setConnectOptions(options);
        // A failed open is recorded as a test failure but does not stop the helper: `read` still
        // runs, and its queries fail with their own expectations.
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
        read(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace

std::vector<RawGame> RawGames(const QString& path) {
    std::vector<RawGame> games;
    // Opened read only, so reading the file back cannot change the file the test is checking.
    WithConnection(path, QStringLiteral("raw-games"), QStringLiteral("QSQLITE_OPEN_READONLY"),
                   [&](QSqlDatabase& database) {
                       QSqlQuery query(database);
                       EXPECT_TRUE(query.exec(QStringLiteral(
                           "SELECT id, type, layout, difficulty, source, started_at, ended_at, "
                           "seconds, penalty_seconds, helps, outcome, hall_of_fame_rank "
                           "FROM games ORDER BY id")))
                           << query.lastError().text().toStdString();
                       // Columns are taken by position, in the order of the SELECT above. endedAt
                       // and hallOfFameRank stay QVariant so that a NULL column can still be told
                       // apart from a value, which the tests check with isNull.
                       while (query.next()) {
                           games.push_back({query.value(0).toLongLong(), query.value(1).toInt(),
                                            query.value(2).toInt(), query.value(3).toInt(),
                                            query.value(4).toString(), query.value(5).toString(),
                                            query.value(6), query.value(7).toLongLong(),
                                            query.value(8).toLongLong(), query.value(9).toInt(),
                                            query.value(10).toString(), query.value(11)});
                       }
                   });
    return games;
}

QVariant RawValue(const QString& path, const QString& sql) {
    QVariant value;
    WithConnection(path, QStringLiteral("raw-value"), QStringLiteral("QSQLITE_OPEN_READONLY"),
                   [&](QSqlDatabase& database) {
                       QSqlQuery query(database);
                       EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
                       // Only the first column of the first row is kept. With no row the result
                       // stays an invalid QVariant, whose toInt() is 0.
                       if (query.next()) value = query.value(0);
                   });
    return value;
}

void RawExec(const QString& path, const QString& sql) {
    WithConnection(path, QStringLiteral("raw-exec"), QString(), [&](QSqlDatabase& database) {
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    });
}

void RemoveHistoryFiles() {
    const QString path = HistoryPath();
    // Both the live history and the copy set aside as damaged are removed, each with its SQLite
    // WAL log and shared-memory file, so no test inherits files from another.
    for (const QString& file : {path, DamagedHistoryPath(path)}) {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
    }
}

HistoryGame FixtureGame(int type, int layout, int difficulty, int daysAgo, int minute,
                        GameOutcome outcome, long long seconds, int helps) {
    // Local time 12:minute on the day `daysAgo` before today. For example, daysAgo 3 and minute 5
    // give 12:05 three days ago, stored as UTC ISO text. `minute` must be 0 to 59, or the QTime is
    // invalid.
    const QDateTime start(QDate::currentDate().addDays(-daysAgo), QTime(12, minute));
    HistoryGame game;
    game.type = type;
    game.layout = layout;
    game.difficulty = difficulty;
    game.startedAt = start.toUTC().toString(Qt::ISODate).toStdString();
    // An InPlay game keeps endedAt at its default. Any other outcome ends `seconds` after the
    // start, so seconds 60 from 12:00 ends at 12:01.
    if (outcome != GameOutcome::InPlay) {
        game.endedAt = start.addSecs(seconds).toUTC().toString(Qt::ISODate).toStdString();
    }
    game.seconds = seconds;
    game.helps = helps;
    game.outcome = outcome;
    return game;
}

void WriteGames(const QString& path, const std::vector<HistoryGame>& games) {
    HistoryStore store(path, HistoryStore::Access::ReadWrite);
    // `game` is a copy, so it can be turned into the in-play start without touching the caller's
    // vector.
    for (HistoryGame game : games) {
        const HistoryGame ended = game;
        // The store is first handed the game as in play, then updated with the ended values under
        // the id it returned. In a new file the ids therefore follow the vector's order, 1, 2, …,
        // which the filter test relies on.
        game.outcome = GameOutcome::InPlay;
        game.id = store.BeginGame(game, QStringLiteral("fixture"));
        HistoryGame final = ended;
        final.id = game.id;
        store.UpdateGame(final);
    }
}

WriteLockHolder::WriteLockHolder(const QString& path)
    : connection_(QStringLiteral("write-lock-holder")) {
    // The connection name is fixed, so two holders alive at once would share one name. The
    // connection stays registered until the destructor.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    database.setDatabaseName(path);
    EXPECT_TRUE(database.open());
    QSqlQuery query(database);
    // BEGIN IMMEDIATE takes SQLite's write lock at once rather than at the first write. The insert
    // then leaves an uncommitted row, so other writers are refused while readers, under WAL, see
    // only committed rows.
    EXPECT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        << query.lastError().text().toStdString();
    EXPECT_TRUE(query.exec(
        QStringLiteral("INSERT INTO games (type, layout, difficulty, source, started_at) "
                       "VALUES (0, 9, 1, 'generated', '2026-01-01T00:00:00Z')")))
        << query.lastError().text().toStdString();
}

WriteLockHolder::~WriteLockHolder() {
    {
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        // Rolling back drops the uncommitted row, so the file is left as it was before the holder.
        // The scoped handle is needed before removeDatabase, for the same reason as in
        // WithConnection.
        database.rollback();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

}  // namespace tessaly::test
