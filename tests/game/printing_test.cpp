// Printing: the real printer dialog answered with "Print to File (PDF)" into a temporary folder,
// the PDF's pages counted, a page rendered (with poppler's tools, when they are installed) to see
// the board alone, centred; the window afterwards, after a cancel and after a failure.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

#include "game/board/board_operations.h"
#include "game/ui/printing.h"
#include "tests/game/modal_support.h"
#include "tests/game/print_dialog_support.h"
#include "tests/game/test_support.h"

// Texts in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessaly {
namespace {

using test::AnswerNextMessageBox;
using test::AnswerPrintDialog;

// The pages of a PDF file: its page objects, which the writer keeps uncompressed.
int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(kPage));
}

// The bitmaps a PDF file holds; a page printed as vectors has none.
int PdfImageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression kImage(QStringLiteral("/Subtype\\s*/Image"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(kImage));
}

// Renders page 1 of the PDF with pdftoppm at the resolution; nullopt when poppler's tools are
// not installed.
std::optional<QImage> RenderFirstPage(const QString& pdf, int dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return std::nullopt;
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess process;
    process.start(tool, {"-png", "-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile",
                         pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

// The text of the PDF, with poppler's pdftotext; nullopt when it is not installed.
std::optional<QString> PdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, {pdf, "-"});
    if (!process.waitForFinished(60000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The smallest rectangle holding every pixel that is not (nearly) white.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() < 230 || pixel.green() < 230 || pixel.blue() < 230) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

class PrintingTest : public test::WindowTest {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    QString PdfPath(const QString& name = QStringLiteral("board.pdf")) const {
        return folder.filePath(name);
    }

    QTemporaryDir folder;
};

TEST_F(PrintingTest, TwoCopiesPrintTheBoardAloneTwiceAndTheGameComesBackPaused) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    // A player's cursor away from the first cell, with its shading.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    ASSERT_TRUE(Cell(2, 2).HighlightVisible());
    ASSERT_TRUE(session.play.bClockRunning);
    const double elapsed = session.play.dElapsedTime;
    window->ChoosePencil();
    // In the "Print" mode the status bar is hidden and the client area reaches down over it.
    const QSize client = window->client->size() + QSize(0, window->sbStatus->height());
    const QRect board = window->shpBackground->geometry();

    // Ctrl+P reaches the menu item of the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto seen = AnswerPrintDialog(PdfPath(), 2);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, "Please select printer...");
    EXPECT_EQ(PdfPageCount(PdfPath()), 2);
    // Sharp on paper: text and lines, not a picture of the screen.
    EXPECT_EQ(PdfImageCount(PdfPath()), 0);

    // Back in play, paused, the pen chosen, the cursor on the first cell, the time untouched.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_EQ(window->shpBackground->text(), PauseText());
    EXPECT_TRUE(window->m_Pen);
    EXPECT_EQ(session.play.dElapsedTime, elapsed);
    EXPECT_EQ(window->nCurrentRow, 1);
    EXPECT_EQ(window->nCurrentColumn, 1);
    EXPECT_TRUE(Cell(1, 1).HighlightVisible());
    EXPECT_FALSE(Cell(2, 2).HighlightVisible());
    EXPECT_TRUE(Cell(1, 9).ShadedBlock());
    EXPECT_TRUE(window->sbStatus->isVisibleTo(window.get()));
    EXPECT_TRUE(window->lblCurrentNum(9)->isVisibleTo(window.get()));
    // Resuming plays on.
    Type('p');
    EXPECT_TRUE(session.play.bClockRunning);

    const std::optional<QString> text = PdfText(PdfPath());
    const std::optional<QImage> page = RenderFirstPage(PdfPath(), 60);
    if (!text || !page) GTEST_SKIP() << "poppler's pdftotext and pdftoppm are not installed";
    // Only the cells' numbers are text on the page: no clock, tools or pause text.
    for (const char* absent : {"Time", "Pen", "Pencil", "00:", "Paused", "Solve"}) {
        EXPECT_FALSE(text->contains(absent)) << absent << " in: " << text->toStdString();
    }
    EXPECT_TRUE(text->contains(QRegularExpression(QStringLiteral("[1-9]"))));

    ASSERT_FALSE(page->isNull());
    const QRect ink = InkBounds(*page);
    ASSERT_FALSE(ink.isEmpty());
    // Everything on the page is the board: the ink has the board's shape, and no number button,
    // tool or clock around it stretches it. The client area, scaled as the board is, sits in the
    // middle of the page, as large as the page's width allows.
    const double scale = static_cast<double>(ink.width()) / board.width();
    EXPECT_NEAR(ink.height(), board.height() * scale, 3);
    const double clientLeft = ink.left() - board.left() * scale;
    const double clientTop = ink.top() - board.top() * scale;
    EXPECT_NEAR(clientLeft + client.width() * scale / 2, page->width() / 2.0, 3);
    EXPECT_NEAR(clientTop + client.height() * scale / 2, page->height() / 2.0, 3);
    EXPECT_GT(client.width() * scale, page->width() * 0.8);
    // The board's dark background shows through between the cells.
    int dark = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (qGray(page->pixel(x, y)) < 100) ++dark;
        }
    }
    EXPECT_GT(dark, ink.width() * ink.height() / 50);
}

