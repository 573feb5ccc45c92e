// The dark look: which colours are in force for each theme, the contrast of every ink the cells
// paint with against every background they can stand on, the Theme choice on the Settings
// window's Colours tab, and the windows and the board following a change of the look.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/square_cell.h"
#include "game/board/triangle_cell.h"
#include "game/core/application_look.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "game/ui/game_windows.h"
#include "game/ui/settings_frm.h"
#include "tests/game/modal_support.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// WCAG 2: the relative luminance of an sRGB colour and the contrast ratio of two colours.
double Linear(int channel) {
    // Converts one 0–255 sRGB channel to linear light. Values up to 0.04045 of full scale take the
    // straight segment and the rest take the 2.4 power curve. A channel of 10 gives 0.0392, which
    // is below the cut, so it becomes 0.0392 / 12.92 ≈ 0.0030.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// Weights the three linear channels by their share of perceived brightness. For a grey the weights
// sum to 1, so grey 0x76 gives its channel's linear value, about 0.181.
double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) +
           0.0722 * Linear(color.blue());
}
double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Prints an ink or background for failure messages as QColor::name's #rrggbb text.
std::string Hex(int32_t bgr) {
    return ToQColor(bgr).name().toStdString();
}

// Writes the theme setting as text, so tests can store numbers that name no theme as well as those
// that do.
void StoreTheme(const char* number) {
    StoreSetting(settings::kSettings, settings::kTheme.name, QString::fromLatin1(number));
}

// The look a test changed goes back to the desktop's when it ends.
class LookTest : public ::testing::Test {
protected:
    void SetUp() override { test::ClearSettings(); }
    // Puts back the application's look and palette, so a dark look set by one test does not carry
    // into the next.
    void TearDown() override {
        ApplyApplicationLook(false);
        QApplication::setPalette(QPalette());
    }
};

