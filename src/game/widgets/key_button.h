// A picture button that the keyboard reaches too: Tab gives it the focus, a dotted frame shows
// the focus, and Space or Return presses it as a click does.
#pragma once

#include "game/widgets/controls.h"

namespace tessaly {

class KeyButton : public ClickLabel {
    Q_OBJECT

public:
    explicit KeyButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace tessaly
