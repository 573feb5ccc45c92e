// What a fuzz target checks of every input: a property that does not hold stops the run at
// once, as a crash the fuzzer reports with the input that caused it.
#pragma once

namespace tessaly::fuzz {

inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace tessaly::fuzz
