// Reading numbers from text.
#include "engine/core/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tessaly {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of text that reads as sign, digits and an optional fraction;
// 0 when there are no digits at all.
std::size_t DecimalPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    // A point counts only when digits stand on at least one side: "5." and ".5" are read whole,
    // and "." alone is no number.
    if (i < text.size() && text[i] == '.') {
        std::size_t afterPoint = i + 1;
        std::size_t fraction = 0;
        while (afterPoint < text.size() && IsDigit(text[afterPoint]))
            ++afterPoint, ++fraction;
        if (digits + fraction > 0) {
            i = afterPoint;
            digits += fraction;
        }
    }
    return digits == 0 ? 0 : i;
}

double ToDouble(std::string_view text) {
    // strtod needs a terminated string; the texts here are short.
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::size_t length = DecimalPrefixLength(text);
    if (length == 0) return std::nullopt;
    // An exponent needs at least one digit: "1e5" passes, while "1e" and "1e+" are refused.
    if (length < text.size() && (text[length] == 'e' || text[length] == 'E')) {
        std::size_t i = length + 1;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == exponentStart) return std::nullopt;
        length = i;
    }
    // Anything left over, such as a space or "1.5x", makes the whole text no number.
    if (length != text.size()) return std::nullopt;
    // The checks above already refuse forms strtod would accept, such as "inf" (no digits) or
    // "0x10" (stops at 'x').
    const double value = ToDouble(text);
    // strtod gives infinity for a value too large, such as "1e400", and that is refused too.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double LeadingNumber(std::string_view text) {
    const std::size_t length = DecimalPrefixLength(text);
    // Only the prefix is converted, so an exponent is ignored: "2e3" gives 2, and " 5" gives 0.
    return length == 0 ? 0.0 : ToDouble(text.substr(0, length));
}

int32_t LeadingInt32(std::string_view text) {
    const double value = std::trunc(LeadingNumber(text));
    // Out-of-range values such as 3e9, or the infinity of a very long digit string, give 0;
    // casting them would be undefined.
    if (!(value >= INT32_MIN && value <= INT32_MAX)) return 0;
    return static_cast<int32_t>(value);
}

bool LeadingSwitch(std::string_view text) {
    // "-1" and "0.5" are on; "0", "off" and the empty text are off.
    return LeadingNumber(text) != 0.0;
}

}  // namespace tessaly
