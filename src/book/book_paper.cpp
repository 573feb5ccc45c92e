// Choosing the paper from the locale.
#include "book/book_paper.h"

#include <QtGlobal>

#include <array>

namespace tessaly {

namespace {

// The regions whose everyday paper is Letter.
constexpr std::array kLetterTerritories = {
    QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,    QLocale::Philippines,
    QLocale::PuertoRico,   QLocale::Belize,    QLocale::Chile,     QLocale::Colombia,
    QLocale::CostaRica,    QLocale::Guatemala, QLocale::Nicaragua, QLocale::Panama,
    QLocale::ElSalvador,   QLocale::Venezuela,
};

}  // namespace

// Only the territory matters, not the language: es_US gives Letter and en_GB gives A4.
QPageSize::PageSizeId PaperForLocale(const QLocale& locale) {
    for (const QLocale::Territory territory : kLetterTerritories) {
        if (locale.territory() == territory) return QPageSize::Letter;
    }
    return QPageSize::A4;
}

QLocale PaperLocale() {
    // An empty variable counts as unset; the first non-empty name is passed whole to QLocale.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return QLocale(name);
    }
    return QLocale::system();
}

}  // namespace tessaly
