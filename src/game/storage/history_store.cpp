// The history's schema, its migrations and its queries, over Qt SQL's SQLite driver.
#include "game/storage/history_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <array>
#include <string_view>
#include <utility>

namespace tessaly {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("GameHistory", text);
}

// SQLite's primary result codes that tell what went wrong.
enum SqliteCode : int {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

// The steps from each version to the next: step i takes a file at version i to version i + 1.
// A step is never changed once released; a new version adds a step.
const std::array<std::vector<const char*>, kHistorySchemaVersion> kMigrations = {{
    // 0 -> 1: the games, and the link from the kept game to its row.
    {R"(CREATE TABLE games (
            id INTEGER PRIMARY KEY,
            type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2),
            layout INTEGER NOT NULL,
            difficulty INTEGER NOT NULL CHECK (difficulty BETWEEN 0 AND 3),
            source TEXT NOT NULL
                CHECK (source IN ('generated', 'typed', 'file', 'continued')),
            started_at TEXT NOT NULL,
            ended_at TEXT,
            seconds INTEGER NOT NULL DEFAULT 0,
            penalty_seconds INTEGER NOT NULL DEFAULT 0,
            helps INTEGER NOT NULL DEFAULT 0,
            outcome TEXT NOT NULL DEFAULT 'in_play'
                CHECK (outcome IN ('in_play', 'solved', 'solved_by_help', 'abandoned')),
            hall_of_fame_rank INTEGER CHECK (hall_of_fame_rank BETWEEN 1 AND 5)))",
     "CREATE INDEX games_by_kind ON games (type, layout, difficulty, started_at)",
     R"(CREATE TABLE kept_game (
            only_row INTEGER PRIMARY KEY CHECK (only_row = 1),
            game_id INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,
            givens TEXT NOT NULL))"},
}};

// The columns, then the local calendar day a game started as a day number (the same numbers as
// QDate::toJulianDay) and the second it ended: SQLite works them out in C for every row, where
// parsing the text of 10,000 times in Qt would keep the Statistics window waiting.
constexpr const char* kGameColumns =
    "id, type, layout, difficulty, source, started_at, ended_at, seconds, penalty_seconds, "
    "helps, outcome, hall_of_fame_rank, "
    "CAST(julianday(started_at, 'localtime', 'start of day') + 0.5 AS INTEGER), "
    "CAST(strftime('%s', ended_at) AS INTEGER)";

// The kept game's row, while still in play, is abandoned at the bound time.
constexpr const char* kAbandonKeptGame =
    "UPDATE games SET outcome = 'abandoned', ended_at = ? "
    "WHERE outcome = 'in_play' AND id IN (SELECT game_id FROM kept_game)";

// SQLite reports extended result codes, and the low eight bits of one are its primary code, so
// every extended variant lands in its primary's case. A native code that is not a number reads as
// 0 and, like any code not listed, gives Other.
HistoryError::Kind KindOf(const QSqlError& error) {
    switch (error.nativeErrorCode().toInt() & 0xff) {
        case kBusy:
        case kLocked:
            return HistoryError::Kind::Busy;
        case kReadOnly:
            return HistoryError::Kind::ReadOnly;
        case kCorrupt:
        case kNotADatabase:
            return HistoryError::Kind::Damaged;
        case kFull:
            return HistoryError::Kind::Full;
        case kCantOpen:
            return HistoryError::Kind::CannotOpen;
        case kIoError:
        default:
            return HistoryError::Kind::Other;
    }
}

// The busy, read-only and full messages name only the file; the damaged one and the fallback add
// SQLite's own text, or Qt's combined text when the driver gave none.
HistoryError Failure(const QString& path, const QSqlError& error) {
    const HistoryError::Kind kind = KindOf(error);
    const QString file = QDir::toNativeSeparators(path);
    const QString why = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (kind) {
        case HistoryError::Kind::Busy:
            return {kind, Translate("the file %1 is in use by another running game").arg(file)};
        case HistoryError::Kind::ReadOnly:
            return {kind, Translate("the file %1 cannot be written").arg(file)};
        case HistoryError::Kind::Damaged:
            return {kind, Translate("the file %1 is damaged (%2)").arg(file, why)};
        case HistoryError::Kind::Full:
            return {kind, Translate("the disk holding %1 is full").arg(file)};
        default:
            return {kind, Translate("the file %1 could not be used (%2)").arg(file, why)};
    }
}

