// history.db: the game history in SQLite, beside HallOfFame.dat in the data folder. The one home
// of its schema, its migrations and its queries; the game writes it (HistoryRecorder), the
// Statistics window and `tessaly-cli stats` read it. Qt Core and Qt SQL only, no windows, so that
// the command-line tool can link it. Every value is bound, never written into the SQL text.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/storage/history_figures.h"

namespace tessaly {

// The version PRAGMA user_version holds once the schema is complete; a file at a lower version is
// brought up to it one step at a time, a file at a higher one (from a newer game) is left alone.
inline constexpr int kHistorySchemaVersion = 1;

// How long a write waits for another running game's write before it gives up.
inline constexpr int kHistoryBusyTimeoutMs = 300;

// A history that cannot serve. what() is the reason in UTF-8, ready to be shown to the player.
class HistoryError : public std::runtime_error {
public:
    enum class Kind {
        CannotOpen,    // the folder or the file cannot be made or opened
        Damaged,       // not a database, or a damaged one
        Busy,          // another running game holds it
        ReadOnly,      // the file or its folder cannot be written
        Full,          // the disk is full
        NewerVersion,  // written by a newer version of the game
        Other
    };
    HistoryError(Kind kind, const QString& reason);
    [[nodiscard]] Kind ErrorKind() const { return kind_; }
    [[nodiscard]] QString Reason() const;

private:
    Kind kind_;
};

// ~/.local/share/Tessaly/history.db (under $XDG_DATA_HOME when that is set), and the name a
// damaged one is set aside under.
[[nodiscard]] QString HistoryPath();
[[nodiscard]] QString DamagedHistoryPath(const QString& path);

// Moves a damaged history and its write-ahead log out of the way, so that nothing overwrites
// them; one set aside before gives way. False when the file could not be moved.
[[nodiscard]] bool SetAsideDamagedHistory(const QString& path);

// The kinds of game a query covers; an empty field takes every value.
struct HistoryFilter {
    std::optional<int32_t> type;
    std::optional<int32_t> layout;
    std::optional<int32_t> difficulty;
};

class HistoryStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // ReadWrite makes the folder and the file when missing, switches to WAL and brings the schema
    // up to date, each change in one transaction. ReadOnly never writes, creates nothing and
    // reads a missing file as an empty history; it reads while a game writes. Throws
    // HistoryError.
    HistoryStore(const QString& path, Access access);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // A new row for a game that went into play; its id. In the same transaction the game the
    // kept game's row stood for, when still in play, is abandoned (another board replaced it),
    // and the link to the kept game moves to this row with the puzzle's givens.
    int64_t BeginGame(const HistoryGame& game, const QString& givens);
    // The row of the kept game, when it is still in play and its puzzle has these givens.
    [[nodiscard]] std::optional<HistoryGame> KeptGame(const QString& givens) const;
    // Writes the row's end, time, penalty, helps, outcome and rank; a row that has ended leaves
    // the link to the kept game.
    void UpdateGame(const HistoryGame& game);
    // The kept game is gone: its row, when still in play, is abandoned at `endedAt`.
    void AbandonKeptGame(const QString& endedAt);
    // Every game that has ended is removed; games still in play stay to be finished.
    void ClearEndedGames();

    // The games of the kinds, oldest first.
    [[nodiscard]] std::vector<HistoryGame> Games(const HistoryFilter& filter = {}) const;
    [[nodiscard]] std::optional<HistoryGame> Game(int64_t id) const;

private:
    void Open(Access access);
    void Migrate();
    QString connection_;
    QString path_;
    bool missing_ = false;  // read only, and there is no file: an empty history
};

// Today's local day number (QDate::toJulianDay), and the present time in ISO 8601 UTC to the
// second.
[[nodiscard]] int64_t LocalToday();
[[nodiscard]] QString NowIsoUtc();

}  // namespace tessaly
