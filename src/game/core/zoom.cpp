// The zoom factor's window sizes, fitting, steps and stored choice.
#include "game/core/zoom.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"

namespace tessaly {

namespace {

// Ascending; the step functions walk them in order and UnchosenZoom keeps the last one that
// qualifies.
constexpr std::array<double, 15> kZoomSteps = {0.5, 0.6,  0.75, 0.8, 0.9, 1.0, 1.1, 1.25,
                                               1.5, 1.75, 2.0,  2.5, 3.0, 3.5, 4.0};
// Factors closer than this count as the same step, so that a factor a window size gave (1.2499)
// does not make Ctrl++ stop at 1.25.
constexpr double kSameStep = 0.01;

int Scaled(int pixels, double zoom) {
    // Rounded to the nearest pixel: 400 at 1.25 gives 500.
    return static_cast<int>(std::lround(pixels * zoom));
}

double Clamped(double zoom) {
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

}  // namespace

// Only the content scales: 400 by 300 at 1.25 gives 500 by 375.
QSize ContentSizeForZoom(const ZoomFrame& frame, double zoom) {
    const QSize content = frame.Content();
    return {Scaled(content.width(), zoom), Scaled(content.height(), zoom)};
}

QSize WindowSizeForZoom(const ZoomFrame& frame, double zoom) {
    const QSize content = ContentSizeForZoom(frame, zoom);
    // The chrome height is added unscaled, so it stays the same at every factor.
    return {content.width(), content.height() + frame.chromeHeight};
}

double ZoomForWindowSize(const ZoomFrame& frame, QSize size) {
    const QSize content = frame.Content();
    // A content with no width or height has no ratio to take, so the factor falls back to 1.
    if (content.width() <= 0 || content.height() <= 0) return 1.0;
    const double across = static_cast<double>(size.width()) / content.width();
    const double down = static_cast<double>(size.height() - frame.chromeHeight) / content.height();
    // The smaller ratio makes both sides fit: content 400 by 300, chrome 20 and a window 820 by
    // 620 give 2.05 across and 2.0 down, so 2.0.
    return Clamped(std::min(across, down));
}

double LargestFittingZoom(const ZoomFrame& frame, QSize available, QSize frameExtra) {
    const QSize room = available - frameExtra;
    double zoom = ZoomForWindowSize(frame, room);
    // The window's size is rounded to whole pixels: step down until the rounded size fits.
    while (zoom > kMinZoom) {
        const QSize size = WindowSizeForZoom(frame, zoom);
        if (size.width() <= room.width() && size.height() <= room.height()) break;
        // Steps of 0.001, never below kMinZoom; at kMinZoom the loop ends even if the size still
        // does not fit.
        zoom = std::max(kMinZoom, zoom - 0.001);
    }
    return zoom;
}

double UnchosenZoom(const ZoomFrame& frame, QSize available, QSize frameExtra) {
    double zoom = 1.0;
    for (const double step : kZoomSteps) {
        const int height = (WindowSizeForZoom(frame, step) + frameExtra).height();
        // A step above 1 qualifies when its window with frameExtra takes at most two thirds of the
        // available height (720 of 1080); width is left to the cap in ZoomForNewBoard.
        if (step > 1.0 && 3 * height <= 2 * available.height()) zoom = step;
    }
    return zoom;
}

double ZoomForNewBoard(const ZoomFrame& frame, QSize available, QSize frameExtra,
                       std::optional<double> chosen) {
    // A stored choice is clamped; without one, the height-based step applies; either way the
    // largest fitting factor caps it.
    const double wanted = chosen ? Clamped(*chosen) : UnchosenZoom(frame, available, frameExtra);
    return std::min(wanted, LargestFittingZoom(frame, available, frameExtra));
}

QPoint CentredContentOrigin(const ZoomFrame& frame, double zoom, QSize windowSize) {
    const QSize content = ContentSizeForZoom(frame, zoom);
    const int spaceDown = windowSize.height() - frame.chromeHeight;
    // When the content is larger than the space, the origin stays at 0 rather than going negative.
    return {std::max(0, (windowSize.width() - content.width()) / 2),
            std::max(0, (spaceDown - content.height()) / 2)};
}

double NextZoomStep(double zoom) {
    for (const double step : kZoomSteps) {
        // kSameStep lets 1.2499 count as 1.25, so the next step is 1.5; past 4.0 the answer is
        // kMaxZoom.
        if (step > zoom + kSameStep) return step;
    }
    return kMaxZoom;
}

double PreviousZoomStep(double zoom) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        // Searched from the largest step down; below 0.5 the answer is kMinZoom.
        if (*step < zoom - kSameStep) return *step;
    }
    return kMinZoom;
}

std::optional<double> LoadChosenZoom() {
    const double zoom = LoadNumber(settings::kSettings, settings::kZoom);
    // A missing key, and a text that holds no number, read as 0: no choice.
    if (!std::isfinite(zoom) || zoom <= 0) return std::nullopt;
    // Negative, zero, infinite and NaN values read as no choice; others are clamped to the allowed
    // range.
    return Clamped(zoom);
}

void StoreChosenZoom(double zoom) {
    // Four significant digits: 1.2499 is stored as "1.25".
    StoreSetting(settings::kSettings, settings::kZoom.name, QString::number(Clamped(zoom), 'g', 4));
}

}  // namespace tessaly
