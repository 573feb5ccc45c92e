// The program's entry: the colours from the settings store, then the main window.
#include <QApplication>

#include <cstdio>
#include <variant>

#include "game/core/color_settings.h"
#include "game/core/game_session.h"
#include "game/core/start_options.h"
#include "game/ui/main_frm.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setOrganizationName(QStringLiteral("Tessaly"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const auto parsed = tessaly::ParseStartArguments(arguments);
    if (const auto* usage = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "%s\n", qPrintable(*usage));
        return 2;
    }

    tessaly::GameSession session;
    tessaly::ReadColorSettings(session.colors);
    tessaly::Main_frm window(session);
    window.ShowForFirstTime();
    if (const auto error = tessaly::StartRequestedPuzzle(window, session,
                                                         std::get<tessaly::StartRequest>(parsed))) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 2;
    }
    return QApplication::exec();
}
