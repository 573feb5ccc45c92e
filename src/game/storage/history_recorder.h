// HistoryRecorder: the game's side of the history. The main window tells it what happens to the
// puzzle in play (it goes into play from a source, a help is used, it is restarted, finished by
// the player or by Solve Puzzle, replaced by another board, or the program ends with it kept or
// not) and it writes the puzzle's row. It is never in the way: a history that cannot be opened,
// is damaged, is held by another running game or cannot be written gives one message for the
// session, and the game goes on without it. It never touches the hall of fame.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "engine/storage/history_figures.h"

class QWidget;

namespace tessaly {

class HistoryError;
class HistoryStore;
struct GameSession;

class HistoryRecorder {
public:
    // Messages are shown over the owner. The store is opened at its first use.
    explicit HistoryRecorder(QWidget* owner);
    ~HistoryRecorder();
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    // The puzzle of the session went into play. A continued one takes up the row of the kept
    // game when its puzzle is the kept one; any other source begins a new row (and the kept
    // game, whose offer it takes away, is abandoned).
    void PuzzleInPlay(const GameSession& session, GameSource source);
    // A help command was used on the puzzle in play, adding these penalty seconds (0 when help
    // costs nothing).
    void HelpUsed(double penaltySeconds);
    // Restart: the clock starts again from 0, and with it the penalties. A finished puzzle that
    // is restarted is played again, in a row of its own.
    void Restarted(const GameSession& session);
    // The puzzle in play ended: Solved when the player finished it, SolvedByHelp by Solve Puzzle.
    void Finished(const GameSession& session, GameOutcome outcome);
    // The time just finished entered the hall of fame at this rank.
    void EnteredHallOfFame(int rank);
    // Another board replaces the one in play: its puzzle, unfinished, is abandoned.
    void BoardReplaced(const GameSession& session);
    // The program ends. A puzzle in play that was kept stays in play, with its time so far;
    // otherwise it is abandoned, and so is the kept game's when its file is gone.
    void ProgramEnds(const GameSession& session, bool keptGameOnDisk);

    // The row of the puzzle in play, or of the one that ended last; none without a history.
    [[nodiscard]] std::optional<int64_t> CurrentGameId() const;

private:
    // The open store, opened now when needed; nullptr once the history has failed this session.
    HistoryStore* Store();
    // Runs a write; a failure ends the history for the session with its one message.
    template <typename Write>
    void Try(Write&& write);
    void GiveUp(const HistoryError& error);
    // Writes the row of the puzzle in play with the session's time.
    void WriteCurrent(const GameSession& session);
    void Begin(const GameSession& session, GameSource source);

    QWidget* owner_;
    QString path_;
    std::unique_ptr<HistoryStore> store_;
    bool givenUp_ = false;
    std::optional<HistoryGame> current_;
    double penaltySeconds_ = 0;  // of the row in play, unrounded
};

}  // namespace tessaly
