// `tessaly-cli generate`: make puzzles as the game does and write them as puzzle files.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

int RunGenerate(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tessaly::cli
