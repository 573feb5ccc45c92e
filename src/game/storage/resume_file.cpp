// Keeping, offering and setting aside the last game.
#include "game/storage/resume_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/storage/bounded_read.h"
#include "engine/storage/puzzle_text.h"
#include "game/storage/puzzle_file.h"
#include "game/storage/whole_file_write.h"

namespace tessaly {

namespace {

// The texts of the kept game's failures, under their own translation context.
struct ResumeFile {
    Q_DECLARE_TR_FUNCTIONS(ResumeFile)
};

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tessaly");
}

}  // namespace

QString ResumeFilePath() {
    return DataFolder() + QStringLiteral("/LastGame.tsy");
}

QString DamagedResumeFilePath() {
    return DataFolder() + QStringLiteral("/LastGame.damaged.tsy");
}

bool ResumeFileOffered() {
    const QString path = ResumeFilePath();
    if (!QFileInfo(path).isFile()) return false;
    BoundedReadError error;
    const std::optional<std::string> bytes =
        ReadBounded(QFile::encodeName(path).toStdString(), kMaxPuzzleFileBytes, error);
    if (bytes && ReadPuzzleText(*bytes).puzzle) return true;
    // Set aside, not deleted: the player may still want to look at it. The one set aside
    // before makes room.
    QFile::remove(DamagedResumeFilePath());
    if (!QFile::rename(path, DamagedResumeFilePath())) QFile::remove(path);
    return false;
}

QString SaveResumeFile(QWidget* owner, const BoardControls& board, const GameSession& session) {
    const auto mode = session.play.sResumeMode;
    const bool inPlay = (mode == ScreenMode::Solve || mode == ScreenMode::Pause) &&
                        !session.game.puzzle.bManualPuzzle &&
                        (board.ceCell.Count() > 0 || board.ceTriangle.Count() > 0);
    if (!inPlay) return {};
    // The writer makes only new files: the game kept before gives way to this one.
    RemoveResumeFile();
    if (!QDir().mkpath(DataFolder())) {
        return ResumeFile::tr("The folder %1 could not be created.").arg(DataFolder());
    }
    try {
        WritePuzzleFile(owner, board, session, ResumeFilePath(), /*includeStatus=*/true);
    } catch (const FileWriteError& failure) {
        return failure.Reason();
    }
    return {};
}

void RemoveResumeFile() {
    QFile::remove(ResumeFilePath());
}

}  // namespace tessaly
