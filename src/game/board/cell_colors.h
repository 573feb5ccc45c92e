// The colour rule shared by square cells and triangles: a cell keeps one of four normal colours
// and paints the shaded version of it while it lies in the ranges around the cursor. Also the one
// home of the inks and lines the board paints with, in the light look and in the dark one.
#pragma once

#include <cstdint>
#include <optional>

#include "game/core/game_session.h"

namespace tessaly {

// The background a cell asked for nColorBackground takes: the Sudoku-X colour on a diagonal.
[[nodiscard]] inline int32_t NormalColor(const CellColors& colors, bool partOfSudokuX) {
    return partOfSudokuX ? colors.nColorSudokuX : colors.nColorBackground;
}

// The shaded version of a normal colour, the first of the four that matches; nullopt when none
// does, which happens only when the colour settings changed during a game.
[[nodiscard]] inline std::optional<int32_t> ShadedColor(const CellColors& colors, int32_t color) {
    if (color == colors.nColorBackground) return colors.nColorHighBackground;
    if (color == colors.nColorCellHint) return colors.nColorHighCellHint;
    if (color == colors.nColorError) return colors.nColorHighError;
    if (color == colors.nColorSudokuX) return colors.nColorHighSudokuX;
    return std::nullopt;
}

// The unshaded colour of `after` that means what `color` meant in `before` (a hint, an error,
// else the normal colour), for a board that changes from one look to the other.
[[nodiscard]] inline int32_t SameMeaning(const CellColors& before, const CellColors& after,
                                         int32_t color, bool partOfSudokuX) {
    if (color == NormalColor(before, partOfSudokuX)) return NormalColor(after, partOfSudokuX);
    if (color == before.nColorCellHint) return after.nColorCellHint;
    if (color == before.nColorError) return after.nColorError;
    return NormalColor(after, partOfSudokuX);
}

// Which ink a number is written in: typed in for the solver (before the cell has a solution), a
// given, or the player's.
enum class NumberInkKind { Typed, Given, Player };

// Light look: dark blue, black, blue (0x00BBGGRR). Dark look: a pale blue, near-white and a
// light blue, each at a contrast of 4.5:1 or more against every background of the dark set.
[[nodiscard]] inline int32_t NumberInkColor(const CellColors& colors, NumberInkKind kind) {
    switch (kind) {
        case NumberInkKind::Typed:
            return colors.bDark ? 0xFFDAC4 : 0xC00000;
        case NumberInkKind::Given:
            return colors.bDark ? 0xF2F2F2 : 0x000000;
        case NumberInkKind::Player:
            return colors.bDark ? 0xFFD0A8 : 0xFF0000;
    }
    return 0;
}

// The notes: black, or a light grey in the dark look.
[[nodiscard]] inline int32_t NoteInkColor(const CellColors& colors) {
    return colors.bDark ? 0xD4D4D4 : 0x000000;
}

// The outlines of the triangle pairs: black, or a light grey in the dark look.
[[nodiscard]] inline int32_t LineInkColor(const CellColors& colors) {
    return colors.bDark ? 0xB4B4B4 : 0x000000;
}

// What a pair shows in its last pixel column and row, outside both triangles: white, or the
// dark look's cell background.
[[nodiscard]] inline int32_t PairSurround(const CellColors& colors) {
    return colors.bDark ? colors.nColorBackground : 0xFFFFFF;
}

// The board's background, which shows between the cells as their lines: a dark grey, lighter in
// the dark look so that the lines stand out from the dark cells. The pause text on it is white.
[[nodiscard]] inline int32_t BoardBackground(const CellColors& colors) {
    return colors.bDark ? 0x707070 : 0x404040;
}

// The ring that marks a number equal to the cursor cell's: a deep violet that none of the
// background colours takes, so it reads on every one of them; a light violet in the dark look.
[[nodiscard]] inline int32_t MatchingRingColor(const CellColors& colors) {
    return colors.bDark ? 0xF080C8 : 0xA02080;
}

}  // namespace tessaly
