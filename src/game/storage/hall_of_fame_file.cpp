// Reading and writing HallOfFame.dat: bounded reads, and writes that replace the file at once.
#include "game/storage/hall_of_fame_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

#include "engine/storage/bounded_read.h"
#include "game/storage/data_folder.h"
#include "game/storage/whole_file_write.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct HallOfFame {
    Q_DECLARE_TR_FUNCTIONS(HallOfFame)
};

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString TooLargeReason(const QString& path) {
    return HallOfFame::tr(
               "the file %1 is larger than a hall of fame can be (%2 bytes), so it has been "
               "left as it is")
        .arg(Shown(path))
        .arg(MaxHallOfFameBytes());
}

// The first MaxHallOfFameBytes of the file, and whether that was all of it; a file that does not
// exist is empty. Never more is read, whatever the file's size. Never returns a part of a file
// that could not be read to its end or to the limit, so a write cannot replace records it did not
// see.
BoundedPrefix ReadStoreBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (!info.isFile()) {
        throw HallOfFameError(HallOfFame::tr("the file %1 could not be read (%2)")
                                  .arg(Shown(path), HallOfFame::tr("it is not a file")));
    }
    BoundedReadError error;
    std::optional<BoundedPrefix> prefix =
        ReadBoundedPrefix(QFile::encodeName(path).toStdString(), MaxHallOfFameBytes(), error);
    if (!prefix) {
        throw HallOfFameError(HallOfFame::tr("the file %1 could not be read (%2)")
                                  .arg(Shown(path), QString::fromLocal8Bit(error.message.c_str())));
    }
    return std::move(*prefix);
}

// A read leaves an empty file behind where there was none. Nothing depends on it: a missing file
// and an empty one read alike, so a folder that cannot be written is no error here.
void CreateIfMissing(const QString& path) {
    if (QFileInfo::exists(path)) return;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
    QFile file(path);
    // NewOnly: a file that appeared meanwhile is left as it is, never truncated.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.close();
}

}  // namespace

HallOfFameError::HallOfFameError(const QString& reason)
    : std::runtime_error(reason.toStdString()) {}

QString HallOfFameError::Reason() const {
    return QString::fromUtf8(what());
}

QString HallOfFamePath() {
    return DataFolder() + QLatin1Char('/') + QLatin1String(kHallOfFameFileName);
}

HallOfFameRecord ReadHallOfFame(int32_t type, int32_t difficulty, int32_t layout) {
    const QString path = HallOfFamePath();
    CreateIfMissing(path);
    // The records of a real store all lie within the limit; beyond it nothing is looked at.
    return FindHallOfFame(ReadStoreBytes(path).bytes, type, difficulty, layout);
}

void WriteHallOfFame(const HallOfFameRecord& record) {
    const QString path = HallOfFamePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw HallOfFameError(
            HallOfFame::tr("the folder %1 could not be created").arg(Shown(folder)));
    }
    const BoundedPrefix old = ReadStoreBytes(path);
    // A file past the limit is no store this game wrote: it is never replaced by one that would
    // keep only its first part.
    if (!old.whole) throw HallOfFameError(TooLargeReason(path));
    const std::string bytes = StoreHallOfFame(old.bytes, record);
    if (bytes.size() > MaxHallOfFameBytes()) throw HallOfFameError(TooLargeReason(path));

    RemoveStaleDataTemporaries();
    try {
        WriteWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } catch (const FileWriteError& error) {
        throw HallOfFameError(error.Reason());
    }
}

}  // namespace tessaly
