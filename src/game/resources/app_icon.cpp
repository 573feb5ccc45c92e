// The program's icon from its built-in PNG sizes.
#include "game/resources/app_icon.h"

#include <QString>

namespace tessaly {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tessaly-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace tessaly
