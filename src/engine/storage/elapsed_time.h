// Elapsed play time: a double counting days (one second is 1/86400), shown as hh:mm:ss.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

inline constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

// Whole seconds of a time in days, rounded to the nearest second so that a sum of one-second
// ticks never loses a second to floating-point error. Negative or non-finite times give 0.
[[nodiscard]] long long ElapsedSeconds(double days);

// "hh:mm:ss": hours counted past 24 (25:03:00 for a day and an hour and three minutes) and
// written with at least two digits; minutes and seconds with exactly two.
[[nodiscard]] std::string FormatElapsedTime(double days);

// Reads "h:mm:ss" or "h:mm" (blanks ignored, hours of any length, minutes and seconds below 60)
// back into days; nullopt for anything else, the empty text included.
[[nodiscard]] std::optional<double> ParseElapsedTime(std::string_view text);

}  // namespace tessaly
