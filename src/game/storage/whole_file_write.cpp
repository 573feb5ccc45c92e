// Writing a file whole or not at all.
#include "game/storage/whole_file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace tessaly {

FileWriteError::FileWriteError(const QString& reason)
    : std::runtime_error(reason.toStdString()) {}

QString FileWriteError::Reason() const {
    return QString::fromUtf8(what());
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // No fallback to writing the target in place (for folders where a new file cannot be made):
    // that would truncate the old file before the new bytes are known to fit.
    file.setDirectWriteFallback(false);
    const auto fail = [&file, &path] {
        return FileWriteError(QCoreApplication::translate("FileWrite",
                                                          "the file %1 could not be written (%2)")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly)) throw fail();
    // The device buffers: a full disk or a file-size limit may show only when the buffer is
    // flushed, and commit() renames over the old file even then. So the flush is checked here.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const FileWriteError error = fail();
        file.cancelWriting();
        throw error;
    }
    if (!file.commit()) throw fail();
}

}  // namespace tessaly
