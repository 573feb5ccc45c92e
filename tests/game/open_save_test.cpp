// Saving and opening games: the real file dialogs answered by typing the path into them, real
// files in temporary folders, the file's exact text, the loader's answers and refusals.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/solver/exact_search.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_operations.h"
#include "game/storage/open_save_commands.h"
#include "game/storage/puzzle_file.h"
#include "game/storage/whole_file_write.h"
#include "game/ui/game_windows.h"
#include "game/ui/new_game_frm.h"
#include "game/ui/start_options.h"
#include "game/widgets/controls.h"
#include "tests/game/dialog_script.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

using test::CancelDialog;
using test::DialogScript;
using test::Press;
using test::Seen;
using test::TypePath;

// Lets the command under test run with the script answering its dialogs.
void Choose(QAction* item) {
    // A disabled item fails here and is not triggered. ASSERT_TRUE returns only from this helper,
    // so the calling test keeps running and its later checks report what the missing command left
    // undone.
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
}

// Requires every line to end in CR LF and returns the lines without those endings. For example
// "a\r\nb\r\n" splits on '\n' into "a\r", "b\r" and a trailing empty item. The empty item is
// dropped and each '\r' chopped, leaving "a" and "b".
QList<QByteArray> Lines(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // after the last line end
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
    }
    return lines;
}

// Each test gets a fresh QTemporaryDir, which is deleted with the fixture. Files written or saved
// by one test therefore never reach another, and an empty folder means nothing was written.
class OpenSaveTest : public test::WindowTest {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }

    // The bytes replace any earlier content. QFile closes when it goes out of scope at the end of
    // the call, so the text is on disk before the code under test opens it.
    void WriteText(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The player puts the cursor on a square cell and types keys there.
    void ClickCell(int row, int column) { Cell(row, column).LeftClick(); }

    // The first cell (row-major) that is not a given, from (fromRow, fromColumn) on.
    std::pair<int, int> OpenCell(int fromRow = 1, int fromColumn = 1) {
        // nMaxNumber serves as both the row count and the column count, so this helper only suits
        // square grids. The starting column applies to the first row only. For example,
        // OpenCell(3, 10) on a 9x9 finds nothing in row 3 and continues at (4, 1); that matters
        // when the first open cell sits in the last column.
        const int n = session.game.layout.nMaxNumber;
        for (int r = fromRow; r <= n; ++r) {
            for (int c = (r == fromRow ? fromColumn : 1); c <= n; ++c) {
                if (!Solution(r, c).bIsStartingNumber) return {r, c};
            }
        }
        // ADD_FAILURE marks the test failed without leaving it, so (1, 1) is returned to let the
        // caller finish.
        ADD_FAILURE() << "no open cell";
        return {1, 1};
    }

    // The Board numbers: givens, or the whole solution after rating.
    std::vector<BoardCell> BoardCells() const {
        // Rows and columns come from the Board itself, not from the layout, so a Tridoku's
        // triangle rows are covered too. The row-major list can be compared whole with operator==.
        const auto& board = session.game.puzzle.Board;
        std::vector<BoardCell> cells;
        for (int r = 1; r <= board.Rows(); ++r) {
            for (int c = 1; c <= board.Columns(); ++c)
                cells.push_back(board(r, c));
        }
        return cells;
    }

    QTemporaryDir folder;
};

