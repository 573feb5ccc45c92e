// Clock texts.
#include "game/core/play_clock.h"

#include "engine/storage/elapsed_time.h"

namespace tessaly {

QString ClockText(double days) {
    return QString::fromStdString(FormatElapsedTime(days));
}

QString TimeOfDayText(double days) {
    // The hours wrap at 24: 90180 seconds (a day, an hour and three minutes) gives 90180 / 3600 =
    // 25, and 25 % 24 = 1, then 1503 % 60 = 3 and 0, so "01:03:00".
    const long long seconds = ElapsedSeconds(days);
    // Each field is padded to two digits with leading zeros, base 10.
    return QStringLiteral("%1:%2:%3")
        .arg((seconds / 3600) % 24, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace tessaly
