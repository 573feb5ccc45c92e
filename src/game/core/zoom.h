// The main window's zoom factor: the window size that each factor takes, the factor that a window
// size gives, the largest factor that fits a screen's free area, the steps of the zoom commands
// and the factor the player chose last, kept in the settings store.
#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

namespace tessaly {

inline constexpr double kMinZoom = 0.5;
inline constexpr double kMaxZoom = 4.0;

// The window a board takes at factor 1, in pixels: its whole size, and the part of its height
// that the menu bar and the status bar take. Those two keep the system's size at every factor;
// everything else (the client area's controls) is multiplied by the factor.
struct ZoomFrame {
    QSize reference;
    int chromeHeight = 0;

    // The client area's controls at factor 1: the whole width, the height less the bars.
    [[nodiscard]] QSize Content() const {
        return {reference.width(), reference.height() - chromeHeight};
    }
};

// The window's size at a factor; at factor 1 exactly the reference.
[[nodiscard]] QSize WindowSizeForZoom(const ZoomFrame& frame, double zoom);

// The content's size in pixels at a factor.
[[nodiscard]] QSize ContentSizeForZoom(const ZoomFrame& frame, double zoom);

// The factor at which the content fills a window of this size, keeping its proportions: the
// smaller of the two ratios, kept within kMinZoom..kMaxZoom.
[[nodiscard]] double ZoomForWindowSize(const ZoomFrame& frame, QSize size);

// The largest factor whose window, with its frame (title bar and borders, frameExtra), fits in
// the available area; kMinZoom when even that does not fit.
[[nodiscard]] double LargestFittingZoom(const ZoomFrame& frame, QSize available, QSize frameExtra);

// The factor of a board the player has chosen none for: the largest step from 1 up whose window,
// with its frame, takes at most two thirds of the available height; 1 when even that takes more.
[[nodiscard]] double UnchosenZoom(const ZoomFrame& frame, QSize available, QSize frameExtra);

// The factor for a new board: the player's last choice (UnchosenZoom until there is one) when its
// window fits the available area, else the largest factor that fits.
[[nodiscard]] double ZoomForNewBoard(const ZoomFrame& frame, QSize available, QSize frameExtra,
                                     std::optional<double> chosen);

// Where the content's top-left corner goes in the client area so that it stands centred in the
// space below the menu bar and above the status bar; never left of or above the client's corner.
[[nodiscard]] QPoint CentredContentOrigin(const ZoomFrame& frame, double zoom, QSize windowSize);

// The zoom commands step through a fixed row of factors.
[[nodiscard]] double NextZoomStep(double zoom);
[[nodiscard]] double PreviousZoomStep(double zoom);

// The factor last chosen by the player, from the settings store; none when there is none or the
// stored text is no usable factor. A usable factor outside kMinZoom..kMaxZoom is brought inside.
[[nodiscard]] std::optional<double> LoadChosenZoom();
void StoreChosenZoom(double zoom);

}  // namespace tessaly
