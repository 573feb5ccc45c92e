// What the player has put into one cell or triangle: the number it shows and its notes. Undo and
// redo move these and nothing else; colours, givens and solutions are not the player's.
#pragma once

#include <cstdint>

namespace tessaly {

struct CellMarks {
    int16_t nNumber = 0;      // the number shown, 0 when none
    uint16_t notes = 0;       // note flag n is bit n - 1
    uint16_t shownNotes = 0;  // note label n shown is bit n - 1; a number hides them all

    [[nodiscard]] bool operator==(const CellMarks&) const = default;
};

[[nodiscard]] constexpr uint16_t NoteBit(int n) {
    return static_cast<uint16_t>(1u << (n - 1));
}

}  // namespace tessaly
