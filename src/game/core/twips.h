// Positions and sizes are given in twips (1/1440 inch); one logical pixel is 15 twips and Qt's
// high-DPI scaling does the rest.
#pragma once

#include <QRect>

#include <cmath>

namespace tessaly {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
[[nodiscard]] inline int Twips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// A rectangle given in twips. Its edges are converted, not its size, so that rectangles that
// touch in twips touch in pixels too and equal gaps stay within a pixel of each other.
[[nodiscard]] inline QRect TwipsRect(int left, int top, int width, int height) {
    const int x = Twips(left);
    const int y = Twips(top);
    return QRect(x, y, Twips(left + width) - x, Twips(top + height) - y);
}

// A font size in points at the 96 pixels per inch the twips conversion assumes.
[[nodiscard]] inline int PointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace tessaly
