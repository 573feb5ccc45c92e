// The product's addresses on the web and for mail, in one place. Under example.org until the
// project has its own.
#pragma once

namespace tessaly::constants {

inline constexpr const char* kSupportEmail = "support@example.org";

}  // namespace tessaly::constants
