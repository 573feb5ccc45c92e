// Puzzles as text in the game, through the real clipboard and real drops: Copy Puzzle and Copy
// Current Numbers, Paste Puzzle into the options window and on into play, the type and layout
// changed there, texts that are no puzzle, files and texts dropped on the window, text files
// opened, and a text field that keeps Ctrl+V for itself.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/generator/generator.h"
#include "engine/storage/puzzle_text.h"
#include "engine/storage/shared_puzzle_text.h"
#include "game/board/puzzle_into_play.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"
#include "game/ui/new_game_options_frm.h"
#include "game/ui/record_time.h"
#include "tests/game/dialog_script.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

using test::DialogScript;
using test::Press;
using test::TypePath;

// The givens of a puzzle file of the test data, as a puzzle.
PuzzleDefinition DataPuzzle(const std::string& name) {
    // The file is opened in binary so its line endings reach ReadPuzzleText exactly as stored, and
    // the whole file is read through a stringstream into one string.
    std::ifstream in(std::string(TESSALY_TEST_DATA) + "/solve/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    PuzzleReadResult read = ReadPuzzleText(text.str());
    // EXPECT_TRUE rather than ASSERT_TRUE, since gtest's fatal asserts need a function returning
    // void; the file name goes into the failure message to say which data file failed.
    EXPECT_TRUE(read.puzzle) << name;
    return *read.puzzle;
}

// One character a cell, row by row, written here by the plain rule of the line.
QString LineOf(const Grid1<int16_t>& numbers) {
    // Grid1 indexes from 1, so rows and columns run 1..Rows() and 1..Columns(). Example: a 4x4
    // grid whose only nonzero cell is (2,3)=4 gives "......4.........", because row 2 starts at
    // character 4 and column 3 is index 6.
    QString line;
    for (int r = 1; r <= numbers.Rows(); ++r) {
        for (int c = 1; c <= numbers.Columns(); ++c)
            line += numbers(r, c) == 0 ? QChar(u'.') : QChar(u"0123456789ABCDEF"[numbers(r, c)]);
    }
    return line;
}

// The same puzzle as a grid with rules between the blocks of a 9x9.
QString NineByNineGrid(const QString& line) {
    // Needs at least 81 characters in line. The leading '#' line gives the reader a line that is
    // no grid row, as text copied from a forum page would have.
    QString grid = QStringLiteral("# pasted from a forum\n");
    for (int r = 0; r < 9; ++r) {
        // The rules go before row indices 3 and 6, which puts them between the third and fourth
        // rows and between the sixth and seventh.
        if (r == 3 || r == 6) grid += QStringLiteral("------+-------+------\n");
        for (int c = 0; c < 9; ++c) {
            grid += line[r * 9 + c];
            // After the third and sixth cells comes a bar, after the ninth a newline, otherwise a
            // blank, so a row reads like "4 . . | . . . | 8 . 5".
            grid += c == 2 || c == 5 ? QStringLiteral(" | ")
                    : c == 8         ? QStringLiteral("\n")
                                     : QStringLiteral(" ");
        }
    }
    return grid;
}

// Keeps a cell's number only where the board marks it as a starting number; numbers the player
// typed become 0, so the result compares directly with a pasted puzzle's numbers and with what
// Copy Puzzle writes.
Grid1<int16_t> Givens(const Grid1<BoardCell>& board) {
    Grid1<int16_t> givens(board.Rows(), board.Columns());
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c)
            givens(r, c) = board(r, c).bIsStartingNumber ? board(r, c).nNumber : int16_t{0};
    }
    return givens;
}

