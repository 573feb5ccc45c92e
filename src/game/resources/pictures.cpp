// Painting the game's pictures. The square ones are drawn on a 100 by 100 grid and scaled.
#include "game/resources/pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <functional>

namespace tessaly {

namespace {

// Every square picture is drawn in a 100 by 100 space that is scaled to the pixmap. At size 32 the
// scale is 0.32, so the point (50, 50) lands on pixel (16, 16). The background stays transparent
// wherever draw paints nothing.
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
    // The tool is drawn along its own x axis through the centre. After turning by -45 degrees,
    // positive x points to the upper right, so the back end (x 20 to 42) sits upper right and the
    // tip (x down to -44) sits lower left.
    painter.translate(50, 50);
    painter.rotate(-45);
    const QPen outline(QColor(40, 40, 40), 3);
    painter.setPen(outline);
    // The pencil's back end is a pink eraser (x 26 to 42) with a grey band (x 20 to 28) drawn
    // after it. The band therefore covers the eraser's left two units. The pen instead gets a dark
    // rounded cap over the same span.
    if (eraser) {
        painter.setBrush(QColor(230, 120, 140));
        painter.drawRoundedRect(QRectF(26, -10, 16, 20), 4, 4);
        painter.setBrush(QColor(190, 190, 190));
        painter.drawRect(QRectF(20, -10, 8, 20));
    } else {
        painter.setBrush(QColor(60, 60, 60));
        painter.drawRoundedRect(QRectF(20, -11, 22, 22), 5, 5);
    }
    // The body runs from x -22 to 20, meeting the back end at x 20. It is drawn with the outline
    // pen still set, so every part keeps the 3-unit outline.
    painter.setBrush(body);
    painter.drawRect(QRectF(-22, -10, 42, 20));
    // The cone runs from the body's left edge (x -22, half-height 10) to the apex at x -44.
    QPainterPath cone;
    cone.moveTo(-22, -10);
    cone.lineTo(-44, 0);
    cone.lineTo(-22, 10);
    cone.closeSubpath();
    painter.setBrush(QColor(240, 215, 170));
    painter.drawPath(cone);
    // The coloured point is the cone's last 8 units. At x -36 the cone's half-height is 10 × 8 /
    // 22 ≈ 3.64, so the half-height of 3.6 keeps the point's sides on the cone's sides.
    QPainterPath point;
    point.moveTo(-36, -3.6);
    point.lineTo(-44, 0);
    point.lineTo(-36, 3.6);
    point.closeSubpath();
    // The point has no outline of its own, so the cone's outline around the apex stays the only
    // one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tip);
    painter.drawPath(point);
}

// The font, made smaller where need be until the text fits the width: a caption in another
// language that is longer than the English one the picture was drawn for shrinks rather than runs
// off its picture. A caption that fits keeps the font it was given.
QFont FittedFont(QFont font, const QString& text, double width) {
    // The font shrinks one pixel at a time and stops at 6 pixels even if the text is still too
    // wide. A font sized in points reports a pixel size of -1, so it is returned unchanged.
    constexpr int kSmallestPixelSize = 6;
    while (font.pixelSize() > kSmallestPixelSize &&
           QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Used by the pictures that are not drawn on the 100 by 100 grid. Their painters work in the
// pixmap's own pixels, on a transparent background.
QPixmap Blank(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A script face where one is installed, an italic serif otherwise.
QFont ScriptFont(int pixelSize) {
    // The families are tried in the order listed. The last one serves where neither script face is
    // installed.
    QFont font;
    font.setFamilies(
        {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")});
    font.setItalic(true);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The numbers of one complete 9x9 grid; the examples show a few of them.
int ExampleNumber(int row, int column) {
    // Each row is the one above shifted by three within a band of three rows, and by one more
    // between bands. That keeps every row, column and box a permutation of 1..9. Example: row 4,
    // column 4 gives (12 + 1 + 4) % 9 + 1 = 9.
    return (row * 3 + row / 3 + column) % 9 + 1;
}

// Which cells of the example show their number: a symmetric scatter.
bool ExampleShown(int row, int column) {
    constexpr std::array<const char*, 9> kShown = {"x..x...x.", ".x...x..x", "..x.x.x..",
                                                   "x...x...x", ".x.x.x.x.", "x...x...x",
                                                   "..x.x.x..", "x..x...x.", ".x...x..x"};
    // Row and column must lie in 0..8; each pattern string has exactly nine characters.
    return kShown[static_cast<size_t>(row)][column] == 'x';
}

// Size is in pixels here, since no scaling is set. At size 150 each cell is (150 − 6) / 9 = 16
// pixels, and the digits are 9 pixels high (16 × 0.6, truncated).
void DrawSquareExample(QPainter& painter, double size, bool diagonals) {
    const double margin = 3;
    const double cell = (size - 2 * margin) / 9;
    painter.fillRect(QRectF(0, 0, size, size), Qt::white);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const QRectF box(margin + c * cell, margin + r * cell, cell, cell);
            // The shading is painted first, so the numbers and grid lines drawn later lie over it.
            if (diagonals && (r == c || r + c == 8))
                painter.fillRect(box, QColor(0xB0, 0xB0, 0xB0));
        }
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(cell * 0.6));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (!ExampleShown(r, c)) continue;
            // The grid's numbers are a plain Sudoku's; this one would repeat a 9 on a diagonal.
            if (diagonals && r == 6 && c == 6) continue;
            const QRectF box(margin + c * cell, margin + r * cell, cell, cell);
            painter.drawText(box, Qt::AlignCenter, QString::number(ExampleNumber(r, c)));
        }
    }
    // There are ten lines each way. Every third one (i = 0, 3, 6, 9) is a 2-pixel black box
    // border, and the rest are 1-pixel grey. They are drawn last, so they cover the edges of the
    // shaded cells.
    for (int i = 0; i <= 9; ++i) {
        painter.setPen(QPen(i % 3 == 0 ? QColor(Qt::black) : QColor(0x90, 0x90, 0x90),
                            i % 3 == 0 ? 2.0 : 1.0));
        const double at = margin + i * cell;
        painter.drawLine(QPointF(at, margin), QPointF(at, size - margin));
        painter.drawLine(QPointF(margin, at), QPointF(size - margin, at));
    }
}

// A 4x4 Tridoku: sixteen rectangles, each cut from its top-left to its bottom-right corner,
// in four blocks of two by two, each block cut along its own diagonal into two areas.
void DrawTridokuExample(QPainter& painter, double size) {
    const double margin = 3;
    // A cell is a quarter of the space inside the 3-pixel margin, and each cell holds two
    // triangles with small digits (0.28 of a cell).
    const double cell = (size - 2 * margin) / 4;
    painter.fillRect(QRectF(0, 0, size, size), Qt::white);
    // One solution of the 4x4 board, upper-right and lower-left triangle of each pair; the
    // example shows some of them.
    constexpr std::array<std::array<int, 8>, 4> kNumbers = {{{1, 0, 0, 3, 2, 0, 0, 4},
                                                             {0, 4, 1, 0, 0, 3, 2, 0},
                                                             {3, 0, 0, 2, 0, 1, 4, 0},
                                                             {0, 1, 3, 0, 4, 0, 0, 2}}};
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(cell * 0.28));
    font.setBold(true);
    painter.setFont(font);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QRectF box(margin + c * cell, margin + r * cell, cell, cell);
            painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            // Cells where row and column parity match lie on the top-left to bottom-right diagonal
            // of their 2 by 2 block. Their cut is drawn thicker as the block's own dividing line.
            const bool blockDiagonal = (r % 2) == (c % 2);
            painter.setPen(QPen(Qt::black, blockDiagonal ? 2.0 : 1.0));
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.setPen(Qt::black);
            // Row r holds the pairs of the four cells in turn: column c's upper-right number at
            // index 2c, its lower-left at 2c + 1. A 0 means that triangle shows no number.
            const int upper = kNumbers[static_cast<size_t>(r)][static_cast<size_t>(2 * c)];
            const int lower = kNumbers[static_cast<size_t>(r)][static_cast<size_t>(2 * c + 1)];
            if (upper != 0) {
                // The upper-right triangle's number goes in the cell's top-right quarter. The
                // lower-left triangle's number goes in its bottom-left quarter, which lies wholly
                // inside that triangle.
                painter.drawText(QRectF(box.left() + cell / 2, box.top(), cell / 2, cell / 2),
                                 Qt::AlignCenter, QString::number(upper));
            }
            if (lower != 0) {
                painter.drawText(QRectF(box.left(), box.top() + cell / 2, cell / 2, cell / 2),
                                 Qt::AlignCenter, QString::number(lower));
            }
        }
    }
    // The block borders, at cells 0, 2 and 4 each way, are drawn last and thickest so they cover
    // the cells' grey edges.
    painter.setPen(QPen(Qt::black, 2.5));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i <= 4; i += 2) {
        const double at = margin + i * cell;
        painter.drawLine(QPointF(at, margin), QPointF(at, size - margin));
        painter.drawLine(QPointF(margin, at), QPointF(size - margin, at));
    }
}

