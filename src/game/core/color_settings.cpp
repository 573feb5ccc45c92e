// Reading the cell colours, and the dark set that stands in for them.
#include "game/core/color_settings.h"

#include "game/core/application_look.h"
#include "game/core/settings_store.h"

namespace tessaly {

namespace {

// The dark set, 0x00BBGGRR: near-black cells, a lighter grey where shaded, deep green hints,
// deep red errors, deep indigo for the Sudoku-X diagonals, each shaded version a step lighter.
// Every ink of the dark look reads on each of them at a contrast of 4.5:1 or more.
constexpr int32_t kDarkBackground = 0x221F1E;
constexpr int32_t kDarkCellHint = 0x284A1D;
constexpr int32_t kDarkError = 0x1F1F5C;
constexpr int32_t kDarkSudokuX = 0x4A2A2E;
constexpr int32_t kDarkHighBackground = 0x413A37;
constexpr int32_t kDarkHighCellHint = 0x305A23;
constexpr int32_t kDarkHighError = 0x2A2977;
constexpr int32_t kDarkHighSudokuX = 0x633A3F;
constexpr int32_t kDarkCellHighlight = 0x2E9AFF;  // orange, as the light look's

}  // namespace

Theme LoadTheme() {
    const double number = LoadNumber(settings::kSettings, settings::kTheme);
    if (number == static_cast<double>(Theme::Dark)) return Theme::Dark;
    if (number == static_cast<double>(Theme::FollowDesktop)) return Theme::FollowDesktop;
    return Theme::Light;
}

bool DarkInForce(Theme theme, const CellColors& colors) {
    switch (theme) {
        case Theme::Light:
            return false;
        case Theme::Dark:
            return true;
        case Theme::FollowDesktop:
            return colors.desktopPrefersDark.value_or(PaletteLooksDark(DesktopPalette()));
    }
    return false;
}

CellColors DarkCellColors() {
    CellColors dark;
    dark.nColorBackground = kDarkBackground;
    dark.nColorCellHint = kDarkCellHint;
    dark.nColorError = kDarkError;
    dark.nColorSudokuX = kDarkSudokuX;
    dark.nColorHighBackground = kDarkHighBackground;
    dark.nColorHighCellHint = kDarkHighCellHint;
    dark.nColorHighError = kDarkHighError;
    dark.nColorHighSudokuX = kDarkHighSudokuX;
    dark.bDark = true;
    return dark;
}

void ReadColorSettings(CellColors& colors) {
    using namespace settings;
    const std::optional<bool> desktopPrefersDark = colors.desktopPrefersDark;
    if (DarkInForce(LoadTheme(), colors)) {
        colors = DarkCellColors();
        colors.desktopPrefersDark = desktopPrefersDark;
        return;
    }
    colors.bDark = false;
    colors.nColorBackground = LoadInt32(kSettings, kColorBackground);
    colors.nColorCellHint = LoadInt32(kSettings, kColorCellHint);
    colors.nColorError = LoadInt32(kSettings, kColorError);
    colors.nColorSudokuX = LoadInt32(kSettings, kColorSudokuX);
    colors.nColorHighBackground = LoadInt32(kSettings, kColorHighBackground);
    colors.nColorHighCellHint = LoadInt32(kSettings, kColorHighCellHint);
    colors.nColorHighError = LoadInt32(kSettings, kColorHighError);
    colors.nColorHighSudokuX = LoadInt32(kSettings, kColorHighSudokuX);
}

int32_t CursorFrameColor(const CellColors& colors) {
    if (colors.bDark) return kDarkCellHighlight;
    return LoadInt32(settings::kSettings, settings::kColorCellHighlight);
}

}  // namespace tessaly
