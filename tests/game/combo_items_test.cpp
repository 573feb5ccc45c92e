// Choosing a list entry by its item data.
#include <QComboBox>

#include <gtest/gtest.h>

#include "game/widgets/combo_items.h"

namespace tessaly {
namespace {

TEST(SelectComboItemByDataTest, SelectsTheFirstMatchOrElseTheFirstEntry) {
    QComboBox sizes;
    const std::pair<const char*, int> entries[] = {
        {"4x4", 4}, {"9x9", 9}, {"12x12 (6x2)", 126}, {"12x12 (4x3)", 124}, {"again 9", 9}};
    for (const auto& [caption, code] : entries)
        sizes.addItem(caption, code);

    struct Case {
        const char* text;
        int index;
    };
    const Case cases[] = {
        {"124", 3},   {"9", 1},  // the first of two entries with that data
        {"9.0", 1},              // the same number
        {" 126 ", 2},            // blanks around the number
        {"6", 0},                // no entry has it: the first entry
        {"nine", 0},             // no number at all: the first entry
        {"", 0},      {"9x", 0},
    };
    for (const Case& c : cases) {
        sizes.setCurrentIndex(4);
        SelectComboItemByData(sizes, c.text);
        EXPECT_EQ(sizes.currentIndex(), c.index) << "text: \"" << c.text << "\"";
    }

    QComboBox empty;
    SelectComboItemByData(empty, "9");
    EXPECT_EQ(empty.currentIndex(), -1);
}

}  // namespace
}  // namespace tessaly