// A string_view need not end in a zero byte, so its length is passed explicitly.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A null QVariant that carries the Int type makes the driver bind SQL NULL for an absent value.
QVariant OrNull(const std::optional<int>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

// An empty text stands for no value. GameOfRow reads a NULL ended_at back as an empty string, so
// writing it again through here keeps the column NULL.
QVariant OrNull(const std::string& text) {
    return text.empty() ? QVariant(QMetaType(QMetaType::QString))
                        : QVariant(QString::fromStdString(text));
}

// A query on the connection that throws the classified failure.
class Statement {
public:
    // database(connection, false) fetches the connection Open added, without trying to open it
    // again; a prepare that fails throws the classified failure at once.
    Statement(const QString& connection, const QString& path, const QString& sql)
        : query_(QSqlDatabase::database(connection, false)), path_(path) {
        // Every caller reads its rows once, in order, so the driver need not keep them for
        // scrolling back.
        query_.setForwardOnly(true);
        if (!query_.prepare(sql)) throw Failure(path_, query_.lastError());
    }
    // Values are bound by position, in call order, so the Bind calls must follow the order of the
    // ? marks in the SQL.
    Statement& Bind(const QVariant& value) {
        query_.addBindValue(value);
        return *this;
    }
    // How a game stands, in the column order ended_at, seconds, penalty_seconds, helps, outcome,
    // hall_of_fame_rank: the columns a game's end writes.
    Statement& BindEnd(const HistoryGame& game) {
        // This order is both the SET list of UpdateGame and the tail of BeginGame's INSERT after
        // started_at.
        return Bind(OrNull(game.endedAt))
            .Bind(static_cast<qlonglong>(game.seconds))
            .Bind(static_cast<qlonglong>(game.penaltySeconds))
            .Bind(game.helps)
            .Bind(Text(OutcomeText(game.outcome)))
            .Bind(OrNull(game.hallOfFameRank));
    }
    // The query, positioned before its first row.
    QSqlQuery Run() {
        if (!query_.exec()) throw Failure(path_, query_.lastError());
        // The query is moved out, so the Statement is spent after Run.
        return std::move(query_);
    }

private:
    QSqlQuery query_;
    QString path_;
};

// The indices follow kGameColumns. An unknown source reads as Generated and an unknown outcome as
// Abandoned. A NULL ended_at gives an empty string and an endedSecond of 0, and a NULL rank leaves
// hallOfFameRank unset.
HistoryGame GameOfRow(const QSqlQuery& row) {
    HistoryGame game;
    game.id = row.value(0).toLongLong();
    game.type = row.value(1).toInt();
    game.layout = row.value(2).toInt();
    game.difficulty = row.value(3).toInt();
    game.source =
        SourceFromText(row.value(4).toString().toStdString()).value_or(GameSource::Generated);
    game.startedAt = row.value(5).toString().toStdString();
    game.endedAt = row.value(6).toString().toStdString();
    game.seconds = row.value(7).toLongLong();
    game.penaltySeconds = row.value(8).toLongLong();
    game.helps = row.value(9).toInt();
    game.outcome =
        OutcomeFromText(row.value(10).toString().toStdString()).value_or(GameOutcome::Abandoned);
    if (!row.value(11).isNull()) game.hallOfFameRank = row.value(11).toInt();
    game.startedDay = row.value(12).toLongLong();
    game.endedSecond = row.value(13).toLongLong();
    return game;
}

// The first value of a statement's first row, the statement finished so that it holds no read
// transaction open.
QVariant Scalar(const QString& connection, const QString& path, const QString& sql) {
    QSqlQuery query = Statement(connection, path, sql).Run();
    // With no row the value is invalid, so toInt() gives 0 and toString() gives an empty string.
    QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    return value;
}

// One write transaction; rolled back unless Commit() is reached.
class WriteTransaction {
public:
    // BEGIN IMMEDIATE runs through a Statement, so a busy file throws as Busy. Because the
    // constructor then throws, the destructor never runs and nothing is rolled back.
    WriteTransaction(const QString& connection, const QString& path)
        : connection_(connection), path_(path) {
        // IMMEDIATE takes the write lock at once, so a busy file is found before anything.
        Statement(connection_, path_, "BEGIN IMMEDIATE").Run();
    }
    // This is reached without Commit when a statement inside the transaction throws, as in
    // BeginGame's second INSERT. The rollback's own result is not looked at.
    ~WriteTransaction() {
        if (!committed_) QSqlDatabase::database(connection_, false).rollback();
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    // committed_ is set only after COMMIT succeeds; a COMMIT that throws still leaves the rollback
    // to the destructor.
    void Commit() {
        Statement(connection_, path_, "COMMIT").Run();
        committed_ = true;
    }

private:
    QString connection_;
    QString path_;
    bool committed_ = false;
};

}  // namespace

// The reason is kept as UTF-8 in runtime_error, and Reason() decodes it back.
HistoryError::HistoryError(Kind kind, const QString& reason)
    : std::runtime_error(reason.toStdString()), kind_(kind) {}

QString HistoryError::Reason() const {
    return QString::fromUtf8(what());
}

// GenericDataLocation is the shared data folder, not one named after the application, so the game
// and the command-line tool find the same file.
QString HistoryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessaly/history.db");
}

