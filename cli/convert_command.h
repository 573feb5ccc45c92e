// `tessaly-cli convert`: a puzzle file (.tsy) written as a shared puzzle text of one line, or such
// a text written as a puzzle file.
#pragma once

#include <iosfwd>

namespace tessaly::cli {

int RunConvert(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tessaly::cli
