// A unit's member masks as sixteen 16-bit lanes, and the test of which lanes lie inside a set,
// done with SSE2 compares where the target has them (always, on x86-64).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {

// Slot s of a unit is lane s; the lanes past the unit's N members are 0.
using UnitLanes = std::array<uint16_t, 16>;

// One bit per lane whose mask is not empty and has no candidate outside m: the members of a
// naked set whose candidates are m (placed members included). An empty lane is never inside.
#if defined(__SSE2__)
namespace lanes_detail {

[[nodiscard]] inline uint32_t Inside(__m128i low, __m128i high, uint16_t m) {
    const __m128i set = _mm_set1_epi16(static_cast<short>(m));
    const __m128i zero = _mm_setzero_si128();
    // inside = (lane & ~m) == 0 and lane != 0, as all-ones or all-zeros per lane
    const __m128i insideLow = _mm_andnot_si128(_mm_cmpeq_epi16(low, zero),
                                               _mm_cmpeq_epi16(_mm_andnot_si128(set, low), zero));
    const __m128i insideHigh = _mm_andnot_si128(_mm_cmpeq_epi16(high, zero),
                                                _mm_cmpeq_epi16(_mm_andnot_si128(set, high), zero));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(insideLow, insideHigh)));
}

[[nodiscard]] inline uint32_t Containing(__m128i low, __m128i high, uint16_t m) {
    const __m128i set = _mm_set1_epi16(static_cast<short>(m));
    const __m128i zero = _mm_setzero_si128();
    // containing = (m & ~lane) == 0, as all-ones or all-zeros per lane
    const __m128i low1 = _mm_cmpeq_epi16(_mm_andnot_si128(low, set), zero);
    const __m128i high1 = _mm_cmpeq_epi16(_mm_andnot_si128(high, set), zero);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low1, high1)));
}

[[nodiscard]] inline uint32_t Intersecting(__m128i low, __m128i high, uint16_t m) {
    const __m128i set = _mm_set1_epi16(static_cast<short>(m));
    const __m128i zero = _mm_setzero_si128();
    // disjoint = (lane & m) == 0, as all-ones or all-zeros per lane
    const __m128i low1 = _mm_cmpeq_epi16(_mm_and_si128(low, set), zero);
    const __m128i high1 = _mm_cmpeq_epi16(_mm_and_si128(high, set), zero);
    return ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low1, high1))) & 0xFFFFu;
}

// Lane I of a register copied into all eight lanes.
template <int I>
[[nodiscard]] inline __m128i Broadcast(__m128i x) {
    if constexpr (I < 4) {
        return _mm_shuffle_epi32(_mm_shufflelo_epi16(x, I * 0x55), 0x00);
    } else {
        return _mm_shuffle_epi32(_mm_shufflehi_epi16(x, (I - 4) * 0x55), 0xAA);
    }
}

// count[j] += 1 for every lane j that lane I of `from` lies inside (the compares give all ones,
// that is -1, where it does).
template <int I>
inline void CountInside(__m128i from, __m128i low, __m128i high, __m128i& countLow,
                        __m128i& countHigh) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i member = Broadcast<I>(from);
    countLow = _mm_sub_epi16(countLow, _mm_cmpeq_epi16(_mm_andnot_si128(low, member), zero));
    countHigh = _mm_sub_epi16(countHigh, _mm_cmpeq_epi16(_mm_andnot_si128(high, member), zero));
}

template <int... I>
inline void CountInsideAll(__m128i from, __m128i low, __m128i high, __m128i& countLow,
                           __m128i& countHigh, std::integer_sequence<int, I...>) {
    (CountInside<I>(from, low, high, countLow, countHigh), ...);
}

