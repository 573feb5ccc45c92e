// The one random generator of a game: seeded once, never reseeded between draws.
#pragma once

#include <cstdint>
#include <random>

namespace tessaly {

class RandomSource {
public:
    // Seeded from the clock, so every run of the program differs.
    RandomSource();
    // Seeded with a fixed value, so a run can be repeated exactly on any machine.
    explicit RandomSource(uint64_t seed);

    void Seed(uint64_t seed);

    // A uniform value r with 0 <= r < 1, from the top 53 bits of one draw.
    double NextUnit();

private:
    std::mt19937_64 engine_;
};

// low + floor(count * r) for a uniform r in [0, 1): a value from low to low + count - 1.
[[nodiscard]] int16_t RandomInRange(RandomSource& random, int low, int count);

}  // namespace tessaly