// Example: ".../history.db" gives ".../history.damaged.db"; a path that does not end in ".db"
// keeps its whole name, so "history" gives "history.damaged.db".
QString DamagedHistoryPath(const QString& path) {
    QString aside = path;
    if (aside.endsWith(QStringLiteral(".db"))) aside.chop(3);
    return aside + QStringLiteral(".damaged.db");
}

bool SetAsideDamagedHistory(const QString& path) {
    const QString aside = DamagedHistoryPath(path);
    // QFile::rename does not replace an existing file, so an earlier set-aside copy and its log
    // and index are removed first.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(aside + QLatin1String(suffix));
    // Only the main file's move decides the result. The log's move and the removal of the index
    // that follow are not checked.
    if (!QFile::rename(path, aside)) return false;
    // The log belongs to the file it was written for; the shared memory index is rebuilt.
    QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return true;
}

// The connection name comes from the object's address, so two stores alive at the same time never
// share a Qt connection. When Open throws, the destructor does not run, so the catch removes the
// connection.
HistoryStore::HistoryStore(const QString& path, Access access)
    : connection_(QStringLiteral("tessaly-history-%1").arg(reinterpret_cast<quintptr>(this))),
      path_(path) {
    try {
        Open(access);
    } catch (...) {
        QSqlDatabase::removeDatabase(connection_);
        throw;
    }
}

HistoryStore::~HistoryStore() {
    {
        // The handle lives in its own scope so that it is gone before removeDatabase, which needs
        // no copy of the connection still held.
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        if (database.isOpen()) database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void HistoryStore::Open(Access access) {
    const QString file = QDir::toNativeSeparators(path_);
    // No connection is added here. Every query checks missing_ before it touches the connection
    // and returns an empty result.
    if (access == Access::ReadOnly && !QFileInfo::exists(path_)) {
        missing_ = true;
        return;
    }
    // mkpath also succeeds when the folder already exists.
    if (access == Access::ReadWrite && !QDir().mkpath(QFileInfo(path_).absolutePath())) {
        throw HistoryError(HistoryError::Kind::CannotOpen,
                           Translate("the folder %1 could not be created")
                               .arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath())));
    }
    if (QFileInfo(path_).isDir()) {
        throw HistoryError(HistoryError::Kind::CannotOpen,
                           Translate("%1 is a folder, not a file").arg(file));
    }
    // A name that is not set falls through to this check, because addDatabase returns an invalid
    // database when Qt has no QSQLITE driver.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!database.isValid()) {
        throw HistoryError(HistoryError::Kind::CannotOpen,
                           Translate("the SQLite driver of Qt is not installed"));
    }
    database.setDatabaseName(path_);
    // With this option, a locked file is retried for kHistoryBusyTimeoutMs before SQLite reports
    // it busy, and that report KindOf turns into Busy.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kHistoryBusyTimeoutMs);
    if (access == Access::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database.setConnectOptions(options);
    // A file that cannot be opened is classified from the driver's error, most often as CannotOpen
    // or ReadOnly.
    if (!database.open()) throw Failure(path_, database.lastError());

    // The first read finds a file that is no database at all.
    const int found = Scalar(connection_, path_, QStringLiteral("PRAGMA user_version")).toInt();
    if (found > kHistorySchemaVersion) {
        throw HistoryError(
            HistoryError::Kind::NewerVersion,
            Translate("the file %1 was written by a newer version of Tessaly").arg(file));
    }
    // The read-only access stops here: no check, no journal change and no migration are done on a
    // file it may not write.
    if (access == Access::ReadOnly) {
        // A file the game has only begun is read as empty.
        if (found < kHistorySchemaVersion) missing_ = true;
        return;
    }
    // quick_check gives "ok" or the text of the first problem found, and that text goes into the
    // message.
    const QString check =
        Scalar(connection_, path_, QStringLiteral("PRAGMA quick_check")).toString();
    if (check != QStringLiteral("ok")) {
        throw HistoryError(HistoryError::Kind::Damaged,
                           Translate("the file %1 is damaged (%2)").arg(file, check));
    }
    // Readers (the Statistics window, the command-line tool) never wait for the writer then.
    if (Scalar(connection_, path_, QStringLiteral("PRAGMA journal_mode = WAL")).toString() !=
        QStringLiteral("wal")) {
        throw HistoryError(HistoryError::Kind::ReadOnly,
                           Translate("the file %1 cannot be written").arg(file));
    }
    // Foreign keys are set for each connection. Without them, kept_game's ON DELETE CASCADE does
    // nothing on this connection.
    Statement(connection_, path_, "PRAGMA foreign_keys = ON").Run();
    // A file at the current version is not touched. Only a lower one reaches Migrate.
    if (found < kHistorySchemaVersion) Migrate();
}