// Every test starts with cleared settings, no hall of fame file, freshly built windows over the
// session and an empty clipboard, so nothing one test copies, stores or records is seen by the
// next.
class PasteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The no-puzzle and layout tests rely on this clear: a setting of a new puzzle that a test
        // finds missing could otherwise be left over from an earlier test.
        test::ClearSettings();
        QFile::remove(HallOfFamePath());
        // The colors are read into the session before GameWindows is built from it.
        ReadColorSettings(session.colors);
        windows = std::make_unique<GameWindows>(session);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        // The windows go first, then the clipboard text and the hall of fame file are removed.
        windows.reset();
        QGuiApplication::clipboard()->clear();
        QFile::remove(HallOfFamePath());
    }

    Main_frm& Main() { return windows->MainWindow(); }

    // A generated puzzle in play on the main window, which has the keyboard.
    void StartPuzzle(PuzzleType type, int16_t code, uint64_t seed = 1) {
        // The seed is set before GeneratePuzzle so each test picks the generator stream it starts
        // from; the Copy test asks for seed 3, and seed 5 for its Tridoku.
        Main_frm& main = Main();
        session.game.random.Seed(seed);
        session.game.puzzle.nPuzzleType = type;
        // ASSERT_TRUE is allowed here because the helper returns void; a failure ends the helper
        // only.
        ASSERT_TRUE(GeneratePuzzle(session.game, code, kAnyDifficulty));
        PlayWindow view = main.PlayView();
        PlayGeneratedPuzzle(view, session, GameSource::Generated);
        // The window is activated and awaited so that the key clicks that follow reach the main
        // window.
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    NewGameOptions_frm& Options() {
        // Reports a failure when no options window is open; tests that must stop at that point
        // compare OptionsWindow() with nullptr themselves first.
        NewGameOptions_frm* options = windows->OptionsWindow();
        EXPECT_NE(options, nullptr) << "the options window is not open";
        return *options;
    }

    // The player presses Ctrl+V on the main window; the messages that come are answered.
    std::vector<test::Seen> Paste(const QString& text,
                                  std::vector<DialogScript::Step> answers = {}) {
        // The text is put on the clipboard before the key press, because the paste reads the
        // clipboard when Ctrl+V arrives.
        QGuiApplication::clipboard()->setText(text);
        // The keys go to the window the player is in: the main window, back from any message.
        Main().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
        // The script is armed before the key click so every message the paste opens is answered
        // with the given steps in order; an empty result means no message came at all.
        DialogScript script(std::move(answers));
        QTest::keyClick(&Main(), Qt::Key_V, Qt::ControlModifier);
        return script.Dialogs();
    }

    // OK on the options window, the rating message answered; the text of the messages.
    QStringList PressOk(std::vector<DialogScript::Step> answers = {Press(QMessageBox::Ok)}) {
        // By default one message is answered with Ok, the rating message that follows OK on a
        // solvable puzzle; the returned texts let a test check it.
        DialogScript script(std::move(answers));
        QTest::mouseClick(Options().OKButton, Qt::LeftButton);
        return script.Texts();
    }

    static bool Enabled(const QComboBox& list, int index) {
        // A QComboBox keeps its items in a QStandardItemModel by default, and an item the player
        // cannot choose is disabled there, so the model's item says whether that index is
        // selectable.
        const auto* model = qobject_cast<const QStandardItemModel*>(list.model());
        return model->item(index)->isEnabled();
    }

    GameSession session;
    std::unique_ptr<GameWindows> windows;
};

TEST_F(PasteTest, CopyPutsTheGivensOrTheNumbersOnTheBoardOnTheClipboardAsOneLine) {
    StartPuzzle(PuzzleType::Sudoku, 9, 3);
    Main_frm& main = Main();
    const Grid1<int16_t> givens = Givens(session.game.puzzle.Board);
    // The player places the solution's number in the first open cell.
    Grid1<int16_t> shown = givens;
    // The loop ends as soon as one number has been placed, because shown then differs from givens.
    // With i from 0 to 80, i = 10 is row 2, column 2.
    for (int i = 0; i < 81 && shown == givens; ++i) {
        const int r = i / 9 + 1;
        const int c = i % 9 + 1;
        if (givens(r, c) != 0) continue;
        // The cell is highlighted first so the digit typed next lands in it; nNumber of a cell
        // that is no given holds the number of the solution.
        main.ceCell_HighlightCell(CellIndex(r, c));
        const int16_t number = session.game.puzzle.Board(r, c).nNumber;
        QTest::keyClick(&main, static_cast<char>('0' + number));
        shown(r, c) = number;
    }
    // Ctrl+C copies only the givens, so the number just placed is not in the line; Ctrl+Shift+C
    // copies the numbers on the board, which include it.
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), LineOf(givens));
    EXPECT_EQ(main.statusBar()->currentMessage(),
              "The puzzle's givens are on the clipboard as one line.");
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), LineOf(shown));
    // Shows that the loop really placed a number, so the two copies differ.
    EXPECT_NE(LineOf(shown), LineOf(givens));

    // A Tridoku's line is its Board rows: odd rows the upper triangles of a pair row.
    StartPuzzle(PuzzleType::Tridoku, 4, 5);
    // The menu action is triggered directly rather than through its key.
    main.mnuCopy->trigger();
    const QString tridoku = QGuiApplication::clipboard()->text();
    // 32 is the count the reader lists for a Tridoku 4x4.
    EXPECT_EQ(tridoku.size(), 32);
    EXPECT_EQ(tridoku, LineOf(Givens(session.game.puzzle.Board)));
}

