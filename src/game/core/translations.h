// The player's language: the game's own translation and Qt's for its dialogs, chosen together
// from the languages the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), so that the
// file, print and colour dialogs speak the language of the game around them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tessaly {

// The base name of the game's compiled translations: tessaly_de.qm, tessaly_fr.qm, ...
inline constexpr const char* kTranslationBaseName = "tessaly";

// The game's and Qt's translations of one language, installed in the application for as long as
// this lives. It must be made after the application object, and goes before it.
class Translations {
public:
    // Takes the first of the languages (most wanted first, as QLocale::uiLanguages() lists them)
    // that the folder has a translation for. The game is written in English: an English language
    // ends the search, and the texts stay as they are. Qt's own translation of the same language
    // comes from Qt's translations folder; without one, Qt's dialogs stay in English.
    Translations(const QStringList& languages, const QString& folder);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language in use, as its translation file names it ("de"), or empty for English.
    [[nodiscard]] QString Language() const { return language_; }

private:
    QTranslator game_;
    QTranslator qt_;
    QString language_;
};

// The languages the desktop asks for, most wanted first: QLocale::system().uiLanguages(), which
// reads LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
[[nodiscard]] QStringList DesktopLanguages();

}  // namespace tessaly
