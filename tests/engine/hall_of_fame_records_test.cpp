// Hall-of-fame records: the exact bytes, the default table, lookup and storage in a file's bytes
// (damaged ones included), and the rank and tie rules.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/storage/hall_of_fame_records.h"
#include "engine/storage/latin1.h"

namespace tessaly {
namespace {

// Turns minutes into a fraction of a day, the unit the tables hold times in; for example
// Minutes(30) = 30 / 1440 ≈ 0.0208.
double Minutes(double m) {
    return m / 1440.0;
}

// The times are compared by their bit patterns, so even a rounding difference in the last bit
// fails. Each default name is 12 letters padded with 38 spaces to the fixed 50-byte width.
TEST(HallOfFameRecords, DefaultTableHasTheExactTimes) {
    const HallOfFameRecord record = DefaultHallOfFame(1, 2, 126);
    const uint64_t bits[] = {0x3F85555555555555, 0x3F91C71C71C71C72, 0x3F98E38E38E38E39,
                             0x3FA0000000000000, 0x3FA38E38E38E38E4};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(std::bit_cast<uint64_t>(record.Entry(i).Time), bits[i - 1]) << i;
        EXPECT_EQ(record.Entry(i).Name, "Ansel Thorne" + std::string(38, ' '));
    }
    EXPECT_TRUE(record.HasKeys(1, 2, 126));
}

// Worked out, (9 + 9 + 2) × 4 × 5 × 302 = 120,800 bytes.
TEST(HallOfFameRecords, AStoreHoldsAtMostFiveRecordsOfEveryCombination) {
    // Sudoku and Sudoku-X in nine layouts, Tridoku in two; four difficulties; 302 bytes each.
    EXPECT_EQ(MaxHallOfFameBytes(), std::size_t{(9 + 9 + 2) * 4 * 5 * 302});
}

// A record is three 32-bit keys at bytes 0 to 11, then five entries of 58 bytes each: an 8-byte
// double and a 50-byte Latin-1 name. That makes 12 + 5 × 58 = 302 bytes. Entry 5's time therefore
// starts at 12 + 4 × 58 = 244 and its name at 252.
TEST(HallOfFameRecords, EncodesFieldsAtTheirOffsetsLittleEndian) {
    HallOfFameRecord record = DefaultHallOfFame(2, 3, 124);
    record.Entry(5).Name = FitHallOfFameName("Zo\xEB");
    const std::string bytes = EncodeHallOfFameRecord(record);
    ASSERT_EQ(bytes.size(), 302u);
    // The length is passed because the literal holds NUL bytes, which would end a plain C string
    // early.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x02\0\0\0\x03\0\0\0\x7C\0\0\0", 12));
    EXPECT_EQ(bytes.substr(12, 8), std::string("\x55\x55\x55\x55\x55\x55\x85\x3F", 8));
    EXPECT_EQ(bytes.substr(20, 12), "Ansel Thorne");
    EXPECT_EQ(bytes.substr(244, 8), std::string("\xE4\x38\x8E\xE3\x38\x8E\xA3\x3F", 8));
    EXPECT_EQ(bytes.substr(252, 4), "Zo\xEB ");
    EXPECT_EQ(bytes.back(), ' ');
    EXPECT_EQ(DecodeHallOfFameRecord(bytes), record);
}

// The file starts with one record of other keys. Storing a and then b appends each one, giving 3 ×
// 302 bytes. Storing a again overwrites it in place, so the size stays the same and the first
// record keeps its bytes.
TEST(HallOfFameRecords, StoresOverTheFirstMatchOrAppends) {
    HallOfFameRecord a = DefaultHallOfFame(0, 0, 126);
    HallOfFameRecord b = DefaultHallOfFame(0, 0, 124);  // differs only in layout: its own record
    const HallOfFameRecord junk{};                      // all-zero keys: matches no combination
    std::string file = EncodeHallOfFameRecord(junk);
    file = StoreHallOfFame(file, a);
    file = StoreHallOfFame(file, b);
    EXPECT_EQ(file.size(), 3 * 302u);
    a.Entry(1).Time = Minutes(3);
    file = StoreHallOfFame(file, a);
    EXPECT_EQ(file.size(), 3 * 302u);
    EXPECT_EQ(FindHallOfFame(file, 0, 0, 126), a);
    EXPECT_EQ(FindHallOfFame(file, 0, 0, 124), b);
    EXPECT_EQ(file.substr(0, 302), EncodeHallOfFameRecord(junk));
    // An empty file has no match, so the lookup returns the default table built for the requested
    // keys.
    EXPECT_EQ(FindHallOfFame("", 1, 1, 9), DefaultHallOfFame(1, 1, 9));
}

// The 100 trailing 0xFF bytes are fewer than 302, so they never form a whole record. The NaN time
// survives decoding as it was written.
TEST(HallOfFameRecords, ADamagedFileKeepsItsWholeRecords) {
    HallOfFameRecord a = DefaultHallOfFame(0, 1, 9);
    a.Entry(2).Time = std::numeric_limits<double>::quiet_NaN();
    a.Entry(3).Time = -1;
    const std::string damaged = EncodeHallOfFameRecord(a) + std::string(100, '\xFF');
    const HallOfFameRecord found = FindHallOfFame(damaged, 0, 1, 9);
    EXPECT_TRUE(std::isnan(found.Entry(2).Time));
    EXPECT_EQ(FindHallOfFame(damaged, 255, 255, 255), DefaultHallOfFame(255, 255, 255));
    // Appending drops the partial tail: 302 bytes of record plus 302 new ones makes 604, not 704.
    const std::string written = StoreHallOfFame(damaged, DefaultHallOfFame(2, 0, 4));
    ASSERT_EQ(written.size(), 2 * 302u);
    EXPECT_EQ(written.substr(0, 302), damaged.substr(0, 302));
    // A damaged time is slower than any real one: a time enters in its place.
    EXPECT_EQ(HallOfFameRank(found, Minutes(30)), 2);
}

// The rank is the slot the time would take, and nullopt means it stays out. NaN, negative and both
// infinite times all count as slower than any real time. A time of 0 still enters, and so does 1e9
// minutes against a row of infinities.
TEST(HallOfFameRecords, DamagedTimesRankBelowEveryRealTime) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::array<double, 5> minutes;
        double time;  // minutes
        std::optional<int> rank;
    } cases[] = {
        {"all not numbers", {kNaN, kNaN, kNaN, kNaN, kNaN}, 600, 1},
        {"all negative", {-9, -8, -7, -6, -5}, 600, 1},
        {"all infinite", {kInfinity, kInfinity, kInfinity, kInfinity, kInfinity}, 1e9, 1},
        {"all minus infinity", {-kInfinity, -kInfinity, -kInfinity, -kInfinity, -kInfinity}, 0, 1},
        {"damaged below real", {10, 20, kNaN, -1, kInfinity}, 25, 3},
        {"real after damaged", {kNaN, 20, 30, 40, 50}, 45, 1},
        {"a damaged time never enters", {kNaN, 20, 30, 40, 50}, kNaN, std::nullopt},
        {"nor a negative one", {kNaN, 20, 30, 40, 50}, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        HallOfFameRecord table = DefaultHallOfFame(0, 0, 9);
        for (int i = 1; i <= 5; ++i)
            table.Entry(i).Time = Minutes(c.minutes[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(HallOfFameRank(table, Minutes(c.time)), c.rank) << c.what;
    }
    // Entered time after time, a table of damaged times fills with real ones.
    HallOfFameRecord table = DefaultHallOfFame(0, 0, 9);
    for (int i = 1; i <= 5; ++i)
        table.Entry(i).Time = kNaN;
    for (int i = 1; i <= 5; ++i) {
        const auto rank = HallOfFameRank(table, Minutes(100 - i));
        ASSERT_TRUE(rank) << i;
        EnterHallOfFame(table, *rank, Minutes(100 - i), "");
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(table.Entry(i).Time, Minutes(94 + i));
}

TEST(HallOfFameRecords, RankAndTies) {
    const HallOfFameRecord table = DefaultHallOfFame(0, 0, 9);
    // One second is 1/86400 of a day. One second under 15 minutes beats the first default entry,
    // while exactly 15 minutes ties it and ranks below.
    EXPECT_EQ(HallOfFameRank(table, Minutes(15) - 1 / 86400.0), 1);
    EXPECT_EQ(HallOfFameRank(table, Minutes(15)), 2);  // an equal time goes below
    // 54 minutes still takes the last slot, but 55 minutes stays out.
    EXPECT_EQ(HallOfFameRank(table, Minutes(54)), 5);
    EXPECT_EQ(HallOfFameRank(table, Minutes(55)), std::nullopt);
    EXPECT_EQ(HallOfFameRank(table, Minutes(90)), std::nullopt);

    HallOfFameRecord entered = table;
    // Entering at rank 1 cuts the 60-letter name to 50 letters. It moves the old entries 1 to 4
    // down to slots 2 to 5 and drops the old fifth.
    EnterHallOfFame(entered, 1, Minutes(10), std::string(60, 'x'));
    EXPECT_EQ(entered.Entry(1).Name, std::string(50, 'x'));
    EXPECT_EQ(entered.Entry(1).Time, Minutes(10));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(entered.Entry(i), table.Entry(i - 1));
    // An empty name is padded to 50 spaces. The old second entry, now in slot 3, moves to slot 4.
    EnterHallOfFame(entered, 3, Minutes(20), "");
    EXPECT_EQ(entered.Entry(3).Name, std::string(50, ' '));
    EXPECT_EQ(entered.Entry(4), table.Entry(2));
}

// Each code point above U+00FF becomes one '?', whatever its UTF-8 length: three bytes for the
// euro sign, four for the emoji.
TEST(Latin1, ConvertsBothWaysAndReplacesWhatItCannotHold) {
    EXPECT_EQ(Utf8ToLatin1("Zo\xC3\xAB"), "Zo\xEB");
    EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC 5"), "? 5");    // the euro sign
    EXPECT_EQ(Utf8ToLatin1("\xF0\x9F\x98\x80!"), "?!");  // an emoji
    // The literal is split so that the hex escape \xFF does not swallow the b that follows it. The
    // stray 0xFF and the lead byte 0xC3 with no byte after it each become '?'.
    EXPECT_EQ(Utf8ToLatin1("a\xFF"
                           "b\xC3"),
              "a?b?");  // broken UTF-8
    EXPECT_EQ(Latin1ToUtf8("Zo\xEB"), "Zo\xC3\xAB");
    // Bytes 0xA0 to 0xFF turn into two-byte UTF-8 sequences and back without loss.
    EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8("\xA0\xFF")), "\xA0\xFF");
}

}  // namespace
}  // namespace tessaly
