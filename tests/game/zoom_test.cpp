// The main window's zoom: every control at its twip place times the factor, the window sized for
// a screen's free area, the factor following the window's size, the zoom keys, the remembered
// factor, and clicks and the cursor frame on a zoomed board.
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "game/board/board_geometry.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "game/core/zoom.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

QRect Scaled(const TwipsBox& box, double zoom) {
    return TwipsRect(box.left, box.top, box.width, box.height, zoom);
}

TEST(ZoomFrameTest, SizesFactorsAndSteps) {
    const ZoomFrame frame{QSize(500, 490), 40};  // content 500 x 450
    EXPECT_EQ(WindowSizeForZoom(frame, 1.0), QSize(500, 490));
    EXPECT_EQ(WindowSizeForZoom(frame, 1.5), QSize(750, 40 + 675));
    EXPECT_EQ(WindowSizeForZoom(frame, 0.75), QSize(375, 40 + 338));
    // The smaller ratio wins, so the content keeps its proportions.
    EXPECT_DOUBLE_EQ(ZoomForWindowSize(frame, QSize(1500, 40 + 900)), 2.0);
    EXPECT_DOUBLE_EQ(ZoomForWindowSize(frame, QSize(1000, 40 + 2000)), 2.0);
    EXPECT_DOUBLE_EQ(ZoomForWindowSize(frame, QSize(10, 10)), kMinZoom);
    EXPECT_DOUBLE_EQ(ZoomForWindowSize(frame, QSize(9000, 9000)), kMaxZoom);
    // Centred in the space between the bars.
    EXPECT_EQ(CentredContentOrigin(frame, 2.0, QSize(1300, 40 + 1000)), QPoint(150, 50));
    EXPECT_EQ(CentredContentOrigin(frame, 1.0, QSize(500, 490)), QPoint(0, 0));

    // A new board: the chosen factor when it fits, else the largest that does.
    const QSize frameExtra(10, 30);
    EXPECT_DOUBLE_EQ(ZoomForNewBoard(frame, QSize(1920, 1080), frameExtra, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(ZoomForNewBoard(frame, QSize(1920, 1080), frameExtra, 1.5), 1.5);
    const double fitting = ZoomForNewBoard(frame, QSize(400, 400), frameExtra, 1.0);
    EXPECT_LT(fitting, 1.0);
    const QSize window = WindowSizeForZoom(frame, fitting) + frameExtra;
    EXPECT_LE(window.width(), 400);
    EXPECT_LE(window.height(), 400);
    const QSize larger = WindowSizeForZoom(frame, fitting + 0.01) + frameExtra;
    EXPECT_TRUE(larger.width() > 400 || larger.height() > 400);

    EXPECT_DOUBLE_EQ(NextZoomStep(1.0), 1.1);
    EXPECT_DOUBLE_EQ(NextZoomStep(1.2499), 1.5);  // a factor from a window size, next to 1.25
    EXPECT_DOUBLE_EQ(PreviousZoomStep(1.0), 0.9);
    EXPECT_DOUBLE_EQ(PreviousZoomStep(kMinZoom), kMinZoom);
    EXPECT_DOUBLE_EQ(NextZoomStep(kMaxZoom), kMaxZoom);
}

TEST(ZoomFrameTest, WithNoFactorChosenANewBoardFillsAboutTwoThirdsOfTheHeight) {
    const ZoomFrame frame{QSize(500, 490), 40};  // content 500 x 450
    const QSize frameExtra(10, 30);
    // The framed window is 450 z (rounded) + 40 + 30 high: 858 at 1.75, 970 at 2.0.
    // Two thirds of 1287 is 858 exactly.
    EXPECT_DOUBLE_EQ(UnchosenZoom(frame, QSize(2560, 1287), frameExtra), 1.75);
    EXPECT_DOUBLE_EQ(UnchosenZoom(frame, QSize(2560, 1286), frameExtra), 1.5);
    EXPECT_DOUBLE_EQ(UnchosenZoom(frame, QSize(2560, 1455), frameExtra), 2.0);
    // A screen on which even factor 1 takes more than two thirds keeps the given size.
    EXPECT_DOUBLE_EQ(UnchosenZoom(frame, QSize(1366, 700), frameExtra), 1.0);
    EXPECT_DOUBLE_EQ(ZoomForNewBoard(frame, QSize(2560, 1287), frameExtra, std::nullopt), 1.75);
    // A factor the player chose wins, also a smaller one.
    EXPECT_DOUBLE_EQ(ZoomForNewBoard(frame, QSize(2560, 1287), frameExtra, 1.0), 1.0);
    // Where the window does not fit at 1, the largest factor that fits.
    EXPECT_LT(ZoomForNewBoard(frame, QSize(400, 400), frameExtra, std::nullopt), 1.0);
}

TEST(ZoomSettingTest, TheStoredFactorReadsSafely) {
    test::ClearSettings();
    EXPECT_EQ(LoadChosenZoom(), std::nullopt);
    const struct {
        const char* text;
        std::optional<double> zoom;
    } cases[] = {{"1.5", 1.5},         {"0.75 ", 0.75},     {"abc", std::nullopt},
                 {"-2", std::nullopt}, {"0", std::nullopt}, {"0.1", kMinZoom},
                 {"90", kMaxZoom},     {"1e999", 1.0}};
    for (const auto& c : cases) {
        StoreSetting("Settings", "Zoom", c.text);
        EXPECT_EQ(LoadChosenZoom(), c.zoom) << c.text;
    }
    StoreChosenZoom(1.25);
    EXPECT_EQ(LoadSetting("Settings", "Zoom", ""), "1.25");
    test::ClearSettings();
}

class ZoomTest : public test::WindowTest {};

TEST_F(ZoomTest, EveryControlTakesItsPlaceTimesTheFactor) {
    for (const double zoom : {0.75, 1.5}) {
        StartPuzzle(PuzzleType::Sudoku, 9);
        window->SetZoomFactor(zoom);
        ASSERT_DOUBLE_EQ(window->ZoomFactor(), zoom);
        const GridLayout& layout = session.game.layout;
        EXPECT_EQ(window->size(), WindowSizeForZoom(window->CurrentZoomFrame(), zoom));
        const struct {
            const char* name;
            QWidget* control;
            TwipsBox box;
        } places[] = {
            {"cell 1,1", &Cell(1, 1), CellBox(PuzzleType::Sudoku, layout, 1, 1)},
            {"cell 9,9", &Cell(9, 9), CellBox(PuzzleType::Sudoku, layout, 9, 9)},
            {"background", window->shpBackground, BackgroundBox(PuzzleType::Sudoku, layout)},
            {"button 1 (raised)", window->lblCurrentNum(1), {1455, 80, 315, 345}},
            {"button 5", window->lblCurrentNum(5), {1455 + 4 * 315, 90, 315, 345}},
            {"pen", window->imagePen, {105, 480, 600, 600}},
            {"pencil label", window->lblPencil, {705, 1140, 750, 240}},
            {"pause frame", window->shapePause, {375, 1545, 690, 690}},
            {"time", window->lblTime, {0, 2580, 1440, 270}},
        };
        for (const auto& place : places) {
            EXPECT_EQ(place.control->geometry(), Scaled(place.box, zoom))
                << place.name << " at " << zoom;
        }
        // Fonts: Arial 9.75 pt is 13 pixels at factor 1, the number buttons' 14.25 pt 19.
        EXPECT_EQ(window->lblTime->font().pixelSize(), std::lround(13 * zoom));
        EXPECT_EQ(window->lblCurrentNum(3)->font().pixelSize(), std::lround(19 * zoom));
        EXPECT_EQ(window->imagePen->pixmap().deviceIndependentSize().toSize(),
                  Scaled({105, 480, 600, 600}, zoom).size());
        EXPECT_DOUBLE_EQ(Cell(5, 5).Zoom(), zoom);
    }
    // The same place written out: at 1.5 the first cell's corner (1500, 500) is at (150, 50).
    EXPECT_EQ(Cell(1, 1).geometry(), QRect(150, 50, 61, 61));

    StartPuzzle(PuzzleType::Tridoku, 4);
    window->SetZoomFactor(1.5);
    EXPECT_EQ(Pair(1, 2).geometry(), QRect(227, 55, 76, 62));  // (2265, 550) times 1.5 / 15
    EXPECT_DOUBLE_EQ(Pair(1, 2).Zoom(), 1.5);
}

TEST_F(ZoomTest, ResizingTheWindowScalesTheContentAndCentresIt) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const ZoomFrame frame = window->CurrentZoomFrame();
    const QSize content = frame.Content();
    // Twice as high, and wider than that: the height decides, the content stands centred.
    window->resize(content.width() * 2 + 300, frame.chromeHeight + content.height() * 2);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 2.0);
    EXPECT_EQ(Cell(1, 1).geometry(), TwipsRect(1500, 500, 610, 610, 2.0).translated(150, 0));
    EXPECT_EQ(window->lblCurrentNum(2)->geometry(),
              TwipsRect(1455 + 315, 90, 315, 345, 2.0).translated(150, 0));
    // Back to the size of factor 1: every place is the given one again.
    window->resize(frame.reference);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.0);
    EXPECT_EQ(Cell(1, 1).geometry(), TwipsRect(1500, 500, 610, 610));
    EXPECT_EQ(window->imagePencil->geometry(), TwipsRect(780, 480, 600, 600));
}

