// The cell colours in force: the eight of the settings store in the light look, a dark set of
// the same meanings in the dark one; and colour values as Qt colours.
#pragma once

#include <QColor>

#include <cstdint>

#include "game/core/game_session.h"

namespace tessaly {

// The "Theme" setting. Numbers convert to it in LoadTheme only.
enum class Theme : int32_t { Light = 0, Dark = 1, FollowDesktop = 2 };

// The stored theme; a number that names none reads as Light.
[[nodiscard]] Theme LoadTheme();

// Whether the dark set is in force: always for Dark, never for Light; for FollowDesktop what the
// desktop's portal said when it has answered, else whether the desktop's palette is dark.
[[nodiscard]] bool DarkInForce(Theme theme, const CellColors& colors);

// Reads the theme, then fills the eight background colours: in the light look from "Settings",
// each with the default ReadColorSettings uses (text that is no number gives black); in the dark
// look from the dark set, leaving the stored keys as they are for the light look.
void ReadColorSettings(CellColors& colors);

// The dark set: the eight backgrounds with bDark set.
[[nodiscard]] CellColors DarkCellColors();

// The cursor frame of a cell created now: "ColorCellHighlight" in the light look, the dark set's
// own in the dark one.
[[nodiscard]] int32_t CursorFrameColor(const CellColors& colors);

// A 0x00BBGGRR value (red in the low byte) as a colour to paint with.
[[nodiscard]] inline QColor ToQColor(int32_t bgr) {
    const auto value = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace tessaly