// Pins the formula to the WCAG 4.5:1 line. Grey 0x76 on white gives 1.05 / 0.231 ≈ 4.54 and
// passes, while 0x77, one step lighter, gives about 4.48 and fails.
TEST(ContrastFormula, MatchesTheKnownRatios) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(Contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

using ThemeTest = LookTest;

TEST_F(ThemeTest, LightReadsTheStoredColoursAndDarkLeavesThemForLight) {
    // A light colour is stored before any theme, to see whether the dark set hides it and whether
    // it comes back.
    StoreSetting(settings::kSettings, "ColorBackground", "123456");
    GameSession session;
    ReadColorSettings(session.colors);
    EXPECT_FALSE(session.colors.bDark);
    EXPECT_EQ(session.colors.nColorBackground, 123456);

    StoreTheme("1");
    ReadColorSettings(session.colors);
    EXPECT_TRUE(session.colors.bDark);
    // With Dark in force, the session's background and error colour are replaced by the dark
    // set's.
    EXPECT_EQ(session.colors.nColorBackground, 0x221F1E);
    EXPECT_EQ(session.colors.nColorHighError, 0x2A2977);
    // Dark overrides only what the session holds; the stored light colour stays in the settings.
    EXPECT_EQ(LoadSetting(settings::kSettings, "ColorBackground", ""), "123456");

    StoreTheme("0");
    ReadColorSettings(session.colors);
    // Back on Light, the stored colour is read again.
    EXPECT_FALSE(session.colors.bDark);
    EXPECT_EQ(session.colors.nColorBackground, 123456);
}

// Only the texts 0, 1 and 2 name a theme. "2 desktop" counts as 2, while 3, -1, 1.5, letters and
// empty text all fall back to Light.
TEST_F(ThemeTest, TheStoredNumberNamesTheThemeAndAnyOtherIsLight) {
    const struct {
        const char* text;
        Theme theme;
    } kCases[] = {{"0", Theme::Light},         {"1", Theme::Dark},
                  {"2", Theme::FollowDesktop}, {"2 desktop", Theme::FollowDesktop},
                  {"3", Theme::Light},         {"-1", Theme::Light},
                  {"1.5", Theme::Light},       {"abc", Theme::Light},
                  {"", Theme::Light}};
    // The quoted text in the failure message shows which case failed, the empty one included.
    for (const auto& [text, theme] : kCases) {
        StoreTheme(text);
        EXPECT_EQ(LoadTheme(), theme) << '"' << text << '"';
    }
}

TEST_F(ThemeTest, FollowingTheDesktopTakesThePortalsWordOverThePalette) {
    StoreTheme("2");
    GameSession session;
    ReadColorSettings(session.colors);
    // No word from the portal has been kept yet, so the palette decides.
    EXPECT_FALSE(session.colors.bDark) << "the offscreen desktop's palette is light";

    QApplication::setPalette(DarkPalette());
    ReadColorSettings(session.colors);
    EXPECT_TRUE(session.colors.bDark) << "a dark desktop palette";

    // Once desktopPrefersDark holds a value it wins over the palette, even a dark one.
    session.colors.desktopPrefersDark = false;
    ReadColorSettings(session.colors);
    EXPECT_FALSE(session.colors.bDark) << "the portal says light";
    // Reading the colours does not clear the portal's word.
    EXPECT_EQ(session.colors.desktopPrefersDark, false) << "what the portal said is kept";

    // The reverse case: the palette is light, yet the kept word says dark.
    QApplication::setPalette(QPalette());
    session.colors.desktopPrefersDark = true;
    ReadColorSettings(session.colors);
    EXPECT_TRUE(session.colors.bDark) << "the portal says dark on a light palette";
}

// A dark session's cell, with a given, a player's number, a number typed in for the solver or
// notes, on each background the cell can show: the colour rule's four, shaded or not, and a
// repeated number's error colour (which a cell with any content can be painted in).
class DarkContrastTest : public LookTest {
protected:
    // Dark is stored and read before any cell is built, so every cell of the fixture paints from
    // the dark set. The assert ends the test if the theme did not take.
    void SetUp() override {
        LookTest::SetUp();
        StoreTheme("1");
        ReadColorSettings(session.colors);
        ASSERT_TRUE(session.colors.bDark);
    }

    // What a cell holds while its inks are checked; notes take their own ink.
    enum class Content { Given, Player, Typed, Notes };
    static constexpr Content kContents[] = {Content::Given, Content::Player, Content::Typed,
                                            Content::Notes};
    // Labels a content kind in failure messages.
    static const char* Name(Content content) {
        switch (content) {
            case Content::Given:
                return "given";
            case Content::Player:
                return "player's number";
            case Content::Typed:
                return "typed-in number";
            case Content::Notes:
                return "notes";
        }
        return "";
    }

    // The cell's colour cases. Error is set up only on a player's number, the one kind that can be
    // a wrong entry.
    enum class Colour { Normal, SudokuX, Hint, Error, Repeated };
    static constexpr Colour kColours[] = {Colour::Normal, Colour::SudokuX, Colour::Hint,
                                          Colour::Error, Colour::Repeated};

    // Records each background met, then asks for WCAG's 4.5:1 contrast for text. A failure prints
    // both colours in hex and the ratio, under a label such as "notes on colour 3 shaded".
    void Check(int32_t ink, int32_t background, const std::string& what) {
        seen.insert(background);
        const double ratio = Contrast(ToQColor(ink), ToQColor(background));
        EXPECT_GE(ratio, 4.5) << what << ": ink " << Hex(ink) << " on " << Hex(background) << " is "
                              << ratio << ":1";
    }

    // Every one of the dark set's eight backgrounds was met.
    void ExpectEveryBackgroundSeen() {
        // The four dark colours and their High counterparts. A background that no loop reached
        // fails here, so a cell state that leaves a colour untried cannot pass unseen.
        const CellColors dark = DarkCellColors();
        for (const int32_t color :
             {dark.nColorBackground, dark.nColorCellHint, dark.nColorError, dark.nColorSudokuX,
              dark.nColorHighBackground, dark.nColorHighCellHint, dark.nColorHighError,
              dark.nColorHighSudokuX}) {
            // The count is 0 or 1, since seen is a set.
            EXPECT_EQ(seen.count(color), 1u) << "no cell showed " << Hex(color);
        }
    }

    // One session serves every cell a test builds, so the puzzle and clock flags set in each pass
    // carry into that pass's cell. The parent owns the cells' widgets.
    GameSession session;
    QWidget parent;
    // Filled by Check and read by the every-background checks.
    std::set<int32_t> seen;
};

// Four contents times five colours, shaded and not, less the error case for all but a player's
// number: 32 + 2 = 34 cells, each checked once.
TEST_F(DarkContrastTest, EverySquareCellInkReadsOnEveryBackground) {
    for (const Content content : kContents) {
        for (const Colour colour : kColours) {
            for (const bool shaded : {false, true}) {
                if (colour == Colour::Error && content != Content::Player) continue;
                // A fresh cell each pass, so no hint, error or repeat mark from the pass before is
                // left on it.
                sdCell cell(session, 305, &parent);
                cell.SetMaxNumber(9);
                // A typed-in number is entered into a manual puzzle with the clock stopped, and it
                // gets no solution below.
                session.game.puzzle.bManualPuzzle = content == Content::Typed;
                session.play.bClockRunning = content != Content::Typed;
                if (colour == Colour::SudokuX) cell.SetPartOfSudokuX(true);
                // The solution is 7 and counts as a given only for Given content. A given shows
                // that 7 and enters nothing.
                if (content != Content::Typed) cell.SetSolution(7, content == Content::Given);
                // 4 differs from the solution 7, so the Error case has a wrong number to show;
                // notes note 3.
                cell.SetCurrentNumber(content == Content::Notes ? 3 : 4);
                if (content == Content::Notes) {
                    cell.EnterNote();
                } else if (content != Content::Given) {
                    cell.EnterNumber();
                }
                if (colour == Colour::Hint) cell.ShowHint();
                if (colour == Colour::Error) cell.ShowError();  // 4 is wrong
                if (colour == Colour::Repeated) cell.SetRepeated(true);
                // Shading is set last, on top of whichever colour case was chosen.
                cell.SetShadedBlock(shaded);
                // Notes are read with the note ink and everything else with the number ink.
                const int32_t ink = content == Content::Notes ? cell.NoteInk() : cell.NumberInk();
                // The colour case is printed by its enum index, 0 for Normal through 4 for
                // Repeated.
                Check(ink, cell.ShownColor(),
                      std::string(Name(content)) + " on colour " +
                          std::to_string(static_cast<int>(colour)) + (shaded ? " shaded" : ""));
            }
        }
    }
    ExpectEveryBackgroundSeen();
}

// Four colour cases without SudokuX, two shadings and both triangles of a pair give 3 × 4 × 2 × 2
// = 48 checks. The error case on a player's number adds 2 × 2 = 4, so there are 52 checks.
TEST_F(DarkContrastTest, EveryTriangleInkReadsOnEveryBackground) {
    for (const Content content : kContents) {
        for (const Colour colour : kColours) {
            if (colour == Colour::SudokuX) continue;  // Tridoku has no diagonals
            if (colour == Colour::Error && content != Content::Player) continue;
            for (const bool shaded : {false, true}) {
                for (const int location : {kUpperRight, kLowerLeft}) {
                    // Each pair is fresh, and only the triangle at location is filled.
                    sdTriangle pair(session, 305, &parent);
                    pair.SetMaxNumber(location, 9);
                    session.game.puzzle.bManualPuzzle = content == Content::Typed;
                    session.play.bClockRunning = content != Content::Typed;
                    if (content != Content::Typed) {
                        pair.SetSolution(location, 7, content == Content::Given);
                    }
                    pair.SetCurrentNumber(location, content == Content::Notes ? 3 : 4);
                    if (content == Content::Notes) {
                        pair.EnterNote(location);
                    } else if (content != Content::Given) {
                        pair.EnterNumber(location);
                    }
                    if (colour == Colour::Hint) pair.ShowHint(location);
                    if (colour == Colour::Error) pair.ShowError(location);
                    if (colour == Colour::Repeated) pair.SetRepeated(location, true);
                    pair.SetShadedBlock(location, shaded);
                    const int32_t ink =
                        content == Content::Notes ? pair.NoteInk() : pair.NumberInk(location);
                    Check(ink, pair.ShownColor(location),
                          std::string(Name(content)) + " in triangle " + std::to_string(location) +
                              " on colour " + std::to_string(static_cast<int>(colour)) +
                              (shaded ? " shaded" : ""));
                }
            }
        }
    }
    // Triangles have no diagonal colours; every other background was met.
    const CellColors dark = DarkCellColors();
    // The six backgrounds left once the two diagonal colours are taken out.
    for (const int32_t color :
         {dark.nColorBackground, dark.nColorCellHint, dark.nColorError, dark.nColorHighBackground,
          dark.nColorHighCellHint, dark.nColorHighError}) {
        EXPECT_EQ(seen.count(color), 1u) << "no triangle showed " << Hex(color);
    }
}

// The inks checked above are the ones the cell paints: its picture holds its background and its
// number's ink.
TEST_F(DarkContrastTest, ACellPaintsWithTheInksItReports) {
    // The parent is given room and the cell is sized through twips, so grab has pixels to paint
    // into.
    parent.resize(200, 200);
    sdCell cell(session, 305, &parent);
    cell.setGeometry(TwipsRect(0, 0, 610, 610));
    cell.SetMaxNumber(9);
    // A given 8, so the picture holds a number and the ink asked for is a given's.
    cell.SetSolution(8, true);
    const QImage picture = cell.grab().toImage();
    const QColor background = ToQColor(cell.ShownColor());
    const QColor ink = ToQColor(cell.NumberInk());
    // A pixel near the top left corner, away from the number, must be exactly the background.
    EXPECT_EQ(picture.pixelColor(1, 1), background);
    // Only exact matches of the reported ink are counted. More than 10 shows the number is drawn
    // in that very colour.
    int inkPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == ink) ++inkPixels;
        }
    }
    EXPECT_GT(inkPixels, 10) << "the number is painted in " << ink.name().toStdString();
}

