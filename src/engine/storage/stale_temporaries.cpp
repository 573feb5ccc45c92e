// Finding and removing the temporary files a killed write left behind.
#include "engine/storage/stale_temporaries.h"

#include <filesystem>
#include <system_error>

namespace tessaly {

namespace {

constexpr std::size_t kRandomCharacters = 6;

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Six letters a person would add to a name ("backup", "BACKUP", "Backup") are in one case, or
// capitalised. The writer's random letters come in mixed case; the few that do not (5 in 64)
// are left in place rather than risk a file of the player's.
bool LooksLikeAWord(std::string_view letters) {
    std::size_t upper = 0;
    for (const char c : letters)
        upper += IsUpper(c) ? 1 : 0;
    return upper == 0 || upper == letters.size() || (upper == 1 && IsUpper(letters.front()));
}

}  // namespace

std::string_view TemporaryTarget(std::string_view name, TemporaryNaming naming) {
    const bool hidden = naming == TemporaryNaming::HiddenBesideTarget;
    if (hidden) {
        if (name.empty() || name.front() != '.') return {};
        name.remove_prefix(1);
    }
    // The target, ".", and the random characters.
    if (name.size() < kRandomCharacters + 2) return {};
    const std::size_t dot = name.size() - kRandomCharacters - 1;
    if (name[dot] != '.') return {};
    const std::string_view random = name.substr(dot + 1);
    for (const char c : random) {
        if (!(hidden ? IsAsciiLetterOrDigit(c) : IsAsciiLetter(c))) return {};
    }
    if (!hidden && LooksLikeAWord(random)) return {};
    return name.substr(0, dot);
}

void RemoveStaleTemporaries(const std::string& folder, TemporaryNaming naming,
                            const std::function<bool(std::string_view target)>& isOurs) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return;
    const auto now = fs::file_time_type::clock::now();
    // Stepped by hand: the range loop's step throws where this one reports.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        const std::string name = entry.path().filename().string();
        const std::string_view target = TemporaryTarget(name, naming);
        if (target.empty() || !isOurs(target)) continue;
        // Not through a symbolic link: only a file the writer itself made.
        std::error_code fileError;
        if (entry.is_symlink(fileError) || !entry.is_regular_file(fileError)) continue;
        const auto written = entry.last_write_time(fileError);
        if (fileError || now - written < kStaleTemporaryAge) continue;
        fs::remove(entry.path(), fileError);
    }
}

}  // namespace tessaly
