// `tessaly-cli book`, run as the real program, its PDF read with poppler's tools: the pages for
// each number to a page, no bitmaps, the captions and the very givens `generate` makes for the
// seed, solutions that obey the rules, the same book for the same seed, and the exit codes, with
// never a partial file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/puzzle_text.h"
#include "tests/support/poppler_tools.h"
#include "tests/support/scoped_environment.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;
using tessaly::testing::PdfImageCount;
using tessaly::testing::PdfPageCount;
using tessaly::testing::PdfText;
using tessaly::testing::PdfWord;
using tessaly::testing::PdfWords;
using tessaly::testing::RunTool;
using tessaly::testing::RunToolWithFileSizeLimit;
using tessaly::testing::ScopedEnvironment;
using tessaly::testing::ToolRun;

// Every test reads its PDF back with poppler's command-line tools, so each one is skipped where
// they are missing. The files go into folder_, the folder of ToolFolderTest.
class BookCommand : public tessaly::testing::ToolFolderTest {
protected:
    void SetUp() override {
        ToolFolderTest::SetUp();
        // A GTEST_SKIP in SetUp skips the test body, and it comes after the base SetUp so the
        // folder is made either way.
        if (!tessaly::testing::PopplerInstalled()) GTEST_SKIP() << "poppler-utils not installed";
    }

    std::string Pdf(const std::string& name = "book.pdf") const {
        return (folder_ / name).string();
    }

    // Runs `book` with the arguments and --out the file.
    ToolRun Book(const std::string& arguments, const std::string& out) {
        // The path goes in single quotes so that one holding spaces stays one argument; the paths
        // of these tests hold no single quote, which this quoting needs.
        return RunTool("book " + arguments + " --out '" + out + "'");
    }

