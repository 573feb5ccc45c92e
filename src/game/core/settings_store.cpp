// The settings store over QSettings (INI format, user scope).
#include "game/core/settings_store.h"

#include <QSettings>
#include <QStringList>

#include <string>

#include "engine/core/number_text.h"

namespace tessaly {

namespace {

constexpr const char* kApplication = "Tessaly";

std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace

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
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication);
    store.beginGroup(section);
    store.setValue(key, text);
    store.endGroup();
    store.sync();
}

bool StoreSettings(const QString& section, const std::vector<std::pair<QString, QString>>& values) {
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