TEST_F(OpenSaveTest, ASavedGameWithItsProgressOpensWhereItWasLeft) {
    StartPuzzle(PuzzleType::Sudoku, 9, 5);
    // The notes cell is searched from just after the placed cell, so the two are always different
    // open cells.
    const auto [placedRow, placedColumn] = OpenCell();
    const auto [notesRow, notesColumn] = OpenCell(placedRow, placedColumn + 1);
    const int16_t placed = Solution(placedRow, placedColumn).nNumber;
    ClickCell(placedRow, placedColumn);
    // '0' + number yields the right key only for numbers up to 9, which holds on this 9x9 board.
    Type(static_cast<char>('0' + placed));
    ClickCell(notesRow, notesColumn);
    Type(' ');  // the pencil
    Type('7');
    Type('3');
    // More than a day of play: the hours run past 24.
    session.play.dElapsedTime = 1.0 + (2 * 3600 + 3 * 60 + 4) / 86400.0;
    // Non-given numbers are zeroed because, after rating, the Board may hold the whole solution.
    // Only the givens are expected to come back unchanged.
    const std::vector<BoardCell> givens = [&] {
        std::vector<BoardCell> cells = BoardCells();
        for (BoardCell& cell : cells) {
            if (!cell.bIsStartingNumber) cell.nNumber = 0;
        }
        return cells;
    }();
    const int16_t difficulty = session.game.puzzle.nDifficulty;

    // Computed before saving with today's date, so it matches the name the save command puts in
    // the dialog.
    const QString offered = DefaultSaveName(session.game, QDate::currentDate());
    {
        // The script answers modal dialogs in order. First it types the path into the file dialog
        // after running the checks on it. Then it answers Yes to the question about saving the
        // status.
        DialogScript script(
            {TypePath(Path("mygame"),
                      [&](QFileDialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(),
                                    "Please select the location to save the "
                                    "puzzle to...");
                          EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
                          EXPECT_EQ(dialog.defaultSuffix(), "sud");
                          EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
                          EXPECT_EQ(dialog.nameFilters(),
                                    QStringList({"Tessaly files (*.tsy *.sud)", "All files (*)"}));
                          EXPECT_EQ(dialog.selectedNameFilter(), "Tessaly files (*.tsy *.sud)");
                          const auto* edit =
                              dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                          EXPECT_EQ(edit->text(), offered);
                      }),
             Press(QMessageBox::Yes)});
        Choose(window->mnuSave);
        // Texts has one entry per dialog. Index 1 is the status question, which follows the file
        // dialog.
        EXPECT_EQ(script.Texts().size(), 2);
        EXPECT_EQ(script.Texts().value(1),
                  "Do you also want to save the current status of the puzzle?");
        EXPECT_EQ(script.Dialogs().at(1).icon, QMessageBox::Question);
    }
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);  // the command paused the game
    // A name typed without an extension gets the default one.
    const QString saved = Path("mygame.sud");
    const QList<QByteArray> lines = Lines(saved);
    // A 9x9 file with status has 45 lines. The placed-number rows start at index 22 and the note
    // rows at index 33, nine of each.
    ASSERT_EQ(lines.size(), 45);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\"?>");
    EXPECT_EQ(lines[3], "    <PuzzleType>Sudoku</PuzzleType>");
    EXPECT_EQ(lines[4], "    <PuzzleSize>9</PuzzleSize>");
    EXPECT_EQ(lines[5], "    <ColumnGroups>3</ColumnGroups>");
    EXPECT_EQ(lines[6], "    <RowGroups>3</RowGroups>");
    EXPECT_EQ(lines[19], "  <CurrentStatus>");
    EXPECT_EQ(lines[20], "    <ElapsedTime>26:03:04</ElapsedTime>");
    // trimmed() drops the indentation, mid(5) drops "<Row>", chopped(6) drops "</Row>", and split
    // gives one item per column. For example, "<Row>0,5,0</Row>" becomes "0", "5", "0". value()
    // returns an empty item past the end, so a short row fails the check instead of crashing.
    QList<QByteArray> placedItems =
        lines[22 + placedRow - 1].trimmed().mid(5).chopped(6).split(',');
    EXPECT_EQ(placedItems.value(placedColumn - 1), QByteArray::number(placed));
    QList<QByteArray> noteItems = lines[33 + notesRow - 1].trimmed().mid(5).chopped(6).split(',');
    EXPECT_EQ(noteItems.value(notesColumn - 1), "37");
    EXPECT_EQ(lines[44], "</SudokuPuzzle>");

    // Another game meanwhile, then the saved one opened again.
    StartPuzzle(PuzzleType::SudokuX, 6, 2);
    {
        // The script types the path, presses Ok on the rating message, and presses Yes to loading
        // the status. The open dialog starts with "*.tsy" in its name field.
        DialogScript script(
            {TypePath(saved,
                      [](QFileDialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(),
                                    "Please select the file to load the puzzle "
                                    "from...");
                          EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
                          EXPECT_EQ(
                              dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                              "*.tsy");
                          EXPECT_EQ(dialog.defaultSuffix(), "sud");
                      }),
             Press(QMessageBox::Ok), Press(QMessageBox::Yes)});
        Choose(window->mnuOpen);
        ASSERT_EQ(script.Texts().size(), 3) << script.Texts().join('|').toStdString();
        EXPECT_TRUE(
            script.Texts()[1].startsWith("This puzzle has been rated by the Tessaly solver as '"));
        EXPECT_EQ(script.Texts()[2],
                  "Do you also want to load the puzzle status from the saved puzzle file?");
    }
    EXPECT_EQ(session.game.puzzle.nPuzzleType, PuzzleType::Sudoku);
    EXPECT_EQ(session.game.layout.nLayoutCode, 9);
    EXPECT_EQ(session.game.puzzle.nDifficulty, difficulty);
    EXPECT_FALSE(session.game.puzzle.bManualPuzzle);
    // Once the status is loaded, the game resumes in Solve with the clock running.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);
    // Compared in seconds: 86400 + 7384 = 93784.
    EXPECT_DOUBLE_EQ(session.play.dElapsedTime * 86400.0, 86400.0 + 2 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(window->lblTime->text(), "26:03:04");
    // Opening resets the current number to 1 and puts the cursor frame on cell (1, 1).
    EXPECT_EQ(window->CurrentNumber(), 1);
    EXPECT_TRUE(Cell(1, 1).HighlightVisible());
    std::vector<BoardCell> loaded = BoardCells();
    // The given flag is checked for every cell, but numbers only for givens, because the loaded
    // Board may hold the solution in the other cells.
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(loaded[i].bIsStartingNumber, givens[i].bIsStartingNumber) << i;
        if (givens[i].bIsStartingNumber) EXPECT_EQ(loaded[i].nNumber, givens[i].nNumber) << i;
    }
    EXPECT_EQ(Cell(placedRow, placedColumn).CellValue(), placed);
    const Notes notes = Cell(notesRow, notesColumn).Notes();
    // Notes 3 and 7 must be set and no others. Their order of typing (7 then 3) does not matter,
    // as the file stored them as "37".
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(notes(n), n == 3 || n == 7) << n;
    EXPECT_EQ(Cell(notesRow, notesColumn).CellValue(), 0);
}

