// The command-line options that start the game on a puzzle file or a generated puzzle.
#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

#include "game/core/start_options.h"
#include "game/ui/game_windows.h"
#include "game/ui/new_game_frm.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Returns either the parsed request or, on refusal, a message string.
std::variant<StartRequest, QString> Parse(const QStringList& arguments) {
    return ParseStartArguments(arguments);
}

// A file is taken after --puzzle, bare, or after "--"; "hard" maps to difficulty 2. Each refused
// list must give a message string rather than a request.
TEST(StartArgumentsTest, ReadsAFileTheTwoOptionsAndRefusesAnythingElse) {
    EXPECT_EQ(std::get<StartRequest>(Parse({})).kind, StartRequest::Kind::None);
    for (const QStringList& arguments :
         {QStringList{"--puzzle", "a.tsy"}, QStringList{"a.tsy"}, QStringList{"--", "a.tsy"}}) {
        const StartRequest file = std::get<StartRequest>(Parse(arguments));
        EXPECT_EQ(file.kind, StartRequest::Kind::File);
        EXPECT_EQ(file.file, "a.tsy");
    }
    const StartRequest generate =
        std::get<StartRequest>(Parse({"--generate", "tridoku", "9", "hard"}));
    EXPECT_EQ(generate.kind, StartRequest::Kind::Generate);
    EXPECT_EQ(generate.type, PuzzleType::Tridoku);
    EXPECT_EQ(generate.layout, 9);
    EXPECT_EQ(generate.difficulty, 2);
    const QStringList refused[] = {
        {"--puzzle"},
        {"--bogus"},
        {"-x.tsy"},
        {"a.tsy", "b.tsy"},
        {"--generate", "tridoku", "6", "easy"},  // Tridoku comes in 4 and 9 only
        {"--generate", "sudoku", "12", "easy"},  // 12 is no layout code: 124 or 126
        {"--generate", "sudoku", "nine", "easy"},
        {"--generate", "sudoku", "9", "extreme"},
        {"--generate", "sudoku", "9"},
    };
    for (const QStringList& arguments : refused) {
        // Streams the refused arguments into the failure message, so a failing case names itself.
        EXPECT_TRUE(std::holds_alternative<QString>(Parse(arguments)))
            << arguments.join(' ').toStdString();
    }
}

// WindowTest provides window, session and Cell; the temporary folder and the puzzle file in it are
// removed when the fixture ends.
class StartPuzzleTest : public test::WindowTest {
protected:
    // Always writes to the same puzzle.tsy and truncates it, so a second call replaces the first
    // file. EXPECT is used because ASSERT cannot return from a function that returns a value.
    QString WriteFile(const QByteArray& text) {
        const QString path = folder.filePath("puzzle.tsy");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    // Builds a 4x4 Sudoku with 2x2 groups and CRLF line ends. Only the first row varies; the fixed
    // second row "0,0,1,2" puts 2 at row 2, column 4.
    static QByteArray SudokuFile(const QByteArray& firstRow) {
        QByteArray text =
            "<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n<Definition>\r\n"
            "<PuzzleType>Sudoku</PuzzleType>\r\n<PuzzleSize>4</PuzzleSize>\r\n"
            "<ColumnGroups>2</ColumnGroups>\r\n<RowGroups>2</RowGroups>\r\n</Definition>\r\n"
            "<Board>\r\n<Row>" +
            firstRow +
            "</Row>\r\n<Row>0,0,1,2</Row>\r\n"
            "<Row>0,0,0,0</Row>\r\n<Row>0,0,0,0</Row>\r\n</Board>\r\n</SudokuPuzzle>\r\n";
        return text;
    }
    StartRequest FileRequest(const QString& path) {
        StartRequest request;
        request.kind = StartRequest::Kind::File;
        request.file = path;
        return request;
    }

    QTemporaryDir folder;
};

TEST_F(StartPuzzleTest, APuzzleFileOpensAsTheOpenCommandOpensIt) {
    const QString path = WriteFile(SudokuFile("1,2,0,0"));  // several solutions
    // The first box, the multiple-solutions question, is answered Yes.
    auto question = test::AnswerNextMessageBox(QMessageBox::Yes);
    std::optional<QString> error;
    {
        auto rated = std::make_shared<test::Answered>();
        // The second answer is armed from a zero-delay timer, so it is set up only once an event
        // loop runs during the start call; rated is replaced by reference and checked after the
        // call returns.
        QTimer::singleShot(0, [&rated] { rated = test::AnswerNextMessageBox(QMessageBox::Ok); });
        error = StartRequestedPuzzle(*window, session, FileRequest(path));
        EXPECT_TRUE(rated->shown);
    }
    ASSERT_FALSE(error.has_value());
    EXPECT_EQ(question->text,
              "This puzzle has multiple solutions. Do you want to solve it anyway?");
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);
    // 16 cells for the 4x4 board; the givens 1 and 2 come from the first row.
    EXPECT_EQ(window->board.ceCell.Count(), 16);
    EXPECT_EQ(Cell(1, 1).CellValue(), 1);
    EXPECT_EQ(Cell(2, 4).CellValue(), 2);
    EXPECT_EQ(Cell(1, 3).CellValue(), 0);
    EXPECT_TRUE(Cell(1, 1).HighlightVisible());
    EXPECT_FALSE(Cell(1, 3).IsStartingNumber());
    EXPECT_GE(Cell(1, 3).Solution(), 3);  // 3 or 4: the row already holds 1 and 2
}

