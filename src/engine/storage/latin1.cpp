/*
 * Converts text between UTF-8 and Latin-1. Latin-1 bytes map to code points U+0000 to U+00FF, so
 * encoding needs at most two UTF-8 bytes per character. Decoding checks each UTF-8 sequence's lead
 * and continuation bytes before assembling its code point.
 */
#include "engine/storage/latin1.h"

namespace tessaly {

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        unsigned codePoint = lead;
        // Only leads F0 to F4 start four-byte sequences; F5 and above fall to the next branch and
        // get length 0 there.
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
        } else if (lead >= 0xE0) {
            length = lead <= 0xEF ? 3 : 0;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xC2) {
            length = 2;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            length = 0;  // a continuation byte or an overlong lead where a character should start
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            // Every continuation byte must have the form 10xxxxxx.
            if ((next & 0xC0u) != 0x80u) valid = false;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out += '?';
            // Only one byte is skipped, so the next byte is tried as a new lead: C3 41 gives "?A".
            ++i;
            continue;
        }
        // C3 A9 assembles (0x03 << 6) | 0x29 = 0xE9, which is "é"; code points above 0xFF have no
        // Latin-1 byte.
        out += codePoint <= 0xFF ? static_cast<char>(codePoint) : '?';
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // 0xE9 becomes C3 A9: 0xC0 | 3 and 0x80 | 0x29.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

}  // namespace tessaly