    // No file but `keep` in the folder: no temporary file left behind.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        // Every entry is listed, so the tests can expect an empty folder or exactly {"book.pdf"}.
        // The sort keeps that comparison free of the order the directory gives.
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::string ReadAll(const fs::path& path) {
    // Read in binary so the bytes compare exactly, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    // The search starts again one character after each match, so overlapping matches count:
    // CountOf("aaa", "aa") is 2. "1." also matches inside "11." or "21.", so counts are exact only
    // on a page with fewer than ten numbers.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool IsSymbol(const std::string& word) {
    // Symbols run 1 to 9, then A to F for 10 to 15, the same coding GivenRows uses. A word such as
    // "12." or "Sudoku" is never a symbol.
    return word.size() == 1 &&
           ((word[0] >= '1' && word[0] <= '9') || (word[0] >= 'A' && word[0] <= 'F'));
}

// The one-symbol words of a page in rows, top to bottom, each row left to right: the numbers of
// its grids as they stand. The page number, the lowest word of the page, is left out.
std::vector<std::string> SymbolRows(const std::vector<PdfWord>& words) {
    std::vector<PdfWord> symbols;
    // poppler's y grows down the page, so the lowest word is the one with the largest yMin. Any
    // symbol on the page number's line is dropped with it. A one-digit page number would otherwise
    // read as a given.
    double lowest = -1;
    for (const PdfWord& word : words)
        lowest = std::max(lowest, word.yMin);
    for (const PdfWord& word : words) {
        if (IsSymbol(word.text) && word.yMin < lowest) symbols.push_back(word);
    }
    std::sort(symbols.begin(), symbols.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    // Words are taken top to bottom. One starts a new row when its top lies more than 2 points
    // below the first word of the current row. Tops of 100.0, 101.5 and 130.0 give rows {100.0,
    // 101.5} and {130.0}. Grids standing side by side would merge into one line, so the tests that
    // compare rows print one grid a page.
    std::vector<std::vector<PdfWord>> rows;
    for (const PdfWord& word : symbols) {
        if (rows.empty() || word.yMin - rows.back().front().yMin > 2) rows.emplace_back();
        rows.back().push_back(word);
    }
    std::vector<std::string> lines;
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        std::string line;
        for (const PdfWord& word : row)
            line += word.text;
        lines.push_back(line);
    }
    return lines;
}

// The givens of a puzzle file, row by row (rows without a given left out), as symbols.
std::vector<std::string> GivenRows(const std::string& puzzleText) {
    // EXPECT rather than ASSERT: an unreadable file returns no rows, and the comparison with the
    // page then fails as well.
    const tessaly::PuzzleReadResult read = tessaly::ReadPuzzleText(puzzleText);
    EXPECT_TRUE(read.puzzle.has_value());
    std::vector<std::string> lines;
    if (!read.puzzle) return lines;
    const auto& numbers = read.puzzle->numbers;
    for (int r = 1; r <= numbers.Rows(); ++r) {
        std::string line;
        for (int c = 1; c <= numbers.Columns(); ++c) {
            const int n = numbers(r, c);
            // Empty cells (0) add nothing, and a row with no givens is left out, just as
            // SymbolRows cannot see a row with no printed numbers. 10 gives 'A' and 15 gives 'F'.
            if (n != 0) line += static_cast<char>(n <= 9 ? '0' + n : 'A' + n - 10);
        }
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

TEST_F(BookCommand, HasThePuzzlePagesThenTheSolutionPagesAndNoBitmaps) {
    // Puzzles per page, then solutions per page: 1 and 4, 2 and 6, 4 and 9, 6 and 12.
    struct Case {
        int count;
        const char* options;
        int pages;
    };
    // The pages are the puzzle pages, count divided by puzzles per page and rounded up, plus the
    // solution pages at 4, 6, 9 or 12 a page. 10 puzzles at 4 a page take 3 pages, and their
    // solutions at 9 a page take 2. --no-solutions leaves the puzzle pages only.
    const Case cases[] = {
        {7, "--per-page 1", 7 + 2},
        {7, "--per-page 2", 4 + 2},
        {7, "--per-page 4", 2 + 1},
        {7, "--per-page 6", 2 + 1},
        {7, "", 2 + 1},  // four to a page unless told
        {3, "--per-page 4", 1 + 1},
        {4, "--per-page 4", 1 + 1},
        {5, "--per-page 4", 2 + 1},
        {9, "--per-page 4", 3 + 1},
        {10, "--per-page 4", 3 + 2},
        {7, "--per-page 4 --no-solutions", 2},
        {1, "--per-page 6 --no-solutions", 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.count) + " puzzles " + c.options;
        // One path for every case, so each run writes over the file of the one before.
        const std::string pdf = Pdf();
        const ToolRun run = Book("--type sudoku --layout 6 --difficulty average --seed 3 --count " +
                                     std::to_string(c.count) + " " + c.options,
                                 pdf);
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.err;
        // A successful run writes nothing to standard output.
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << what;
        EXPECT_EQ(PdfImageCount(pdf), 0) << what;
    }
}

TEST_F(BookCommand, HoldsThePuzzlesGenerateMakesForTheSeedWithTheirCaptions) {
    struct Case {
        const char* type;
        const char* layout;
        const char* difficulty;
        const char* caption;  // after the number
        const char* fileStem;
    };
    const Case cases[] = {
        {"sudokux", "9", "hard", "Sudoku-X 9x9 \u00b7 Hard", "sudokux-9x9-hard-"},
        {"sudoku", "124", "easy", "Sudoku 12x12 (4x3) \u00b7 Easy", "sudoku-12x12-4x3-easy-"},
        {"tridoku", "9", "average", "Tridoku 9x9 \u00b7 Average", "tridoku-9x9-average-"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.type) + " " + c.layout;
        // The same choice and seed go to `generate`, which writes one .tsy file for each puzzle
        // into its folder. The givens of page n must then be the very givens of file n.
        const std::string choice = std::string("--type ") + c.type + " --layout " + c.layout +
                                   " --difficulty " + c.difficulty + " --seed 41 --count 3";
        const fs::path generated = folder_ / ("generated-" + std::string(c.type));
        ASSERT_EQ(RunTool("generate " + choice + " --out '" + generated.string() + "'").exitCode,
                  0);
        const std::string pdf = Pdf(std::string(c.type) + ".pdf");
        const ToolRun run = Book(choice + " --per-page 1", pdf);
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.err;
        ASSERT_EQ(PdfPageCount(pdf), 3 + 1) << what;
        for (int number = 1; number <= 3; ++number) {
            const std::string text = PdfText(pdf, number, number);
            EXPECT_NE(text.find(std::to_string(number) + ". " + c.caption), std::string::npos)
                << what << ", page " << number << ":\n"
                << text;
            char file[64];
            // The file name is the stem and the number in three digits, e.g.
            // "sudokux-9x9-hard-002.tsy"; 64 bytes hold the longest stem with that suffix.
            std::snprintf(file, sizeof file, "%s%03d.tsy", c.fileStem, number);
            EXPECT_EQ(SymbolRows(PdfWords(pdf, number)), GivenRows(ReadAll(generated / file)))
                << what << ", puzzle " << number;
        }
        // The solutions page names each puzzle by its number.
        const std::string solutions = PdfText(pdf, 4, 4);
        EXPECT_NE(solutions.find("Solutions"), std::string::npos) << what;
        for (const char* number : {"1.", "2.", "3."})
            EXPECT_EQ(CountOf(solutions, number), 1) << what << ": " << number;
    }
}

// Every row, column and block of the grid holds 1..9 once, and both long diagonals do too.
void ExpectSudokuXSolution(const std::vector<std::string>& rows) {
    ASSERT_EQ(rows.size(), 9u);
    // The rows come as characters, so a unit is complete when its sorted characters are exactly
    // "123456789".
    const auto complete = [](const std::string& unit) {
        std::string sorted = unit;
        std::sort(sorted.begin(), sorted.end());
        return sorted == "123456789";
    };
    std::string diagonal, antiDiagonal;
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(rows[i].size(), 9u) << rows[i];
        std::string column, block;
        for (int j = 0; j < 9; ++j) {
            column += rows[j][i];
            // Block i takes row i/3*3 + j/3 and column i%3*3 + j%3 for its j-th cell. Block 5 (i =
            // 4) starts at rows[3][3], and its last cell (j = 8) is rows[5][5].
            block += rows[i / 3 * 3 + j / 3][i % 3 * 3 + j % 3];
        }
        EXPECT_TRUE(complete(rows[i])) << "row " << i + 1 << ": " << rows[i];
        EXPECT_TRUE(complete(column)) << "column " << i + 1 << ": " << column;
        EXPECT_TRUE(complete(block)) << "block " << i + 1 << ": " << block;
        diagonal += rows[i][i];
        antiDiagonal += rows[i][8 - i];
    }
    EXPECT_TRUE(complete(diagonal)) << diagonal;
    EXPECT_TRUE(complete(antiDiagonal)) << antiDiagonal;
}

TEST_F(BookCommand, TheSolutionObeysTheRulesAndKeepsTheGivens) {
    const std::string pdf = Pdf();
    ASSERT_EQ(Book("--type sudokux --layout 9 --difficulty difficult --seed 8 --count 1 "
                   "--per-page 1",
                   pdf)
                  .exitCode,
              0);
    // Page 2 is the solutions page of the one puzzle. ExpectSudokuXSolution also fails unless
    // SymbolRows finds 9 rows of 9 numbers.
    const std::vector<std::string> solution = SymbolRows(PdfWords(pdf, 2));
    ExpectSudokuXSolution(solution);
    // Each given stands in its solution's row, in the same order.
    const std::vector<std::string> givens = SymbolRows(PdfWords(pdf, 1));
    int rowsWithGivens = 0;
    for (const std::string& solved : solution) {
        for (const std::string& given : givens) {
            auto at = solved.begin();
            bool inOrder = true;
            for (const char c : given) {
                // The search goes on from the last match, so the given's symbols must appear in
                // the solved row in the same order. Once one is missing, `at` stays at the end and
                // the rest cannot match.
                at = std::find(at, solved.end(), c);
                if (at == solved.end()) inOrder = false;
            }
            if (inOrder) {
                ++rowsWithGivens;
                break;
            }
        }
    }
    // Counts the solution rows that hold some line of givens in order, and asks for at least as
    // many as there are lines of givens.
    EXPECT_GE(rowsWithGivens, static_cast<int>(givens.size()));
}

// The file without its creation date, the one thing that differs between two runs.
std::string WithoutDate(std::string bytes) {
    // Removes the whole /CreationDate (...) entry. The pattern stops at the first closing
    // parenthesis.
    static const std::regex kDate(R"(/CreationDate \([^)]*\))");
    return std::regex_replace(bytes, kDate, "");
}

TEST_F(BookCommand, TheSameSeedGivesTheSameBookForAnyNumberOfJobs) {
    const std::string choice = "--type sudoku --layout 9 --difficulty hard --count 8 --per-page 2";
    ASSERT_EQ(Book(choice + " --seed 21 --jobs 1", Pdf("one.pdf")).exitCode, 0);
    ASSERT_EQ(Book(choice + " --seed 21 --jobs 3", Pdf("three.pdf")).exitCode, 0);
    ASSERT_EQ(Book(choice + " --seed 22 --jobs 3", Pdf("other.pdf")).exitCode, 0);
    const std::string one = WithoutDate(ReadAll(Pdf("one.pdf")));
    // A size of more than 1000 bytes keeps two empty or failed files from passing as equal.
    EXPECT_GT(one.size(), 1000u);
    EXPECT_EQ(one, WithoutDate(ReadAll(Pdf("three.pdf"))));
    // A different seed must change the printed text, not only the bytes.
    EXPECT_NE(PdfText(Pdf("one.pdf")), PdfText(Pdf("other.pdf")));
}

TEST_F(BookCommand, PrintsTheTitleAndThePaperAskedFor) {
    const std::string pdf = Pdf();
    ASSERT_EQ(Book("--type sudoku --layout 4 --difficulty easy --count 2 --paper letter "
                   "--title 'Spring Puzzles'",
                   pdf)
                  .exitCode,
              0);
    const std::string info = tessaly::testing::CommandOutput("pdfinfo '" + pdf + "'").value_or("");
    // pdfinfo gives the page size in points, and Letter is 612 x 792. The title heads the puzzle
    // page, and the solutions page adds ": Solutions" to it.
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(PdfText(pdf, 1, 1).find("Spring Puzzles"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 2, 2).find("Spring Puzzles: Solutions"), std::string::npos);

    // The same path again: the A4 book replaces the Letter one.
    ASSERT_EQ(Book("--type sudoku --layout 4 --difficulty easy --count 2 --paper a4", pdf).exitCode,
              0);
    EXPECT_NE(tessaly::testing::CommandOutput("pdfinfo '" + pdf + "'")
                  .value_or("")
                  .find("595 x 842 pts (A4)"),
              std::string::npos);
}

TEST_F(BookCommand, FiveHundredPuzzlesAreTheMost) {
    const std::string pdf = Pdf();
    const std::string choice = "--type sudoku --layout 4 --difficulty easy --per-page 6 --count ";
    ToolRun run = Book(choice + "501", pdf);
    // One over the most ends with exit code 2 and makes no file at all.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(fs::exists(pdf));
    run = Book(choice + "500", pdf);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 500 at 6 a page take 84 pages (83 full, one with 2), and their solutions at 12 a page take
    // 42.
    EXPECT_EQ(PdfPageCount(pdf), 84 + 42);  // 500 at 6 a page, their solutions at 12
}

TEST_F(BookCommand, BadArgumentsGiveTheUsageAndWriteNothing) {
    const std::string pdf = Pdf();
    const std::string good = "--type sudoku --layout 9 --difficulty easy --count 2";
    // Each case breaks one rule. The cases leave out --out, --type or --count, ask for a count of
    // 0, give a number a page other than 1, 2, 4 or 6, an unknown paper, a negative seed, zero
    // jobs, an unknown option, a folder as --out, a layout Tridoku lacks, or a bare --out.
    const std::string cases[] = {
        "book " + good,  // no --out
        "book --layout 9 --difficulty easy --count 2 --out '" + pdf + "'",
        "book --type sudoku --layout 9 --difficulty easy --out '" + pdf + "'",  // no --count
        "book " + good + " --count 0 --out '" + pdf + "'",
        "book " + good + " --per-page 3 --out '" + pdf + "'",
        "book " + good + " --per-page 8 --out '" + pdf + "'",
        "book " + good + " --paper a5 --out '" + pdf + "'",
        "book " + good + " --seed -1 --out '" + pdf + "'",
        "book " + good + " --jobs 0 --out '" + pdf + "'",
        "book " + good + " --colour red --out '" + pdf + "'",
        "book " + good + " --out '" + folder_.string() + "/'",
        "book --type tridoku --layout 6 --difficulty easy --count 2 --out '" + pdf + "'",
        "book " + good + " --out",
    };
    for (const std::string& arguments : cases) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        // rfind with position 0 finds only a match at the start, so the usage must begin standard
        // error.
        EXPECT_EQ(run.err.rfind("usage: tessaly-cli book", 0), 0u) << arguments << "\n" << run.err;
        // The folder must stay empty, with neither a book nor any temporary file.
        EXPECT_TRUE(FolderNames().empty()) << arguments;
    }
}

TEST_F(BookCommand, APuzzleThatCannotBeMadeEndsWithOneAndLeavesTheOldFile) {
    const std::string pdf = Pdf();
    std::ofstream(pdf) << "the old file";
    // A 4x4 grid at hard cannot be made, so the run ends with code 1 and the generator's message.
    const ToolRun run = Book("--type sudoku --layout 4 --difficulty hard --count 3 --seed 1", pdf);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Unable to generate a puzzle that matches the grid size and difficulty "
                           "you have selected."),
              std::string::npos)
        << run.err;
    // The old file is kept byte for byte, with nothing else beside it.
    EXPECT_EQ(ReadAll(pdf), "the old file");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"book.pdf"});
}