TEST_F(OpenSaveTest, AGameSavedFinishedOpensFinishedWithItsTime) {
    StartPuzzle(PuzzleType::Sudoku, 4, 2);
    // Answers the solve confirmation with Yes. The shown flag proves the confirmation appeared.
    auto solve = test::AnswerNextMessageBox(QMessageBox::Yes);
    Choose(window->mnuSolvePuzzle);
    ASSERT_TRUE(solve->shown);
    ASSERT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    // 9 min 22 s is 562 seconds, stored as a fraction of a day.
    session.play.dElapsedTime = (9 * 60 + 22) / 86400.0;
    {
        DialogScript script({TypePath(Path("solved.tsy")), Press(QMessageBox::Yes)});
        Choose(window->mnuSave);
    }

    StartPuzzle(PuzzleType::Sudoku, 6, 3);  // another game meanwhile
    {
        // The rating and the status question, and nothing after them: no completion message,
        // no name for the hall of fame.
        DialogScript script(
            {TypePath(Path("solved.tsy")), Press(QMessageBox::Ok), Press(QMessageBox::Yes)});
        Choose(window->mnuOpen);
        QTest::qWait(50);
        EXPECT_EQ(script.Texts().size(), 3) << script.Texts().join('|').toStdString();
    }
    EXPECT_EQ(session.game.layout.nLayoutCode, 4);
    EXPECT_TRUE(IsBoardSolved(window->board));
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_TRUE(window->lblTime->isVisible());
    EXPECT_EQ(window->lblTime->text(), "00:09:22");

    // A number deleted and typed again finishes nothing a second time, and the clock stands.
    const auto [row, column] = OpenCell();
    const int16_t number = Solution(row, column).nNumber;
    {
        // An empty script records every dialog that opens, so any completion or name prompt shows
        // up in Texts.
        DialogScript script({});
        ClickCell(row, column);
        Key(Qt::Key_Delete);
        Type(static_cast<char>('0' + number));
        // A wait of over a second would let a running clock change the label, so the unchanged
        // 00:09:22 shows that it stands.
        QTest::qWait(1100);
        EXPECT_TRUE(script.Texts().isEmpty()) << script.Texts().join('|').toStdString();
    }
    EXPECT_EQ(Cell(row, column).CellValue(), number);
    EXPECT_EQ(window->lblTime->text(), "00:09:22");
}

TEST_F(OpenSaveTest, TheOpenDialogListsSavedGamesAndPuzzleTexts) {
    // All five files have the same content, so only the extension decides which of them the dialog
    // lists.
    for (const char* name : {"kept.tsy", "typed.sud", "notes.txt", "forum.sdk", "other.dat"})
        WriteText(Path(name), "<SudokuPuzzle/>");
    QStringList listed;
    {
        // The callback receives the modal widget. It points the dialog at the temporary folder and
        // reads the names from the dialog's list view.
        DialogScript script({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(folder.path());
            auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(list, nullptr);
            // The dialog reads the folder in the background; the names it shows come in a while.
            const auto shown = [list] {
                QStringList names;
                const QModelIndex root = list->rootIndex();
                for (int row = 0; row < list->model()->rowCount(root); ++row) {
                    const QModelIndex item = list->model()->index(row, 0, root);
                    if (list->model()->flags(item) & Qt::ItemIsEnabled)
                        names << item.data().toString();
                }
                names.sort();
                return names;
            };
            // The test waits up to 5 s for the first file to appear, then 200 ms more for the
            // rest. After that it cancels the dialog with reject().
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown().contains("kept.tsy"); }, 5000));
            QTest::qWait(200);
            listed = shown();
            dialog->reject();
        }});
        Choose(window->mnuOpen);
    }
    // other.dat is the one name the dialog's filter leaves out.
    EXPECT_EQ(listed, QStringList({"forum.sdk", "kept.tsy", "notes.txt", "typed.sud"}));
}

