// Keeping, offering and setting aside the last game.
#include "game/storage/resume_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#include "engine/storage/bounded_read.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_controls.h"
#include "game/core/game_session.h"
#include "game/storage/data_folder.h"
#include "game/storage/puzzle_file.h"
#include "game/storage/whole_file_write.h"

namespace tessaly {

namespace {

// The texts of the kept game's failures, under their own translation context.
struct ResumeFile {
    Q_DECLARE_TR_FUNCTIONS(ResumeFile)
};

}  // namespace

QString ResumeFilePath() {
    return DataFolder() + QLatin1Char('/') + QLatin1String(kLastGameFileName);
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

std::optional<std::string> ResumeFileText(const BoardControls& board, const GameSession& session) {
    const auto mode = session.play.sResumeMode;
    const bool inPlay = (mode == ScreenMode::Solve || mode == ScreenMode::Pause) &&
                        !session.game.puzzle.bManualPuzzle &&
                        (board.ceCell.Count() > 0 || board.ceTriangle.Count() > 0);
    if (!inPlay) return std::nullopt;
    return PuzzleFileText(board, session, /*includeStatus=*/true);
}

QString WriteResumeFile(const std::string& text) {
    if (!QDir().mkpath(DataFolder())) {
        return ResumeFile::tr("The folder %1 could not be created.").arg(DataFolder());
    }
    RemoveStaleDataTemporaries();
    try {
        WriteWholeFile(ResumeFilePath(), QByteArray::fromStdString(text));
    } catch (const FileWriteError& failure) {
        return failure.Reason();
    }
    return {};
}

void RemoveResumeFile() {
    QFile::remove(ResumeFilePath());
}

}  // namespace tessaly