TEST_F(PrintingTest, CancelPrintsNothingSaysNothingAndLeavesTheGamePaused) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    ASSERT_TRUE(session.play.bClockRunning);
    auto noMessage = AnswerNextMessageBox(QMessageBox::Ok);
    const auto seen = AnswerPrintDialog(std::nullopt);
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    QTest::qWait(50);
    EXPECT_FALSE(noMessage->shown);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_TRUE(window->lblCurrentNum(6)->isVisibleTo(window.get()));
}

TEST_F(PrintingTest, AFailureSaysErrorPrintingAndShowsTheWindowAgain) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // The folder is there when the dialog checks the file name and gone when printing starts.
    const QString gone = folder.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    const auto seen = AnswerPrintDialog(gone + QStringLiteral("/board.pdf"), 1,
                                        [gone] { QDir(gone).removeRecursively(); });
    // The message is read and answered from inside its own event loop, where the window's
    // visibility at that moment can be seen.
    bool visibleDuringMessage = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const auto message = test::OnNextModal<QMessageBox>([&](QMessageBox& box) {
        visibleDuringMessage = window->isVisible();
        text = box.text();
        icon = box.icon();
        box.button(QMessageBox::Ok)->click();
    });
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    EXPECT_TRUE(*message);
    EXPECT_EQ(text, "Error printing");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(visibleDuringMessage);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_TRUE(Cell(1, 1).HighlightVisible());
    EXPECT_TRUE(window->lblCurrentNum(4)->isVisibleTo(window.get()));
}

// Printing to a file on a full disk (a file-size limit, SIGXFSZ ignored, so a write past it
// fails): the empty or cut-short PDF it began is removed.
TEST_F(PrintingTest, AFailedPrintToAFileLeavesNoFileItBegan) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{1000}}) {
        SCOPED_TRACE(limit);
        auto message = AnswerNextMessageBox(QMessageBox::Ok);
        const auto seen = AnswerPrintDialog(PdfPath(), 1, [before, limit] {
            rlimit full = before;
            full.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &full);
        });
        window->mnuPrint->trigger();
        setrlimit(RLIMIT_FSIZE, &before);
        ASSERT_TRUE(seen->shown);
        EXPECT_TRUE(message->shown);
        EXPECT_EQ(message->text, "Error printing");
        EXPECT_FALSE(QFile::exists(PdfPath()));
        EXPECT_TRUE(window->isVisible());
    }
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(PrintingTest, TridokuCursorReturnsToTheUpperRightTriangleOfTheFirstPair) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    ASSERT_EQ(window->nCurrentLocation, 0);
    const auto seen = AnswerPrintDialog(PdfPath());
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(PdfPageCount(PdfPath()), 1);
    EXPECT_EQ(window->nCurrentLocation, 1);
    EXPECT_TRUE(Pair(1, 1).HighlightVisible(1));
    EXPECT_FALSE(Pair(1, 1).HighlightVisible(0));
    EXPECT_FALSE(Pair(1, 2).HighlightVisible(0));
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
}