TEST_F(OpenSaveTest, CancellingEitherDialogChangesNothing) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const std::vector<BoardCell> before = BoardCells();
    for (QAction* item : {window->mnuSave, window->mnuOpen}) {
        DialogScript script({CancelDialog()});
        Choose(item);
        // Cancelling the file dialog ends each command; no status question or other message
        // follows.
        EXPECT_EQ(script.Dialogs().size(), 1u);  // the file dialog only, no message
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(BoardCells(), before);
}

TEST_F(OpenSaveTest, TridokuRowsNameTheirTrianglesAndAFifteenNoteTwelveIsC) {
    StartPuzzle(PuzzleType::Tridoku, 9, 3);
    // The lower-left triangle of pair (1, 2) is Board row 2; its upper-right one is row 1.
    int column = 1;
    // This finds the first column of the top pair whose triangle 0 is not a given.
    while (Solution(1, column, 0).bIsStartingNumber)
        ++column;
    const int16_t number = Solution(1, column, 0).nNumber;
    Pair(1, column).LeftClick(0);
    Type(static_cast<char>('0' + number));
    ASSERT_EQ(Pair(1, column).CellValue(0), number);
    // WritePuzzleFile is called directly, bypassing the dialogs. The file records the status, and
    // the line count grows with the 9 Board rows and 18 rows each of placed numbers and notes.
    WritePuzzleFile(window.get(), window->board, session, Path("tri.tsy"), true);
    const QList<QByteArray> lines = Lines(Path("tri.tsy"));
    ASSERT_EQ(lines.size(), 20 + 9 + 7 + 18 + 18);
    EXPECT_EQ(lines[3], "    <PuzzleType>Tridoku</PuzzleType>");
    // Triangle 0's number is written in the second row of placed numbers, at index 32, under the
    // pair's column. The first row, at index 31, holds 0 there.
    const QList<QByteArray> row2 = lines[31 + 1].trimmed().mid(5).chopped(6).split(',');
    EXPECT_EQ(row2.value(column - 1), QByteArray::number(number));
    // Nothing was placed in the upper-right triangle of that pair (row 1).
    EXPECT_EQ(lines[31].trimmed().mid(5).chopped(6).split(',').value(column - 1), "0");

    // Read back: the number returns to the same triangle.
    StartPuzzle(PuzzleType::Sudoku, 4);
    {
        // OpenPuzzleFile takes the path directly. Only the rating message (Ok) and the status
        // question (Yes) follow.
        DialogScript script({Press(QMessageBox::Ok), Press(QMessageBox::Yes)});
        PlayWindow view = window->PlayView();
        OpenPuzzleFile(view, session, Path("tri.tsy"));
        EXPECT_EQ(script.Dialogs().size(), 2u);
    }
    EXPECT_EQ(Pair(1, column).CellValue(0), number);
    // Triangle 1 shows its given if it has one, and otherwise 0, since nothing was placed in it.
    EXPECT_EQ(Pair(1, column).CellValue(1), Solution(1, column, 1).bIsStartingNumber
                                                ? Solution(1, column, 1).nNumber
                                                : int16_t{0});

    StartPuzzle(PuzzleType::Sudoku, 15, 4);
    const auto [row, col] = OpenCell();
    ClickCell(row, col);
    // The space key switches to the pencil, so 'C' enters note 12 on the 15x15.
    Type(' ');
    Type('C');
    WritePuzzleFile(window.get(), window->board, session, Path("big.tsy"), true);
    const QList<QByteArray> big = Lines(Path("big.tsy"));
    ASSERT_EQ(big.size(), 11 + 15 + 7 + 15 + 15);
    // On the 15x15 the note rows start at index 45. Note 12 is written as the symbol "C", while
    // the Board rows from index 9 write a given of 12 as "12".
    EXPECT_EQ(big[45 + row - 1].trimmed().mid(5).chopped(6).split(',').value(col - 1), "C");
    // A given of 12 is written as a number.
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 15; ++c) {
            if (Solution(r, c).bIsStartingNumber && Solution(r, c).nNumber == 12) {
                EXPECT_EQ(big[9 + r - 1].trimmed().mid(5).chopped(6).split(',').value(c - 1), "12");
            }
        }
    }
}