// The Theme choice sits on the Colours tab below the swatches, inside the tab's frame.
class ThemeChoiceTest : public LookTest {
protected:
    // Each test starts with the window shown, exposed and on the Colours tab, so positions and
    // visibility can be read.
    void SetUp() override {
        LookTest::SetUp();
        window = std::make_unique<Settings_frm>(nullptr, colors);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->DisplayTab(Settings_frm::kColoursTab);
    }
    // The answer to the message box is armed before OK is clicked, so the box the click brings up
    // gets closed. The returned record lets the test see that the box was shown.
    std::shared_ptr<test::Answered> Apply() {
        auto answered = test::AnswerNextMessageBox(QMessageBox::Ok);
        QTest::mouseClick(window->imgOk, Qt::LeftButton);
        return answered;
    }

    // Shared with the window. Apply writes the theme's colours here, and the tests read them back.
    CellColors colors;
    std::unique_ptr<Settings_frm> window;
};

TEST_F(ThemeChoiceTest, OffersLightDarkAndFollowAndStartsOnLight) {
    EXPECT_EQ(window->lblTheme->text(), "Theme");
    // Exactly three items, in the order of the stored numbers 0, 1 and 2.
    ASSERT_EQ(window->cboTheme->count(), 3);
    EXPECT_EQ(window->cboTheme->itemText(0), "Light");
    EXPECT_EQ(window->cboTheme->itemText(1), "Dark");
    EXPECT_EQ(window->cboTheme->itemText(2), "Follow the desktop");
    EXPECT_EQ(window->cboTheme->currentText(), "Light");
    EXPECT_TRUE(window->cboTheme->isVisible());

    // The geometries are in the parent's coordinates, so they compare with the parent's own rect.
    const QRect frame = window->cboTheme->parentWidget()->rect();
    EXPECT_TRUE(frame.contains(window->cboTheme->geometry())) << "inside the tab's frame";
    EXPECT_TRUE(frame.contains(window->lblTheme->geometry()));
    const QRect border = window->colCellHighlight->geometry();
    EXPECT_GT(window->cboTheme->geometry().top(), border.bottom()) << "below the last swatch";
    // The label also starts below the last row label, index 4 of lblColorRow.
    EXPECT_GT(window->lblTheme->geometry().top(), window->lblColorRow[4]->geometry().bottom());
}

