// The product's web addresses and its support e-mail, in one place. Until the project has a site
// of its own they point under example.org. Only the version file's address can be replaced for a
// run (by the environment variable TESSALY_UPDATE_URL, for tests and mirrors); nothing else can.
#pragma once

namespace tessaly {

// The plain-text file holding the current version, "major.minor" and nothing else.
inline constexpr const char* kVersionFileAddress = "https://www.example.org/CurrentVersion.txt";
// The environment variable that replaces kVersionFileAddress for a run.
inline constexpr const char* kVersionFileOverride = "TESSALY_UPDATE_URL";
// The installer of the current version, opened when the player accepts the download.
inline constexpr const char* kInstallerAddress = "https://www.example.org/download/";
// The home page, opened by the web-address label of the help and about windows.
inline constexpr const char* kHomePageAddress = "https://www.example.org/";
// The web address as the help and about windows show it.
inline constexpr const char* kHomePageCaption = "www.example.org";
// The contact page, opened by "Tessaly Online".
inline constexpr const char* kContactPageAddress = "https://www.example.org/ContactMe.htm";

inline constexpr const char* kSupportEmail = "support@example.org";

}  // namespace tessaly