TEST_F(OpenSaveTest, ASaveNeverReplacesAFileOrAFolder) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const QString existing = Path("kept.tsy");
    WriteText(existing, "keep me");
    {
        // The dialog does not warn; the question comes, then the refusal.
        DialogScript script({TypePath(existing), Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
        Choose(window->mnuSave);
        ASSERT_EQ(script.Dialogs().size(), 3u);
        EXPECT_EQ(script.Texts()[2],
                  "File already exists, or invalid filename specified. File not saved.");
        EXPECT_EQ(script.Dialogs()[2].icon, QMessageBox::Information);
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    // Refused targets are an existing file, an existing folder (with and without a slash) and a
    // new name ending in a slash. Passing false means no status is written, so no question is
    // asked and the refusal is the only message.
    for (const QString& path : {existing, Path("sub"), Path("sub") + "/", Path("new.tsy") + "/"}) {
        DialogScript script({Press(QMessageBox::Ok)});
        WritePuzzleFile(window.get(), window->board, session, path, false);
        EXPECT_EQ(
            script.Texts(),
            QStringList{"File already exists, or invalid filename specified. File not saved."})
            << path.toStdString();
    }
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The refusals leave the existing file untouched and create nothing new in the folder.
    EXPECT_EQ(kept.readAll(), "keep me");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"kept.tsy", "sub"}));
}

