/*
 * Maps each of the four Difficulty ratings to its display name, and gives the empty string for any
 * other integer.
 */
#include "engine/core/difficulty.h"

namespace tessaly {

std::string DifficultyName(int value) {
    switch (value) {
        case kEasy:
            return "Easy";
        case kAverage:
            return "Average";
        case kHard:
            return "Hard";
        case kDifficult:
            return "Difficult";
        default:
            return "";
    }
}

}  // namespace tessaly
