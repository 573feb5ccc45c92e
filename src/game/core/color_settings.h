// The eight cell colours of the settings store, and colour values as Qt colours.
#pragma once

#include <QColor>

#include <cstdint>

#include "game/core/game_session.h"

namespace tessaly {

// Reads the eight background colours from "Settings" into the game state, each with the default
// ReadColorSettings uses. Text that is no number gives black.
void ReadColorSettings(CellColors& colors);

// A 0x00BBGGRR value (red in the low byte) as a colour to paint with.
[[nodiscard]] inline QColor ToQColor(int32_t bgr) {
    const auto value = static_cast<uint32_t>(bgr);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace tessaly
