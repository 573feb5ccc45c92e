// Names of the main window's modes, and the paused board's caption.
#include "game/core/screen_mode.h"

#include <QCoreApplication>

namespace tessaly {

QString PauseText() {
    // The blank lines set the words down from the board's top edge.
    return QStringLiteral("\r\n\r\n\r\n") +
           QCoreApplication::translate("ScreenMode", "Game Paused.") + QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("ScreenMode", "Click here to continue playing.");
}

QString ScreenModeName(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::Manual:
            return QStringLiteral("Manual");
        case ScreenMode::Solve:
            return QStringLiteral("Solve");
        case ScreenMode::Pause:
            return QStringLiteral("Pause");
        case ScreenMode::Unpause:
            return QStringLiteral("Unpause");
        case ScreenMode::Solved:
            return QStringLiteral("Solved");
        case ScreenMode::Print:
            return QStringLiteral("Print");
        case ScreenMode::NoPuzzle:
            return QStringLiteral("NoPuzzle");
    }
    return QString();
}

}  // namespace tessaly
