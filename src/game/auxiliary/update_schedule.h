// When the update check is due, and the date of the last check that received a version text.
// The date is kept in the settings as "dd MMM yyyy" with the month abbreviated in the user's
// language.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

// The values of the setting "CheckForUpdate"; any other number counts as weekly.
enum class UpdateFrequency : int32_t {
    Never = -1,
    EveryTime = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3
};

// The date as the settings keep it.
[[nodiscard]] QString UpdateDateText(const QDate& date);
// A stored date, read in the user's language or in English; nothing when the text is no date.
[[nodiscard]] std::optional<QDate> ReadUpdateDate(const QString& text);

// Whether a check is due today for the frequency and the stored date of the last check. A date
// that cannot be read counts as a year ago, so that a damaged setting never stops the checks.
[[nodiscard]] bool IsUpdateCheckDue(int32_t frequency, const QString& dateChecked,
                                    const QDate& today);

// The same, from the settings store.
[[nodiscard]] bool UpdateCheckDue(const QDate& today);
// Writes today as the date of the last check.
void RecordUpdateCheck(const QDate& today);

}  // namespace tessaly