TEST_F(OpenSaveTest, AFailedWriteLeavesNoFileAndSaysSo) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    // A file-size limit below the file's size: the write fails part-way, as on a full disk.
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Past RLIMIT_FSIZE, POSIX raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, and the save command has to report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    {
        DialogScript script(
            {TypePath(Path("full.tsy")), Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
        struct rlimit small = before;
        // A 100-byte limit is far below the size of a 9x9 file, so the write stops part-way.
        small.rlim_cur = 100;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        window->mnuSave->trigger();
        setrlimit(RLIMIT_FSIZE, &before);
        ASSERT_EQ(script.Dialogs().size(), 3u);
        EXPECT_TRUE(script.Texts()[2].startsWith(
            "An unexpected error occured saving the sudoku file. Please email "
            "support@example.org with details of the error.\r\n\r\nError Number: 4\r\n"
            "Description: "))
            << script.Texts()[2].toStdString();
        EXPECT_EQ(script.Dialogs()[2].icon, QMessageBox::Information);
    }
    std::signal(SIGXFSZ, oldHandler);
    // The part-written file must not stay behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty())
        << QDir(folder.path()).entryList().join(' ').toStdString();

    // A folder that vanished before the write.
    const QString gone = Path("gone");
    // Creating and then removing the folder leaves a path whose parent is missing. Called
    // directly, WritePuzzleFile lets FileWriteError through instead of showing a message.
    ASSERT_TRUE(QDir(folder.path()).mkdir("gone"));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_THROW(WritePuzzleFile(window.get(), window->board, session, gone + "/a.tsy", true),
                 FileWriteError);
    EXPECT_FALSE(QFile::exists(gone + "/a.tsy"));
}

// A 4x4 Sudoku file with the given first row and an optional status element.
QByteArray FourByFour(const QByteArray& type, const QByteArray& firstRow,
                      const QByteArray& status = {}) {
    // Builds a 4x4 file with CR LF line ends. Rows 2 to 4 are fixed, with row 2 being 0,0,1,2. The
    // status, if given, goes just before the closing tag.
    return "<?xml version=\"1.0\"?>\r\n<SudokuPuzzle>\r\n<Definition>\r\n<PuzzleType>" + type +
           "</PuzzleType>\r\n<PuzzleSize>4</PuzzleSize>\r\n<ColumnGroups>2</ColumnGroups>\r\n"
           "<RowGroups>2</RowGroups>\r\n</Definition>\r\n<Board>\r\n<Row>" +
           firstRow +
           "</Row>\r\n<Row>0,0,1,2</Row>\r\n<Row>0,0,0,0</Row>\r\n<Row>0,0,0,0</Row>\r\n"
           "</Board>\r\n" +
           status + "</SudokuPuzzle>\r\n";
}

TEST_F(OpenSaveTest, AFileThatFailsTheChecksLeavesTheGameInPlay) {
    StartPuzzle(PuzzleType::SudokuX, 6, 9);
    const std::vector<BoardCell> before = BoardCells();
    struct Case {
        QString name;
        QByteArray text;
        QString message;
    };
    const QString invalid = "Input file is not valid. File not loaded.";
    // The cases are a lowercase type name, a hyphenated type, a row one item short, an empty item,
    // and a letter where only numbers up to 4 are accepted. Two more are a file never written and
    // a non-numeric size, which gives error 3.
    const Case cases[] = {
        {"lower.tsy", FourByFour("sudoku", "1,2,0,0"), invalid},
        {"hyphen.tsy", FourByFour("Sudoku-X", "1,2,0,0"), invalid},
        {"short.tsy", FourByFour("Sudoku", "1,2,0"), invalid},
        {"empty_item.tsy", FourByFour("Sudoku", "1,,0,0"), invalid},
        {"letter.tsy", FourByFour("Sudoku", "1,A,0,0"), invalid},
        {"missing.tsy", {}, "File does not exist, or invalid filename specified"},
        {"size.tsy", FourByFour("Sudoku", "1,2,0,0").replace("<PuzzleSize>4", "<PuzzleSize>four"),
         "An unexpected error occured opening the sudoku file. Please email support@example.org "
         "with details of the error.\r\n\r\nError Number: 3\r\nDescription: "},
    };
    for (const Case& c : cases) {
        // The "missing" case has no text, so its file is never created.
        if (!c.text.isEmpty()) WriteText(Path(c.name), c.text);
        DialogScript script({Press(QMessageBox::Ok)});
        PlayWindow view = window->PlayView();
        OpenPuzzleFile(view, session, Path(c.name));
        ASSERT_EQ(script.Dialogs().size(), 1u) << c.name.toStdString();
        EXPECT_TRUE(script.Texts()[0].startsWith(c.message)) << script.Texts()[0].toStdString();
        EXPECT_EQ(script.Dialogs()[0].icon, QMessageBox::Information);
        // After each refusal the running 6x6 Sudoku-X stays in Solve with its 36 cells and
        // unchanged Board.
        EXPECT_EQ(BoardCells(), before) << c.name.toStdString();
        EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
        EXPECT_EQ(window->board.ceCell.Count(), 36);
    }
}

TEST_F(OpenSaveTest, NotSolvableAndSeveralSolutionsKeepTheNumbersInManualEntry) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // Two 1s in row 1 clash, so the puzzle has no solution.
    WriteText(Path("clash.tsy"), FourByFour("Sudoku", "1,1,0,0"));
    {
        DialogScript script({Press(QMessageBox::Ok)});
        PlayWindow view = window->PlayView();
        OpenPuzzleFile(view, session, Path("clash.tsy"));
        EXPECT_EQ(script.Texts(), QStringList{"Puzzle is not solvable"});
        EXPECT_EQ(script.Dialogs().at(0).icon, QMessageBox::NoIcon);
    }
    // The numbers stay as typed in Manual entry: (1, 2) = 1 and (2, 4) = 2 come from the file's
    // first two rows.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    EXPECT_TRUE(session.game.puzzle.bManualPuzzle);
    EXPECT_EQ(Cell(1, 2).CellValue(), 1);
    EXPECT_EQ(Cell(2, 4).CellValue(), 2);
    EXPECT_FALSE(window->mnuSave->isEnabled());
    EXPECT_TRUE(window->mnuOpen->isEnabled());

    // With only 1 and 2 in row 1 and 1 and 2 in row 2, the 4x4 has more than one solution.
    WriteText(Path("two.tsy"), FourByFour("Sudoku", "1,2,0,0"));  // several solutions
    const QString question = "This puzzle has multiple solutions. Do you want to solve it anyway?";
    {
        // Answering No keeps the numbers in Manual entry.
        DialogScript script({Press(QMessageBox::No)});
        PlayWindow view = window->PlayView();
        OpenPuzzleFile(view, session, Path("two.tsy"));
        EXPECT_EQ(script.Texts(), QStringList{question});
    }
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    EXPECT_EQ(Cell(1, 1).CellValue(), 1);
    {
        // Yes plays it anyway. Ok closes the rating message, and no status question follows
        // because the file has no status.
        DialogScript script({Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
        PlayWindow view = window->PlayView();
        OpenPuzzleFile(view, session, Path("two.tsy"));
        EXPECT_EQ(script.Texts().value(0), question);
        EXPECT_EQ(script.Dialogs().size(), 2u);  // no status question: the file has none
    }
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bSeveralSolutions);

    // A full board without a clash other than the stored solution finishes it.
    InitSolver(session.game);
    const UnitTables& tables = session.game.solver.tables;
    std::vector<int16_t> stored;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            stored.push_back(Solution(r, c).nNumber);
    }
    std::vector<int16_t> other;
    // To find a second solution, each open cell is tried with each value other than its stored
    // one. The givens plus that value serve as clues, and the first solvable case ends both loops.
    // The clues are rebuilt for each try.
    for (int cell = 0; cell < 16 && other.empty(); ++cell) {
        if (Solution(cell / 4 + 1, cell % 4 + 1).bIsStartingNumber) continue;
        for (int16_t v = 1; v <= 4 && other.empty(); ++v) {
            if (v == stored[static_cast<std::size_t>(cell)]) continue;
            std::vector<int16_t> clues(16, 0);
            for (int g = 0; g < 16; ++g) {
                if (Solution(g / 4 + 1, g % 4 + 1).bIsStartingNumber) clues[g] = stored[g];
            }
            clues[static_cast<std::size_t>(cell)] = v;
            const ExactSearchResult result = SearchExactly(tables, clues);
            if (result.nSolutions > 0) other = result.solution;
        }
    }
    ASSERT_FALSE(other.empty());
    // AnswerCompletion answers the completion message. Its shown flag proves the board was taken
    // as finished.
    auto seen = test::AnswerCompletion();
    // The other solution's values are typed into every open cell, in row-major order.
    for (int cell = 0; cell < 16; ++cell) {
        if (Solution(cell / 4 + 1, cell % 4 + 1).bIsStartingNumber) continue;
        ClickCell(cell / 4 + 1, cell % 4 + 1);
        Type(static_cast<char>('0' + other[static_cast<std::size_t>(cell)]));
    }
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    // That board is now the solution: the player's numbers are not shown as errors.
    EXPECT_TRUE(IsBoardSolved(window->board));
    // The stored solution now follows the typed board: (1, 3) is index 2 of the row-major list.
    EXPECT_EQ(Solution(1, 3).nNumber, other[2]);
}

