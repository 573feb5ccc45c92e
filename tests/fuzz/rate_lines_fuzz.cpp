// Any bytes as the input of `rate --lines`: the run ends with a verdict or the reason for every
// line, and no control character of the input ever reaches the output.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/rate_command.h"
#include "engine/core/shown_text.h"
#include "tests/fuzz/fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using tessaly::fuzz::Require;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    char lines[] = "--lines";
    char input[] = "-";
    char* argv[] = {lines, input};
    const int status = tessaly::cli::RunRate(2, argv, in, out, err);
    Require(status == 0 || status == 1);
    // Between the tabs and line ends, nothing that escaping would change: a NUL, an escape or a
    // stray byte of the input is shown as \xNN, a character that reorders a line as \uNNNN.
    std::string field;
    for (const char c : out.str() + "\n") {
        if (c != '\t' && c != '\n') {
            field += c;
            continue;
        }
        Require(tessaly::EscapedText(field, field.size()) == field);
        field.clear();
    }
    return 0;
}