TEST_F(ZoomTest, ANewBoardFitsTheScreensFreeArea) {
    // A 1366x768 screen less a 40-pixel panel.
    const QRect laptop(0, 0, 1366, 728);
    StartPuzzle(PuzzleType::SudokuX, 15);
    window->FitWindowToArea(laptop);
    EXPECT_LT(window->ZoomFactor(), 1.0);
    EXPECT_TRUE(laptop.contains(window->frameGeometry())) << window->frameGeometry().height();
    EXPECT_TRUE(laptop.contains(Cell(15, 15).geometry().translated(window->pos())));

    // A 9x9 Tridoku fits at factor 1, centred on the area.
    StartPuzzle(PuzzleType::Tridoku, 9);
    window->FitWindowToArea(laptop);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.0);
    EXPECT_EQ(window->size(), window->CurrentZoomFrame().reference);
    const QPoint centre = window->frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - laptop.center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - laptop.center().y()), 1);

    // The factor the player chose is used while it fits, and gives way where it does not.
    StoreSetting("Settings", "Zoom", "1.5");
    window->FitWindowToArea(QRect(0, 0, 2560, 1400));
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.5);
    const QRect small(0, 0, 800, 600);
    window->FitWindowToArea(small);
    EXPECT_LT(window->ZoomFactor(), 1.5);
    EXPECT_GT(window->ZoomFactor(), 1.0);
    EXPECT_TRUE(small.contains(window->frameGeometry()));
}

