// Painting the tool and button pictures. Each is drawn on a 100 by 100 grid and scaled.
#include "game/resources/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace tessaly {

namespace {

QPixmap Paint(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 100.0, size / 100.0);
    draw(painter);
    return pixmap;
}

// A writing tool lying from the lower left to the upper right: body, a collar, and a tip.
void DrawTool(QPainter& painter, const QColor& body, const QColor& tip, bool eraser) {
    painter.translate(50, 50);
    painter.rotate(-45);
    const QPen outline(QColor(40, 40, 40), 3);
    painter.setPen(outline);
    if (eraser) {
        painter.setBrush(QColor(230, 120, 140));
        painter.drawRoundedRect(QRectF(26, -10, 16, 20), 4, 4);
        painter.setBrush(QColor(190, 190, 190));
        painter.drawRect(QRectF(20, -10, 8, 20));
    } else {
        painter.setBrush(QColor(60, 60, 60));
        painter.drawRoundedRect(QRectF(20, -11, 22, 22), 5, 5);
    }
    painter.setBrush(body);
    painter.drawRect(QRectF(-22, -10, 42, 20));
    QPainterPath cone;
    cone.moveTo(-22, -10);
    cone.lineTo(-44, 0);
    cone.lineTo(-22, 10);
    cone.closeSubpath();
    painter.setBrush(QColor(240, 215, 170));
    painter.drawPath(cone);
    QPainterPath point;
    point.moveTo(-36, -3.6);
    point.lineTo(-44, 0);
    point.lineTo(-36, 3.6);
    point.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(tip);
    painter.drawPath(point);
}

}  // namespace

QPixmap PenPicture(int size) {
    return Paint(size, [](QPainter& painter) {
        DrawTool(painter, QColor(30, 80, 200), QColor(20, 40, 140), false);
    });
}

QPixmap PencilPicture(int size) {
    return Paint(size, [](QPainter& painter) {
        DrawTool(painter, QColor(245, 190, 40), QColor(50, 50, 50), true);
    });
}

QPixmap PausePicture(int size) {
    return Paint(size, [](QPainter& painter) {
        painter.setPen(QPen(QColor(40, 40, 40), 3));
        painter.setBrush(QColor(70, 130, 200));
        painter.drawEllipse(QRectF(6, 6, 88, 88));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(33, 28, 12, 44), 3, 3);
        painter.drawRoundedRect(QRectF(55, 28, 12, 44), 3, 3);
    });
}

QPixmap SolvePicture(int size) {
    return Paint(size, [](QPainter& painter) {
        painter.setPen(QPen(QColor(40, 40, 40), 3));
        painter.setBrush(QColor(60, 160, 80));
        painter.drawEllipse(QRectF(6, 6, 88, 88));
        QPainterPath tick;
        tick.moveTo(28, 52);
        tick.lineTo(44, 68);
        tick.lineTo(74, 34);
        painter.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    });
}

}  // namespace tessaly