// A file that leaves no game gives no error string; the refusal is shown in a box, and the New
// Game window is visible while the main window exists but stays hidden.
TEST(StartGameTest, AFileThatLeavesNoGameIsFollowedByTheNewGameWindow) {
    test::ClearSettings();
    QTemporaryDir folder;
    const QString path = folder.filePath("damaged.tsy");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<SudokuPuzzle>nothing here</SudokuPuzzle>");
    }
    GameSession session;
    GameWindows windows(session);
    StartRequest request;
    request.kind = StartRequest::Kind::File;
    request.file = path;
    auto refused = test::AnswerNextMessageBox(QMessageBox::Ok);
    ASSERT_FALSE(StartGame(windows, request).has_value());
    EXPECT_TRUE(refused->shown);
    EXPECT_EQ(refused->text, "Input file is not valid. File not loaded.");
    ASSERT_NE(windows.NewGameWindow(), nullptr);
    EXPECT_TRUE(windows.NewGameWindow()->isVisible());
    ASSERT_NE(windows.ExistingMainWindow(), nullptr);
    EXPECT_FALSE(windows.ExistingMainWindow()->isVisible());

    // A path that does not exist gets its own message, and the New Game window is still there.
    request.file = folder.filePath("missing.tsy");
    auto missing = test::AnswerNextMessageBox(QMessageBox::Ok);
    ASSERT_FALSE(StartGame(windows, request).has_value());
    EXPECT_EQ(missing->text, "File does not exist, or invalid filename specified");
    EXPECT_NE(windows.NewGameWindow(), nullptr);
}

TEST_F(StartPuzzleTest, AGeneratedPuzzleReportsItsProgressAndIsPlayed) {
    StartRequest request;
    request.kind = StartRequest::Kind::Generate;
    request.type = PuzzleType::SudokuX;
    request.layout = 6;
    request.difficulty = -1;
    // Seeding the session's random source makes the generated puzzle repeatable.
    session.game.random.Seed(3);
    ASSERT_FALSE(StartRequestedPuzzle(*window, session, request).has_value());
    // Layout 6 gives 36 cells; afterwards the status text is empty, the progress bar is hidden and
    // no override cursor is left.
    EXPECT_EQ(window->board.ceCell.Count(), 36);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(window->sbStatusPanel2->text().isEmpty());
    EXPECT_TRUE(window->pbProgress->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tessaly
