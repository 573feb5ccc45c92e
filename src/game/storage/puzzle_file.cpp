// Saving and loading a puzzle file: the cells read into the engine's text, the engine's reading
// applied to the board.
#include "game/storage/puzzle_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

#include "engine/core/symbols.h"
#include "engine/storage/bounded_read.h"
#include "engine/storage/elapsed_time.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_completion.h"
#include "game/board/board_operations.h"
#include "game/board/puzzle_into_play.h"
#include "game/core/engine_texts.h"
#include "game/core/message_boxes.h"
#include "game/storage/shared_text.h"
#include "game/storage/whole_file_write.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct PuzzleFile {
    Q_DECLARE_TR_FUNCTIONS(PuzzleFile)
};

// The file's rows are Board rows; for Tridoku each names one triangle of a pair.
int16_t ShownNumber(const BoardControls& board, PuzzleType type, int row, int column) {
    if (type == PuzzleType::Tridoku) {
        const TrianglePosition at = TriangleOfBoardRow(row, column);
        const sdTriangle* pair = board.ceTriangle(at.index);
        return pair != nullptr ? pair->CellValue(at.location) : int16_t{0};
    }
    const sdCell* cell = board.ceCell(CellIndex(row, column));
    return cell != nullptr ? cell->CellValue() : int16_t{0};
}

std::string NotesText(const BoardControls& board, PuzzleType type, int row, int column) {
    if (type == PuzzleType::Tridoku) {
        const TrianglePosition at = TriangleOfBoardRow(row, column);
        const sdTriangle* pair = board.ceTriangle(at.index);
        return pair != nullptr ? NotesToString(pair->Notes(at.location)) : std::string();
    }
    const sdCell* cell = board.ceCell(CellIndex(row, column));
    return cell != nullptr ? NotesToString(cell->Notes()) : std::string();
}

void ShowNumber(BoardControls& board, PuzzleType type, int row, int column, int16_t number) {
    if (type == PuzzleType::Tridoku) {
        const TrianglePosition at = TriangleOfBoardRow(row, column);
        if (sdTriangle* pair = board.ceTriangle(at.index)) pair->SetCellValue(at.location, number);
    } else if (sdCell* cell = board.ceCell(CellIndex(row, column))) {
        cell->SetCellValue(number);
    }
}

void ShowCellNotes(BoardControls& board, PuzzleType type, int row, int column, const Notes& notes) {
    if (type == PuzzleType::Tridoku) {
        const TrianglePosition at = TriangleOfBoardRow(row, column);
        if (sdTriangle* pair = board.ceTriangle(at.index)) {
            pair->SetNotes(at.location, notes);
            pair->ShowNotes(at.location);
        }
    } else if (sdCell* cell = board.ceCell(CellIndex(row, column))) {
        cell->SetNotes(notes);
        cell->ShowNotes();
    }
}

// Applies the status; false at the first fault, with what came before it applied.
bool ApplyStatus(PlayWindow& window, GameSession& session, std::string_view status) {
    const Game& game = session.game;
    const PuzzleType type = game.puzzle.nPuzzleType;
    const PuzzleStatusRead read = ReadPuzzleStatus(status, type, game.layout.nMaxNumber);
    if (!read.elapsedDays) return false;
    session.play.dElapsedTime = *read.elapsedDays;
    window.ShowElapsedTime();
    for (const CellNotesRead& cell : read.notes) {
        ShowCellNotes(*window.board, type, cell.row, cell.column, cell.notes);
    }
    for (const PlacedNumberRead& cell : read.placed) {
        // A given keeps its own number whatever the file says of it.
        if (game.puzzle.Board(cell.row, cell.column).bIsStartingNumber) continue;
        ShowNumber(*window.board, type, cell.row, cell.column, cell.number);
    }
    return read.complete;
}

// Every cell shows its solution; for a puzzle accepted with several solutions, any full board
// without a clash, whose numbers then become the solution.
bool IsLoadedBoardFinished(BoardControls& board, GameSession& session) {
    if (IsBoardSolved(board)) return true;
    if (!session.play.bSeveralSolutions || !IsBoardCompleteWithoutClash(board, session.game)) {
        return false;
    }
    AdoptShownSolution(board, session.game.puzzle);
    return true;
}

}  // namespace

