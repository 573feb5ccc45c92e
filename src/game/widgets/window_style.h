// What the small windows share: fonts by family and size, the white background, the white paper
// with dark writing, the separating line and pictures that act as buttons.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "game/core/application_look.h"
#include "game/core/twips.h"

namespace tessaly {

[[nodiscard]] inline QFont NamedFont(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

inline void SetBackgroundColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The windows drawn on white paper (their pictures are painted for it) keep a light palette in
// the dark look too, so that their text, lists and frames stay dark on the white.
inline void SetPaper(QWidget& window) {
    QPalette palette = PaletteLooksDark(QApplication::palette())
                           ? QApplication::style()->standardPalette()
                           : window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// A sunken horizontal line across the given rectangle.
inline QFrame* MakeSeparator(QWidget* parent, const QRect& where) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(where);
    return line;
}

// A fixed-size window with a title and a close button only.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace tessaly
