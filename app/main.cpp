// The program's entry: the colours from the settings store, then the new-game window (or, with
// a puzzle file or a generated puzzle asked for on the command line, the main window with that
// puzzle in play).
#include <QApplication>

#include <cstdio>
#include <variant>

#include "game/core/color_settings.h"
#include "game/core/game_session.h"
#include "game/core/start_options.h"
#include "game/ui/game_windows.h"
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
    const auto& request = std::get<tessaly::StartRequest>(parsed);

    tessaly::GameSession session;
    tessaly::ReadColorSettings(session.colors);
    // The windows live until the event loop ends; closing the last of them ends it.
    tessaly::GameWindows windows(session);
    if (const auto error = tessaly::StartGame(windows, request)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 2;
    }
    return QApplication::exec();
}
