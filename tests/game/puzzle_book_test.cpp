// The puzzle book window, driven for real: opened from the File menu, the lists and their rules,
// the paper of the locale, a book saved through the file dialog and printed through the printer
// dialog (both real PDFs, read with poppler), and a book cancelled while it is made.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/settings_store.h"
#include "game/ui/puzzle_book_frm.h"
#include "game/ui/puzzle_book_job.h"
#include "tests/game/modal_support.h"
#include "tests/game/print_dialog_support.h"
#include "tests/game/test_support.h"
#include "tests/support/poppler_tools.h"
#include "tests/support/scoped_environment.h"

namespace tessaly {
namespace {

using test::OnNextModal;

// Collects the item texts in list order, so a whole list can be compared with one expected vector.
std::vector<QString> Entries(const QComboBox& list) {
    std::vector<QString> entries;
    for (int i = 0; i < list.count(); ++i)
        entries.push_back(list.itemText(i));
    return entries;
}

// Reads each item's enabled flag through the list's QStandardItemModel, giving a vector parallel
// to Entries: a disabled item stays listed but cannot be chosen.
std::vector<bool> Offered(const QComboBox& list) {
    const auto* model = qobject_cast<const QStandardItemModel*>(list.model());
    std::vector<bool> offered;
    for (int i = 0; i < list.count(); ++i)
        offered.push_back(model->item(i)->isEnabled());
    return offered;
}

// Selects by exact text. When the text is absent, ASSERT_GE fails the test with the entry in the
// message and returns from this helper only, so the caller goes on.
void Choose(QComboBox& list, const QString& entry) {
    const int index = list.findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list.setCurrentIndex(index);
}

// Each test gets the window, session and settings of WindowTest plus a fresh temporary folder. Any
// file that appears there was written by the book, so an empty folder proves nothing was written.
class PuzzleBookTest : public test::WindowTest {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        // Every later check that writes into the folder, or expects it empty, needs the folder to
        // exist.
        ASSERT_TRUE(folder.isValid());
    }

