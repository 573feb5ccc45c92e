// The game history: how long one write takes (a game ending, a game beginning), and how long the
// Statistics window takes to open on a history of 10,000 games (every kind shown: all rows read,
// figured, tabled and plotted). Runs on Qt's offscreen platform unless another is set.
#include <QApplication>
#include <QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/storage/history_store.h"
#include "game/ui/statistics_frm.h"

namespace {

using namespace tessaly;

// Type cycles through 0 to 2 and difficulty through 0 to 3; every game is 9x9 and starts now.
HistoryGame NewGame(int i) {
    HistoryGame game;
    game.type = i % 3;
    game.layout = 9;
    game.difficulty = i % 4;
    game.startedAt = NowIsoUtc().toStdString();
    return game;
}

// One game is begun once; each iteration then rewrites that same row, with one more second each
// time, so every write changes the stored values.
void HistoryWriteEnd(benchmark::State& state) {
    QTemporaryDir folder;
    HistoryStore store(folder.filePath("history.db"), HistoryStore::Access::ReadWrite);
    HistoryGame game = NewGame(0);
    game.id = store.BeginGame(game, QStringLiteral("givens"));
    game.outcome = GameOutcome::Solved;
    game.endedAt = NowIsoUtc().toStdString();
    for (auto _ : state) {
        ++game.seconds;
        store.UpdateGame(game);
    }
}
BENCHMARK(HistoryWriteEnd)->Unit(benchmark::kMillisecond);

// Each iteration adds a new game row, so the table grows while it runs.
void HistoryWriteBegin(benchmark::State& state) {
    QTemporaryDir folder;
    HistoryStore store(folder.filePath("history.db"), HistoryStore::Access::ReadWrite);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.BeginGame(NewGame(++i), QStringLiteral("givens")));
}
BENCHMARK(HistoryWriteBegin)->Unit(benchmark::kMillisecond);

// 10,000 finished games over 1,000 days, written in one transaction.
void FillHistory(const QString& path, int games) {
    { HistoryStore store(path, HistoryStore::Access::ReadWrite); }
    {
        // The store opened and closed just above creates the file and its tables; this separate,
        // named connection then writes the rows straight into them.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        database.setDatabaseName(path);
        database.open();
        // A single transaction, so the many inserts are committed to the file once.
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral(
            "INSERT INTO games (type, layout, difficulty, source, started_at, ended_at, seconds, "
            "helps, outcome) VALUES (?, ?, ?, 'generated', ?, ?, ?, ?, ?)"));
        const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-1000);
        for (int i = 0; i < games; ++i) {
            // Games start 8,640 seconds (a tenth of a day) apart, so 10,000 games span 1,000 days.
            const QDateTime start = first.addSecs(static_cast<qint64>(i) * 8640);
            insert.addBindValue(i % 3);
            insert.addBindValue(9);
            insert.addBindValue(i % 4);
            insert.addBindValue(start.toString(Qt::ISODate));
            insert.addBindValue(start.addSecs(600).toString(Qt::ISODate));
            // Playing time lies between 300 and 1,199 seconds: game 1 gives 300 + 7,919 % 900 =
            // 1,019.
            insert.addBindValue(300 + (i * 7919) % 900);
            // Every fifth game counts as helped and every ninth as abandoned.
            insert.addBindValue(i % 5 == 0 ? 1 : 0);
            insert.addBindValue(i % 9 == 0 ? QStringLiteral("abandoned")
                                           : QStringLiteral("solved"));
            insert.exec();
        }
        database.commit();
        database.close();
    }
    // The database and query objects are gone once the block above ends, so the named connection
    // can be removed without one still in use.
    QSqlDatabase::removeDatabase("fill");
}

void StatisticsWindowOpens(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("history.db");
    FillHistory(path, static_cast<int>(state.range(0)));
    QWidget owner;
    for (auto _ : state) {
        Statistics_frm window(&owner, {}, 1.0, path);
        window.show();
        // Lets the window be laid out and painted once, so the time covers drawing as well as
        // reading.
        QApplication::processEvents();  // laid out and painted once
        benchmark::DoNotOptimize(window.Games().size());
    }
}
BENCHMARK(StatisticsWindowOpens)->Arg(10000)->Unit(benchmark::kMillisecond);

// The part of the opening that reads the rows.
void HistoryReadAll(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("history.db");
    FillHistory(path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const HistoryStore store(path, HistoryStore::Access::ReadOnly);
        benchmark::DoNotOptimize(store.Games().size());
    }
}
BENCHMARK(HistoryReadAll)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The Statistics window needs a QApplication, so it exists before any benchmark runs.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
