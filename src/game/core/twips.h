// Positions and sizes are given in twips (1/1440 inch); one logical pixel is 15 twips at zoom
// factor 1 and Qt's high-DPI scaling does the rest. The main window multiplies every twip value
// by its zoom factor here, in the one conversion, so factor 1 is the given layout to the pixel.
#pragma once

#include <QRect>

#include <cmath>

namespace tessaly {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels at a zoom factor, rounded to the nearest pixel.
[[nodiscard]] inline int Twips(int twips, double zoom) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * zoom / kTwipsPerPixel));
}

// Twips to logical pixels at zoom factor 1.
[[nodiscard]] inline int Twips(int twips) {
    return Twips(twips, 1.0);
}

// A rectangle given in twips. Its edges are converted, not its size, so that rectangles that
// touch in twips touch in pixels too and equal gaps stay within a pixel of each other.
[[nodiscard]] inline QRect TwipsRect(int left, int top, int width, int height, double zoom) {
    const int x = Twips(left, zoom);
    const int y = Twips(top, zoom);
    return QRect(x, y, Twips(left + width, zoom) - x, Twips(top + height, zoom) - y);
}

[[nodiscard]] inline QRect TwipsRect(int left, int top, int width, int height) {
    return TwipsRect(left, top, width, height, 1.0);
}

// A font size in points at the 96 pixels per inch the twips conversion assumes, times the zoom.
[[nodiscard]] inline int PointsToPixels(double points, double zoom = 1.0) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0 * zoom));
}

// A line width given in pixels at factor 1: it grows with the zoom and never drops below one.
[[nodiscard]] inline int LineWidth(int pixels, double zoom) {
    const long scaled = std::lround(pixels * zoom);
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}

}  // namespace tessaly
