// Names of the main window's modes.
#include "game/core/screen_mode.h"

namespace tessaly {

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
