// Small widgets of the game's windows: labels and pictures that report clicks (and moves of the
// pointer over them), the number buttons that report presses and drags, and the dotted frames
// around the chosen tool.
#pragma once

#include <QLabel>
#include <QWidget>

namespace tessaly {

// A label or picture that raises Click on a press of any mouse button.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A picture button or link label that also raises MouseMove whenever the pointer moves over it,
// with or without a mouse button held.
class HoverLabel : public ClickLabel {
    Q_OBJECT

public:
    explicit HoverLabel(QWidget* parent);

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// One of the number buttons. While a button of the mouse is held after a press on one of them,
// the moves arrive here wherever the pointer goes; the window finds the button under it.
class NumberButton : public QLabel {
    Q_OBJECT

public:
    NumberButton(int number, QWidget* parent);
    [[nodiscard]] int Number() const { return number_; }

signals:
    void MouseDown(int number, Qt::MouseButton button);
    // position: the pointer in the parent's coordinates.
    void MouseMove(Qt::MouseButtons buttons, QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const int number_;
};

// A dotted rectangle drawn along the edges of its area; lets the mouse through.
class DottedFrame : public QWidget {
    Q_OBJECT

public:
    explicit DottedFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessaly
