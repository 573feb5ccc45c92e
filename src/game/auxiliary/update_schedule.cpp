// The update schedule over the settings store.
#include "game/auxiliary/update_schedule.h"

#include <QLocale>

#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"

namespace tessaly {

namespace {

// The month is abbreviated in the language of the default QLocale, so the stored text depends on
// that setting; ReadUpdateDate reads it back in either language.
constexpr const char* kDateFormat = "dd MMM yyyy";
// Days since the last check after which each frequency is due; monthly is a fixed 31 days, not a
// calendar month.
constexpr int64_t kDaysDaily = 1;
constexpr int64_t kDaysWeekly = 7;
constexpr int64_t kDaysMonthly = 31;

}  // namespace

QString UpdateDateText(const QDate& date) {
    return QLocale().toString(date, QString::fromLatin1(kDateFormat));
}

std::optional<QDate> ReadUpdateDate(const QString& text) {
    // A date written under another language setting is still read where it can be.
    for (const QLocale& locale : {QLocale(), QLocale::c()}) {
        for (const char* format : {kDateFormat, "d MMM yyyy"}) {
            const QDate date = locale.toDate(text, QString::fromLatin1(format));
            if (date.isValid()) return date;
        }
    }
    return std::nullopt;
}

bool IsUpdateCheckDue(int32_t frequency, const QString& dateChecked, const QDate& today) {
    // An unreadable date becomes a year before today, about 365 days, so every frequency except
    // Never is due.
    const QDate last = ReadUpdateDate(dateChecked).value_or(today.addYears(-1));
    // A stored date after today gives a negative count, so daily, weekly and monthly wait until
    // that date is reached.
    const int64_t days = last.daysTo(today);
    // Weekly breaks out to the final return, which also takes any number outside the enum: due
    // after 7 days, not after 6.
    switch (static_cast<UpdateFrequency>(frequency)) {
        case UpdateFrequency::Never:
            return false;
        case UpdateFrequency::EveryTime:
            return true;
        case UpdateFrequency::Daily:
            return days >= kDaysDaily;
        case UpdateFrequency::Monthly:
            return days >= kDaysMonthly;
        case UpdateFrequency::Weekly:
            break;
    }
    return days >= kDaysWeekly;
}

bool UpdateCheckDue(const QDate& today) {
    const int32_t frequency = LoadInt32(settings::kSettings, settings::kCheckForUpdate);
    // With no stored date the default text is a year ago, so a first run is due unless the
    // frequency is Never.
    const QString dateChecked = LoadSetting(QString::fromLatin1(settings::kSettings),
                                            QString::fromLatin1(settings::kDateCheckedForUpdate),
                                            UpdateDateText(today.addYears(-1)));
    return IsUpdateCheckDue(frequency, dateChecked, today);
}

void RecordUpdateCheck(const QDate& today) {
    StoreSetting(QString::fromLatin1(settings::kSettings),
                 QString::fromLatin1(settings::kDateCheckedForUpdate), UpdateDateText(today));
}

}  // namespace tessaly
