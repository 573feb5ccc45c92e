// A control array: widgets of one kind keyed by their index (row * 100 + column for cells).
#pragma once

#include <cassert>
#include <map>

namespace tessaly {

// Index of the cell control of row r, column c (both from 1).
[[nodiscard]] constexpr int CellIndex(int row, int column) {
    return row * 100 + column;
}
[[nodiscard]] constexpr int RowOfIndex(int index) {
    return index / 100;
}
[[nodiscard]] constexpr int ColumnOfIndex(int index) {
    return index % 100;
}

// The widgets are children of a window, which deletes whatever is still loaded when it closes;
// Unload deletes them earlier, when a board is replaced.
template <typename T>
class ControlArray {
public:
    using Map = std::map<int, T*>;

    // The element with that index, or nullptr when it is not loaded.
    [[nodiscard]] T* operator()(int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }

    void Load(int index, T* control) {
        assert(index != 0 && control != nullptr && items_.count(index) == 0);
        items_[index] = control;
    }

    void UnloadAll() {
        Map items;
        items.swap(items_);
        for (auto& [index, control] : items)
            delete control;
    }

    [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] typename Map::const_iterator begin() const { return items_.begin(); }
    [[nodiscard]] typename Map::const_iterator end() const { return items_.end(); }

private:
    Map items_;
};

}  // namespace tessaly