TEST_F(PasteTest, DuringManualEntryTheNumbersTypedSoFarAreTheGivens) {
    Main_frm& main = Main();
    session.game.puzzle.nPuzzleType = PuzzleType::Sudoku;
    // Layout 4 with a reset board gives an empty 4x4, so the only given during manual entry is the
    // one typed below.
    SetGridLayout(session.game, 4);
    ResetBoard(session.game);
    PlayWindow view = main.PlayView();
    BeginManualEntry(view, session);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.ceCell_HighlightCell(CellIndex(2, 3));
    QTest::keyClick(&main, '4');
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
    // The 4 typed at row 2, column 3 is character 6 of the 16, counted from 0.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "......4.........");
}

TEST_F(PasteTest, APastedTextOpensTheOptionsWindowOnItAndOkPlaysItAsTyped) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const PuzzleDefinition puzzle = DataPuzzle("sudoku9_hard.tsy");
    const QString line = LineOf(puzzle.numbers);
    // An empty result means the paste opened no message; the options window opens instead.
    EXPECT_TRUE(Paste(NineByNineGrid(line)).empty());

    NewGameOptions_frm& options = Options();
    EXPECT_TRUE(options.HoldsPastedPuzzle());
    EXPECT_FALSE(Main().isVisible());
    // The game is paused while the options window holds the pasted puzzle.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);  // the game waited meanwhile
    EXPECT_EQ(options.cboPuzzleType->currentText(), "Sudoku");
    EXPECT_FALSE(options.cboSudokuGridSize->isHidden());
    EXPECT_EQ(options.cboSudokuGridSize->currentText(), "9x9");
    EXPECT_EQ(options.lblGameOptions->text(), "New Sudoku Puzzle Options");
    EXPECT_EQ(
        options.lblPastedGivens->text(),
        QStringLiteral("%1 givens").arg(line.count(QRegularExpression(QStringLiteral("[1-9]")))));
    EXPECT_TRUE(options.cboSudokuDifficulty->isHidden());
    EXPECT_TRUE(options.optSudokuSource[1]->isHidden());
    // The picture of the pasted puzzle has been drawn.
    ASSERT_FALSE(options.picPastedPuzzle->pixmap().isNull());
    // Only the layouts of 81 cells, and no Tridoku for a square grid.
    for (int i = 0; i < options.cboSudokuGridSize->count(); ++i) {
        // Of the Sudoku layouts only 9x9 has 81 cells, so each other size is disabled.
        EXPECT_EQ(Enabled(*options.cboSudokuGridSize, i),
                  options.cboSudokuGridSize->itemText(i) == "9x9")
            << options.cboSudokuGridSize->itemText(i).toStdString();
    }
    // A Tridoku has 32 or 162 cells, so no Tridoku matches 81; Sudoku-X has the same square grid
    // and stays open.
    EXPECT_FALSE(Enabled(*options.cboPuzzleType, options.cboPuzzleType->findText("Tridoku")));
    EXPECT_TRUE(Enabled(*options.cboPuzzleType, options.cboPuzzleType->findText("Sudoku-X")));

    const QStringList messages = PressOk();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "This puzzle has been rated by the Tessaly solver as 'Hard'");
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(session.game.puzzle.nPuzzleType, PuzzleType::Sudoku);
    EXPECT_EQ(session.game.layout.nLayoutCode, 9);
    // The givens in play are the pasted numbers, cell for cell.
    EXPECT_TRUE(Givens(session.game.puzzle.Board) == puzzle.numbers);
    EXPECT_FALSE(session.game.puzzle.bManualPuzzle);
    // After OK the game goes straight into solving with the clock running, unlike the pause while
    // the window was open.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);
}

