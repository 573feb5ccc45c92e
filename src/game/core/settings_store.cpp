// The settings store over QSettings (INI format, user scope).
#include "game/core/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <string>

#include "engine/core/number_text.h"
#include "engine/storage/stale_temporaries.h"

namespace tessaly {

namespace {

constexpr const char* kApplication = "Tessaly";

std::string ToStdString(const QString& text) {
    return text.toStdString();
}

QString SettingsFilePath() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication)
        .fileName();
}

// A write killed before its rename leaves the store's temporary file (Tessaly.ini.XXXXXX) beside
// it; the next write clears it. A lock file left by a killed write is the store's own to clear.
void RemoveStaleSettingsTemporaries() {
    const QFileInfo file(SettingsFilePath());
    const std::string name = QFile::encodeName(file.fileName()).toStdString();
    RemoveStaleTemporaries(QFile::encodeName(file.absolutePath()).toStdString(),
                           TemporaryNaming::BesideTarget,
                           [&name](std::string_view target) { return target == name; });
}

}  // namespace

QString SetAsideOversizedSettings() {
    const QFileInfo file(SettingsFilePath());
    if (!file.isFile() || file.size() <= kMaxSettingsFileBytes) return {};
    const QString aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                          QStringLiteral(".too-large.") + file.suffix();
    // The one set aside before makes room.
    QFile::remove(aside);
    if (!QFile::rename(file.absoluteFilePath(), aside)) {
        return QCoreApplication::translate("Settings",
                                           "The settings file %1 is larger than %2 bytes and "
                                           "could not be set aside; the game may start slowly.")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath()))
            .arg(kMaxSettingsFileBytes);
    }
    return QCoreApplication::translate("Settings",
                                       "The settings file %1 was larger than %2 bytes, more than "
                                       "any the game writes. It has been set aside as %3 and the "
                                       "default settings are used.")
        .arg(QDir::toNativeSeparators(file.absoluteFilePath()))
        .arg(kMaxSettingsFileBytes)
        .arg(QDir::toNativeSeparators(aside));
}

QString LoadSetting(const QString& section, const QString& key, const QString& defaultText) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication);
    store.beginGroup(section);
    if (!store.contains(key)) return defaultText;
    const QVariant value = store.value(key);
    // The INI reader splits an unquoted text at its commas; joined again, the text reads as the
    // player wrote it as far as its leading number goes.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
    return value.toString();
}

void StoreSetting(const QString& section, const QString& key, const QString& text) {
    RemoveStaleSettingsTemporaries();
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication);
    store.beginGroup(section);
    store.setValue(key, text);
    store.endGroup();
    store.sync();
}

bool StoreSettings(const QString& section, const std::vector<std::pair<QString, QString>>& values) {
    RemoveStaleSettingsTemporaries();
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication);
    store.beginGroup(section);
    for (const auto& [key, text] : values)
        store.setValue(key, text);
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

double LoadNumber(const char* section, const settings::Key& key) {
    return LeadingNumber(ToStdString(LoadSetting(section, key.name, key.defaultText)));
}

int32_t LoadInt32(const char* section, const settings::Key& key) {
    return LeadingInt32(ToStdString(LoadSetting(section, key.name, key.defaultText)));
}

bool LoadSwitch(const char* section, const settings::Key& key) {
    return LeadingSwitch(ToStdString(LoadSetting(section, key.name, key.defaultText)));
}

}  // namespace tessaly
