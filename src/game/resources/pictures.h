// The game's pictures, painted by the program itself: the main window's pen, pencil, pause
// button and round "Solve" button; the new-game windows' logo, type buttons, example grids and
// their OK, Cancel and Close buttons.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

#include "engine/core/grid_layout.h"

namespace tessaly {

[[nodiscard]] QPixmap PenPicture(int size);
[[nodiscard]] QPixmap PencilPicture(int size);
[[nodiscard]] QPixmap PausePicture(int size);
[[nodiscard]] QPixmap SolvePicture(int size);

// The product's name as a logo on a white band of the given size.
[[nodiscard]] QPixmap LogoPicture(const QSize& size);
// A type button of the new-game window: the words in a dark red script, underlined for the
// picture that shows while the pointer is over the button.
[[nodiscard]] QPixmap PlayButtonPicture(const QSize& size, const QString& words, bool underlined);
// An example grid of the type for the What's-this window: a 9x9 Sudoku with some numbers, the
// same with its two diagonals shaded, or a 4x4 Tridoku of triangles.
[[nodiscard]] QPixmap ExampleGridPicture(PuzzleType type, int size);
// A rounded blue button face with its caption (OK, Cancel, Close).
[[nodiscard]] QPixmap CaptionButtonPicture(const QSize& size, const QString& caption);
// The same face with an arrow pointing left and the caption beside it (the hall of fame's Back).
[[nodiscard]] QPixmap BackPicture(const QSize& size, const QString& caption, const QFont& font);

}  // namespace tessaly

namespace tessaly {

// The title band of the help and about windows: the logo, and the window's word beside it in a
// dark blue script, over a thin line.
[[nodiscard]] QPixmap TitlePicture(const QSize& size, const QString& word);

}  // namespace tessaly
