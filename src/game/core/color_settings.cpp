// Reading the cell colours.
#include "game/core/color_settings.h"

#include "game/core/settings_store.h"

namespace tessaly {

void ReadColorSettings(CellColors& colors) {
    using namespace settings;
    colors.nColorBackground = LoadInt32(kSettings, kColorBackground);
    colors.nColorCellHint = LoadInt32(kSettings, kColorCellHint);
    colors.nColorError = LoadInt32(kSettings, kColorError);
    colors.nColorSudokuX = LoadInt32(kSettings, kColorSudokuX);
    colors.nColorHighBackground = LoadInt32(kSettings, kColorHighBackground);
    colors.nColorHighCellHint = LoadInt32(kSettings, kColorHighCellHint);
    colors.nColorHighError = LoadInt32(kSettings, kColorHighError);
    colors.nColorHighSudokuX = LoadInt32(kSettings, kColorHighSudokuX);
}

}  // namespace tessaly