    // Gives an absolute path inside the temporary folder, as std::string for the poppler helpers.
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    // Waits for the book under way to come to its end.
    static void WaitForBook(PuzzleBook_frm& book, QSignalSpy& finished) {
        // If BookFinished already came, wait() would block for the full 120 s, so the spy is
        // waited on only while it is still empty.
        if (finished.isEmpty()) ASSERT_TRUE(finished.wait(120000)) << "the book never finished";
        EXPECT_FALSE(book.IsMaking());
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(PuzzleBookTest, OpeningItPausesARunningGame) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    ASSERT_TRUE(session.play.bClockRunning);
    bool pausedWhileOpen = false;
    // Runs the handler once the book window comes up modally. The returned flag tells whether it
    // ran, and the clock is read while the window is still open.
    const auto closed = OnNextModal<PuzzleBook_frm>([&](PuzzleBook_frm& book) {
        pausedWhileOpen = !session.play.bClockRunning;
        book.close();
    });
    // The window runs modally inside the trigger, so the handler has run and closed it by the time
    // this returns.
    window->mnuPrintBook->trigger();
    ASSERT_TRUE(*closed);
    EXPECT_TRUE(pausedWhileOpen);
    // Closing the window does not restart the clock: the game stays paused and resumes into Pause.
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
}

TEST_F(PuzzleBookTest, TheListsFollowTheTypeAndOfferOnlyWhatCanBeMade) {
    // It opens on the last choices for a new puzzle.
    StoreSetting("NewPuzzle", "PuzzleType", "1");
    StoreSetting("NewPuzzle", "GridSize", "124");
    StoreSetting("NewPuzzle", "Difficulty", "3");
    // Tridoku keeps a grid setting of its own, apart from the other types. The grid list picks it
    // up when the type changes to Tridoku.
    StoreSetting("NewTridokuPuzzle", "GridSize", "4");
    PuzzleBook_frm book(window.get());
    EXPECT_EQ(book.cboPuzzleType->currentText(), "Sudoku-X");
    EXPECT_EQ(book.cboGridSize->currentText(), "12x12 (4x3)");
    EXPECT_EQ(book.cboDifficulty->currentText(), "Difficult");
    EXPECT_EQ(Entries(*book.cboPuzzleType),
              (std::vector<QString>{"Sudoku", "Sudoku-X", "Tridoku"}));

    Choose(*book.cboPuzzleType, "Tridoku");
    // Tridoku offers two sizes, and every difficulty is open for them.
    EXPECT_EQ(Entries(*book.cboGridSize), (std::vector<QString>{"4x4", "9x9"}));
    EXPECT_EQ(book.cboGridSize->currentText(), "4x4");  // Tridoku's own last layout
    EXPECT_EQ(Offered(*book.cboDifficulty), (std::vector<bool>{true, true, true, true}));

    Choose(*book.cboPuzzleType, "Sudoku");
    EXPECT_EQ(Entries(*book.cboGridSize).size(), 9u);
    Choose(*book.cboGridSize, "4x4");
    // Which difficulties are offered depends on both the type and the size. A selection that is no
    // longer offered falls back to an offered one.
    EXPECT_EQ(Offered(*book.cboDifficulty), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(book.cboDifficulty->currentText(), "Easy");  // Difficult can never be made
    // A disabled entry carries a tooltip that says why it is not offered.
    EXPECT_FALSE(book.cboDifficulty->itemData(2, Qt::ToolTipRole).toString().isEmpty());

    Choose(*book.cboPuzzleType, "Sudoku-X");
    Choose(*book.cboGridSize, "4x4");
    EXPECT_EQ(Offered(*book.cboDifficulty), (std::vector<bool>{true, true, false, false}));
    Choose(*book.cboGridSize, "6x6");
    EXPECT_EQ(Offered(*book.cboDifficulty), (std::vector<bool>{true, true, true, true}));

    // 1 to 500 puzzles, 1, 2, 4 or 6 to a page.
    for (const auto& [asked, kept] :
         {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{499, 499},
          std::pair{500, 500}, std::pair{501, 500}}) {
        // The spin box clamps out-of-range values to 1..500, for example 0 becomes 1 and 501
        // becomes 500.
        book.spnCount->setValue(asked);
        EXPECT_EQ(book.spnCount->value(), kept) << asked;
    }
    EXPECT_EQ(Entries(*book.cboPerPage), (std::vector<QString>{"1", "2", "4", "6"}));
}

TEST_F(PuzzleBookTest, ThePaperIsTheLocales) {
    const struct {
        const char* locale;
        const char* paper;
    } cases[] = {{"en_US.UTF-8", "Letter"},
                 {"fr_CA.UTF-8", "Letter"},
                 {"de_DE.UTF-8", "A4"},
                 {"en_GB.UTF-8", "A4"}};
    for (const auto& c : cases) {
        // LC_ALL is set only for one pass of the loop. The window is built inside it, so it reads
        // the paper from that locale: Letter for the US and Canada, A4 for Germany and Britain.
        const testing::ScopedEnvironment all("LC_ALL", c.locale);
        const PuzzleBook_frm book(window.get());
        EXPECT_EQ(book.cboPaper->currentText(), c.paper) << c.locale;
    }
}

// Answers the next file dialog with the path, then runs `afterAccept` inside its event loop.
std::shared_ptr<bool> AnswerFileDialog(const QString& path, QString* title = nullptr,
                                       std::function<void()> afterAccept = {}) {
    // Captures by value because the handler runs later, after this function has returned. The
    // title pointer must still be alive when the dialog opens.
    return OnNextModal<QFileDialog>([=](QFileDialog& dialog) {
        if (title != nullptr) *title = dialog.windowTitle();
        // Qt's widget-based file dialog names its file-name field "fileNameEdit". If the field is
        // not found, the assertion leaves only this handler.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // Accepted as Enter would, with all the dialog's own checks.
        static_cast<QDialog&>(dialog).accept();
        // Runs after accept, so the dialog's checks see the path as it was before afterAccept
        // changes anything.
        if (afterAccept) afterAccept();
    });
}

TEST_F(PuzzleBookTest, SaveAsPdfWritesTheWholeBook) {
    if (!testing::PopplerInstalled()) GTEST_SKIP() << "poppler-utils not installed";
    PuzzleBook_frm book(window.get());
    book.show();
    Choose(*book.cboPuzzleType, "Sudoku-X");
    Choose(*book.cboGridSize, "9x9");
    Choose(*book.cboDifficulty, "Hard");
    book.spnCount->setValue(5);
    Choose(*book.cboPerPage, "2");
    Choose(*book.cboPaper, "A4");
    book.txtTitle->setText(QStringLiteral("Test Book"));
    // The spy exists before the click, so a quick BookFinished is not missed.
    QSignalSpy finished(&book, &PuzzleBook_frm::BookFinished);
    QString title;
    const auto answered = AnswerFileDialog(QString::fromStdString(Path("book.pdf")), &title);
    QTest::mouseClick(book.btnSaveAsPdf, Qt::LeftButton);
    ASSERT_TRUE(*answered);
    EXPECT_EQ(title, "Save Puzzle Book as PDF");
    WaitForBook(book, finished);

    const std::string pdf = Path("book.pdf");
    // 5 puzzles at 2 a page make ceil(5/2) = 3 pages. Their 5 solutions at 6 a page fit on 1 page,
    // giving 4 pages in all.
    EXPECT_EQ(testing::PdfPageCount(pdf), 3 + 1);  // 5 at 2 a page, their solutions at 6
    // No images: the grids are drawn as vector graphics.
    EXPECT_EQ(testing::PdfImageCount(pdf), 0);
    const std::string text = testing::PdfText(pdf);
    for (int number = 1; number <= 5; ++number) {
        // Each heading is numbered, followed by type, size and difficulty, separated by a middle
        // dot (U+00B7).
        EXPECT_NE(text.find(std::to_string(number) + ". Sudoku-X 9x9 \u00b7 Hard"),
                  std::string::npos)
            << number;
    }
    EXPECT_NE(text.find("Test Book: Solutions"), std::string::npos);
    // pdfinfo shows the page size with "(A4)". The path is single-quoted for the shell.
    EXPECT_NE(tessaly::testing::CommandOutput("pdfinfo '" + pdf + "'").value_or("").find("(A4)"),
              std::string::npos);
    EXPECT_EQ(book.lblStatus->text(),
              QStringLiteral("5 puzzles on 4 pages saved in %1.").arg(QString::fromStdString(pdf)));
    // Once the book is done, the window is ready for another: Save is enabled again and Cancel is
    // hidden.
    EXPECT_TRUE(book.btnSaveAsPdf->isEnabled());
    EXPECT_TRUE(book.btnCancel->isHidden());
}

TEST_F(PuzzleBookTest, PrintGoesThroughThePrinterDialog) {
    if (!testing::PopplerInstalled()) GTEST_SKIP() << "poppler-utils not installed";
    PuzzleBook_frm book(window.get());
    book.show();
    Choose(*book.cboPuzzleType, "Tridoku");
    Choose(*book.cboGridSize, "4x4");
    book.spnCount->setValue(3);
    Choose(*book.cboPerPage, "1");
    QSignalSpy finished(&book, &PuzzleBook_frm::BookFinished);

    // Cancelled: nothing at all.
    auto seen = test::AnswerPrintDialog(std::nullopt);
    QTest::mouseClick(book.btnPrint, Qt::LeftButton);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, "Print Puzzle Book");
    EXPECT_FALSE(book.IsMaking());
    // A cancelled printer dialog starts no book and writes no file.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    const std::string pdf = Path("printed.pdf");
    // A path answers the dialog with printing to that PDF file.
    seen = test::AnswerPrintDialog(QString::fromStdString(pdf));
    QTest::mouseClick(book.btnPrint, Qt::LeftButton);
    ASSERT_TRUE(seen->shown);
    WaitForBook(book, finished);
    // 3 puzzles at 1 a page take 3 pages, and their solutions fit on 1 more.
    EXPECT_EQ(testing::PdfPageCount(pdf), 3 + 1);
    EXPECT_EQ(testing::PdfImageCount(pdf), 0);
    // Reads page 2 alone, which holds puzzle 2.
    EXPECT_NE(testing::PdfText(pdf, 2, 2).find("2. Tridoku 4x4"), std::string::npos);
    // A printed book's status names no file.
    EXPECT_EQ(book.lblStatus->text(), "3 puzzles on 4 pages went to the printer.");
}

TEST_F(PuzzleBookTest, ACancelledBookWritesNothingAndTheWindowKeepsAnswering) {
    PuzzleBook_frm book(window.get());
    book.show();
    // Enough puzzles of a slow kind that the book is still being made when Cancel is pressed.
    Choose(*book.cboPuzzleType, "Sudoku-X");
    // 500 Sudoku-X puzzles at 15x15 keep the book busy long enough to be cancelled midway.
    Choose(*book.cboGridSize, "15x15");
    Choose(*book.cboDifficulty, "Easy");
    book.spnCount->setValue(500);
    QSignalSpy finished(&book, &PuzzleBook_frm::BookFinished);
    const QString pdf = QString::fromStdString(Path("cancelled.pdf"));
    const auto answered = AnswerFileDialog(pdf);
    QTest::mouseClick(book.btnSaveAsPdf, Qt::LeftButton);
    ASSERT_TRUE(*answered);
    // The click returns while the book is still being made, so making it does not block the
    // window. The choices stay locked meanwhile.
    ASSERT_TRUE(book.IsMaking());
    EXPECT_FALSE(book.btnSaveAsPdf->isEnabled());
    EXPECT_FALSE(book.cboPuzzleType->isEnabled());
    // The progress reaches the window while the puzzles are made: its events go on.
    QTRY_VERIFY_WITH_TIMEOUT(book.pbProgress->value() >= 1, 60000);
    EXPECT_TRUE(book.pbProgress->isVisible());
    // If the book had already finished, the cancel below would test nothing.
    ASSERT_TRUE(book.IsMaking()) << "the book was done before it could be cancelled";
    QTest::mouseClick(book.btnCancel, Qt::LeftButton);
    WaitForBook(book, finished);
    // Fewer than 500 puzzles were made, so the cancel stopped the work early.
    EXPECT_LT(book.pbProgress->value(), 500);
    EXPECT_EQ(book.lblStatus->text(), "Cancelled: nothing was written.");
    // No partial PDF is left behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(book.btnSaveAsPdf->isEnabled());
    EXPECT_TRUE(book.cboPuzzleType->isEnabled());

    // Closing the window while a book is made cancels it as well.
    const auto again = AnswerFileDialog(pdf);
    QTest::mouseClick(book.btnSaveAsPdf, Qt::LeftButton);
    ASSERT_TRUE(*again);
    ASSERT_TRUE(book.IsMaking());
    // Closing cancels at once: IsMaking is already false when close() returns.
    book.close();
    EXPECT_FALSE(book.IsMaking());
    // A short wait lets queued events run, so a late write would show up in the folder.
    QTest::qWait(50);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(PuzzleBookTest, AFailedSaveSaysSoAndLeavesNoFile) {
    PuzzleBook_frm book(window.get());
    book.show();
    Choose(*book.cboPuzzleType, "Sudoku");
    Choose(*book.cboGridSize, "6x6");
    book.spnCount->setValue(2);
    QSignalSpy finished(&book, &PuzzleBook_frm::BookFinished);
    // The folder is there when the dialog checks the name and gone when the file is written.
    const QString gone = folder.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    const auto answered = AnswerFileDialog(gone + QStringLiteral("/book.pdf"), nullptr,
                                           [gone] { QDir(gone).removeRecursively(); });
    QString text;
    // Registered before the click. It copies the message and answers it with OK.
    const auto message = OnNextModal<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(book.btnSaveAsPdf, Qt::LeftButton);
    ASSERT_TRUE(*answered);
    WaitForBook(book, finished);
    // The message box can come after BookFinished, so it is polled for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(*message, 10000);
    EXPECT_TRUE(text.startsWith(QStringLiteral("The puzzle book could not be saved: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("book.pdf"))) << text.toStdString();
    // The removed folder is gone and no PDF was written anywhere else in the temporary folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the window making a book as
// puzzle-book.png there.
TEST_F(PuzzleBookTest, Screenshot) {
    const char* out = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (out == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    // As the list test shows, stored type "1" opens the window on Sudoku-X.
    StoreSetting("NewPuzzle", "PuzzleType", "1");
    StoreSetting("NewPuzzle", "Difficulty", "2");
    PuzzleBook_frm book(window.get());
    book.spnCount->setValue(500);
    Choose(*book.cboGridSize, "15x15");
    book.txtTitle->setText(QStringLiteral("Winter Puzzles"));
    book.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&book));
    QSignalSpy finished(&book, &PuzzleBook_frm::BookFinished);
    const auto answered = AnswerFileDialog(QString::fromStdString(Path("shot.pdf")));
    QTest::mouseClick(book.btnSaveAsPdf, Qt::LeftButton);
    ASSERT_TRUE(*answered);
    // Waits until 40 puzzles are made, so the progress bar is caught partway.
    QTRY_VERIFY_WITH_TIMEOUT(book.pbProgress->value() >= 40, 60000);
    EXPECT_TRUE(book.grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/puzzle-book.png")));
    // Cancels the 500-puzzle book and waits for its end before the window is destroyed.
    QTest::mouseClick(book.btnCancel, Qt::LeftButton);
    WaitForBook(book, finished);
}

}  // namespace
}  // namespace tessaly
