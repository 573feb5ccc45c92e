// Layout codes, symbols and masks, number text, difficulty names and the random draw.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/core/grid_layout.h"
#include "engine/core/number_text.h"
#include "engine/core/random_source.h"
#include "engine/core/symbols.h"

namespace tessaly {
namespace {

// Codes 126 and 124 both make 12x12 grids, with 6x2 and 4x3 blocks. The candidate mask holds one
// bit per number, so 9 gives 511. A square grid has n*n cells in SolveOrder.
TEST(GridLayout, EveryCodePublishesItsShape) {
    struct Case {
        int16_t code, n, width, height;
    };
    const Case cases[] = {{4, 4, 2, 2},    {6, 6, 3, 2},   {8, 8, 4, 2},
                          {9, 9, 3, 3},    {10, 10, 5, 2}, {126, 12, 6, 2},
                          {124, 12, 4, 3}, {14, 14, 7, 2}, {15, 15, 5, 3}};
    for (const Case& c : cases) {
        Game game;
        ASSERT_TRUE(SetGridLayout(game, c.code)) << c.code;
        EXPECT_EQ(game.layout.nMaxNumber, c.n) << c.code;
        EXPECT_EQ(game.layout.nBlockWidth, c.width) << c.code;
        EXPECT_EQ(game.layout.nBlockHeight, c.height) << c.code;
        EXPECT_EQ(game.layout.nBlockCount, c.n) << c.code;
        EXPECT_EQ(game.layout.nAllCandidates, (1 << c.n) - 1) << c.code;
        EXPECT_EQ(game.puzzle.SolveOrder.size(), c.n * c.n) << c.code;
    }
    Game tridoku;
    tridoku.puzzle.nPuzzleType = PuzzleType::Tridoku;
    // A Tridoku has 2n triangle rows of n cells, so 9 gives 18*9 = 162 cells. It takes no 12
    // layout.
    ASSERT_TRUE(SetGridLayout(tridoku, 9));
    EXPECT_EQ(tridoku.puzzle.SolveOrder.size(), 162);
    EXPECT_FALSE(SetGridLayout(tridoku, 12));
    EXPECT_FALSE(TypeHasLayout(PuzzleType::Tridoku, 6));
    EXPECT_TRUE(TypeHasLayout(PuzzleType::SudokuX, 126));
}

TEST(Symbols, MasksAndBits) {
    // Numbers 1 to 15 map to bit n-1, so 15 is 1<<14 = 16384, while 0 and 16 have no bit. A mask
    // of two bits, such as 6, has no number.
    EXPECT_EQ(NumberToBit(0), 0);
    EXPECT_EQ(NumberToBit(16), 0);
    EXPECT_EQ(NumberToBit(15), 16384);
    EXPECT_EQ(BitToNumber(6), 0);
    EXPECT_EQ(BitToNumber(16384), 15);
    EXPECT_EQ(BitToNumber(0), 0);
    EXPECT_TRUE(IsSingleBit(256, 9));
    // 512 is the bit of 10, beyond a 9 grid. CountBits sees only the low 15 bits, so 1<<15 counts
    // 0. Bits 0, 2 and 9 give "13A".
    EXPECT_FALSE(IsSingleBit(512, 9));
    EXPECT_FALSE(IsSingleBit(0, 9));
    EXPECT_EQ(CountBits((1 << 15) - 1), 15);
    EXPECT_EQ(CountBits(1 << 15), 0);
    EXPECT_EQ(MaskToSymbols(0b1000000101), "13A");
}

TEST(Symbols, SymbolToNumberReadsDigitsAndLetters) {
    // Only uppercase A to F stand for 10 to 15, and neither 0 nor lowercase is a symbol. Text with
    // letters after a digit is refused, while "3.7" gives "3".
    const std::pair<const char*, const char*> cases[] = {
        {"a", ""},
        {"0", ""},
        {"", ""},
        {"F", "15"},
        {"12", "12"},
        {"C", "12"},
        {"9", "9"},
        {"G", ""},
        {"1x", ""},
        {"AB", ""},
        // Numbers no 32-bit integer holds stand for no symbol: one past the largest, and the
        // texts that once reached an undefined conversion.
        {"2147483647", "2147483647"},
        {"2147483648", ""},
        {"8999999999", ""},
        {"1e308", ""},
        {"3.7", "3"}};
    for (const auto& [symbol, number] : cases)
        EXPECT_EQ(SymbolToNumber(symbol), number) << symbol;
}

TEST(Symbols, NotesTextRoundTrip) {
    // Notes ignore order and are written back ascending, digits before letters, so "FC2" gives
    // "2CF". Empty text gives empty notes, not a failure.
    const auto notes = StringToNotes("31", 9);
    ASSERT_TRUE(notes);
    EXPECT_EQ(*notes, *StringToNotes("13", 9));
    EXPECT_EQ(NotesToString(*notes), "13");
    EXPECT_EQ(NotesToString(*StringToNotes("FC2", 15)), "2CF");
    EXPECT_FALSE(StringToNotes("A", 9));  // ten is not a number of a 9x9 grid
    EXPECT_FALSE(StringToNotes("x", 9));
    EXPECT_EQ(NotesToString(*StringToNotes("", 9)), "");
}

TEST(NumberText, LeadingNumberRule) {
    // A sign and fraction are read but no leading space or exponent, and text with no number gives
    // 0.
    const std::pair<const char*, double> cases[] = {{"12", 12}, {"12abc", 12},   {"abc", 0},
                                                    {"", 0},    {"-3.5x", -3.5}, {".5", 0.5},
                                                    {" 7", 0},  {"+4", 4},       {"1e3", 1}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
    // A value past 32 bits reads as 0, not as a wrapped number.
    EXPECT_EQ(LeadingInt32("99999999999"), 0);
    EXPECT_EQ(LeadingInt32("16777215"), 16777215);
    EXPECT_TRUE(LeadingSwitch("1"));
    EXPECT_FALSE(LeadingSwitch("True"));
}

TEST(NumberText, ParseNumberTakesWholeTextOnly) {
    // The whole text must be a number. Exponents are read, but a value past the double range, as
    // in "1e999", fails.
    EXPECT_EQ(ParseNumber("3.7"), 3.7);
    EXPECT_EQ(ParseNumber("-2"), -2);
    EXPECT_EQ(ParseNumber("1e2"), 100);
    for (const char* bad : {"", "x", "3x", "1e", "1e999", ".", "-", "1,5"}) {
        EXPECT_FALSE(ParseNumber(bad)) << bad;
    }
}

TEST(Difficulty, Names) {
    // Only 0 to 3 have names, and any other value gives empty text.
    EXPECT_EQ(DifficultyName(0), "Easy");
    EXPECT_EQ(DifficultyName(1), "Average");
    EXPECT_EQ(DifficultyName(2), "Hard");
    EXPECT_EQ(DifficultyName(3), "Difficult");
    EXPECT_EQ(DifficultyName(4), "");
    EXPECT_EQ(DifficultyName(-1), "");
}

TEST(RandomInRange, StaysInRangeCoversItAndRepeatsWithASeed) {
    RandomSource random(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both ends are included: 2000 draws over 1 to 9 reach all nine values.
        const int value = RandomInRange(random, 1, 9);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 9);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 9u);

    // Draws made in quick succession differ: the generator is not reseeded between them.
    RandomSource clock;
    std::set<int> quick;
    for (int i = 0; i < 50; ++i)
        quick.insert(RandomInRange(clock, 0, 1000));
    EXPECT_GT(quick.size(), 1u);

    // Two sources with one seed give the same sequence.
    RandomSource a(7), b(7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RandomInRange(a, 0, 81), RandomInRange(b, 0, 81));
}

}  // namespace
}  // namespace tessaly