TEST_F(ThemeChoiceTest, ApplyStoresTheChoiceAndPutsTheDarkSetInForce) {
    window->cboTheme->setCurrentIndex(1);
    EXPECT_TRUE(Apply()->shown);
    // The item index is stored as the theme number, so Dark, index 1, is stored as 1.
    EXPECT_EQ(LoadSetting(settings::kSettings, "Theme", "(missing)"), "1");
    EXPECT_TRUE(colors.bDark);
    EXPECT_EQ(colors.nColorBackground, DarkCellColors().nColorBackground);
    // The light colours the window showed were written as they were.
    EXPECT_EQ(LoadSetting(settings::kSettings, "ColorBackground", ""), "16777215");
}

TEST_F(ThemeChoiceTest, AStoredNumberThatNamesNoThemeShowsLightAndResetGoesBackToLight) {
    // Stored after SetUp built its window, so a new window is built to read it.
    StoreTheme("7");
    window = std::make_unique<Settings_frm>(nullptr, colors);
    window->show();
    EXPECT_EQ(window->cboTheme->currentText(), "Light");

    // Follow the desktop is chosen first, so Reset has something to undo.
    window->cboTheme->setCurrentIndex(2);
    window->DisplayTab(Settings_frm::kColoursTab);
    QTest::mouseClick(window->imgReset, Qt::LeftButton);
    EXPECT_EQ(window->cboTheme->currentText(), "Light");
}

