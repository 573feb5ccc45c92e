// Help_frm: the help window of "Help" (F1): the mouse and keyboard controls in two groups, and
// the product's web address, which underlines itself under the pointer.
#pragma once

#include "game/ui/info_window.h"

namespace tessaly {

// For the menu item "Help": shows the window modally over the owner until it is closed. The
// caller pauses a running game first.
void ShowHelp(QWidget* owner);

class Help_frm : public InfoWindow {
    Q_OBJECT

public:
    explicit Help_frm(QWidget* owner);

    void lblWebsite_MouseMove();
    void Form_MouseMove();

    QLabel* lblMouseControls = nullptr;
    QLabel* lblKeyboardControls = nullptr;
    QLabel* imgPen = nullptr;
    QLabel* imgPencil = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetWebsiteUnderlined(bool underlined);
};

}  // namespace tessaly
