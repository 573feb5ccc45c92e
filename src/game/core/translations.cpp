// Choosing the player's language and installing the game's and Qt's translations of it.
#include "game/core/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace tessaly {

namespace {

bool IsEnglish(const QString& language) {
    return language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
           language.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
           language.startsWith(QLatin1String("en_"), Qt::CaseInsensitive);
}

}  // namespace

Translations::Translations(const QStringList& languages, const QString& folder) {
    const QString baseName = QString::fromLatin1(kTranslationBaseName);
    for (const QString& language : languages) {
        if (IsEnglish(language)) return;
        // QTranslator tries the language's own variants too: "de-AT" finds tessaly_de.qm.
        if (game_.load(QLocale(language), baseName, QStringLiteral("_"), folder)) break;
    }
    if (game_.isEmpty()) return;
    language_ = QFileInfo(game_.filePath()).completeBaseName().mid(baseName.size() + 1);
    // Searched last installed first: the game's own texts take precedence over Qt's.
    if (qt_.load(QStringLiteral("qtbase_") + language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    QCoreApplication::installTranslator(&game_);
}

QStringList DesktopLanguages() {
    return QLocale::system().uiLanguages();
}

}  // namespace tessaly
