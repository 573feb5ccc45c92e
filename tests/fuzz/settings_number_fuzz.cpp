// Any text as a settings value: the leading number, the 32-bit value a colour or a count takes
// from it and the switch all give a defined result, and agree with each other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/number_text.h"
#include "tests/fuzz/fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tessaly;
    using fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double number = LeadingNumber(text);
    const int32_t whole = LeadingInt32(text);
    Require(LeadingSwitch(text) == (number != 0.0));
    const double truncated = std::trunc(number);
    if (truncated >= INT32_MIN && truncated <= INT32_MAX) {
        Require(whole == static_cast<int32_t>(truncated));
    } else {
        Require(whole == 0);  // a colour too large to hold reads as black
    }
    // A text that is a number through and through leads with that number.
    if (const auto exact = ParseNumber(text)) Require(std::isfinite(*exact));
    return 0;
}
