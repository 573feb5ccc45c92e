// The marks an explained step puts on a cell or triangle: the step's unit shaded, the cells it
// rests on outlined, the candidates it takes out crossed through where the notes show them. They
// are painted over the colour rule and the player's marks without changing either.
#pragma once

#include <cstdint>

namespace tessaly {

struct StepMark {
    bool bInUnit = false;
    bool bOutlined = false;
    uint16_t crossedNotes = 0;  // note n is bit n - 1

    [[nodiscard]] bool operator==(const StepMark&) const = default;
};

// A blue that reads over every background colour and differs from the cursor's orange frame,
// the error red and the violet ring: translucent over the unit, solid round the step's cells.
inline constexpr int32_t kStepMarkColor = 0xC05010;  // 0x00BBGGRR
inline constexpr int kStepUnitAlpha = 70;
// The red of a crossed-out note.
inline constexpr int32_t kStepCrossColor = 0x0000D0;

}  // namespace tessaly
