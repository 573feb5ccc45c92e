// A book's PDF read back with poppler: every page keeps its margins on either paper at every
// number to a page, large grids stay legible two to a page, and the pages hold lines and text
// only.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "book/book_pages.h"
#include "tests/support/poppler_tools.h"

namespace tessaly {
namespace {

using testing::PdfWord;

// A book of `count` puzzles of the type and layout whose every cell shows a number, so that the
// ink reaches into every corner of every grid.
PuzzleBook FullBook(PuzzleType type, int16_t code, int count) {
    PuzzleBook book;
    book.type = type;
    book.layout = LayoutFromCode(code).value();
    const int n = book.layout.nMaxNumber;
    for (int i = 1; i <= count; ++i) {
        BookPuzzle puzzle;
        puzzle.nNumber = i;
        puzzle.nDifficulty = 2;
        puzzle.Givens.Resize(RowCount(type, n), n);
        puzzle.Solution.Resize(RowCount(type, n), n);
        for (int r = 1; r <= puzzle.Solution.Rows(); ++r) {
            for (int c = 1; c <= n; ++c) {
                puzzle.Solution(r, c) = static_cast<int16_t>((r + c) % n + 1);
                puzzle.Givens(r, c) = puzzle.Solution(r, c);
            }
        }
        book.puzzles.push_back(std::move(puzzle));
    }
    return book;
}

class BookPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        if (!testing::PopplerInstalled()) GTEST_SKIP() << "poppler-utils not installed";
    }

    // The book's PDF in the temporary folder; its path.
    std::string Write(const PuzzleBook& book, const BookOptions& options) {
        const std::optional<QByteArray> pdf = BookPdf(book, options);
        EXPECT_TRUE(pdf.has_value());
        const QString path = folder_.filePath(QStringLiteral("book.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf.value_or(QByteArray()));
        return path.toStdString();
    }

    QTemporaryDir folder_;
};

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 250) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST_F(BookPagesTest, EveryPageKeepsItsMarginsOnEitherPaper) {
    // 72 pixels an inch: one pixel is one point. No ink within 10 mm of an edge.
    constexpr double kMargin = 10 / 25.4 * 72;
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        for (const auto& [type, code] : {std::pair{PuzzleType::SudokuX, int16_t{15}},
                                         std::pair{PuzzleType::Tridoku, int16_t{9}}}) {
            // Puzzles a page, and solutions a page.
            for (const auto& [perPage, solutionsPerPage] :
                 {std::pair{1, 4}, std::pair{2, 6}, std::pair{4, 9}, std::pair{6, 12}}) {
                BookOptions options;
                options.paper = QPageSize(paper);
                options.nPuzzlesPerPage = perPage;
                options.title = QString(200, QChar(u'W'));  // longer than the page is wide
                // A last page of puzzles and of solutions that is full.
                const int count = perPage * solutionsPerPage;
                const std::string pdf = Write(FullBook(type, code, count), options);
                const std::string what = std::to_string(perPage) + " a page, paper " +
                                         std::to_string(paper) + ", layout " + std::to_string(code);
                const int pages = testing::PdfPageCount(pdf);
                ASSERT_EQ(pages, solutionsPerPage + perPage) << what;
                // The last puzzle page and the last solution page, both full.
                for (const int page : {solutionsPerPage, pages}) {
                    const std::string png = pdf + ".page" + std::to_string(page);
                    ASSERT_TRUE(testing::CommandOutput(
                        "pdftoppm -png -r 72 -singlefile -f " + std::to_string(page) + " -l " +
                        std::to_string(page) + " '" + pdf + "' '" + png + "'"));
                    const QImage image(QString::fromStdString(png + ".png"));
                    ASSERT_FALSE(image.isNull()) << png;
                    const QRect ink = InkBounds(image);
                    EXPECT_GE(ink.left(), kMargin) << what << ", page " << page;
                    EXPECT_GE(ink.top(), kMargin) << what << ", page " << page;
                    EXPECT_LE(ink.right(), image.width() - kMargin) << what << ", page " << page;
                    EXPECT_LE(ink.bottom(), image.height() - kMargin) << what << ", page " << page;
                }
                EXPECT_EQ(testing::PdfImageCount(pdf), 0) << what;
            }
        }
    }
}

// The height of the shortest one-symbol word of the page, in points: the size of the grid's
// numbers. The page number is the lowest word and is left out.
double SmallestNumber(const std::vector<PdfWord>& words) {
    double lowest = -1, smallest = 1000;
    for (const PdfWord& word : words)
        lowest = std::max(lowest, word.yMin);
    for (const PdfWord& word : words) {
        if (word.text.size() == 1 && word.yMin < lowest) {
            smallest = std::min(smallest, word.yMax - word.yMin);
        }
    }
    return smallest;
}

TEST_F(BookPagesTest, LargeGridsStayLegibleTwoToAPage) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        for (const int16_t code : {int16_t{14}, int16_t{15}}) {
            BookOptions options;
            options.paper = QPageSize(paper);
            options.nPuzzlesPerPage = 2;
            options.title = QStringLiteral("Large grids");
            const std::string pdf = Write(FullBook(PuzzleType::SudokuX, code, 2), options);
            ASSERT_EQ(testing::PdfPageCount(pdf), 2);
            // Body text on the puzzles, small print on the solutions.
            EXPECT_GE(SmallestNumber(testing::PdfWords(pdf, 1)), 10.0) << code;
            EXPECT_GE(SmallestNumber(testing::PdfWords(pdf, 2)), 6.0) << code;
        }
    }
}

}  // namespace
}  // namespace tessaly
