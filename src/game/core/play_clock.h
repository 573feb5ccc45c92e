// The texts of the play clock.
#pragma once

#include <QString>

namespace tessaly {

// The clock label: hours counted past 24 ("25:03:00"), minutes and seconds with two digits.
[[nodiscard]] QString ClockText(double days);

// The time of day of a time: "hh:mm:ss" with the hours of the day only, as the completion
// message and Solve Selected Cell write it ("01:03:00" for a day, an hour and three minutes).
[[nodiscard]] QString TimeOfDayText(double days);

}  // namespace tessaly
