// A unit's member masks as sixteen 16-bit lanes, and the test of which lanes lie inside a set,
// done with SSE2 compares where the target has them (always, on x86-64).
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {

// Slot s of a unit is lane s; the lanes past the unit's N members are 0.
using UnitLanes = std::array<uint16_t, 16>;

// One bit per lane whose mask is not empty and has no candidate outside m: the members of a
// naked set whose candidates are m (placed members included). An empty lane is never inside.
[[nodiscard]] inline uint32_t LanesInside(const UnitLanes& lanes, uint16_t m) {
#if defined(__SSE2__)
    const __m128i set = _mm_set1_epi16(static_cast<short>(m));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data() + 8));
    // inside = (lane & ~m) == 0 and lane != 0, as all-ones or all-zeros per lane
    const __m128i insideLow = _mm_andnot_si128(_mm_cmpeq_epi16(low, zero),
                                               _mm_cmpeq_epi16(_mm_andnot_si128(set, low), zero));
    const __m128i insideHigh = _mm_andnot_si128(_mm_cmpeq_epi16(high, zero),
                                                _mm_cmpeq_epi16(_mm_andnot_si128(set, high), zero));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(insideLow, insideHigh)));
#else
    uint32_t inside = 0;
    for (std::size_t lane = 0; lane < 16; ++lane) {
        const uint16_t mask = lanes[lane];
        if (mask != 0 && (mask & ~m) == 0) inside |= 1u << lane;
    }
    return inside;
#endif
}

}  // namespace tessaly