// The main window and its board follow a change of the look at once, through the Settings
// window as the player changes it.
class FollowLookTest : public test::WindowTest {
protected:
    void TearDown() override {
        // The base teardown runs first, then the look and palette are set back.
        test::WindowTest::TearDown();
        ApplyApplicationLook(false);
        QApplication::setPalette(QPalette());
    }

    // Opens Settings from the menu, chooses the theme on the Colours tab and applies.
    void ChooseTheme(int index) {
        // Runs when Settings opens modally from the menu. The message box answer is armed before
        // OK, and answered lives until the lambda returns.
        auto applied = test::OnNextModal<Settings_frm>([index](Settings_frm& settings) {
            settings.DisplayTab(Settings_frm::kColoursTab);
            settings.cboTheme->setCurrentIndex(index);
            auto answered = test::AnswerNextMessageBox(QMessageBox::Ok);
            settings.imgOk_Click();
        });
        // The menu item opens Settings; applied is true once the lambda above has run.
        window->mnuSettings_Click();
        EXPECT_TRUE(*applied);
    }
};

TEST_F(FollowLookTest, TheBoardAndTheWindowsTurnDarkAndBackKeepingWhatEachColourMeans) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    window->mnuShowHint_Click();
    sdCell* hinted = nullptr;
    // The hinted cell is the one whose background is the session's hint colour.
    for (const auto& [index, cell] : window->board.ceCell) {
        if (cell->BackColor() == session.colors.nColorCellHint) hinted = cell;
    }
    ASSERT_NE(hinted, nullptr);
    sdCell& far = Cell(9, 9);  // outside the cursor's shaded ranges, no hint
    ASSERT_NE(&far, hinted);

    // After Dark, hinted keeps the hint colour and far the plain background, each from the dark
    // set. The application also turns to the fusion style with a dark palette.
    ChooseTheme(1);
    const CellColors dark = DarkCellColors();
    EXPECT_TRUE(session.colors.bDark);
    EXPECT_TRUE(OwnDarkLookInForce());
    EXPECT_TRUE(PaletteLooksDark(QApplication::palette()));
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_EQ(hinted->BackColor(), dark.nColorCellHint);
    EXPECT_EQ(far.PaintedColor(), dark.nColorBackground);
    EXPECT_EQ(far.HighlightColor(), 0x2E9AFF);
    EXPECT_TRUE(PaletteLooksDark(window->client->palette())) << "the window's paper is dark";

    // After Light, the desktop's window colour and the stored light colours return.
    ChooseTheme(0);
    EXPECT_FALSE(session.colors.bDark);
    EXPECT_FALSE(OwnDarkLookInForce());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopWindow);
    EXPECT_EQ(hinted->BackColor(), 65280);  // green, the stored default
    EXPECT_EQ(far.PaintedColor(), 16777215);
    EXPECT_EQ(window->client->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(LookTest, FollowingTheDesktopTurnsTheLookWhenTheDesktopPaletteChanges) {
    StoreTheme("2");
    GameSession session;
    ReadColorSettings(session.colors);
    // The windows are built after the theme is read, and they follow later palette changes on
    // their own.
    GameWindows windows(session);
    EXPECT_FALSE(session.colors.bDark);

    QPalette desktop = QApplication::palette();
    desktop.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    desktop.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    // A dark window colour with light text is applied as a desktop change would be. processEvents
    // delivers the change before the checks.
    QApplication::setPalette(desktop);
    QCoreApplication::processEvents();
    EXPECT_TRUE(session.colors.bDark);
    EXPECT_FALSE(OwnDarkLookInForce()) << "the desktop's own dark palette stays";

    // With the default palette again, the look follows back to light.
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    EXPECT_FALSE(session.colors.bDark);
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the Colours tab in the dark look, with the
// theme "Dark" chosen, as settings-colours-dark.png there.
TEST_F(LookTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    // Skipped unless the folder is set, so a normal run writes nothing.
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    StoreTheme("1");
    CellColors colors;
    ReadColorSettings(colors);
    // The dark look is put in force before the window is built and shown.
    ApplyApplicationLook(colors.bDark);
    Settings_frm window(nullptr, colors);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.DisplayTab(Settings_frm::kColoursTab);
    QTest::qWait(50);
    EXPECT_TRUE(window.grab().save(QString::fromLocal8Bit(folder) + "/settings-colours-dark.png"));
}

}  // namespace
}  // namespace tessaly