TEST_F(ZoomTest, TheZoomKeysStepAndAreRemembered) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.1);
    EXPECT_EQ(LoadSetting("Settings", "Zoom", ""), "1.1");
    QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.25);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 0.9);
    EXPECT_EQ(window->size(), WindowSizeForZoom(window->CurrentZoomFrame(), 0.9));
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.0);
    EXPECT_EQ(window->size(), window->CurrentZoomFrame().reference);

    // The next board takes the remembered factor.
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    StartPuzzle(PuzzleType::Sudoku, 6);
    EXPECT_DOUBLE_EQ(window->ZoomFactor(), 1.1);
    EXPECT_EQ(window->size(), WindowSizeForZoom(window->CurrentZoomFrame(), 1.1));

    // The View menu stands between Puzzle and Help.
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus.indexOf(window->mnuView->menuAction()) + 1,
              menus.indexOf(window->mnuHelp->menuAction()));
    EXPECT_EQ(window->mnuView->title(), "&View");
}

TEST_F(ZoomTest, TheLeastZoomKeepsTheMenuBarOnOneLineAndTheBoardInside) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    for (int step = 0; step < 12; ++step)
        window->mnuZoomOut->trigger();
    EXPECT_NEAR(window->ZoomFactor(), kMinZoom, 0.02);
    EXPECT_EQ(window->menuBar()->height(), window->menuBar()->sizeHint().height());
    EXPECT_LE(window->shpBackground->geometry().bottom(), window->client->height());
    EXPECT_LE(window->shpBackground->geometry().right(), window->client->width());
    EXPECT_GE(window->shpBackground->geometry().left(), window->lblPencil->geometry().right());
}

TEST_F(ZoomTest, APlayersResizeIsRememberedForTheNextBoard) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    const ZoomFrame frame = window->CurrentZoomFrame();
    window->resize(WindowSizeForZoom(frame, 1.3));
    EXPECT_NEAR(window->ZoomFactor(), 1.3, 0.005);
    window.reset();  // the window goes before the store's delay is over
    EXPECT_NEAR(LoadChosenZoom().value_or(0), 1.3, 0.005);
}

TEST_F(ZoomTest, AClickAtATrianglesCentreSelectsItAtFactorOneAndAHalf) {
    StartPuzzle(PuzzleType::Tridoku, 9);
    window->SetZoomFactor(1.5);
    sdTriangle& pair = Pair(2, 3);
    const QRect area = sdTriangle::ClickArea(1.5);
    // The centres of the two triangles; both lie outside the click area of factor 1.
    const QPoint upperRight(area.width() * 2 / 3, area.height() / 3);
    const QPoint lowerLeft(area.width() / 3, area.height() * 2 / 3);
    ASSERT_FALSE(sdTriangle::ClickArea().contains(upperRight));
    QTest::mouseClick(&pair, Qt::LeftButton, {}, upperRight);
    EXPECT_EQ(window->nCurrentRow, 2);
    EXPECT_EQ(window->nCurrentColumn, 3);
    EXPECT_EQ(window->nCurrentLocation, 1);
    EXPECT_TRUE(pair.HighlightVisible(1));
    QTest::mouseClick(&pair, Qt::LeftButton, {}, lowerLeft);
    EXPECT_EQ(window->nCurrentLocation, 0);
    EXPECT_TRUE(pair.HighlightVisible(0));
}

TEST_F(ZoomTest, TheCursorFrameAndTheNumbersGrowWithTheFactor) {
    StartPuzzle(PuzzleType::Sudoku, 9);  // the cursor frame is on cell (1, 1)
    const QColor frameColour = ToQColor(Cell(1, 1).HighlightColor());
    // The frame's inner half is 2 pixels wide at factor 1 and 5 at factor 2.
    QImage one = Cell(1, 1).grab().toImage();
    EXPECT_NE(one.pixelColor(3, one.height() / 2), frameColour);
    window->SetZoomFactor(2.0);
    QImage two = Cell(1, 1).grab().toImage();
    EXPECT_EQ(two.pixelColor(3, two.height() / 2), frameColour);
    EXPECT_NE(two.pixelColor(6, two.height() / 2), frameColour);
}

}  // namespace
}  // namespace tessaly
