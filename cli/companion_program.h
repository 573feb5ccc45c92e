// How tessaly-cli runs the commands that need Qt (`book` draws pages, `stats` reads the game's
// history through Qt SQL): each in a program of its own, found beside tessaly-cli in a build
// folder or in the installed program folder, so that the other commands never load Qt.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

inline constexpr const char* kBookProgram = "tessaly-cli-book";
inline constexpr const char* kStatsProgram = "tessaly-cli-stats";

// Replaces this process with `program` and the arguments that follow the command's name. Returns
// only when that program cannot be run: exit status 2, after saying why on `err`.
int RunCompanionProgram(const char* program, int argc, char** argv, std::ostream& err);

}  // namespace tessaly::cli