// The rounded blue face every caption button shares; returns the face's rectangle.
QRectF DrawButtonFace(QPainter& painter, const QPixmap& pixmap) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The face is inset by 1.5 pixels so that its 1.5-pixel outline, centred on the edge, stays
    // inside the pixmap.
    const QRectF face = QRectF(pixmap.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(40, 60, 100), 1.5));
    painter.setBrush(QColor(70, 130, 200));
    painter.drawRoundedRect(face, 6, 6);
    return face;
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

// The two bars, x 33..45 and 55..67, stand 5 units either side of the centre at 50.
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
        // Round caps and joins keep the 10-unit tick's ends and corner smooth on the green disc.
        painter.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    });
}

QPixmap LogoPicture(const QSize& size) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything scales with the band's height. At height 40 the grid box is 28 pixels, placed at
    // (6, 6), and the name starts 8 pixels to its right.
    const double h = size.height();
    // A small 3x3 grid with one cell filled stands before the name.
    const double grid = h * 0.7;
    const QRectF box(h * 0.15, (h - grid) / 2, grid, grid);
    painter.setPen(QPen(QColor(30, 60, 120), 2));
    painter.setBrush(QColor(70, 130, 200));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(QPen(Qt::white, 1.5));
    // The two inner lines each way sit at the box's thirds and stop 3 pixels short of its edges,
    // which keeps them off the rounded corners.
    for (int i = 1; i < 3; ++i) {
        painter.drawLine(QPointF(box.left() + box.width() * i / 3, box.top() + 3),
                         QPointF(box.left() + box.width() * i / 3, box.bottom() - 3));
        painter.drawLine(QPointF(box.left() + 3, box.top() + box.height() * i / 3),
                         QPointF(box.right() - 3, box.top() + box.height() * i / 3));
    }
    // Only the middle cell is filled, inset 2 pixels on each side so the white lines stay visible.
    painter.fillRect(QRectF(box.left() + box.width() / 3 + 2, box.top() + box.height() / 3 + 2,
                            box.width() / 3 - 4, box.height() / 3 - 4),
                     QColor(250, 200, 60));
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(h * 0.55));
    painter.setFont(font);
    painter.setPen(QColor(30, 60, 120));
    const QRectF text(box.right() + h * 0.2, 0, size.width() - box.right() - h * 0.2, h);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tessaly"));
    return pixmap;
}

