// Selecting list entries by their item data; the layout and difficulty lists.
#include "game/widgets/combo_items.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStandardItemModel>

#include "engine/core/difficulty.h"
#include "engine/core/number_text.h"
#include "engine/generator/possible_combinations.h"

namespace tessaly {

namespace {

// All these strings are translated in the "PuzzleLists" context.
QString Translated(const char* text) {
    return QCoreApplication::translate("PuzzleLists", text);
}

}  // namespace

void SelectComboItemByData(QComboBox& combo, const QString& text) {
    // Stored settings are read back here; text that is no number falls back to the first entry
    // instead of failing.
    const std::optional<double> number = ParseNumber(text.trimmed().toStdString());
    // The comparison is of doubles, so "3" and "3.0" both match item data 3.
    if (number) {
        for (int i = 0; i < combo.count(); ++i) {
            bool isNumber = false;
            const double data = combo.itemData(i).toDouble(&isNumber);
            // Entries whose data is not numeric are skipped.
            if (isNumber && data == *number) {
                combo.setCurrentIndex(i);
                return;
            }
        }
    }
    // For example, "7" on a list holding 0 to 3 selects the first entry; an empty list is left
    // unchanged.
    if (combo.count() > 0) combo.setCurrentIndex(0);
}

void AddLayoutItems(QComboBox& list, PuzzleType type) {
    // The order of kLayoutCodes gives the list order; layouts the type lacks are skipped.
    for (const int16_t code : kLayoutCodes) {
        if (TypeHasLayout(type, code)) {
            list.addItem(QString::fromStdString(LayoutCaption(code)), static_cast<int>(code));
        }
    }
}

void AddDifficultyItems(QComboBox& list) {
    list.addItem(Translated("Easy"), static_cast<int>(kEasy));
    list.addItem(Translated("Average"), static_cast<int>(kAverage));
    list.addItem(Translated("Hard"), static_cast<int>(kHard));
    list.addItem(Translated("Difficult"), static_cast<int>(kDifficult));
}

void OfferPossibleDifficulties(QComboBox& difficulties, PuzzleType type, int16_t layout,
                               const QString& layoutCaption, const QString& typeCaption) {
    // Disabling needs a QStandardItemModel; with another model the entries stay enabled, but the
    // tooltips are still set.
    auto* model = qobject_cast<QStandardItemModel*>(difficulties.model());
    for (int i = 0; i < difficulties.count(); ++i) {
        const auto difficulty = static_cast<int16_t>(difficulties.itemData(i).toInt());
        const bool possible = CanEverBeMade(type, layout, difficulty);
        if (QStandardItem* item = model != nullptr ? model->item(i) : nullptr) {
            item->setEnabled(possible);
        }
        // An empty QVariant clears an earlier tooltip when a difficulty becomes possible again.
        difficulties.setItemData(
            i,
            possible ? QVariant()
                     : QVariant(Translated("No %1 %2 puzzle is ever rated %3: every one is "
                                           "solved with easier steps.")
                                    .arg(layoutCaption, typeCaption, difficulties.itemText(i))),
            Qt::ToolTipRole);
    }
    // For example, Hard selected but impossible selects Easy; if Easy is not in the list, findData
    // gives -1 and the selection is cleared.
    const auto chosen = static_cast<int16_t>(difficulties.currentData().toInt());
    if (!CanEverBeMade(type, layout, chosen)) {
        difficulties.setCurrentIndex(difficulties.findData(static_cast<int>(kEasy)));
    }
}

}  // namespace tessaly
