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
    // Unbuffered, each write reaches the file system at once. A full disk or a file-size limit
    // that takes only a part of the bytes answers that part without a reason; the write of the
    // rest then fails with the system's own ("No space left on device"). A buffered device would
    // report the short flush as "Unknown error".
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw fail();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const FileWriteError error = fail();
            file.cancelWriting();
            throw error;
        }
        done += written;
    }
    if (file.error() != QFileDevice::NoError) {
        const FileWriteError error = fail();
        file.cancelWriting();
        throw error;
    }
    if (!file.commit()) throw fail();
}

}  // namespace tessaly
