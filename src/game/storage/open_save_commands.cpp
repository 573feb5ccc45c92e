// The open and save commands. Each catches every failure raised below it and reports it in one
// message made of the command's sentence, the support address, the error's number and its
// description.
#include "game/storage/open_save_commands.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "engine/core/difficulty.h"
#include "game/core/message_boxes.h"
#include "game/core/web_addresses.h"
#include "game/storage/puzzle_file.h"
#include "game/storage/whole_file_write.h"

namespace tessaly {

namespace {

// The texts of the commands' messages and dialogs, under their own translation context.
struct OpenSave {
    Q_DECLARE_TR_FUNCTIONS(OpenSave)
};

// A failed write has no number of its own beside the reading failures of the open command.
constexpr int kWriteFailedNumber = 4;
// Anything else that escapes the operations (out of memory, a broken invariant).
constexpr int kUnexpectedNumber = 5;

void ReportFailure(QWidget* owner, const char* sentence, int number, const QString& description) {
    const QString text = OpenSave::tr(sentence).arg(QString::fromLatin1(kSupportEmail)) +
                         QStringLiteral("\r\n\r\n") + OpenSave::tr("Error Number: %1").arg(number) +
                         QStringLiteral("\r\n") + OpenSave::tr("Description: %1").arg(description);
    Inform(owner, text);
}

constexpr const char* kOpenFailed = QT_TRANSLATE_NOOP(
    "OpenSave",
    "An unexpected error occured opening the sudoku file. Please email %1 with details of the "
    "error.");
constexpr const char* kSaveFailed = QT_TRANSLATE_NOOP(
    "OpenSave",
    "An unexpected error occured saving the sudoku file. Please email %1 with details of the "
    "error.");

// Every setting of a file dialog, set afresh for each use; the first filter is chosen.
void PrepareDialog(QFileDialog& dialog, const char* title, const QString& initialName,
                   const QStringList& filters) {
    dialog.setWindowTitle(OpenSave::tr(title));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(QString::fromLatin1(kDefaultSuffix));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.selectFile(initialName);
}

// The chosen path, or an empty text when the player cancelled.
QString ChosenPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

QString TypeWord(PuzzleType type) {
    switch (type) {
        case PuzzleType::Sudoku:
            return QStringLiteral("Sudoku");
        case PuzzleType::SudokuX:
            return QStringLiteral("SudokuX");
        case PuzzleType::Tridoku:
            return QStringLiteral("TriDoku");
    }
    return QStringLiteral("Unknown");
}

}  // namespace

QString DefaultSaveName(const Game& game, const QDate& today) {
    const int n = game.layout.nMaxNumber;
    return QStringLiteral("%1 %2x%2 %3 %4.tsy")
        .arg(TypeWord(game.puzzle.nPuzzleType))
        .arg(n)
        .arg(QString::fromStdString(DifficultyName(game.puzzle.nDifficulty)),
             today.toString(QStringLiteral("yyyy-MM-dd")));
}

void OpenPuzzleFile(PlayWindow& window, GameSession& session, const QString& path) {
    try {
        LoadPuzzleFile(window, session, path);
    } catch (const PuzzleFileFailure& failure) {
        ReportFailure(window.owner, kOpenFailed, static_cast<int>(failure.ErrorNumber()),
                      failure.Description());
    } catch (const std::exception& failure) {
        ReportFailure(window.owner, kOpenFailed, kUnexpectedNumber,
                      QString::fromUtf8(failure.what()));
    }
}

void OpenSavedGame(PlayWindow& window, GameSession& session) {
    QFileDialog dialog(window.owner);
    PrepareDialog(dialog, kOpenDialogTitle, QStringLiteral("*.tsy"),
                  {OpenSave::tr(kOpenableFilesFilter), OpenSave::tr(kPuzzleFilesFilter),
                   OpenSave::tr(kPuzzleTextsFilter), OpenSave::tr(kAllFilesFilter)});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist is the loader's to refuse, with its own message.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString path = ChosenPath(dialog);
    if (path.isEmpty()) return;
    OpenPuzzleFile(window, session, path);
}

bool SaveThisGame(QWidget* owner, const BoardControls& board, const GameSession& session) {
    QFileDialog dialog(owner);
    PrepareDialog(dialog, kSaveDialogTitle, DefaultSaveName(session.game, QDate::currentDate()),
                  {OpenSave::tr(kPuzzleFilesFilter), OpenSave::tr(kAllFilesFilter)});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString path = ChosenPath(dialog);
    if (path.isEmpty()) return false;
    const bool includeStatus =
        AskYesNo(owner, OpenSave::tr("Do you also want to save the current status of the puzzle?"));
    try {
        return WritePuzzleFile(owner, board, session, path, includeStatus);
    } catch (const FileWriteError& failure) {
        ReportFailure(owner, kSaveFailed, kWriteFailedNumber, failure.Reason());
    } catch (const std::exception& failure) {
        ReportFailure(owner, kSaveFailed, kUnexpectedNumber, QString::fromUtf8(failure.what()));
    }
    return false;
}

}  // namespace tessaly
