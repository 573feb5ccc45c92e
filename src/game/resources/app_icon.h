// The program's icon for its windows (title bar, task switcher), in every size it is drawn at.
#pragma once

#include <QIcon>

namespace tessaly {

// The icon of data/icons/tessaly.svg, from the PNGs rendered from it and built into the program,
// so that no SVG renderer is needed at run time.
[[nodiscard]] QIcon ApplicationIcon();

}  // namespace tessaly
