// The per-user settings store: text values addressed by (section, key) for the application
// "Tessaly", kept in ~/.config/Tessaly/Tessaly.ini. Nothing is cached: every read opens the
// store and sees the file as it is now.
#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/core/settings_keys.h"

namespace tessaly {

// The game writes a settings file of a few kilobytes; one past this size (which would take
// seconds and hundreds of megabytes to read at every start) is no file of the game's.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// Sets a settings file larger than kMaxSettingsFileBytes aside as Tessaly.too-large.ini, so that
// the defaults are used; returns the message telling the player so, empty when the file was not
// too large. Called once at the start, before anything reads the store.
[[nodiscard]] QString SetAsideOversizedSettings();

// The stored text, or defaultText when the key is missing.
[[nodiscard]] QString LoadSetting(const QString& section, const QString& key,
                                  const QString& defaultText);

// Writes the text, creating the section and the key when missing.
void StoreSetting(const QString& section, const QString& key, const QString& text);

// Writes the (key, text) pairs of one section in their order, creating what is missing. True only
// when the store has written them all to its file; the pairs written before a failure may be
// there or not.
[[nodiscard]] bool StoreSettings(const QString& section,
                                 const std::vector<std::pair<QString, QString>>& values);

// The leading number of a stored text (0 when the text does not begin with one), read with the
// key's own default.
[[nodiscard]] double LoadNumber(const char* section, const settings::Key& key);
// As LoadNumber, as a 32-bit integer; a number that does not fit reads as 0.
[[nodiscard]] int32_t LoadInt32(const char* section, const settings::Key& key);
// A switch key is on when its leading number is not 0.
[[nodiscard]] bool LoadSwitch(const char* section, const settings::Key& key);

}  // namespace tessaly
