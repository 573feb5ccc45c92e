// Escaping and cutting text from outside.
#include "engine/core/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace tessaly {

namespace {

// Appended once where the text is cut; it is not counted against the limit.
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The code point of the valid UTF-8 sequence at the start of `text` and its length; length 0
// when the first byte begins no valid sequence (overlong forms and surrogates included).
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

// The high bits of the lead byte fix the length and how many of its bits the value keeps; any
// other lead byte, including a lone continuation byte, begins no sequence.
CodePoint DecodeUtf8(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return {};
    }
    // A sequence cut short by the end of the text is refused before any byte past the end is read.
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // `lowest` refuses overlong forms: C0 80 decodes to 0, below 0x80; surrogates and values past
    // U+10FFFF are refused as well.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length};
}

bool IsControl(char32_t c) {
    // C0 controls, DEL and C1 controls.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool ReordersOrBreaksLine(char32_t c) {
    return c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    return escaped;
}

}  // namespace

std::string EscapedText(std::string_view utf8, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    while (!utf8.empty()) {
        // Checked before decoding, so text of exactly maxCharacters characters gets no ellipsis,
        // and a limit of 0 gives the ellipsis alone for any non-empty text.
        if (characters == maxCharacters) {
            shown += kEllipsis;
            break;
        }
        const CodePoint next = DecodeUtf8(utf8);
        // A bad byte is escaped on its own and decoding resumes at the next byte, so it cannot
        // swallow the valid characters after it.
        if (next.length == 0) {
            shown += Escape("\\x%02X", static_cast<unsigned char>(utf8.front()));
            utf8.remove_prefix(1);
        } else {
            if (IsControl(next.value)) {
                shown += Escape("\\x%02X", static_cast<unsigned>(next.value));
            } else if (ReordersOrBreaksLine(next.value)) {
                shown += Escape("\\u%04X", static_cast<unsigned>(next.value));
            } else {
                shown += utf8.substr(0, next.length);
            }
            utf8.remove_prefix(next.length);
        }
        // An escape counts as one character of the limit, though it is written as four or six.
        ++characters;
    }
    return shown;
}

std::size_t Utf8CharacterLength(std::string_view utf8) {
    // DecodeUtf8 reads byte 0 without a check, so the empty text is handled here.
    return utf8.empty() ? 0 : DecodeUtf8(utf8).length;
}

}  // namespace tessaly
