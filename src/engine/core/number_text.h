// Numbers read from text: settings values, file items and symbols all come in as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// The whole text as a decimal number (sign, digits, decimal point, exponent), or nullopt when
// any of it is not part of the number. The empty text is not a number.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

// The leading decimal number of the text (sign, digits and decimal point as far as they form a
// number); 0 when the text does not begin with a number. Every settings reader uses it.
[[nodiscard]] double LeadingNumber(std::string_view text);

// LeadingNumber as a 32-bit integer (fraction dropped). A number that does not fit reads as 0,
// like text that is no number at all, so an odd colour value gives black, not garbage.
[[nodiscard]] int32_t LeadingInt32(std::string_view text);

// A switch key is on when its leading number is not 0.
[[nodiscard]] bool LeadingSwitch(std::string_view text);

}  // namespace tessaly
