// The small widgets of the game's windows.
#include "game/widgets/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaly {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    // Clicks never take the keyboard focus; KeyButton overrides this.
    setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // The press is accepted so it does not reach the parent, and every mouse button raises Click.
    event->accept();
    emit Click();
}

HoverLabel::HoverLabel(QWidget* parent) : ClickLabel(parent) {
    // Mouse tracking delivers moves even while no button is held.
    setMouseTracking(true);
}

void HoverLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMove();
}

NumberButton::NumberButton(int number, QWidget* parent) : QLabel(parent), number_(number) {
    setFocusPolicy(Qt::NoFocus);
}

void NumberButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(number_, event->button());
}

void NumberButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // The position is mapped to the parent, so the window can compare it with the geometry of the
    // sibling buttons.
    emit MouseMove(event->buttons(), mapToParent(event->position().toPoint()));
}

DottedFrame::DottedFrame(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the widgets beneath the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DottedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one keeps the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tessaly
