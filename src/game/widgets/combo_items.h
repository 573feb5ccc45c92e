// The lists the puzzle windows share: the layouts of a type and the difficulties, and choosing a
// list entry by the number it stands for (a layout code, a difficulty).
#pragma once

#include <QString>

#include <cstdint>

#include "engine/core/grid_layout.h"

class QComboBox;

namespace tessaly {

// Selects the first entry whose item data equals the number the text stands for; when none
// does, or the text is no number, the first entry of a list that is not empty.
void SelectComboItemByData(QComboBox& combo, const QString& text);

// The layouts of the type in the order of the grid-size lists: captions with their codes.
void AddLayoutItems(QComboBox& list, PuzzleType type);

// "Easy", "Average", "Hard" and "Difficult", their numbers 0 to 3 as item data.
void AddDifficultyItems(QComboBox& list);

// The difficulties the type in the layout can never be rated show disabled in the difficulty
// list, with a tooltip saying why; when one of them is selected, Easy is selected instead.
// `layoutCaption` and `typeCaption` name the layout and the type in that tooltip.
void OfferPossibleDifficulties(QComboBox& difficulties, PuzzleType type, int16_t layout,
                               const QString& layoutCaption, const QString& typeCaption);

}  // namespace tessaly
