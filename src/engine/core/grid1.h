// One-based arrays with checked bounds: the board, the unit tables and SolveOrder are indexed
// from 1.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace tessaly {

// Each element is wrapped so that std::vector<bool>'s packed form never applies: every element
// is a real object that a reference can bind to.
template <typename T>
struct Slot1 {
    T value{};
    bool operator==(const Slot1&) const = default;
};

// A list indexed 1..size().
template <typename T>
class Array1 {
public:
    Array1() = default;
    explicit Array1(int size, const T& fill = T{}) { Resize(size, fill); }

    void Resize(int size, const T& fill = T{}) {
        items_.assign(static_cast<std::size_t>(size), Slot1<T>{fill});
    }
    [[nodiscard]] int size() const { return static_cast<int>(items_.size()); }

    T& operator()(int i) {
        assert(i >= 1 && i <= size());
        return items_[static_cast<std::size_t>(i - 1)].value;
    }
    const T& operator()(int i) const {
        assert(i >= 1 && i <= size());
        return items_[static_cast<std::size_t>(i - 1)].value;
    }

    bool operator==(const Array1&) const = default;

private:
    std::vector<Slot1<T>> items_;
};

// A table indexed (1..Rows(), 1..Columns()), stored row by row.
template <typename T>
class Grid1 {
public:
    Grid1() = default;
    Grid1(int rows, int columns, const T& fill = T{}) { Resize(rows, columns, fill); }

    // Dimensions the table afresh: every element becomes `fill`.
    void Resize(int rows, int columns, const T& fill = T{}) {
        rows_ = rows;
        columns_ = columns;
        items_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns),
                      Slot1<T>{fill});
    }
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] int Columns() const { return columns_; }

    T& operator()(int row, int column) {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return items_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))].value;
    }
    const T& operator()(int row, int column) const {
        assert(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
        return items_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))].value;
    }

    // The element at a 0-based row-major index, (row - 1) * Columns() + (column - 1): the same
    // numbering as the solver's flat cell index.
    T& AtIndex(int index) {
        assert(index >= 0 && index < rows_ * columns_);
        return items_[static_cast<std::size_t>(index)].value;
    }
    const T& AtIndex(int index) const {
        assert(index >= 0 && index < rows_ * columns_);
        return items_[static_cast<std::size_t>(index)].value;
    }

    bool operator==(const Grid1&) const = default;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<Slot1<T>> items_;
};

}  // namespace tessaly