TEST_F(PasteTest, TheTypeAndTheBlocksMayBeChangedBeforeOk) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const PuzzleDefinition puzzle = DataPuzzle("sudoku124_easy.tsy");
    EXPECT_TRUE(Paste(LineOf(puzzle.numbers)).empty());
    NewGameOptions_frm& options = Options();
    // 144 cells read as blocks of 6x2 unless the player says otherwise.
    EXPECT_EQ(options.cboSudokuGridSize->currentText(), "12x12 (6x2)");
    // The picture is kept as an image so the later pictures can be compared with it pixel for
    // pixel.
    const QImage sixByTwo = options.picPastedPuzzle->pixmap().toImage();
    options.cboPuzzleType->setCurrentIndex(options.cboPuzzleType->findText("Sudoku-X"));
    EXPECT_EQ(options.lblGameOptions->text(), "New Sudoku-X Puzzle Options");
    EXPECT_NE(options.picPastedPuzzle->pixmap().toImage(), sixByTwo);  // diagonals shaded
    options.cboPuzzleType->setCurrentIndex(options.cboPuzzleType->findText("Sudoku"));
    // Going back to Sudoku gives the very same picture, so the picture follows the chosen type and
    // layout, not the steps that led there.
    EXPECT_EQ(options.picPastedPuzzle->pixmap().toImage(), sixByTwo);
    options.cboSudokuGridSize->setCurrentIndex(options.cboSudokuGridSize->findText("12x12 (4x3)"));
    EXPECT_NE(options.picPastedPuzzle->pixmap().toImage(), sixByTwo);  // other block lines

    const QStringList messages = PressOk();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "This puzzle has been rated by the Tessaly solver as 'Easy'");
    // The block shape picked before OK, not the 6x2 offered first, is what goes into play.
    EXPECT_EQ(session.game.layout.nLayoutCode, 124);
    EXPECT_TRUE(Givens(session.game.puzzle.Board) == puzzle.numbers);
    // Nothing of a pasted puzzle is stored as the choices of a new one.
    EXPECT_EQ(LoadSetting("NewPuzzle", "GridSize", QStringLiteral("<missing>")), "<missing>");
}

TEST_F(PasteTest, ATridokusBoardRowsComeAsATridokuAndOnlyAsOne) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const PuzzleDefinition puzzle = DataPuzzle("tridoku9_hard.tsy");
    EXPECT_TRUE(Paste(LineOf(puzzle.numbers)).empty());
    NewGameOptions_frm& options = Options();
    EXPECT_EQ(options.cboPuzzleType->currentText(), "Tridoku");
    // A 162-cell line fits no square Sudoku, so Sudoku is disabled and the Tridoku sizes are shown
    // in place of the Sudoku ones.
    EXPECT_FALSE(Enabled(*options.cboPuzzleType, options.cboPuzzleType->findText("Sudoku")));
    EXPECT_FALSE(options.cboTridokuGridSize->isHidden());
    EXPECT_TRUE(options.cboSudokuGridSize->isHidden());
    EXPECT_EQ(options.cboTridokuGridSize->currentText(), "9x9");
    // A 4x4 Tridoku has 32 cells, so it cannot hold this line.
    EXPECT_FALSE(Enabled(*options.cboTridokuGridSize, options.cboTridokuGridSize->findText("4x4")));
    const QStringList messages = PressOk();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "This puzzle has been rated by the Tessaly solver as 'Hard'");
    EXPECT_EQ(session.game.puzzle.nPuzzleType, PuzzleType::Tridoku);
    EXPECT_TRUE(Givens(session.game.puzzle.Board) == puzzle.numbers);
    // The board shows 81 triangles for the pasted Tridoku.
    EXPECT_EQ(Main().board.ceTriangle.Count(), 81);
}

