// How tessaly-cli runs its `book` command: in tessaly-cli-book, found beside tessaly-cli in a
// build folder or in the installed program folder, so that no other command loads what drawing
// needs.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

// Replaces this process with tessaly-cli-book and the arguments that follow `book`. Returns only
// when that program cannot be run: exit status 2, after saying why on `err`.
int RunBookProgram(int argc, char** argv, std::ostream& err);

}  // namespace tessaly::cli
