// Symbols 1-9 and A-F, candidate masks (number n is bit n-1) and the notes text of a cell.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/grid1.h"

namespace tessaly {

using Notes = Array1<bool>;  // flags 1..N: the note for that number is shown

// The symbol of number n (1..15): '1'..'9', 'A'..'F'; '\0' for anything else.
[[nodiscard]] constexpr char NumberSymbol(int n) {
    if (n >= 1 && n <= 9) return static_cast<char>('0' + n);
    if (n >= 10 && n <= 15) return static_cast<char>('A' + n - 10);
    return '\0';
}

[[nodiscard]] constexpr int16_t NumberToBit(int n) {
    return n >= 1 && n <= 15 ? static_cast<int16_t>(1 << (n - 1)) : int16_t{0};
}

// n when the mask is exactly the bit of n, else 0 (several candidates or none).
[[nodiscard]] constexpr int16_t BitToNumber(int mask) {
    if (mask <= 0 || mask > (1 << 14) || (mask & (mask - 1)) != 0) return 0;
    return static_cast<int16_t>(std::countr_zero(static_cast<unsigned>(mask)) + 1);
}

// True for a power of two no higher than the bit of the grid's top number n.
[[nodiscard]] constexpr bool IsSingleBit(int mask, int n) {
    // Written out rather than as a popcount, which without a hardware instruction is a library
    // call in the solver's innermost loop.
    return mask > 0 && mask <= (1 << (n - 1)) && (mask & (mask - 1)) == 0;
}

// Set bits among bits 0..14; bit 15 never belongs to a number.
[[nodiscard]] constexpr int CountBits(int mask) {
    unsigned x = static_cast<unsigned>(mask) & 0x7FFFu;
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

// The symbols of the set bits 0..14 in ascending order.
[[nodiscard]] std::string MaskToSymbols(int mask);

// The number a symbol stands for, as decimal text; empty when it stands for none.
// Texts from "1" to "9" in character order are read as decimal numbers ("7", "12") as far as a
// 32-bit integer holds them, "A".."F" give 10..15; "0", lower case, "", texts after "9" and
// numbers past 2147483647 give "". A result that is not empty always fits an int.
[[nodiscard]] std::string SymbolToNumber(std::string_view symbol);

// The hexadecimal digit of every set flag, in ascending order: notes 1, 3, 10 give "13A".
[[nodiscard]] std::string NotesToString(const Notes& notes);

// N flags set from the symbols of the text, in any order and repetition; nullopt when a
// character is not a symbol or names a number above n.
[[nodiscard]] std::optional<Notes> StringToNotes(std::string_view text, int n);

}  // namespace tessaly