TEST_F(PasteTest, ATextThatIsNoPuzzleSaysWhereAndTheGameGoesOnAsItWas) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // The board is kept so each failed paste can be checked to leave it untouched.
    const Grid1<BoardCell> before = session.game.puzzle.Board;
    const struct {
        QString text;
        QString fault;
    } cases[] = {
        {QStringLiteral("4.....8.5\n.3..x...."),
         QStringLiteral("Line 2, column 5: 'x' is not a number (1-9, A-F), an empty cell "
                        "(. 0 _ - *) or a separator (blanks | + = ,).")},
        {QStringLiteral("1234 1234 1234 123"),
         QStringLiteral("Line 1, column 19: the cells end here after 15, where a puzzle has 16 "
                        "(4x4), 32 (Tridoku 4x4), 36 (6x6), 64 (8x8), 81 (9x9), 100 (10x10), 144 "
                        "(12x12), 162 (Tridoku 9x9), 196 (14x14) or 225 (15x15).")},
        // Words are not cells, though some of their letters are.
        {QStringLiteral("Dear friend, here is today's puzzle"),
         QStringLiteral("Line 1, column 4: 'r' is not a number (1-9, A-F), an empty cell "
                        "(. 0 _ - *) or a separator (blanks | + = ,).")},
    };
    // Each case gets one information message giving where reading stopped; no options window opens
    // and the board stays as it was. In the first case the 'x' is the fifth character of
    // ".3..x...."; in the second the text has 18 characters, so column 19 is just past its end; in
    // the third 'D', 'e' and 'a' pass as cells and 'r' is the fourth character.
    for (const auto& c : cases) {
        const std::vector<test::Seen> seen = Paste(c.text, {Press(QMessageBox::Ok)});
        ASSERT_EQ(seen.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(seen[0].text, "The text is not a puzzle Tessaly can read.\n\n" + c.fault);
        EXPECT_EQ(seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(windows->OptionsWindow(), nullptr);
        EXPECT_TRUE(Main().isVisible());
        EXPECT_EQ(session.game.puzzle.Board, before);
    }
    // A text of the most bytes a puzzle's may have is read; one byte more is not.
    const QString line = LineOf(DataPuzzle("sudoku4_easy.tsy").numbers);
    // Blanks are separators, so the padding adds no cells. The characters are ASCII, so one
    // character is one byte: a 4x4 line of 16 characters gets kMaxSharedTextBytes − 16 blanks.
    const QString longest =
        line + QString(static_cast<qsizetype>(kMaxSharedTextBytes) - line.size(), u' ');
    EXPECT_TRUE(Paste(longest).empty());
    ASSERT_NE(windows->OptionsWindow(), nullptr);
    // The options window is closed so the next paste starts from the game.
    QTest::mouseClick(Options().CancelButton, Qt::LeftButton);
    // One more blank exceeds the limit; this message gives no line and column.
    const std::vector<test::Seen> tooLong = Paste(longest + u' ', {Press(QMessageBox::Ok)});
    ASSERT_EQ(tooLong.size(), 1u);
    EXPECT_EQ(tooLong[0].text,
              "The text is not a puzzle Tessaly can read.\n\nIt is far longer than any puzzle.");
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    // An empty clipboard holds nothing to paste.
    QGuiApplication::clipboard()->clear();
    DialogScript script({Press(QMessageBox::Ok)});
    // The menu command takes the same empty-clipboard path as the key.
    Main().mnuPaste->trigger();
    ASSERT_EQ(script.Texts().size(), 1);
    EXPECT_EQ(script.Texts()[0], "The clipboard holds no puzzle: copy one as text first.");
}

TEST_F(PasteTest, APuzzleWithoutASolutionStaysOnTheBoardToBeMended) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // Two 1s in the first row break the Sudoku rule, so the puzzle has no solution.
    EXPECT_TRUE(Paste(QStringLiteral("11..\n....\n....\n....")).empty());
    const QStringList messages = PressOk();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Puzzle is not solvable");
    // The puzzle is kept in manual entry, marked as manual, with its givens still on the board;
    // the 1 at row 1, column 2 is shown.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    EXPECT_TRUE(session.game.puzzle.bManualPuzzle);
    EXPECT_EQ(Main().board.ceCell(CellIndex(1, 2))->CellValue(), 1);
}