QPixmap PlayButtonPicture(const QSize& size, const QString& words, bool underlined) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The underline is set before fitting, so the fitted font keeps it. The fitting uses the whole
    // picture width as the limit.
    QFont font = ScriptFont(static_cast<int>(size.height() * 0.62));
    font.setUnderline(underlined);
    painter.setFont(FittedFont(font, words, size.width()));
    painter.setPen(QColor(0x8B, 0x10, 0x10));  // dark red
    painter.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, words);
    return pixmap;
}

QPixmap ExampleGridPicture(PuzzleType type, int size) {
    QPixmap pixmap = Blank(QSize(size, size));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Any type other than Tridoku draws the 9 by 9 grid; only SudokuX also shades its two
    // diagonals.
    if (type == PuzzleType::Tridoku) {
        DrawTridokuExample(painter, size);
    } else {
        DrawSquareExample(painter, size, type == PuzzleType::SudokuX);
    }
    return pixmap;
}

QPixmap CaptionButtonPicture(const QSize& size, const QString& caption) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    const QRectF face = DrawButtonFace(painter, pixmap);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(size.height() * 0.45));
    // A caption that has to shrink keeps a margin from the face's rounded ends.
    painter.setFont(FittedFont(font, caption, face.width() - face.height() * 0.3));
    painter.setPen(Qt::white);
    painter.drawText(face, Qt::AlignCenter, caption);
    return pixmap;
}

