// What the history tests share: the real history.db read back through a connection of its own,
// rows written straight into a store for the windows and the tool to show, and a thread held to
// the files' permission bits even when the tests run as root.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "engine/storage/history_figures.h"
#include "game/storage/history_store.h"

namespace tessaly::test {

// One row of the games table as SQLite holds it, read with plain SQL.
struct RawGame {
    qlonglong id = 0;
    int type = 0;
    int layout = 0;
    int difficulty = 0;
    QString source;
    QString startedAt;
    QVariant endedAt;
    qlonglong seconds = 0;
    qlonglong penaltySeconds = 0;
    int helps = 0;
    QString outcome;
    QVariant hallOfFameRank;
};

// Every row of the file at `path`, by id, read by a connection of its own (read only).
std::vector<RawGame> RawGames(const QString& path);
// Runs a statement on the file through a connection of its own.
void RawExec(const QString& path, const QString& sql);
// The first value of a statement run on the file by a connection of its own.
QVariant RawValue(const QString& path, const QString& sql);

// The history.db the game uses (in this test program's data folder), with its log and its
// shared memory file, and the one set aside, removed.
void RemoveHistoryFiles();

// A game of the kinds given, started at local noon `daysAgo` days before today plus `minute`
// minutes, ending `seconds` later with the outcome; the values a store is handed.
HistoryGame FixtureGame(int type, int layout, int difficulty, int daysAgo, int minute,
                        GameOutcome outcome, long long seconds, int helps = 0);
// Writes the games into the history at `path` as the game would: begun, then ended.
void WriteGames(const QString& path, const std::vector<HistoryGame>& games);

// A second real connection to the file holding its write lock, with a row written and not
// committed, for as long as it lives.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const QString& path);
    ~WriteLockHolder();
    WriteLockHolder(const WriteLockHolder&) = delete;
    WriteLockHolder& operator=(const WriteLockHolder&) = delete;

private:
    QString connection_;
};

// While it lives, this thread is held to the permission bits of files as any user is: a root
// test run loses the right to write a read-only file. The other rights stay.
class PermissionBitsHold {
public:
    PermissionBitsHold() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        held_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionBitsHold() {
        if (held_) (void)syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsHold(const PermissionBitsHold&) = delete;
    PermissionBitsHold& operator=(const PermissionBitsHold&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

}  // namespace tessaly::test
