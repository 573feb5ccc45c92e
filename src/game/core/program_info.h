// The program's title and version, as the windows and the update check show and compare them.
#pragma once

#include <cstdint>

namespace tessaly {

inline constexpr const char* kProgramTitle = "Tessaly";
inline constexpr int32_t kVersionMajor = 5;
inline constexpr int32_t kVersionMinor = 2;

}  // namespace tessaly