[[nodiscard]] inline uint32_t NakedSets(__m128i low, __m128i high, int n, int remaining) {
    const __m128i zero = _mm_setzero_si128();
    // count[j] = lanes i, not empty, with lane i inside lane j. Every lane of a half is counted
    // without a test: an empty lane (those past N are empty) is counted as all ones, which lies
    // inside no lane.
    const __m128i fromLow = _mm_or_si128(low, _mm_cmpeq_epi16(low, zero));
    const __m128i fromHigh = _mm_or_si128(high, _mm_cmpeq_epi16(high, zero));
    __m128i countLow = zero, countHigh = zero;
    const auto count = [&](__m128i from, auto lanes) {
        CountInsideAll(from, low, high, countLow, countHigh, lanes);
    };
    // The lanes up to N, in whole steps of the layouts' sizes.
    if (n <= 4) {
        count(fromLow, std::make_integer_sequence<int, 4>{});
    } else if (n <= 6) {
        count(fromLow, std::make_integer_sequence<int, 6>{});
    } else {
        count(fromLow, std::make_integer_sequence<int, 8>{});
    }
    if (n > 12) {
        count(fromHigh, std::make_integer_sequence<int, 8>{});
    } else if (n > 10) {
        count(fromHigh, std::make_integer_sequence<int, 4>{});
    } else if (n > 8) {
        count(fromHigh, std::make_integer_sequence<int, 2>{});
    }
    // k[j], the candidates of lane j, counted within each 16-bit lane
    const auto bitCount = [](__m128i x) {
        const __m128i fives = _mm_set1_epi16(0x5555), threes = _mm_set1_epi16(0x3333);
        const __m128i nibbles = _mm_set1_epi16(0x0F0F), low5 = _mm_set1_epi16(0x1F);
        x = _mm_sub_epi16(x, _mm_and_si128(_mm_srli_epi16(x, 1), fives));
        x = _mm_add_epi16(_mm_and_si128(x, threes), _mm_and_si128(_mm_srli_epi16(x, 2), threes));
        x = _mm_and_si128(_mm_add_epi16(x, _mm_srli_epi16(x, 4)), nibbles);
        return _mm_and_si128(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), low5);
    };
    const __m128i kLow = bitCount(low), kHigh = bitCount(high);
    const __m128i rest = _mm_set1_epi16(static_cast<short>(remaining));
    const __m128i one = _mm_set1_epi16(1);
    const auto holds = [&](__m128i k, __m128i count) {
        const __m128i excluded =
            _mm_or_si128(_mm_cmpgt_epi16(one, k) /* k < 2 */,
                         _mm_or_si128(_mm_cmpeq_epi16(k, one), _mm_cmpeq_epi16(k, rest)));
        return _mm_andnot_si128(excluded, _mm_cmpeq_epi16(count, k));
    };
    return static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_packs_epi16(holds(kLow, countLow), holds(kHigh, countHigh))));
}

}  // namespace lanes_detail
#endif

[[nodiscard]] inline uint32_t LanesInside(const UnitLanes& lanes, uint16_t m) {
#if defined(__SSE2__)
    return lanes_detail::Inside(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data())),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data() + 8)),
                                m);
#else
    uint32_t inside = 0;
    for (std::size_t lane = 0; lane < 16; ++lane) {
        const uint16_t mask = lanes[lane];
        if (mask != 0 && (mask & ~m) == 0) inside |= 1u << lane;
    }
    return inside;
#endif
}

// One bit per lane whose mask holds every candidate of m: for a member's m, the members it lies
// inside (itself included).
[[nodiscard]] inline uint32_t LanesContaining(const UnitLanes& lanes, uint16_t m) {
#if defined(__SSE2__)
    return lanes_detail::Containing(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data())),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data() + 8)), m);
#else
    uint32_t containing = 0;
    for (std::size_t lane = 0; lane < 16; ++lane) {
        if ((m & ~lanes[lane]) == 0) containing |= 1u << lane;
    }
    return containing;
#endif
}

// One bit per lane that holds a naked set of two or more: a lane with k candidates (k at least
// 2 and not `remaining`) such that exactly k non-empty lanes, itself included, lie inside it.
// A set of one would be a member with a single candidate, which the solver has placed already.
[[nodiscard]] inline uint32_t NakedSetLanes(const UnitLanes& lanes, int n, int remaining) {
#if defined(__SSE2__)
    return lanes_detail::NakedSets(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data())),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data() + 8)), n, remaining);
#else
    uint32_t sets = 0;
    for (int j = 0; j < n; ++j) {
        const uint16_t m = lanes[static_cast<std::size_t>(j)];
        int k = 0;
        for (uint32_t rest = m; rest != 0; rest &= rest - 1)
            ++k;
        if (k < 2 || k == remaining) continue;
        int count = 0;
        for (uint32_t inside = LanesInside(lanes, m); inside != 0; inside &= inside - 1)
            ++count;
        if (count == k) sets |= 1u << j;
    }
    return sets;
#endif
}

// One bit per lane that shares a candidate with m.
[[nodiscard]] inline uint32_t LanesIntersecting(const UnitLanes& lanes, uint16_t m) {
#if defined(__SSE2__)
    return lanes_detail::Intersecting(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data())),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.data() + 8)), m);
#else
    uint32_t hit = 0;
    for (std::size_t lane = 0; lane < 16; ++lane) {
        if ((lanes[lane] & m) != 0) hit |= 1u << lane;
    }
    return hit;
#endif
}

