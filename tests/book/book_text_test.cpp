// The words of a book: the paper a region prints on, the title as it may be printed, the
// captions.
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "book/book_paper.h"
#include "book/book_text.h"
#include "engine/core/difficulty.h"
#include "tests/support/scoped_environment.h"

namespace tessaly {
namespace {

// The cases pair one language with different regions and one region with different languages, so
// that only the territory decides: es_US and es_MX print on Letter while es_ES prints on A4, and
// en_CA and fr_CA both print on Letter. The "C" locale names no region and falls on A4.
TEST(BookPaperTest, LetterWhereTheRegionPrintsOnItA4Elsewhere) {
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {"en_US", QPageSize::Letter}, {"es_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter},
        {"fr_CA", QPageSize::Letter}, {"es_MX", QPageSize::Letter}, {"en_PH", QPageSize::Letter},
        {"es_CL", QPageSize::Letter}, {"es_CO", QPageSize::Letter}, {"en_GB", QPageSize::A4},
        {"en_AU", QPageSize::A4},     {"de_DE", QPageSize::A4},     {"fr_FR", QPageSize::A4},
        {"es_ES", QPageSize::A4},     {"pt_BR", QPageSize::A4},     {"ja_JP", QPageSize::A4},
        {"C", QPageSize::A4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaperForLocale(QLocale(QString::fromLatin1(c.locale))), c.paper) << c.locale;
}

// Each case gives LC_ALL, LC_PAPER and LANG, with a null pointer for a variable left unset; the
// rows show the order kept: a non-empty LC_ALL wins over LC_PAPER, which wins over LANG. A "C" in
// LC_ALL gives A4 even with LC_PAPER set to en_US.
TEST(BookPaperTest, ThePaperLocaleIsChosenAsTheCLibraryChoosesIt) {
    const struct {
        const char* all;
        const char* paper;
        const char* lang;
        QPageSize::PageSizeId expected;
    } cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", QPageSize::Letter},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", QPageSize::A4},  // LC_PAPER before LANG
        {nullptr, "en_CA.UTF-8", "de_DE.UTF-8", QPageSize::Letter},
        {"en_GB.UTF-8", "en_US.UTF-8", "en_US.UTF-8", QPageSize::A4},  // LC_ALL before both
        {"C", "en_US.UTF-8", nullptr, QPageSize::A4},
        {"", "en_US.UTF-8", nullptr, QPageSize::Letter},  // an empty variable counts as unset
    };
    for (const auto& c : cases) {
        const testing::ScopedEnvironment all("LC_ALL", c.all);
        const testing::ScopedEnvironment paper("LC_PAPER", c.paper);
        const testing::ScopedEnvironment lang("LANG", c.lang);
        // PaperLocale is asked only once all three variables of the case are in place.
        EXPECT_EQ(PaperForLocale(PaperLocale()), c.expected)
            << (c.all ? c.all : "-") << " " << (c.paper ? c.paper : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

// Each run of whitespace or control characters becomes one space and the ends are trimmed, as
// "Bell\aand" shows. The escape character goes but the "[31m" after it stays as text. The line
// separator and the right-to-left override count as control characters. The cut falls after 120
// UTF-16 units. 119 x's and an emoji need 121 units, and the emoji's surrogate pair would straddle
// the cut, so it is dropped whole rather than halved.
TEST(BookTextTest, TitlesLoseControlCharactersAndAreCut) {
    const struct {
        QString title;
        QString printed;
    } cases[] = {
        {QStringLiteral("Spring Puzzles"), QStringLiteral("Spring Puzzles")},
        {QStringLiteral("  Spring \t Puzzles \n"), QStringLiteral("Spring Puzzles")},
        {QStringLiteral("Bell\aand\x1b[31mred"), QStringLiteral("Bell and [31mred")},
        {QStringLiteral("Line\u2028break\u202Eright-to-left"),
         QStringLiteral("Line break right-to-left")},
        {QStringLiteral("\t\r\n"), QString()},
        {QString(120, QChar(u'x')), QString(120, QChar(u'x'))},
        {QString(121, QChar(u'x')), QString(120, QChar(u'x'))},
        // A character outside the basic plane at the cut goes whole.
        {QString(119, QChar(u'x')) + QStringLiteral("\U0001F600"), QString(119, QChar(u'x'))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableTitle(c.title), c.printed) << c.title.toStdString();
}

// Layout 126 prints its block shape, "12x12 (6x2)", while layouts 9 and 4 print only the side. The
// middle dot U+00B7 parts the layout from the difficulty. A solution's caption is its number and a
// period only, and an empty title leaves the heading a bare "Solutions".
TEST(BookTextTest, CaptionsNameTheNumberTypeLayoutAndDifficulty) {
    EXPECT_EQ(PuzzleCaption(12, PuzzleType::SudokuX, 9, kHard),
              QStringLiteral("12. Sudoku-X 9x9 \u00b7 Hard"));
    EXPECT_EQ(PuzzleCaption(3, PuzzleType::Sudoku, 126, kDifficult),
              QStringLiteral("3. Sudoku 12x12 (6x2) \u00b7 Difficult"));
    EXPECT_EQ(PuzzleCaption(500, PuzzleType::Tridoku, 4, kEasy),
              QStringLiteral("500. Tridoku 4x4 \u00b7 Easy"));
    EXPECT_EQ(SolutionCaption(12), QStringLiteral("12."));
    EXPECT_EQ(SolutionsHeading(QString()), QStringLiteral("Solutions"));
    EXPECT_EQ(SolutionsHeading(QStringLiteral("Spring")), QStringLiteral("Spring: Solutions"));
}

}  // namespace
}  // namespace tessaly
