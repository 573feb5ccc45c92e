// Picture buttons with keyboard focus.
#include "game/widgets/key_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace tessaly {

KeyButton::KeyButton(QWidget* parent) : ClickLabel(parent) {
    // StrongFocus replaces ClickLabel's NoFocus, so both Tab and a click give the button focus.
    setFocusPolicy(Qt::StrongFocus);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            // Raises the same signal as a mouse press, so a single handler serves both.
            emit Click();
            return;
        default:
            // Other keys, Tab among them, go to the base class.
            ClickLabel::keyPressEvent(event);
    }
}

void KeyButton::paintEvent(QPaintEvent* event) {
    ClickLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The frame is inset one pixel inside the edges.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void KeyButton::focusInEvent(QFocusEvent* event) {
    ClickLabel::focusInEvent(event);
    // Repaints to draw the focus frame.
    update();
}

void KeyButton::focusOutEvent(QFocusEvent* event) {
    ClickLabel::focusOutEvent(event);
    // Repaints to erase the focus frame.
    update();
}

}  // namespace tessaly
