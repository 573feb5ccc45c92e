// Writing a file whole or not at all: the one way the game puts a file on disk (the hall of fame,
// saved games). The bytes go to a new file beside the target, which is renamed over it only once
// every byte has reached the disk; any failure leaves the old file (or no file) as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace tessaly {

// A write that did not complete. what() is the reason in UTF-8, ready to be shown to the player.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const QString& reason);
    [[nodiscard]] QString Reason() const;
};

// Replaces (or creates) `path` with `bytes`. Throws FileWriteError, naming the file and the
// system's reason, when the file cannot be opened, written, flushed or renamed; nothing is left
// behind then.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tessaly
