// The one-character symbol a cell shows for a number, and the number a shown symbol stands for.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "engine/core/symbols.h"

namespace tessaly {

// "1".."9", "A".."F"; empty for a number without a symbol.
[[nodiscard]] inline QString SymbolText(int n) {
    const char symbol = NumberSymbol(n);
    return symbol == '\0' ? QString() : QString(QChar::fromLatin1(symbol));
}

// The number of a shown symbol, read back through SymbolToNumber; 0 for a text that is none.
[[nodiscard]] inline int16_t SymbolValue(const QString& text) {
    const std::string number = SymbolToNumber(text.toStdString());
    if (number.empty()) return 0;
    return static_cast<int16_t>(std::stoi(number));
}

}  // namespace tessaly