void HistoryStore::Migrate() {
    // The steps and the version number share one transaction, so a step that fails leaves both the
    // schema and user_version as they were.
    WriteTransaction transaction(connection_, path_);
    // Read again under the write lock: another game may have brought the file up meanwhile.
    int at = Scalar(connection_, path_, QStringLiteral("PRAGMA user_version")).toInt();
    for (; at < kHistorySchemaVersion; ++at) {
        // kMigrations has exactly kHistorySchemaVersion entries, and at < kHistorySchemaVersion
        // here, so the index is in range.
        for (const char* step : kMigrations[static_cast<std::size_t>(at)]) {
            Statement(connection_, path_, step).Run();
        }
    }
    // PRAGMA takes no bound value; the number is the program's own constant.
    Statement(connection_, path_, QStringLiteral("PRAGMA user_version = %1").arg(at)).Run();
    transaction.Commit();
}

// Every step below runs in one transaction. A throw at any step rolls back the abandon, the insert
// and the link together.
int64_t HistoryStore::BeginGame(const HistoryGame& game, const QString& givens) {
    WriteTransaction transaction(connection_, path_);
    // The kept game's row still in play is ended at the new game's start time.
    Statement(connection_, path_, kAbandonKeptGame)
        .Bind(QString::fromStdString(game.startedAt))
        .Run();
    QSqlQuery insert =
        Statement(connection_, path_,
                  "INSERT INTO games (type, layout, difficulty, source, started_at, ended_at, "
                  "seconds, penalty_seconds, helps, outcome, hall_of_fame_rank) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(game.type)
            .Bind(game.layout)
            .Bind(game.difficulty)
            .Bind(Text(SourceText(game.source)))
            .Bind(QString::fromStdString(game.startedAt))
            .BindEnd(game)
            .Run();
    // games.id is an INTEGER PRIMARY KEY, so the rowid that lastInsertId gives is the new row's
    // id.
    const int64_t id = insert.lastInsertId().toLongLong();
    // only_row can only be 1, so there is never more than one link. The upsert replaces an
    // existing one in place.
    Statement(connection_, path_,
              "INSERT INTO kept_game (only_row, game_id, givens) VALUES (1, ?, ?) "
              "ON CONFLICT (only_row) DO UPDATE SET game_id = excluded.game_id, "
              "givens = excluded.givens")
        .Bind(static_cast<qlonglong>(id))
        .Bind(givens)
        .Run();
    transaction.Commit();
    return id;
}

// A link whose givens differ, or whose row has already ended, gives no row.
std::optional<HistoryGame> HistoryStore::KeptGame(const QString& givens) const {
    if (missing_) return std::nullopt;
    QSqlQuery row = Statement(connection_, path_,
                              (QStringLiteral("SELECT ") + QLatin1String(kGameColumns) +
                               QStringLiteral(" FROM games WHERE outcome = 'in_play' AND id = "
                                              "(SELECT game_id FROM kept_game WHERE givens = ?)")))
                        .Bind(givens)
                        .Run();
    if (!row.next()) return std::nullopt;
    return GameOfRow(row);
}

// The id is bound after BindEnd's six values because WHERE id = ? is the last mark in the SQL.
void HistoryStore::UpdateGame(const HistoryGame& game) {
    WriteTransaction transaction(connection_, path_);
    Statement(connection_, path_,
              "UPDATE games SET ended_at = ?, seconds = ?, penalty_seconds = ?, helps = ?, "
              "outcome = ?, hall_of_fame_rank = ? WHERE id = ?")
        .BindEnd(game)
        .Bind(static_cast<qlonglong>(game.id))
        .Run();
    // A row still in play keeps its link, so that it can be continued later.
    if (game.outcome != GameOutcome::InPlay) {
        Statement(connection_, path_, "DELETE FROM kept_game WHERE game_id = ?")
            .Bind(static_cast<qlonglong>(game.id))
            .Run();
    }
    transaction.Commit();
}

// The link is removed whether or not its row was still in play; a row that had already ended keeps
// its outcome and end time.
void HistoryStore::AbandonKeptGame(const QString& endedAt) {
    WriteTransaction transaction(connection_, path_);
    Statement(connection_, path_, kAbandonKeptGame).Bind(endedAt).Run();
    Statement(connection_, path_, "DELETE FROM kept_game").Run();
    transaction.Commit();
}

void HistoryStore::ClearEndedGames() {
    WriteTransaction transaction(connection_, path_);
    // On a connection opened for writing, foreign keys are on, so a removed row's kept_game link
    // goes with it through ON DELETE CASCADE.
    Statement(connection_, path_, "DELETE FROM games WHERE outcome <> 'in_play'").Run();
    transaction.Commit();
}

// Each filter value is bound twice, once for the IS NULL test and once for the comparison.
// Example: type 2 with no layout gives (2 IS NULL OR type = 2) AND (NULL IS NULL OR ...), so only
// the type narrows the rows.
std::vector<HistoryGame> HistoryStore::Games(const HistoryFilter& filter) const {
    std::vector<HistoryGame> games;
    if (missing_) return games;
    // A NULL filter value matches every row: the values are bound, the SQL text is fixed.
    QSqlQuery rows = Statement(connection_, path_,
                               (QStringLiteral("SELECT ") + QLatin1String(kGameColumns) +
                                QStringLiteral(" FROM games WHERE (? IS NULL OR type = ?) "
                                               "AND (? IS NULL OR layout = ?) "
                                               "AND (? IS NULL OR difficulty = ?) "
                                               "ORDER BY started_at, id")))
                         .Bind(OrNull(filter.type))
                         .Bind(OrNull(filter.type))
                         .Bind(OrNull(filter.layout))
                         .Bind(OrNull(filter.layout))
                         .Bind(OrNull(filter.difficulty))
                         .Bind(OrNull(filter.difficulty))
                         .Run();
    // Every matching row becomes one HistoryGame, in the order the query returns them.
    while (rows.next())
        games.push_back(GameOfRow(rows));
    return games;
}

std::optional<HistoryGame> HistoryStore::Game(int64_t id) const {
    if (missing_) return std::nullopt;
    QSqlQuery row = Statement(connection_, path_,
                              (QStringLiteral("SELECT ") + QLatin1String(kGameColumns) +
                               QStringLiteral(" FROM games WHERE id = ?")))
                        .Bind(static_cast<qlonglong>(id))
                        .Run();
    if (!row.next()) return std::nullopt;
    return GameOfRow(row);
}

int64_t LocalToday() {
    // These are the same day numbers that the julianday expression in kGameColumns gives for
    // startedDay, so the two can be compared directly.
    return QDate::currentDate().toJulianDay();
}

QString NowIsoUtc() {
    // This time is in UTC, and SQLite's 'localtime' modifier moves it to the local day in
    // startedDay.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

}  // namespace tessaly
