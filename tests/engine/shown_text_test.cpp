// Text from outside as it is shown: control characters and stray bytes escaped, the characters
// that reorder a line escaped, everything else kept, and a cut with "…" past the limit.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/shown_text.h"

namespace tessaly {
namespace {

TEST(ShownText, EscapesControlsAndStrayBytesAndKeepsTheRest) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"5.3", "5.3"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"\x7f", "\\x7F"},
        {"\xc2\x9b"
         "2J",
         "\\x9B2J"},  // the one-character CSI, in UTF-8
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // é and € stay
        {"\xff\xfe", "\\xFF\\xFE"},                                // not UTF-8
        {"\xc3", "\\xC3"},                                         // a sequence cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                                // an overlong form
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
        {"abc\xe2\x80\xae"
         "def",
         "abc\\u202Edef"},  // right-to-left override
        {"line\xe2\x80\xa8"
         "break",
         "line\\u2028break"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedText(c.text, 100), c.shown) << c.shown;
}

TEST(ShownText, CutsAtTheLimitInCharactersNotBytes) {
    const std::string ellipsis = "\xe2\x80\xa6";
    EXPECT_EQ(EscapedText("abcd", 4), "abcd");
    EXPECT_EQ(EscapedText("abcde", 4), "abcd" + ellipsis);
    EXPECT_EQ(EscapedText("abc", 4), "abc");
    // An escape counts as the one character it stands for; é as one, not two bytes.
    EXPECT_EQ(EscapedText(std::string("\0\0\0\0\0", 5), 4), "\\x00\\x00\\x00\\x00" + ellipsis);
    EXPECT_EQ(EscapedText("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9" + ellipsis);
    EXPECT_EQ(EscapedText(std::string(4000, '9'), 40), std::string(40, '9') + ellipsis);
    EXPECT_EQ(EscapedText("", 0), "");
    EXPECT_EQ(EscapedText("x", 0), ellipsis);
}

}  // namespace
}  // namespace tessaly
