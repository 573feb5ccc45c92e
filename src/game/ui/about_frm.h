// About_frm: the about window of "About": the title, the program's version, a credits line and
// the product's web address, always underlined.
#pragma once

#include "game/ui/info_window.h"

namespace tessaly {

// For the menu item "About": shows the window modally over the owner until it is closed. The
// caller pauses a running game first.
void ShowAbout(QWidget* owner);

// "Version 5.2 " for version 5.2, with its trailing blank.
[[nodiscard]] QString VersionCaption();

class About_frm : public InfoWindow {
    Q_OBJECT

public:
    explicit About_frm(QWidget* owner);

    QLabel* lblVersion = nullptr;
    QLabel* lblCredits = nullptr;
};

}  // namespace tessaly
