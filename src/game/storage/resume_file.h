// The last game: a puzzle in play and not solved when the program ends is kept, with its status,
// in the data folder (LastGame.tsy beside the hall of fame), and offered at the next start. A
// file that does not read as a puzzle is set aside (LastGame.damaged.tsy) and never offered.
#pragma once

#include <QString>

class QWidget;

namespace tessaly {

struct BoardControls;
struct GameSession;

[[nodiscard]] QString ResumeFilePath();
[[nodiscard]] QString DamagedResumeFilePath();

// True when the last game is there and reads as a puzzle; a damaged one is set aside here.
[[nodiscard]] bool ResumeFileOffered();

// Keeps the game when a puzzle is in play (playing or paused) and not solved; otherwise, or
// when the write fails, keeps nothing. Returns the failure's message, empty on success or when
// there was nothing to keep.
QString SaveResumeFile(QWidget* owner, const BoardControls& board, const GameSession& session);

// The last game is played again, solved or replaced by another puzzle: it is offered no more.
void RemoveResumeFile();

}  // namespace tessaly
