// The Settings window's "Play" tab: a check box for each comfort of play.
#include <QCheckBox>
#include <QFrame>

#include "game/core/twips.h"
#include "game/ui/settings_frm.h"

namespace tessaly {

// Builds the Settings window's fourth tab, whose tag from AddTab (3) matches kPlayTab, with six
// check boxes stacked 420 twips apart from 180. Each box is bound to its own key under kPlayTab,
// so "Reset to Default" on this tab resets them. Apply writes them after the other tabs' keys, as
// "1" or "0". Created before the constructor's event-filter loop, these boxes also pass Enter and
// Escape to the window.
void Settings_frm::CreatePlayTab() {
    QFrame* tab = AddTab(tr("Play"));
    const auto box = [tab](const QString& caption, int top) {
        auto* check = new QCheckBox(caption, tab);
        check->setGeometry(TwipsRect(120, top, 4560, 330));
        return check;
    };
    chkTidyNotes = box(tr("Tidy the notes when a number is placed"), 180);
    chkRepeatedNumbers = box(tr("Show numbers repeated in a unit"), 600);
    chkMatchingNumbers = box(tr("Mark the numbers equal to the current cell's"), 1020);
    chkPauseWhenAway = box(tr("Pause when the window is left"), 1440);
    chkNotesInGrid = box(tr("Notes in a grid"), 1860);
    chkShowClock = box(tr("Show the clock"), 2280);
    BindCheckBox(settings::kTidyNotes, kPlayTab, chkTidyNotes);
    BindCheckBox(settings::kRepeatedNumbers, kPlayTab, chkRepeatedNumbers);
    BindCheckBox(settings::kMatchingNumbers, kPlayTab, chkMatchingNumbers);
    BindCheckBox(settings::kPauseWhenAway, kPlayTab, chkPauseWhenAway);
    BindCheckBox(settings::kNotesInGrid, kPlayTab, chkNotesInGrid);
    BindCheckBox(settings::kShowClock, kPlayTab, chkShowClock);
}

}  // namespace tessaly