TEST_F(PasteTest, CancelGoesBackToTheGameAsItWas) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    const Grid1<BoardCell> before = session.game.puzzle.Board;
    // Sixteen cells read as a 4x4, while the game in play is a 6x6 (layout 6).
    EXPECT_TRUE(Paste(QStringLiteral("1234341221434321")).empty());
    QTest::mouseClick(Options().CancelButton, Qt::LeftButton);
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    // Cancel opens no new-game window either; the 6x6 game and its board come back unchanged.
    EXPECT_EQ(windows->NewGameWindow(), nullptr);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(session.game.puzzle.Board, before);
    EXPECT_EQ(session.game.layout.nLayoutCode, 6);
}

// A drop as the window system delivers one: entering over a cell, then the drop there.
bool Drop(QWidget& target, QMimeData& data) {
    // The enter event has to be accepted before a drop is sent, as in a real drag; a refused enter
    // returns false without any drop.
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

TEST_F(PasteTest, ATextOrAFileDroppedOnTheWindowIsTakenAsPastedOrOpened) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    QWidget& cell = *Main().board.ceCell(CellIndex(2, 2));

    QMimeData text;
    // Dropped on a single cell; the drop is handled for the window as a whole, like a paste.
    text.setText(LineOf(DataPuzzle("sudokux9_difficult.tsy").numbers));
    ASSERT_TRUE(Drop(cell, text));
    // The options window is waited for, up to five seconds, rather than checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->OptionsWindow() != nullptr; }, 5000));
    EXPECT_EQ(Options().cboSudokuGridSize->currentText(), "9x9");
    QTest::mouseClick(Options().CancelButton, Qt::LeftButton);

    // A file of one puzzle as another program writes it.
    const QTemporaryDir folder;
    const QString sdk = folder.filePath(QStringLiteral("puzzle.sdk"));
    {
        QFile file(sdk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Windows line ends and '#' header lines come before the grid; its second row "..12" puts
        // a 1 at row 2, column 3, which is checked below.
        file.write("#AA setter\r\n#DFour by four\r\n12..\r\n..12\r\n21..\r\n..21\r\n");
    }
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(sdk)});
    ASSERT_TRUE(Drop(Main(), file));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->OptionsWindow() != nullptr; }, 5000));
    EXPECT_EQ(Options().cboSudokuGridSize->currentText(), "4x4");
    EXPECT_EQ(Options().PastedPuzzleAsChosen().numbers(2, 3), 1);
    QTest::mouseClick(Options().CancelButton, Qt::LeftButton);

    // A puzzle file opens straight into play, as the open command opens it.
    QMimeData saved;
    // A saved .tsy file needs no options window: it goes into play like Open, with its rating
    // message.
    saved.setUrls({QUrl::fromLocalFile(
        QString::fromStdString(std::string(TESSALY_TEST_DATA) + "/solve/sudoku6_easy.tsy"))});
    DialogScript script({Press(QMessageBox::Ok)});
    ASSERT_TRUE(Drop(Main(), saved));
    // The switch to layout 6 shows the dropped file is in play; the test polls for it for up to
    // five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.game.layout.nLayoutCode == 6; }, 5000));
    EXPECT_TRUE(script.Texts().value(0).startsWith("This puzzle has been rated"));
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    EXPECT_TRUE(Givens(session.game.puzzle.Board) == DataPuzzle("sudoku6_easy.tsy").numbers);
}

TEST_F(PasteTest, NothingIsTakenWhileTheBoardIsPrinted) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // In print mode copy and paste are disabled and a dropped text is refused at the enter event;
    // switching back to Solve enables them again.
    Main().SetScreenMode(ScreenMode::Print);
    EXPECT_FALSE(Main().mnuPaste->isEnabled());
    EXPECT_FALSE(Main().mnuCopy->isEnabled());
    QMimeData text;
    text.setText(QStringLiteral("1234341221434321"));
    EXPECT_FALSE(Drop(Main(), text));
    Main().SetScreenMode(ScreenMode::Solve);
    EXPECT_TRUE(Main().mnuPaste->isEnabled());
    EXPECT_TRUE(Main().mnuCopy->isEnabled());
}