PuzzleFileFailure::PuzzleFileFailure(Number number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

QString PuzzleFileFailure::Description() const {
    return QString::fromUtf8(what());
}

std::string PuzzleFileText(const BoardControls& board, const GameSession& session,
                           bool includeStatus) {
    const Game& game = session.game;
    const PuzzleType type = game.puzzle.nPuzzleType;
    const int n = game.layout.nMaxNumber;
    const int rows = game.puzzle.Board.Rows();
    PuzzleStatus status;
    if (includeStatus) {
        status.elapsedDays = session.play.dElapsedTime;
        status.placed.Resize(rows, n);
        status.notes.Resize(rows, n);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= n; ++c) {
                status.placed(r, c) = ShownNumber(board, type, r, c);
                status.notes(r, c) = NotesText(board, type, r, c);
            }
        }
    }
    return WritePuzzleText(type, game.layout, game.puzzle.Board, includeStatus ? &status : nullptr);
}

bool WritePuzzleFile(QWidget* owner, const BoardControls& board, const GameSession& session,
                     const QString& path, bool includeStatus) {
    const QFileInfo target(path);
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || target.exists() ||
        target.isSymLink()) {
        Inform(owner, PuzzleFile::tr("File already exists, or invalid filename specified. "
                                     "File not saved."));
        return false;
    }
    WriteWholeFile(path, QByteArray::fromStdString(PuzzleFileText(board, session, includeStatus)));
    return true;
}

void LoadPuzzleFile(PlayWindow& window, GameSession& session, const QString& path) {
    const QFileInfo source(path);
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || !source.isFile()) {
        Inform(window.owner, PuzzleFile::tr("File does not exist, or invalid filename specified"));
        return;
    }
    const bool puzzleText = IsPuzzleTextFileName(path);
    BoundedReadError readError;
    const std::optional<std::string> bytes =
        ReadBounded(QFile::encodeName(path).toStdString(),
                    puzzleText ? kMaxSharedTextBytes : kMaxPuzzleFileBytes, readError);
    if (!bytes) {
        if (readError.kind == BoundedReadError::Kind::TooLarge) {
            throw PuzzleFileFailure(PuzzleFileFailure::Number::TooLarge,
                                    EngineText(PuzzleReadErrorText(PuzzleReadError::TooLarge)));
        }
        throw PuzzleFileFailure(PuzzleFileFailure::Number::CannotRead,
                                QString::fromLocal8Bit(readError.message.c_str()));
    }
    if (puzzleText && !IsPuzzleFileText(*bytes)) {
        // A shared text cannot tell all a puzzle file does: the player sees its type and layout
        // in the options window before it goes into play.
        const TextPuzzle text = ReadTextPuzzle(*bytes);
        if (!text.puzzle) {
            Inform(window.owner, text.message);
        } else if (window.OfferPuzzle) {
            window.OfferPuzzle(*text.puzzle);
        }
        return;
    }
    const PuzzleReadResult read = ReadPuzzleText(*bytes);
    switch (read.error) {
        case PuzzleReadError::None:
            break;
        case PuzzleReadError::Invalid:
            Inform(window.owner, EngineText(kInvalidPuzzleFileMessage));
            return;
        case PuzzleReadError::SizeNotNumeric:
            throw PuzzleFileFailure(PuzzleFileFailure::Number::SizeNotNumeric,
                                    EngineText(PuzzleReadErrorText(read.error)));
        case PuzzleReadError::TooLarge:
            throw PuzzleFileFailure(PuzzleFileFailure::Number::TooLarge,
                                    EngineText(PuzzleReadErrorText(read.error)));
    }

    // The file has passed every check: from here on it replaces the game in play.
    if (!PlayGivenPuzzle(window, session, *read.puzzle, GameSource::File)) return;
    if (!read.status.empty() &&
        AskYesNo(window.owner, PuzzleFile::tr("Do you also want to load the puzzle status from the "
                                              "saved puzzle file?"))) {
        LoadPuzzleStatus(window, session, read.status);
    }
    window.SetScreenMode(ScreenMode::Solve);
    // A game saved finished (by the player, or by Solve Puzzle) comes back finished: the clock
    // stopped at the saved time, and no completion message or hall-of-fame entry a second time.
    if (IsLoadedBoardFinished(*window.board, session)) window.SetScreenMode(ScreenMode::Solved);
    window.ResetGridCursor();
}

void LoadPuzzleStatus(PlayWindow& window, GameSession& session, std::string_view status) {
    if (!ApplyStatus(window, session, status)) {
        Inform(window.owner,
               PuzzleFile::tr("There was an error loading the current status of the puzzle."));
    }
}

}  // namespace tessaly
