// The main window's pictures, painted by the program itself: the pen, the pencil, the pause
// button and the round "Solve" button.
#pragma once

#include <QPixmap>

namespace tessaly {

[[nodiscard]] QPixmap PenPicture(int size);
[[nodiscard]] QPixmap PencilPicture(int size);
[[nodiscard]] QPixmap PausePicture(int size);
[[nodiscard]] QPixmap SolvePicture(int size);

}  // namespace tessaly