TEST_F(PasteTest, OpenTakesTheTextFilesOfOnePuzzle) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const QTemporaryDir folder;
    // A .ss file holding the 9x9 puzzle inside a frame of '*', '-' and '|', with a rule row
    // between each three rows.
    const QString ss = folder.filePath(QStringLiteral("framed.ss"));
    {
        QFile file(ss);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString line = LineOf(DataPuzzle("sudoku9_hard.tsy").numbers);
        QString framed = QStringLiteral("*-----------*\n");
        for (int r = 0; r < 9; ++r) {
            if (r == 3 || r == 6) framed += QStringLiteral("|---+---+---|\n");
            // Each row is split into three groups of three cells, taken from the line with mid.
            framed += QStringLiteral("|%1|%2|%3|\n")
                          .arg(line.mid(r * 9, 3), line.mid(r * 9 + 3, 3), line.mid(r * 9 + 6, 3));
        }
        file.write((framed + QStringLiteral("*-----------*\n")).toUtf8());
    }
    {
        // The script types the path into the open prompt; its scope ends before the checks, so the
        // prompt has been answered by then.
        DialogScript script({TypePath(ss)});
        Main().mnuOpen->trigger();
    }
    // A text file goes to the options window, like a paste, not straight into play like a .tsy.
    ASSERT_NE(windows->OptionsWindow(), nullptr);
    EXPECT_TRUE(Options().PastedPuzzleAsChosen().numbers == DataPuzzle("sudoku9_hard.tsy").numbers);
    QTest::mouseClick(Options().CancelButton, Qt::LeftButton);

    // A text file that holds no puzzle names its fault.
    const QString txt = folder.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(txt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The fourth row has three cells where the others have four; the message names that line.
        file.write("1234\n3412\n2143\n432\n");
    }
    DialogScript script({TypePath(txt), Press(QMessageBox::Ok)});
    Main().mnuOpen->trigger();
    // The first entry belongs to the open prompt, the second is the message about the file.
    ASSERT_EQ(script.Texts().size(), 2);
    EXPECT_EQ(script.Texts()[1],
              "The text is not a puzzle Tessaly can read.\n\nLine 4 has 3 "
              "cells, where the other rows have 4.");
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
}

TEST_F(PasteTest, TheNamePromptKeepsCtrlVAndCtrlCForItsOwnText) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234341221434321"));
    QString pasted;
    QString copied;
    {
        // The first step handles the name prompt: Ctrl+V in its field pastes the clipboard text
        // into the field, and Ctrl+C copies the selected name typed there. The second step closes
        // the window that follows.
        DialogScript script({[&](QWidget* modal) {
                                 auto* prompt = qobject_cast<QInputDialog*>(modal);
                                 ASSERT_NE(prompt, nullptr);
                                 auto* edit = prompt->findChild<QLineEdit*>();
                                 QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                                 pasted = edit->text();
                                 edit->setText(QStringLiteral("Ann"));
                                 edit->selectAll();
                                 QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
                                 copied = QGuiApplication::clipboard()->text();
                                 prompt->accept();
                             },
                             [](QWidget* modal) { modal->close(); }});
        (void)RecordTime(&Main(), 0, 0, 4, 1.0 / 86400);
    }
    EXPECT_EQ(pasted, "1234341221434321");
    EXPECT_EQ(copied, "Ann");
    // No options window opened, so the main window did not take the Ctrl+V meant for the field.
    EXPECT_EQ(windows->OptionsWindow(), nullptr);
    EXPECT_TRUE(Main().isVisible());
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the options window on a pasted Sudoku-X.
TEST_F(PasteTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    // Skipped unless the folder is set, so it never fails an ordinary test run.
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    StartPuzzle(PuzzleType::Sudoku, 9);
    EXPECT_TRUE(
        Paste(NineByNineGrid(LineOf(DataPuzzle("sudokux9_difficult.tsy").numbers))).empty());
    NewGameOptions_frm& options = Options();
    options.cboPuzzleType->setCurrentIndex(options.cboPuzzleType->findText("Sudoku-X"));
    // The window is waited on until it is shown, plus 100 ms, before it is grabbed, so the picture
    // is painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    QTest::qWait(100);
    EXPECT_TRUE(options.grab().save(QString::fromLocal8Bit(folder) + "/pasted-puzzle.png"));
}

}  // namespace
}  // namespace tessaly