// A board typed in for the solver goes back to its entry, a finished board stays finished, and
// without a board the window goes back to the "NoPuzzle" layout: pausing them would hide the
// "Solve" button for good or start the clock of a finished puzzle again.
TEST_F(PrintingTest, EntryFinishedAndNoBoardComeBackAsTheyWere) {
    auto seen = AnswerPrintDialog(PdfPath(QStringLiteral("empty.pdf")));
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(PdfPageCount(PdfPath(QStringLiteral("empty.pdf"))), 1);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::NoPuzzle);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->sbStatus->isVisibleTo(window.get()));

    StartManualEntry(PuzzleType::Sudoku, 4);
    Type('3');
    seen = AnswerPrintDialog(PdfPath(QStringLiteral("entry.pdf")));
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Manual);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_TRUE(window->imgReadyToSolve->isVisibleTo(window.get()));
    EXPECT_EQ(Cell(1, 1).CellValue(), 3);
    EXPECT_TRUE(Cell(1, 1).HighlightVisible());

    StartPuzzle(PuzzleType::Sudoku, 4);
    SolveAllCells(window->board);
    window->SetScreenMode(ScreenMode::Solved);
    const double elapsed = session.play.dElapsedTime;
    seen = AnswerPrintDialog(PdfPath(QStringLiteral("solved.pdf")));
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_FALSE(window->imgPause->isVisibleTo(window.get()));
    EXPECT_TRUE(window->lblTime->isVisibleTo(window.get()));
    EXPECT_TRUE(window->lblCurrentNum(4)->isVisibleTo(window.get()));
    EXPECT_EQ(session.play.dElapsedTime, elapsed);
    Type('p');  // a finished puzzle does not resume
    EXPECT_FALSE(session.play.bClockRunning);
}

TEST(FitCentred, KeepsTheAspectAndCentres) {
    struct Case {
        QSizeF area;
        QRectF page;
        QRectF expected;
    };
    const Case cases[] = {
        {{200, 100}, {0, 0, 400, 400}, {0, 100, 400, 200}},  // as wide as the page
        {{100, 200}, {0, 0, 400, 400}, {100, 0, 200, 400}},  // as high as the page
        {{400, 400}, {10, 20, 100, 50}, {35, 20, 50, 50}},   // smaller, offset page
        {{50, 50}, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}},  // enlarged
        {{0, 50}, {0, 0, 100, 100}, {}},                     // nothing to print
        {{50, 50}, {0, 0, 0, 100}, {}},                      // no page
    };
    for (const Case& c : cases) {
        const QRectF fitted = FitCentred(c.area, c.page);
        EXPECT_EQ(fitted, c.expected) << "area " << c.area.width() << "x" << c.area.height();
    }
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, prints a board in play to a PDF and saves its
// page, rendered by pdftoppm, as printed-page.png there.
TEST_F(PrintingTest, Screenshot) {
    const char* out = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (out == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    StartPuzzle(PuzzleType::SudokuX, 9, 11);
    Type('1');
    Key(Qt::Key_Right);
    Type(' ');
    Type('2');
    Type('5');
    const auto seen = AnswerPrintDialog(PdfPath());
    window->mnuPrint->trigger();
    ASSERT_TRUE(seen->shown);
    const std::optional<QImage> page = RenderFirstPage(PdfPath(), 40);
    if (!page) GTEST_SKIP() << "pdftoppm is not installed";
    // A grey edge shows where the white page ends.
    QImage framed = page->convertToFormat(QImage::Format_RGB32);
    QPainter edge(&framed);
    edge.setPen(Qt::gray);
    edge.drawRect(framed.rect().adjusted(0, 0, -1, -1));
    edge.end();
    EXPECT_TRUE(framed.save(QString::fromLocal8Bit(out) + QStringLiteral("/printed-page.png")));
}

}  // namespace
}  // namespace tessaly
