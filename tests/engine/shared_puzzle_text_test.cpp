// The puzzle texts players share: the forms one puzzle comes in, the size each count of cells
// gives, every fault with its place, a line written and read back for every type and layout, and
// the lines of a public collection read as the same givens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/generator/generator.h"
#include "engine/storage/shared_puzzle_text.h"

namespace tessaly {
namespace {

// The puzzle of a line as the reader must see it, by the plain rule of one character per cell.
Grid1<int16_t> NumbersOfLine(const std::string& line, int rows, int n) {
    // Builds the grid the reader should produce, one character per cell: 1-9 and uppercase A-F
    // give their values and every other character gives 0. Grid1 is indexed from 1, so with n = 9,
    // character i = 10 lands at row 2, column 2. Lowercase letters also give 0 here, so lines
    // passed in must use uppercase only.
    Grid1<int16_t> numbers(rows, n);
    for (int i = 0; i < rows * n; ++i) {
        const char c = line[static_cast<std::size_t>(i)];
        const int16_t number = c >= '1' && c <= '9'   ? static_cast<int16_t>(c - '0')
                               : c >= 'A' && c <= 'F' ? static_cast<int16_t>(c - 'A' + 10)
                                                      : int16_t{0};
        numbers(i / n + 1, i % n + 1) = number;
    }
    return numbers;
}

// Reads text that must parse. The failure message dereferences the error only when EXPECT_FALSE
// fails, which is exactly when an error is present.
PuzzleDefinition Read(const std::string& text, const SharedTextHints& hints = {}) {
    PuzzleDefinition puzzle;
    const auto error = ReadSharedPuzzleText(text, hints, puzzle);
    EXPECT_FALSE(error) << text << "\n" << SharedTextErrorText(*error);
    return puzzle;
}

// Returns the fault's message, or "(read)" when the text parses, so a case that expected a fault
// fails showing that it read.
std::string FaultOf(const std::string& text, const SharedTextHints& hints = {}) {
    PuzzleDefinition puzzle;
    // 77 is only a marker. The check after the call shows that a failing read leaves the output
    // puzzle as it was.
    puzzle.layoutCode = 77;  // a fault leaves the puzzle as it was
    const auto error = ReadSharedPuzzleText(text, hints, puzzle);
    EXPECT_EQ(puzzle.layoutCode, 77) << text;
    return error ? SharedTextErrorText(*error) : std::string("(read)");
}

// 81 characters, so it reads as a 9x9 Sudoku with no hints.
const std::string kLine =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

TEST(SharedPuzzleText, EveryFormOfOnePuzzleReadsTheSame) {
    // The same puzzle with 0 for each empty cell.
    std::string zeros = kLine;
    std::replace(zeros.begin(), zeros.end(), '.', '0');
    const std::vector<std::string> forms = {
        kLine,
        zeros + "\n",
        // Nine lines with blanks, rules and comments, as forums and programs write them.
        "# from a forum post\n"
        "4 . . | . . . | 8 . 5\n"
        ". 3 . | . . . | . . .\n"
        ". . . | 7 . . | . . .\n"
        "------+-------+------\n"
        ". 2 . | . . . | . 6 .\n"
        ". . . | . 8 . | 4 . .\n"
        ". . . | . 1 . | . . .\n"
        "------+-------+------\n"
        ". . . | 6 . 3 | . 7 .\n"
        "5 . . | 2 . . | . . .\n"
        "1 . 4 | . . . | . . .\n",
        // A framed grid with stars at the corners, CR LF line ends and a // comment.
        "// framed\r\n*-----------*\r\n|4..|...|8.5|\r\n|.3.|...|...|\r\n|...|7..|...|\r\n"
        "|---+---+---|\r\n|.2.|...|.6.|\r\n|...|.8.|4..|\r\n|...|.1.|...|\r\n|---+---+---|\r\n"
        "|...|6.3|.7.|\r\n|5..|2..|...|\r\n|1.4|...|...|\r\n*-----------*\r\n",
        // Header lines of a one-puzzle file, then nine rows; old Mac line ends.
        "#ASomeone\r#DA puzzle\r4.....8.5\r.3.......\r...7.....\r.2.....6.\r....8.4..\r"
        "....1....\r...6.3.7.\r5..2.....\r1.4......\r",
        // Every empty-cell character, commas, a tab, a no-break space and a byte order mark.
        "\xEF\xBB\xBF"
        "4,_,-,*,0,.,8,.,5\n.3.......\n...7.....\n.2.....6.\t\n....8.4..\n"
        "....1....\n...6.3.7.\n5..2.....\n1.4\xC2\xA0......\n",
    };
    // Every form must give the numbers of the plain line, whatever rules, comments, line ends or
    // empty-cell characters it carries.
    const Grid1<int16_t> expected = NumbersOfLine(kLine, 9, 9);
    for (const std::string& form : forms) {
        const PuzzleDefinition puzzle = Read(form);
        EXPECT_EQ(puzzle.type, PuzzleType::Sudoku) << form;
        EXPECT_EQ(puzzle.layoutCode, 9) << form;
        EXPECT_TRUE(puzzle.numbers == expected) << form;
    }
}

TEST(SharedPuzzleText, TheCountOfCellsGivesTheSizeAndTheHintsTheRest) {
    // Each case pairs a count of empty cells and the hints with the type and layout code the read
    // must choose.
    const struct {
        int cells;
        SharedTextHints hints;
        PuzzleType type;
        int16_t layout;
    } cases[] = {
        {16, {}, PuzzleType::Sudoku, 4},
        {36, {}, PuzzleType::Sudoku, 6},
        {64, {}, PuzzleType::Sudoku, 8},
        {81, {}, PuzzleType::Sudoku, 9},
        {100, {}, PuzzleType::Sudoku, 10},
        {144, {}, PuzzleType::Sudoku, 126},
        {196, {}, PuzzleType::Sudoku, 14},
        {225, {}, PuzzleType::Sudoku, 15},
        // No square grid has 32 or 162 cells: the Board rows of a Tridoku.
        {32, {}, PuzzleType::Tridoku, 4},
        {162, {}, PuzzleType::Tridoku, 9},
        {144, {std::nullopt, int16_t{124}}, PuzzleType::Sudoku, 124},
        {144, {PuzzleType::SudokuX, int16_t{124}}, PuzzleType::SudokuX, 124},
        {81, {PuzzleType::SudokuX, std::nullopt}, PuzzleType::SudokuX, 9},
        {32, {PuzzleType::Tridoku, std::nullopt}, PuzzleType::Tridoku, 4},
        {32, {std::nullopt, int16_t{4}}, PuzzleType::Tridoku, 4},
        {16, {std::nullopt, int16_t{4}}, PuzzleType::Sudoku, 4},
    };
    for (const auto& c : cases) {
        // A line of only dots, so the count of cells and the hints are all the reader has to go
        // on.
        const PuzzleDefinition puzzle =
            Read(std::string(static_cast<std::size_t>(c.cells), '.'), c.hints);
        EXPECT_EQ(puzzle.type, c.type) << c.cells;
        EXPECT_EQ(puzzle.layoutCode, c.layout) << c.cells;
        // The layout code must be known, since the result is dereferenced. Its largest number
        // gives the grid's column count.
        const int n = LayoutFromCode(c.layout)->nMaxNumber;
        EXPECT_EQ(puzzle.n, n);
        // For a Tridoku the grid has more rows than columns: 32 cells with n = 4 make 8 rows.
        EXPECT_EQ(puzzle.numbers.Rows() * puzzle.numbers.Columns(), c.cells);
    }
}

TEST(SharedPuzzleText, LettersAreNumbersPastNineOnTheLargerGrids) {
    // 15 symbols plus 210 dots make 225 cells, so the 15x15 layout is chosen and every letter up
    // to F is in range.
    const std::string line = "123456789ABCDEF" + std::string(210, '.');
    const PuzzleDefinition upper = Read(line);
    EXPECT_EQ(upper.layoutCode, 15);
    // Row 1 must hold 1 through 15 in order, one per column.
    for (int c = 1; c <= 15; ++c)
        EXPECT_EQ(upper.numbers(1, c), c);
    std::string lower = line;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Lowercase letters must read as the same numbers as uppercase ones.
    EXPECT_TRUE(Read(lower).numbers == upper.numbers);
}

TEST(SharedPuzzleText, EachFaultNamesItsPlaceAndWhatWasExpected) {
    // 80 cells match no puzzle size, so the fault falls at column 81, where a cell was still
    // expected.
    const std::string eighty = kLine.substr(0, 80);
    std::string nineRows;
    // Nine rows with the fifth cut to 8 characters. The fault names that row instead of the total
    // of 80.
    for (int r = 0; r < 9; ++r)
        nineRows += kLine.substr(static_cast<std::size_t>(r * 9), r == 4 ? 8 : 9) + "\n";
    const struct {
        std::string text;
        SharedTextHints hints;
        std::string message;
    } cases[] = {
        {"",
         {},
         "no puzzle in the text: expected its numbers row by row, 1-9 or A-F, with . or 0 "
         "for an empty cell"},
        {"# only a comment\n\n  \n",
         {},
         "no puzzle in the text: expected its numbers row by "
         "row, 1-9 or A-F, with . or 0 for an empty cell"},
        {"4.....8.5\n.3..x....",
         {},
         "line 2, column 5: 'x' is not a number (1-9, A-F), an empty "
         "cell (. 0 _ - *) or a separator (blanks | + = ,)"},
        // Words are not cells, though some of their letters are.
        {"Puzzle 7\n" + kLine,
         {},
         "line 1, column 1: 'P' is not a number (1-9, A-F), an empty "
         "cell (. 0 _ - *) or a separator (blanks | + = ,)"},
        {"--==--Xx",
         {},
         "line 1, column 7: 'X' is not a number (1-9, A-F), an empty cell "
         "(. 0 _ - *) or a separator (blanks | + = ,)"},
        {eighty,
         {},
         "line 1, column 81: the cells end here after 80, where a puzzle has 16 "
         "(4x4), 32 (Tridoku 4x4), 36 (6x6), 64 (8x8), 81 (9x9), 100 (10x10), 144 "
         "(12x12), 162 (Tridoku 9x9), 196 (14x14) or 225 (15x15)"},
        {nineRows, {}, "line 5: 8 cells, where the other rows have 9"},
        {kLine.substr(0, 6) + "A" + kLine.substr(7),
         {},
         "line 1, column 7: 'A' is 10, past the numbers 1-9 of a 9x9 grid"},
        {"12345678" + std::string(92, 'c'),
         {},
         "line 1, column 9: 'c' is 12, past the numbers "
         "1-9 and A of a 10x10 grid"},
        {"G" + std::string(224, '.'),
         {},
         "line 1, column 1: 'G' is not a number (1-9, A-F), an "
         "empty cell (. 0 _ - *) or a separator (blanks | + = ,)"},
        // Two puzzles of a collection are not one Tridoku of 162 cells.
        {kLine + "\n" + kLine + "\n",
         {},
         "line 2, column 1: a second puzzle: line 1 holds a "
         "whole one of 81 cells"},
        {std::string(225, '.') + "\n  7",
         {},
         "line 2, column 3: a cell past the 225 of the "
         "largest puzzle (15x15)"},
        {kLine,
         {PuzzleType::Tridoku, std::nullopt},
         "line 1, column 82: the cells end here after 81, where a puzzle has 32 (Tridoku 4x4) "
         "or 162 (Tridoku 9x9)"},
        {std::string(162, '.'),
         {PuzzleType::SudokuX, std::nullopt},
         "line 1, column 163: the cells end here after 162, where a puzzle has 16 (4x4), 36 "
         "(6x6), 64 (8x8), 81 (9x9), 100 (10x10), 144 (12x12), 196 (14x14) or 225 (15x15)"},
        {kLine,
         {std::nullopt, int16_t{124}},
         "line 1, column 82: the cells end here after 81, where a puzzle has 144 (12x12)"},
        // Control bytes and bytes of no character are shown escaped; columns count characters.
        {"\xC3\xA9\x1B",
         {},
         "line 1, column 1: '\xC3\xA9' is not a number (1-9, A-F), an empty "
         "cell (. 0 _ - *) or a separator (blanks | + = ,)"},
        {"12\x1B",
         {},
         "line 1, column 3: '\\x1B' is not a number (1-9, A-F), an empty cell "
         "(. 0 _ - *) or a separator (blanks | + = ,)"},
        {"1\xC2\xA0\xFF",
         {},
         "line 1, column 3: '\\xFF' is not a number (1-9, A-F), an empty "
         "cell (. 0 _ - *) or a separator (blanks | + = ,)"},
    };
    // Each text must fail with exactly its message.
    for (const auto& c : cases)
        EXPECT_EQ(FaultOf(c.text, c.hints), c.message) << c.text;
}

TEST(SharedPuzzleText, TheLargestPuzzleIsReadAndOneCellMoreIsNot) {
    // 225 cells is the upper bound. One more is reported at the cell that passes it.
    EXPECT_EQ(Read(std::string(225, '.')).layoutCode, 15);
    EXPECT_EQ(FaultOf(std::string(226, '.')),
              "line 1, column 226: a cell past the 225 of the largest puzzle (15x15)");
    // 16 is the smallest size. 15 and 17 both fail, with the count in the message.
    EXPECT_EQ(Read(std::string(16, '.')).layoutCode, 4);
    EXPECT_NE(FaultOf(std::string(15, '.')).find("after 15,"), std::string::npos);
    EXPECT_NE(FaultOf(std::string(17, '.')).find("after 17,"), std::string::npos);
}

TEST(SharedPuzzleText, ALineOfDashesIsARuleUnlessOnlyARowOfEmptyCellsMakesTheCountFit) {
    std::vector<std::string> rows;
    for (int r = 0; r < 9; ++r)
        rows.push_back(kLine.substr(static_cast<std::size_t>(r * 9), 9));
    // Between the rows, dashes are a rule.
    std::string ruled;
    // A line of nine dashes after rows 3, 6 and 9. Read as cells they would make 81 + 27 = 108,
    // which is not a size, so they are taken as rules.
    for (int r = 0; r < 9; ++r)
        ruled += rows[static_cast<std::size_t>(r)] + (r % 3 == 2 ? "\n---------\n" : "\n");
    EXPECT_TRUE(Read(ruled).numbers == NumbersOfLine(kLine, 9, 9));
    // A row of nine empty cells written with dashes.
    const std::string emptyRow = "4.....8.5\n---------\n" + kLine.substr(18);
    // Row 2 of kLine (characters 9 to 17) becomes all empty, matching the dashes that replaced it.
    std::string expected = kLine;
    expected.replace(9, 9, ".........");
    EXPECT_TRUE(Read(emptyRow).numbers == NumbersOfLine(expected, 9, 9));
}

TEST(SharedPuzzleText, AGeneratedPuzzleOfEveryTypeAndLayoutComesBackFromItsLine) {
    struct Kind {
        PuzzleType type;
        int16_t code;
    };
    std::vector<Kind> kinds;
    // Each layout code is tried as both Sudoku and Sudoku-X. Tridoku is added only at the two
    // sizes the reader accepts, 4 and 9.
    for (const int16_t code : kLayoutCodes) {
        kinds.push_back({PuzzleType::Sudoku, code});
        kinds.push_back({PuzzleType::SudokuX, code});
    }
    kinds.push_back({PuzzleType::Tridoku, 4});
    kinds.push_back({PuzzleType::Tridoku, 9});
    for (const Kind& kind : kinds) {
        Game game;
        // A fixed seed, so the generated puzzles do not vary with the run.
        game.random.Seed(2024);
        game.puzzle.nPuzzleType = kind.type;
        // ASSERT stops the test at the first kind that fails to generate, since nothing below
        // could be checked.
        ASSERT_TRUE(GeneratePuzzle(game, kind.code, kAnyDifficulty));
        const Grid1<int16_t> givens = BoardNumbers(game.puzzle.Board);
        const std::string line = WritePuzzleLine(givens);
        const int n = game.layout.nMaxNumber;
        // The written line holds exactly one character per cell of Board.
        ASSERT_EQ(static_cast<int>(line.size()), RowCount(kind.type, n) * n);
        // Only dots and uppercase symbols may appear, so the line also holds to the
        // one-character-per-cell rule that NumbersOfLine decodes.
        EXPECT_EQ(line.find_first_not_of(".123456789ABCDEF"), std::string::npos) << line;
        // What the line cannot tell comes with it, as a player or a command gives it.
        SharedTextHints hints;
        // The count of cells cannot tell Sudoku-X from Sudoku, so that type travels as a hint.
        if (kind.type == PuzzleType::SudokuX) hints.type = PuzzleType::SudokuX;
        // 144 cells read as layout 126 without a hint (see the size cases), so 124 must be given.
        if (kind.code == 124) hints.layout = kind.code;
        const PuzzleDefinition back = Read(line, hints);
        EXPECT_EQ(back.type, kind.type) << line;
        EXPECT_EQ(back.layoutCode, kind.code) << line;
        // The numbers read back must equal the generated givens.
        EXPECT_TRUE(back.numbers == givens) << PuzzleTypeName(kind.type) << " " << kind.code;
        // They must also equal a plain per-character decode, so the writer and reader agree on the
        // symbols.
        EXPECT_TRUE(back.numbers == NumbersOfLine(line, RowCount(kind.type, n), n));
    }
}

// Lines of the public classic collection in bench/data, as a forum grid and as the line itself.
TEST(SharedPuzzleText, LinesOfAPublicCollectionAreReadAsTheSameGivens) {
    int read = 0;
    for (const char* name :
         {"9x9-simple.txt", "9x9-easy.txt", "9x9-intermediate.txt", "9x9-expert.txt"}) {
        // TESSALY_CORPUS_DIR comes from the build. Each of the four files must open.
        std::ifstream file(std::string(TESSALY_CORPUS_DIR) + "/" + name);
        ASSERT_TRUE(file) << name;
        std::string line;
        // Only the first 100 lines of each file are read.
        for (int i = 0; i < 100 && std::getline(file, line); ++i) {
            const Grid1<int16_t> expected = NumbersOfLine(line, 9, 9);
            const PuzzleDefinition puzzle = Read(line);
            EXPECT_EQ(puzzle.layoutCode, 9);
            EXPECT_TRUE(puzzle.numbers == expected) << line;
            // Writing the read numbers must give the file's line back, which holds only if the
            // collection uses dots for empty cells.
            EXPECT_EQ(WritePuzzleLine(puzzle.numbers), line);
            std::string grid;
            for (int r = 0; r < 9; ++r) {
                // Rules go before rows 4 and 7, as in the forum grid of the first test.
                if (r == 3 || r == 6) grid += "------+-------+------\n";
                for (int c = 0; c < 9; ++c) {
                    grid += line[static_cast<std::size_t>(r * 9 + c)];
                    // " | " after columns 3 and 6, a blank after the others, and a newline after
                    // column 9.
                    grid += c == 2 || c == 5 ? " | " : c == 8 ? "\n" : " ";
                }
            }
            EXPECT_TRUE(Read(grid).numbers == expected) << grid;
            ++read;
        }
    }
    // 400 lines in all, which holds only if every file has at least 100.
    EXPECT_EQ(read, 400);
}

TEST(SharedPuzzleText, AWrittenLineHasASymbolOrADotPerCell) {
    // A 2x12 grid holds 24 cells. Unset cells stay 0 and are written as dots.
    Grid1<int16_t> numbers(2, 12);
    numbers(1, 1) = 9;
    numbers(1, 2) = 10;
    numbers(2, 12) = 12;
    // 10 is written as A and 12 as C. The writer emits the grid as given, even though 24 cells
    // match no puzzle size.
    EXPECT_EQ(WritePuzzleLine(numbers), "9A.....................C");
}

TEST(SharedPuzzleText, APuzzleFilesTextIsToldFromASharedOne) {
    // XML text counts as a puzzle file's text, while a shared line does not.
    EXPECT_TRUE(IsPuzzleFileText("<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n"));
    EXPECT_FALSE(IsPuzzleFileText(kLine));
}

}  // namespace
}  // namespace tessaly
