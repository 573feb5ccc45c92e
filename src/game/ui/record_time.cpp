// Entering a finished time into the hall of fame: rank, name box, write, then the window.
#include "game/ui/record_time.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

#include <optional>

#include "engine/storage/hall_of_fame_records.h"
#include "engine/storage/latin1.h"
#include "game/core/message_boxes.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/ui/hall_of_fame_frm.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct NewRecordTime {
    Q_DECLARE_TR_FUNCTIONS(NewRecordTime)
};

void ReportNotSaved(QWidget* owner, const HallOfFameError& error) {
    Inform(owner, NewRecordTime::tr("Your time could not be saved in the hall of fame: %1.")
                      .arg(error.Reason()));
}

// The name typed into the box; Cancel gives the empty text, which is stored as a blank name.
QString AskName(QWidget* owner) {
    return QInputDialog::getText(
        owner, NewRecordTime::tr("Enter your name"),
        NewRecordTime::tr("You have made it into the hall of fame. Please enter your name."));
}

}  // namespace

std::optional<int> RecordTime(QWidget* owner, int32_t type, int32_t difficulty, int32_t layout,
                              double time) {
    HallOfFameRecord record;
    try {
        record = ReadHallOfFame(type, difficulty, layout);
    } catch (const HallOfFameError& error) {
        // Without the stored table the time cannot be ranked, and a write would lose records.
        ReportNotSaved(owner, error);
        return std::nullopt;
    }
    const std::optional<int> rank = HallOfFameRank(record, time);
    if (!rank) return std::nullopt;

    const QString name = AskName(owner);
    EnterHallOfFame(record, *rank, time, Utf8ToLatin1(name.toStdString()));
    try {
        WriteHallOfFame(record);
    } catch (const HallOfFameError& error) {
        // The window would show the table without the new time, so it stays closed.
        ReportNotSaved(owner, error);
        return std::nullopt;
    }

    HallOfFame_frm window(owner, {type, difficulty, layout});
    window.exec();
    return rank;
}

}  // namespace tessaly
