// Writing the rows of the puzzles played, and the one message when the history cannot serve.
#include "game/storage/history_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <utility>

#include "engine/storage/elapsed_time.h"
#include "game/core/game_session.h"
#include "game/core/message_boxes.h"
#include "game/storage/history_store.h"

namespace tessaly {

namespace {

QString Translate(const char* text) {
    // All the history's messages are looked up under the one context "GameHistory".
    return QCoreApplication::translate("GameHistory", text);
}

// The puzzle itself, to know the kept game again: its layout and every given, row by row.
QString GivensText(const Game& game) {
    // The text is "type:layout:" followed by one number per cell, row by row, separated by commas,
    // with 0 for each cell that is not a given. The rows and columns are counted from 1. This text
    // is the key by which the kept game's row is found again.
    QString text = QString::number(static_cast<int>(game.puzzle.nPuzzleType)) + QLatin1Char(':') +
                   QString::number(game.layout.nLayoutCode) + QLatin1Char(':');
    const Grid1<BoardCell>& board = game.puzzle.Board;
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c) {
            const BoardCell& cell = board(r, c);
            if (c > 1 || r > 1) text += QLatin1Char(',');
            text += QString::number(cell.bIsStartingNumber ? cell.nNumber : 0);
        }
    }
    return text;
}

}  // namespace

// The path is fixed here; the store itself is opened only on first use, in Store().
HistoryRecorder::HistoryRecorder(QWidget* owner) : owner_(owner), path_(HistoryPath()) {}

HistoryRecorder::~HistoryRecorder() = default;

std::optional<int64_t> HistoryRecorder::CurrentGameId() const {
    if (!current_) return std::nullopt;
    return current_->id;
}

// Returns null once the history has been given up, so every later write is skipped silently. Any
// error other than damage gives up with its message. A damaged history is set aside and a new one
// opened. givenUp_ is cleared only when that succeeds, so the session gets at most one message.
HistoryStore* HistoryRecorder::Store() {
    if (givenUp_) return nullptr;
    if (store_) return store_.get();
    try {
        store_ = std::make_unique<HistoryStore>(path_, HistoryStore::Access::ReadWrite);
    } catch (const HistoryError& error) {
        if (error.ErrorKind() != HistoryError::Kind::Damaged) {
            GiveUp(error);
            return nullptr;
        }
        // Set aside, never overwritten; the session goes on with a new history.
        givenUp_ = true;
        if (!SetAsideDamagedHistory(path_)) {
            Inform(owner_, Translate("The game history could not be used, so the games of this "
                                     "session are not recorded: %1.")
                               .arg(error.Reason()));
            return nullptr;
        }
        Inform(owner_, Translate("The game history was damaged. It has been set aside as %1, "
                                 "and a new one has been begun.")
                           .arg(QDir::toNativeSeparators(DamagedHistoryPath(path_))));
        try {
            store_ = std::make_unique<HistoryStore>(path_, HistoryStore::Access::ReadWrite);
            givenUp_ = false;
        } catch (const HistoryError&) {
            return nullptr;  // the session has had its message
        }
    }
    return store_.get();
}

// The store is always dropped, but the message is shown only the first time. Later failures
// therefore add nothing for the player.
void HistoryRecorder::GiveUp(const HistoryError& error) {
    store_.reset();
    if (givenUp_) return;
    givenUp_ = true;
    if (error.ErrorKind() == HistoryError::Kind::Damaged && QFileInfo::exists(path_)) {
        // Found damaged while writing: set aside for the next session's new history.
        (void)SetAsideDamagedHistory(path_);
    }
    Inform(owner_, Translate("The game history could not be used, so the games of this session "
                             "are not recorded: %1.")
                       .arg(error.Reason()));
}

template <typename Write>
void HistoryRecorder::Try(Write&& write) {
    HistoryStore* store = Store();
    if (store == nullptr) return;
    try {
        std::forward<Write>(write)(*store);
    } catch (const HistoryError& error) {
        current_.reset();
        GiveUp(error);
    }
}