QPixmap BackPicture(const QSize& size, const QString& caption, const QFont& font) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    const QRectF face = DrawButtonFace(painter, pixmap);
    const double h = face.height();
    // The arrowhead spans 0.32h from the left point and is 0.56h tall. The shaft is 0.2h thick and
    // runs on to 0.75h, where h is the face's height.
    const double arrowLeft = face.left() + h * 0.3;
    const double arrowRight = arrowLeft + h * 0.75;
    const double middle = face.center().y();
    QPainterPath arrow;
    arrow.moveTo(arrowLeft, middle);
    arrow.lineTo(arrowLeft + h * 0.32, middle - h * 0.28);
    arrow.lineTo(arrowLeft + h * 0.32, middle - h * 0.1);
    arrow.lineTo(arrowRight, middle - h * 0.1);
    arrow.lineTo(arrowRight, middle + h * 0.1);
    arrow.lineTo(arrowLeft + h * 0.32, middle + h * 0.1);
    arrow.lineTo(arrowLeft + h * 0.32, middle + h * 0.28);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);

    painter.setPen(Qt::white);
    // The caption's box starts 0.1h past the arrow and ends 0.1h before the face's right edge. The
    // caller's font is shrunk only when the caption is too wide for it.
    const QRectF text(arrowRight + h * 0.1, face.top(), face.right() - arrowRight - h * 0.2,
                      face.height());
    painter.setFont(FittedFont(font, caption, text.width()));
    painter.drawText(text, Qt::AlignCenter, caption);
    return pixmap;
}

}  // namespace tessaly

namespace tessaly {

QPixmap TitlePicture(const QSize& size, const QString& word) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int h = size.height();
    // The logo takes a width of four times the height at the left. The word is right-aligned in
    // the space after it, stopping 0.3h short of the right edge.
    const int logoWidth = h * 4;
    painter.drawPixmap(0, 0, LogoPicture(QSize(logoWidth, h)));
    painter.setPen(QColor(0x00, 0x00, 0x80));
    const QRectF words(logoWidth, 0, size.width() - logoWidth - h * 0.3, h);
    painter.setFont(FittedFont(ScriptFont(static_cast<int>(h * 0.5)), word, words.width()));
    painter.drawText(words, Qt::AlignRight | Qt::AlignVCenter, word);
    painter.setPen(QPen(QColor(30, 60, 120), 2));
    // The line runs 2 pixels above the bottom, inset by 0.15h at each end, under both the logo and
    // the word.
    painter.drawLine(QPointF(h * 0.15, h - 2), QPointF(size.width() - h * 0.15, h - 2));
    return pixmap;
}

}  // namespace tessaly
