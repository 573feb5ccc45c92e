// Choosing a list entry by the number it stands for (a layout code, a difficulty).
#pragma once

#include <QString>

class QComboBox;

namespace tessaly {

// Selects the first entry whose item data equals the number the text stands for; when none
// does, or the text is no number, the first entry of a list that is not empty.
void SelectComboItemByData(QComboBox& combo, const QString& text);

}  // namespace tessaly
