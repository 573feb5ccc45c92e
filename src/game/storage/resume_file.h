// The last game: a puzzle in play and not solved is kept, with its status, in the data folder
// (LastGame.tsy beside the hall of fame) as it is played, and offered at the next start. The
// file on disk is always a whole puzzle file: each keep replaces it at once. A file that does not
// read as a puzzle is set aside (LastGame.damaged.tsy) and never offered.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tessaly {

struct BoardControls;
struct GameSession;

[[nodiscard]] QString ResumeFilePath();
[[nodiscard]] QString DamagedResumeFilePath();

// True when the last game is there and reads as a puzzle; a damaged one is set aside here.
[[nodiscard]] bool ResumeFileOffered();

// The text to keep while a puzzle is in play (playing or paused, not typed in, not solved);
// nullopt when there is nothing to keep.
[[nodiscard]] std::optional<std::string> ResumeFileText(const BoardControls& board,
                                                        const GameSession& session);

// Replaces the kept game with the text: the new file is written beside the old one and renamed
// over it, so the old one stays whole until the new one is. Returns the failure's message, empty
// on success.
[[nodiscard]] QString WriteResumeFile(const std::string& text);

// The last game is solved: it is offered no more.
void RemoveResumeFile();

}  // namespace tessaly
