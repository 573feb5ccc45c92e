/*
 * Converts elapsed play time between a double counting days and hh:mm:ss text. Both directions
 * work in whole seconds: formatting rounds the days to seconds and splits them into hours, minutes
 * and seconds. Parsing rebuilds the seconds from the fields and divides by the seconds in a day.
 */
#include "engine/storage/elapsed_time.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace tessaly {

long long ElapsedSeconds(double days) {
    if (!std::isfinite(days) || days <= 0) return 0;
    // Half a day, 0.5, gives 43200 seconds.
    const double seconds = std::round(days * kSecondsPerDay);
    // Far beyond any real game; clamped so the conversion below stays defined.
    constexpr double kMaxSeconds = 1e15;
    return static_cast<long long>(std::min(seconds, kMaxSeconds));
}

std::string FormatElapsedTime(double days) {
    const long long total = ElapsedSeconds(days);
    char text[48];
    // For 90180 seconds: 90180 / 3600 = 25 hours, 90180 / 60 = 1503 and 1503 % 60 = 3 minutes, and
    // 90180 % 60 = 0 seconds, giving "25:03:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

std::optional<double> ParseElapsedTime(std::string_view text) {
    std::vector<long long> fields(1, 0);
    bool digitSeen = false;
    for (const char c : text) {
        if (c == ' ') continue;
        if (c == ':') {
            // A colon needs digits before it and at most three fields may exist, so ":30", "1::2"
            // and "1:2:3:4" are all rejected.
            if (!digitSeen || fields.size() == 3) return std::nullopt;
            fields.push_back(0);
            digitSeen = false;
        } else if (c >= '0' && c <= '9') {
            long long& field = fields.back();
            // Checked before multiplying, so a field stops near 1e13 and field * 10 + 9 stays far
            // inside long long.
            if (field > 1'000'000'000'000LL) return std::nullopt;
            field = field * 10 + (c - '0');
            digitSeen = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen || fields.size() < 2) return std::nullopt;
    // "1:30" becomes {1, 30, 0}: 5400 seconds, which is 0.0625 days.
    if (fields.size() == 2) fields.push_back(0);
    // Only minutes and seconds are bounded; hours may be any size.
    if (fields[1] >= 60 || fields[2] >= 60) return std::nullopt;
    const double seconds = static_cast<double>(fields[0]) * 3600.0 +
                           static_cast<double>(fields[1]) * 60.0 + static_cast<double>(fields[2]);
    return seconds / kSecondsPerDay;
}

}  // namespace tessaly
