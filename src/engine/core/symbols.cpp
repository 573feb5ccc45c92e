// Symbols, masks and notes text.
#include "engine/core/symbols.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/number_text.h"

namespace tessaly {

std::string MaskToSymbols(int mask) {
    std::string symbols;
    for (int n = 1; n <= 15; ++n) {
        if ((mask & NumberToBit(n)) != 0) symbols += NumberSymbol(n);
    }
    return symbols;
}

std::string SymbolToNumber(std::string_view symbol) {
    if (symbol >= "1" && symbol <= "9") {
        const std::optional<double> value = ParseNumber(symbol);
        if (!value) return {};
        // A number past what a 32-bit integer holds ("8999999999", "1e308") stands for no
        // symbol of any grid; refused here, its conversion stays defined and every caller may
        // read the text back as an int.
        const double whole = std::trunc(*value);
        if (!(whole >= 0 && whole <= std::numeric_limits<int32_t>::max())) return {};
        return std::to_string(static_cast<long long>(whole));
    }
    if (symbol.size() == 1 && symbol[0] >= 'A' && symbol[0] <= 'F') {
        return std::to_string(symbol[0] - 'A' + 10);
    }
    return {};
}

std::string NotesToString(const Notes& notes) {
    std::string text;
    for (int i = 1; i <= notes.size(); ++i) {
        if (notes(i)) text += NumberSymbol(i);
    }
    return text;
}

std::optional<Notes> StringToNotes(std::string_view text, int n) {
    Notes notes(n, false);
    for (char c : text) {
        const std::string number = SymbolToNumber(std::string_view(&c, 1));
        if (number.empty()) return std::nullopt;
        const int value = std::stoi(number);
        if (value > n) return std::nullopt;
        notes(value) = true;
    }
    return notes;
}

}  // namespace tessaly