// A unit's lanes gathered from the cells' masks, kept as values and, with SSE2, in two registers
// built from the gathered values: a wide load of lanes just stored one by one would wait for
// those stores to finish, on every unit.
class GatheredLanes {
public:
    // Lane s is masks[members[s]] for s < n and 0 after; members past n must still name a cell.
    void Gather(const uint16_t* masks, const std::array<int16_t, 15>& members, int n) {
#if defined(__SSE2__)
        const auto at = [&](std::size_t s) { return static_cast<short>(masks[members[s]]); };
        const __m128i count = _mm_set1_epi16(static_cast<short>(n));
        low_ = _mm_and_si128(_mm_setr_epi16(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)),
                             _mm_cmpgt_epi16(count, _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7)));
        high_ =
            _mm_and_si128(_mm_setr_epi16(at(8), at(9), at(10), at(11), at(12), at(13), at(14), 0),
                          _mm_cmpgt_epi16(count, _mm_setr_epi16(8, 9, 10, 11, 12, 13, 14, 15)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data()), low_);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data() + 8), high_);
#else
        lanes_ = {};
        for (int s = 0; s < n; ++s)
            lanes_[static_cast<std::size_t>(s)] = masks[members[static_cast<std::size_t>(s)]];
#endif
    }

    // The same for a unit whose members are the cells first, first + 1, ...: masks[first] up to
    // masks[first + 15] are read, so the array must reach that far.
    void Load(const uint16_t* masks, int first, int n) {
#if defined(__SSE2__)
        const __m128i count = _mm_set1_epi16(static_cast<short>(n));
        low_ = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + first)),
                             _mm_cmpgt_epi16(count, _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7)));
        high_ = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + first + 8)),
                              _mm_cmpgt_epi16(count, _mm_setr_epi16(8, 9, 10, 11, 12, 13, 14, 15)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data()), low_);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes_.data() + 8), high_);
#else
        lanes_ = {};
        for (int s = 0; s < n; ++s)
            lanes_[static_cast<std::size_t>(s)] = masks[first + s];
#endif
    }

    [[nodiscard]] uint16_t operator[](int slot) const {
        return lanes_[static_cast<std::size_t>(slot)];
    }
    [[nodiscard]] const UnitLanes& Lanes() const {
        return lanes_;
    }

    // The numbers some lane holds, and those two or more lanes hold.
    void Fold(uint16_t& once, uint16_t& twice) const {
#if defined(__SSE2__)
        // Halves folded onto each other: 16 lanes, 8, 4, 2, 1.
        __m128i o = _mm_or_si128(low_, high_);
        __m128i t = _mm_and_si128(low_, high_);
        const auto step = [&](auto shift) {
            const __m128i oHigh = shift(o);
            t = _mm_or_si128(_mm_or_si128(t, shift(t)), _mm_and_si128(o, oHigh));
            o = _mm_or_si128(o, oHigh);
        };
        step([](__m128i x) { return _mm_srli_si128(x, 8); });
        step([](__m128i x) { return _mm_srli_si128(x, 4); });
        step([](__m128i x) { return _mm_srli_si128(x, 2); });
        once = static_cast<uint16_t>(_mm_cvtsi128_si32(o));
        twice = static_cast<uint16_t>(_mm_cvtsi128_si32(t));
#else
        uint32_t o = 0, t = 0;
        for (const uint16_t lane : lanes_) {
            t |= o & lane;
            o |= lane;
        }
        once = static_cast<uint16_t>(o);
        twice = static_cast<uint16_t>(t);
#endif
    }

    // LanesInside, LanesContaining, NakedSetLanes and LanesIntersecting of these lanes.
    [[nodiscard]] uint32_t Inside(uint16_t m) const {
#if defined(__SSE2__)
        return lanes_detail::Inside(low_, high_, m);
#else
        return LanesInside(lanes_, m);
#endif
    }
    [[nodiscard]] uint32_t Containing(uint16_t m) const {
#if defined(__SSE2__)
        return lanes_detail::Containing(low_, high_, m);
#else
        return LanesContaining(lanes_, m);
#endif
    }
    [[nodiscard]] uint32_t NakedSets(int n, int remaining) const {
#if defined(__SSE2__)
        return lanes_detail::NakedSets(low_, high_, n, remaining);
#else
        return NakedSetLanes(lanes_, n, remaining);
#endif
    }

    [[nodiscard]] uint32_t Intersecting(uint16_t m) const {
#if defined(__SSE2__)
        return lanes_detail::Intersecting(low_, high_, m);
#else
        return LanesIntersecting(lanes_, m);
#endif
    }

private:
    UnitLanes lanes_{};
#if defined(__SSE2__)
    __m128i low_ = _mm_setzero_si128();
    __m128i high_ = _mm_setzero_si128();
#endif
};

}  // namespace tessaly