// current_ is set only after BeginGame succeeds and returns the row's id. If the store is missing
// or fails, there is no current game and later updates do nothing.
void HistoryRecorder::Begin(const GameSession& session, GameSource source) {
    const Game& game = session.game;
    HistoryGame row;
    row.type = static_cast<int32_t>(game.puzzle.nPuzzleType);
    row.layout = game.layout.nLayoutCode;
    row.difficulty = game.puzzle.nDifficulty;
    row.source = source;
    row.startedAt = NowIsoUtc().toStdString();
    current_.reset();
    penaltySeconds_ = 0;
    Try([&](HistoryStore& store) {
        row.id = store.BeginGame(row, GivensText(game));
        current_ = row;
    });
}

// A continued game picks up its kept row, with that row's penalty, when one has the same givens.
// Otherwise, and for every other source, a new row is begun.
void HistoryRecorder::PuzzleInPlay(const GameSession& session, GameSource source) {
    current_.reset();
    if (source == GameSource::Continued) {
        std::optional<HistoryGame> kept;
        Try([&](HistoryStore& store) { kept = store.KeptGame(GivensText(session.game)); });
        if (kept) {
            current_ = kept;
            penaltySeconds_ = static_cast<double>(kept->penaltySeconds);
            return;
        }
    }
    Begin(session, source);
}

void HistoryRecorder::WriteCurrent(const GameSession& session) {
    if (!current_) return;
    current_->seconds = ElapsedSeconds(session.play.dElapsedTime);
    current_->penaltySeconds = std::llround(penaltySeconds_);
    Try([&](HistoryStore& store) { store.UpdateGame(*current_); });
}

// Helps are counted only while the game is in play. A penalty that is not finite or not positive
// still counts the help but adds no time. Two penalties of 30.4 give 60.8, which is stored as 61.
void HistoryRecorder::HelpUsed(double penaltySeconds) {
    if (!current_ || current_->outcome != GameOutcome::InPlay) return;
    ++current_->helps;
    if (std::isfinite(penaltySeconds) && penaltySeconds > 0) penaltySeconds_ += penaltySeconds;
    current_->penaltySeconds = std::llround(penaltySeconds_);
    // The time is written at the end; the count now, so that a game cut short keeps it.
    Try([&](HistoryStore& store) { store.UpdateGame(*current_); });
}

// A restart of a game still in play keeps its row and help count but clears its penalty. A
// finished game begins a new row with the same source.
void HistoryRecorder::Restarted(const GameSession& session) {
    if (!current_) return;
    if (current_->outcome == GameOutcome::InPlay) {
        penaltySeconds_ = 0;
        return;
    }
    Begin(session, current_->source);
}

void HistoryRecorder::Finished(const GameSession& session, GameOutcome outcome) {
    // Only an in-play row is finished, so a second call for the same game writes nothing.
    if (!current_ || current_->outcome != GameOutcome::InPlay) return;
    current_->outcome = outcome;
    current_->endedAt = NowIsoUtc().toStdString();
    WriteCurrent(session);
}

void HistoryRecorder::EnteredHallOfFame(int rank) {
    // Only a solved game takes a rank.
    if (!current_ || current_->outcome != GameOutcome::Solved) return;
    current_->hallOfFameRank = rank;
    Try([&](HistoryStore& store) { store.UpdateGame(*current_); });
}

// An in-play game is written as abandoned. Any other row is already closed, and either way the
// recorder has no current game afterwards.
void HistoryRecorder::BoardReplaced(const GameSession& session) {
    if (current_ && current_->outcome == GameOutcome::InPlay) {
        current_->outcome = GameOutcome::Abandoned;
        current_->endedAt = NowIsoUtc().toStdString();
        WriteCurrent(session);
    }
    current_.reset();
}

// A game kept on disk stays in play with its time written, so the next session's continued game
// finds the same row. Otherwise the game is abandoned, and so is whatever kept row the store still
// holds.
void HistoryRecorder::ProgramEnds(const GameSession& session, bool keptGameOnDisk) {
    if (current_ && current_->outcome == GameOutcome::InPlay) {
        if (!keptGameOnDisk) {
            current_->outcome = GameOutcome::Abandoned;
            current_->endedAt = NowIsoUtc().toStdString();
        }
        WriteCurrent(session);
    }
    if (!keptGameOnDisk) {
        Try([&](HistoryStore& store) { store.AbandonKeptGame(NowIsoUtc()); });
    }
}

}  // namespace tessaly
