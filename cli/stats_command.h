// `tessaly-cli stats`: the figures of the game history (games played and finished, the best,
// median and mean times, the streaks of days), read from the game's history.db without writing
// it, also while the game runs.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

int RunStats(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tessaly::cli
