// The program's entry: the player's language, the colours from the settings store, then the
// new-game window (or, with a puzzle file or a generated puzzle asked for on the command line,
// the main window with that puzzle in play); the termination signals end it as Exit does.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <optional>
#include <variant>

#include "game/board/board_accessibility.h"
#include "game/core/color_settings.h"
#include "game/core/game_session.h"
#include "game/core/message_boxes.h"
#include "game/core/settings_store.h"
#include "game/core/termination_signals.h"
#include "game/core/translations.h"
#include "game/resources/app_icon.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"
#include "game/ui/start_options.h"

namespace {

// The compiled translations, found from the program's own folder as installed (the build tree
// keeps the same relative place, so a program run from it finds them too).
QString TranslationsFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(TESSALY_TRANSLATIONS_FROM_PROGRAM));
}

// Answers --help and --version without the windowing system, so that they work without a display.
// Anything else is parsed again once the application has taken out the toolkit's own options.
std::optional<int> AnswerInformationRequest(int argc, char** argv) {
    const QCoreApplication core(argc, argv);
    const tessaly::Translations translations(tessaly::DesktopLanguages(), TranslationsFolder());
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const auto parsed = tessaly::ParseStartArguments(arguments);
    const auto* request = std::get_if<tessaly::StartRequest>(&parsed);
    if (request != nullptr && request->kind == tessaly::StartRequest::Kind::Help) {
        std::fputs(qPrintable(tessaly::StartHelpText()), stdout);
        return 0;
    }
    if (request != nullptr && request->kind == tessaly::StartRequest::Kind::Version) {
        std::printf("tessaly %s\n", TESSALY_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto exitCode = AnswerInformationRequest(argc, argv)) return *exitCode;
    QApplication application(argc, argv);
    const tessaly::Translations translations(tessaly::DesktopLanguages(), TranslationsFolder());
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setOrganizationName(QStringLiteral("Tessaly"));
    QApplication::setWindowIcon(tessaly::ApplicationIcon());
    // Wayland compositors find the icon and the name through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaly"));
    tessaly::InstallAccessibleInterfaces();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const auto parsed = tessaly::ParseStartArguments(arguments);
    if (const auto* usage = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "%s\n", qPrintable(*usage));
        return 2;
    }
    const auto& request = std::get<tessaly::StartRequest>(parsed);

    // Before anything reads the settings: a file too large to be the game's is set aside.
    if (const QString told = tessaly::SetAsideOversizedSettings(); !told.isEmpty()) {
        tessaly::Inform(nullptr, told);
    }
    tessaly::GameSession session;
    tessaly::ReadColorSettings(session.colors);
    // The windows live until the event loop ends; closing the last of them ends it.
    tessaly::GameWindows windows(session);
    // kill, a closed terminal or Ctrl+C end the program as Exit does, the game kept.
    const tessaly::TerminationSignals terminationSignals;
    bool toldToEnd = false;
    QObject::connect(&terminationSignals, &tessaly::TerminationSignals::Received,
                     &terminationSignals, [&windows, &toldToEnd](int) {
                         toldToEnd = true;
                         windows.EndOnSignal();
                     });
    if (const auto error = tessaly::StartGame(windows, request)) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 2;
    }
    // Told to end while a question of the start was open (the puzzle's rating): that question's
    // loop has ended, and the program's own loop is never begun.
    if (toldToEnd) return 0;
    return QApplication::exec();
}
