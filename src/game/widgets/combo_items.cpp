// Selecting list entries by their item data.
#include "game/widgets/combo_items.h"

#include <QComboBox>

#include "engine/core/number_text.h"

namespace tessaly {

void SelectComboItemByData(QComboBox& combo, const QString& text) {
    // Stored settings are read back here; text that is no number falls back to the first entry
    // instead of failing.
    const std::optional<double> number = ParseNumber(text.trimmed().toStdString());
    if (number) {
        for (int i = 0; i < combo.count(); ++i) {
            bool isNumber = false;
            const double data = combo.itemData(i).toDouble(&isNumber);
            if (isNumber && data == *number) {
                combo.setCurrentIndex(i);
                return;
            }
        }
    }
    if (combo.count() > 0) combo.setCurrentIndex(0);
}

}  // namespace tessaly
