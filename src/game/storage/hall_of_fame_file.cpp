// Reading and writing HallOfFame.dat: whole-file reads, and writes that replace the file at once.
#include "game/storage/hall_of_fame_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <string_view>

#include "game/storage/whole_file_write.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct HallOfFame {
    Q_DECLARE_TR_FUNCTIONS(HallOfFame)
};

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The whole file; a file that does not exist is empty. Never returns a part of a file that could
// not be read to the end, so a write cannot replace records it did not see.
QByteArray ReadAllBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (!info.isFile()) {
        throw HallOfFameError(HallOfFame::tr("the file %1 could not be read (%2)")
                                  .arg(Shown(path), HallOfFame::tr("it is not a file")));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw HallOfFameError(HallOfFame::tr("the file %1 could not be read (%2)")
                                  .arg(Shown(path), file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw HallOfFameError(HallOfFame::tr("the file %1 could not be read (%2)")
                                  .arg(Shown(path), file.errorString()));
    }
    return bytes;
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessaly/HallOfFame.dat");
}

HallOfFameRecord ReadHallOfFame(int32_t type, int32_t difficulty, int32_t layout) {
    const QString path = HallOfFamePath();
    CreateIfMissing(path);
    const QByteArray bytes = ReadAllBytes(path);
    return FindHallOfFame(View(bytes), type, difficulty, layout);
}

void WriteHallOfFame(const HallOfFameRecord& record) {
    const QString path = HallOfFamePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw HallOfFameError(
            HallOfFame::tr("the folder %1 could not be created").arg(Shown(folder)));
    }
    const std::string bytes = StoreHallOfFame(View(ReadAllBytes(path)), record);

    try {
        WriteWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } catch (const FileWriteError& error) {
        throw HallOfFameError(error.Reason());
    }
}

}  // namespace tessaly
