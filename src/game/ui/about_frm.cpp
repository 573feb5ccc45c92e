// The about window's version, credits and web address.
#include "game/ui/about_frm.h"

#include <QLabel>

#include "game/core/program_info.h"
#include "game/core/twips.h"
#include "game/widgets/controls.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// The window's size in twips, handed to InfoWindow together with the frame title "About".
constexpr int kWidth = 5760;
constexpr int kHeight = 3660;

}  // namespace

// Modal: exec() returns only once the window is closed, and the window, made on the stack, goes
// when this call returns.
void ShowAbout(QWidget* owner) {
    About_frm window(owner);
    window.exec();
}

QString VersionCaption() {
    return About_frm::tr("Version %1.%2 ").arg(kVersionMajor).arg(kVersionMinor);
}

About_frm::About_frm(QWidget* owner) : InfoWindow(owner, kWidth, kHeight, tr("About")) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));

    lblVersion = new QLabel(VersionCaption(), this);
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setFont(NamedFont(QStringLiteral("Arial"), 9.75, true));
    lblVersion->setGeometry(TwipsRect(360, 1080, 5040, 300));

    lblCredits = new QLabel(tr("Every puzzle is made, rated and checked by the game's own "
                               "solver. Written in C++ with Qt."),
                            this);
    lblCredits->setTextFormat(Qt::PlainText);
    lblCredits->setWordWrap(true);
    lblCredits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCredits->setFont(NamedFont(QStringLiteral("Arial"), 8.25));
    lblCredits->setGeometry(TwipsRect(360, 1500, 5040, 600));

    // The underline is set on lblWebsite's own font after PlaceWebsite has placed it, so the face
    // and size it was given there are kept.
    PlaceWebsite(TwipsRect(360, 2400, 2400, 300));
    QFont underlined = lblWebsite->font();
    underlined.setUnderline(true);
    lblWebsite->setFont(underlined);
    PlaceBack(TwipsRect(4320, 2940, 1200, 540));
}

}  // namespace tessaly