TEST_F(BookCommand, AFailedWriteEndsWithTwoAndLeavesNoPartOfTheFile) {
    const std::string choice = "--type sudoku --layout 9 --difficulty easy --count 12 --seed 2";
    // A folder that is not there.
    ToolRun run = Book(choice, (folder_ / "missing" / "book.pdf").string());
    // A missing folder counts as a failed write, with code 2, not as a bad argument.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("tessaly-cli: cannot write"), std::string::npos) << run.err;

    // A full disk, as the tool sees it: the old file stays as it was, and nothing is left beside
    // it.
    const std::string pdf = Pdf();
    std::ofstream(pdf) << "the old file";
    // The run is limited to 4096 bytes of file, which a book of twelve 9x9 puzzles must outgrow
    // for the write to fail partway.
    run = RunToolWithFileSizeLimit("book " + choice + " --out '" + pdf + "'", 4096);
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_NE(run.out.find("tessaly-cli: cannot write " + pdf), std::string::npos) << run.out;
    EXPECT_EQ(ReadAll(pdf), "the old file");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"book.pdf"});
}

TEST_F(BookCommand, NeedsNoDisplay) {
    // No display to reach, and a platform asked for that would need one: the book is drawn
    // offscreen all the same, and Qt's own notices stay off standard error.
    const ScopedEnvironment display("DISPLAY", nullptr);
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
    const ScopedEnvironment platform("QT_QPA_PLATFORM", "xcb");
    const std::string pdf = Pdf();
    const ToolRun run = Book("--type tridoku --layout 4 --difficulty easy --count 1", pdf);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One puzzle page and its solutions page.
    EXPECT_EQ(PdfPageCount(pdf), 2);
}

}  // namespace