TEST_F(OpenSaveTest, AUniquePuzzleTheLevelLimitCutsOffIsPlayedAsDifficult) {
    // Exactly one solution, beyond the level-limited search: no question about several.
    const QByteArray rows[] = {"0,0,1,4,7,0,0,0,5", "3,0,0,0,0,0,0,0,0", "0,0,0,0,5,6,3,0,0",
                               "0,0,0,0,9,0,0,0,0", "2,0,7,0,0,0,4,9,0", "0,0,0,0,0,0,0,0,3",
                               "5,0,0,0,0,1,0,0,0", "0,7,0,0,6,0,0,0,0", "0,0,0,0,0,0,6,0,0"};
    // The file has no XML declaration, line breaks or indentation, so the loader must accept the
    // compact form.
    QByteArray text =
        "<SudokuPuzzle><Definition><PuzzleType>SudokuX</PuzzleType><PuzzleSize>9</PuzzleSize>"
        "<ColumnGroups>3</ColumnGroups><RowGroups>3</RowGroups></Definition><Board>";
    for (const QByteArray& row : rows)
        text += "<Row>" + row + "</Row>";
    text += "</Board></SudokuPuzzle>";
    WriteText(Path("deep.tsy"), text);
    ScreenMode modeWhileRated = ScreenMode::NoPuzzle;
    // The callback records the mode while the rating message is up, then presses Ok. sResumeMode
    // is optional, so a missing value counts as NoPuzzle.
    DialogScript script({[&](QWidget* modal) {
        modeWhileRated = session.play.sResumeMode.value_or(ScreenMode::NoPuzzle);
        Press(QMessageBox::Ok)(modal);
    }});
    PlayWindow view = window->PlayView();
    OpenPuzzleFile(view, session, Path("deep.tsy"));
    // The rating is the only dialog, with no several-solutions question and no status question,
    // since the file has no status.
    EXPECT_EQ(script.Texts(),
              QStringList{"This puzzle has been rated by the Tessaly solver as 'Difficult'"});
    EXPECT_EQ(modeWhileRated, ScreenMode::Pause);  // the board is hidden while it is rated
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_FALSE(session.play.bSeveralSolutions);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            EXPECT_NE(Solution(r, c).nNumber, 0) << r << "," << c;
    }
    // After rating, every cell has a solution number, and the solve order has a non-empty entry at
    // step 81.
    EXPECT_NE(session.game.puzzle.SolveOrder(81), CellRef{});
}

TEST_F(OpenSaveTest, TheSolvePictureSettlesACutOffTheSameWay) {
    // The same Sudoku-X typed in by the player.
    constexpr std::string_view kTyped =
        "..147...53............563......9....2.7...49.........35....1....7..6..........6..";
    StartManualEntry(PuzzleType::SudokuX, 9);
    for (int i = 0; i < 81; ++i) {
        if (kTyped[static_cast<std::size_t>(i)] == '.') continue;
        ClickCell(i / 9 + 1, i % 9 + 1);
        Type(kTyped[static_cast<std::size_t>(i)]);
    }
    DialogScript script({Press(QMessageBox::Ok)});
    // Clicking the ready-to-solve picture submits the typed puzzle for rating.
    QTest::mouseClick(window->imgReadyToSolve, Qt::LeftButton);
    EXPECT_EQ(script.Texts(),
              QStringList{"This puzzle has been rated by the Tessaly solver as 'Difficult'"});
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_FALSE(session.game.puzzle.bManualPuzzle);
    // Cell (1, 3) holds a typed 1 and becomes a given. Cell (1, 1) is empty yet gets a solution
    // number.
    EXPECT_TRUE(Cell(1, 3).IsStartingNumber());
    EXPECT_NE(Cell(1, 1).Solution(), 0);
}

