// `tessaly-cli rate`: solve and rate puzzle files, or a stream of puzzles one per line in dot
// notation, printing one line for each: what it is, its verdict and its rating.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

int RunRate(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tessaly::cli
