// The random generator and the ranged draw.
#include "engine/core/random_source.h"

#include <chrono>
#include <cmath>

namespace tessaly {

RandomSource::RandomSource()
    : engine_(static_cast<uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

RandomSource::RandomSource(uint64_t seed) : engine_(seed) {}

void RandomSource::Seed(uint64_t seed) {
    engine_.seed(seed);
}

double RandomSource::NextUnit() {
    // Built by hand rather than with a standard distribution, whose algorithm may differ
    // between libraries: a seed must give the same puzzles everywhere.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int16_t RandomInRange(RandomSource& random, int low, int count) {
    return static_cast<int16_t>(low + static_cast<int>(std::floor(count * random.NextUnit())));
}

}  // namespace tessaly