TEST_F(OpenSaveTest, AStatusRowOneItemShortStopsAfterTheTimeAndTheNotes) {
    // The third row of placed numbers has three items, while every note row is complete.
    const QByteArray status =
        "<CurrentStatus><ElapsedTime>00:01:40</ElapsedTime><PlacedNumbers>"
        "<Row>0,0,4,3</Row><Row>3,4,0,0</Row><Row>0,0,0</Row><Row>0,0,0,0</Row></PlacedNumbers>"
        "<Notes><Row>,,34,</Row><Row>,,,</Row><Row>,,,</Row><Row>,,,24</Row></Notes>"
        "</CurrentStatus>";
    WriteText(Path("short.tsy"), FourByFour("Sudoku", "1,2,0,0", status));
    // Yes plays the several-solutions puzzle, and Ok closes the rating message. Yes loads the
    // status, and Ok closes the status error message.
    DialogScript script({Press(QMessageBox::Yes), Press(QMessageBox::Ok), Press(QMessageBox::Yes),
                         Press(QMessageBox::Ok)});
    PlayWindow view = window->PlayView();
    OpenPuzzleFile(view, session, Path("short.tsy"));
    ASSERT_EQ(script.Dialogs().size(), 4u) << script.Texts().join('|').toStdString();
    EXPECT_EQ(script.Texts()[3], "There was an error loading the current status of the puzzle.");
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    // The time before the fault is kept: 00:01:40 is 100 s.
    EXPECT_DOUBLE_EQ(session.play.dElapsedTime * 86400.0, 100.0);
    // The notes were all applied, and the first two rows of numbers before the short row.
    EXPECT_TRUE(Cell(4, 4).Notes()(2));
    EXPECT_TRUE(Cell(4, 4).Notes()(4));
    EXPECT_EQ(Cell(1, 3).CellValue(), 4);  // its notes 3 and 4 stay under the number
    EXPECT_TRUE(Cell(1, 3).Notes()(3));
    // Rows 1 and 2 of placed numbers were applied, but not the faulty third one.
    EXPECT_EQ(Cell(2, 1).CellValue(), 3);
}

// A placed number no grid has, however large, is a fault of the status like any other.
TEST_F(OpenSaveTest, ANumberPastTheGridInTheStatusGivesTheStatusMessage) {
    // The values are 5, past a 4x4 grid; 2147483648, one past the largest 32-bit signed int; a
    // still larger number; and a floating form. Each must give the same status message.
    for (const QByteArray number : {"5", "2147483648", "8999999999", "1e308"}) {
        SCOPED_TRACE(number.toStdString());
        const QByteArray status =
            "<CurrentStatus><ElapsedTime>00:01:40</ElapsedTime><PlacedNumbers>"
            "<Row>0,0,4," +
            number +
            "</Row><Row>0,0,0,0</Row><Row>0,0,0,0</Row>"
            "<Row>0,0,0,0</Row></PlacedNumbers><Notes><Row>,,,</Row><Row>,,,</Row><Row>,,,</Row>"
            "<Row>,,,</Row></Notes></CurrentStatus>";
        WriteText(Path("range.tsy"), FourByFour("Sudoku", "1,2,0,0", status));
        // The same four answers as the test above. The fourth dialog is the status error message.
        DialogScript script({Press(QMessageBox::Yes), Press(QMessageBox::Ok),
                             Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
        PlayWindow view = window->PlayView();
        OpenPuzzleFile(view, session, Path("range.tsy"));
        ASSERT_EQ(script.Dialogs().size(), 4u) << script.Texts().join('|').toStdString();
        EXPECT_EQ(script.Texts()[3],
                  "There was an error loading the current status of the puzzle.");
        // 4 at (1, 3) came before the faulty item and stays, while (1, 4) stays empty.
        EXPECT_EQ(Cell(1, 3).CellValue(), 4);  // what came before the fault stays
        EXPECT_EQ(Cell(1, 4).CellValue(), 0);
    }
}

TEST(OpenSaveNames, TheDefaultNameSaysTypeSizeDifficultyAndDate) {
    Game game;
    game.puzzle.nPuzzleType = PuzzleType::SudokuX;
    SetGridLayout(game, 9);
    game.puzzle.nDifficulty = 2;
    // The default name is made of the type, the size as NxN, the difficulty word and the date as
    // year-month-day, then ".tsy". Here difficulty 2 reads Hard.
    EXPECT_EQ(DefaultSaveName(game, QDate(2006, 5, 14)), "SudokuX 9x9 Hard 2006-05-14.tsy");
    game.puzzle.nPuzzleType = PuzzleType::Tridoku;
    SetGridLayout(game, 4);
    game.puzzle.nDifficulty = 0;
    EXPECT_EQ(DefaultSaveName(game, QDate(2026, 12, 13)), "TriDoku 4x4 Easy 2026-12-13.tsy");
    game.puzzle.nPuzzleType = PuzzleType::Sudoku;
    // The layout code 124 is what gives the name "12x12".
    SetGridLayout(game, 124);
    game.puzzle.nDifficulty = 3;
    EXPECT_EQ(DefaultSaveName(game, QDate(2026, 1, 2)), "Sudoku 12x12 Difficult 2026-01-02.tsy");
}

}  // namespace
}  // namespace tessaly
