// The Settings window: what it shows of the store, what Apply writes, Reset to Default, Cancel,
// Enter and Escape, the colour dialog, and the window opened from the main window's menu.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "game/ui/settings_frm.h"
#include "tests/game/modal_support.h"
#include "tests/game/test_support.h"

// Texts in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessaly {
namespace {

using test::AnswerNextMessageBox;
using test::OnNextModal;

// The message that a successful Apply always shows, compared through Apply()->text.
const QString kApplied =
    "Some changes may not take effect until you start a new puzzle, or restart the application";
// A default that no stored value equals, so Stored can tell a missing key from one holding an
// empty or zero text.
const QString kMissing = "(missing)";

// Reads the raw text of one key in the Settings group, giving kMissing when the key is absent.
QString Stored(const char* key) {
    return LoadSetting(settings::kSettings, key, kMissing);
}

// Writes raw text into the Settings group, bypassing the window, so that tests can open it on odd
// stored values.
void Store(const char* key, const QString& text) {
    StoreSetting(settings::kSettings, key, text);
}

// Every key the window writes, in the order it writes them.
const std::vector<const char*> kWindowKeys = {"TimePenalties",
                                              "TimePenaltyHighlightError",
                                              "TimePenaltyShowCellNotes",
                                              "TimePenaltyHighlightNextCell",
                                              "TimePenaltySolveOneCell",
                                              "TimePenaltySolvePuzzle",
                                              "TimePenaltyExplainStep",
                                              "ShadeCurrentRanges",
                                              "ColorBackground",
                                              "ColorCellHint",
                                              "ColorError",
                                              "ColorSudokuX",
                                              "ColorHighBackground",
                                              "ColorHighCellHint",
                                              "ColorHighError",
                                              "ColorHighSudokuX",
                                              "ColorCellHighlight",
                                              "Theme",
                                              "CheckForUpdate"};

// Replaces a box's text the way a player does: select all, type.
void TypeInto(QLineEdit* box, const QString& text) {
    // Focus, then Ctrl+A selects all and Delete clears before typing. An empty text therefore
    // leaves the box empty.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Clicks the tab with the caption on the strip.
void ClickTab(QTabBar* strip, const QString& caption) {
    // Finds the tab by caption and clicks the centre of its rectangle, as a player would. If no
    // tab has that caption, the test fails instead of clicking anything.
    for (int place = 0; place < strip->count(); ++place) {
        if (strip->tabText(place) == caption) {
            QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier,
                              strip->tabRect(place).center());
            return;
        }
    }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// Answers the next colour dialog: with a colour and its OK button, or with Cancel.
std::shared_ptr<bool> AnswerColorDialog(std::optional<QColor> color) {
    // Arms a handler for the next QColorDialog. Tests dereference the returned flag to prove that
    // the dialog really opened and was answered.
    return OnNextModal<QColorDialog>([color](QColorDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // std::nullopt answers with Cancel, which leaves the colour unchanged.
        if (!color) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        // The colour is set before OK, so the dialog returns it as the chosen colour.
        dialog.setCurrentColor(*color);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
}

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearSettings();
        // Every test starts on an empty store with the window already open.
        Open();
    }

    // Opens the window afresh, as every opening starts again from the store.
    void Open() {
        // Replacing the pointer destroys any earlier window. The fixture's colors is passed in so
        // that Apply's reread lands where the tests can check it.
        window = std::make_unique<Settings_frm>(nullptr, colors);
        window->show();
        // Waits until the window is exposed, so that visibility checks and simulated clicks act on
        // a window that is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Presses Apply and answers its message; returns the message.
    std::shared_ptr<test::Answered> Apply() {
        // The answer must be armed before the click, because Apply opens a modal message box that
        // would otherwise block the test.
        auto answered = AnswerNextMessageBox(QMessageBox::Ok);
        QTest::mouseClick(window->imgOk, Qt::LeftButton);
        return answered;
    }

    // The six penalty boxes in the order of kPenaltiesInForce: Highlight Errors first, Explain a
    // Step last.
    std::vector<QLineEdit*> Boxes() const {
        return {window->txtHighlightErrors, window->txtShowCellNotes, window->txtHighlightNextCell,
                window->txtSolveOneCell,    window->txtSolvePuzzle,   window->txtExplainStep};
    }
    std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (QLineEdit* box : Boxes())
            texts.push_back(box->text());
        return texts;
    }
    // The nine swatches: four normal colours, four highlighted colours, then the current-cell
    // border. This order matches kColorsInForce.
    std::vector<int32_t> SwatchColors() const {
        return {window->colBackground->Color(),     window->colCellHint->Color(),
                window->colError->Color(),          window->colSudokuX->Color(),
                window->colHighBackground->Color(), window->colHighCellHint->Color(),
                window->colHighError->Color(),      window->colHighSudokuX->Color(),
                window->colCellHighlight->Color()};
    }

    // Handed to every window opened here; Apply reads the stored colours back into it.
    CellColors colors;
    std::unique_ptr<Settings_frm> window;
};

// With no key stored, the game adds 100 seconds for Show Errors, 25 for Explain a Step and 500
// for every other help, and shades the current ranges light yellow (0xC0FFFF).
const std::vector<QString> kPenaltiesInForce = {"100", "500", "500", "500", "500", "25"};
// The hex defaults in decimal: 0xFFFFFF, 0x00FF00, 0x0000FF, 0x909090, 0xC0FFFF, 0x00C000,
// 0x0000C0, 0x808080, 0x0080FF. For example 0xC0FFFF is 192·65536 + 65535 = 12648447.
const std::vector<int32_t> kColorsInForce = {16777215, 65280, 255,     9474192, 12648447,
                                             49152,    192,   8421504, 33023};
// "Reset to Default" puts back the window's own values, light grey (0xC0C0C0) for the shading.
const std::vector<QString> kResetPenalties = {"100", "500", "50", "200", "4000", "25"};
// Differs from kColorsInForce only in the fifth entry: 0xC0C0C0 is 12632256.
const std::vector<int32_t> kResetColors = {16777215, 65280, 255,     9474192, 12632256,
                                           49152,    192,   8421504, 33023};

TEST_F(SettingsWindowTest, FreshStoreShowsTheValuesInForceOnTheFirstTab) {
    EXPECT_EQ(BoxTexts(), kPenaltiesInForce);
    EXPECT_TRUE(window->chkTimePenalties->isChecked());
    EXPECT_TRUE(window->chkShowHighlight->isChecked());
    EXPECT_EQ(window->cboCheckforUpdates->currentText(), "Weekly");
    EXPECT_EQ(SwatchColors(), kColorsInForce);
    for (QLineEdit* box : Boxes()) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(box->alignment() & Qt::AlignRight);
    }
    // Only the first tab's frame is shown when the window opens.
    EXPECT_TRUE(window->fraTab[0]->isVisible());
    EXPECT_FALSE(window->fraTab[1]->isVisible());
    EXPECT_FALSE(window->fraTab[2]->isVisible());
    // Opening reads the store and writes nothing.
    for (const char* key : kWindowKeys)
        EXPECT_EQ(Stored(key), kMissing) << key;

    // Applied untouched, the window changes nothing that is in force.
    EXPECT_EQ(Apply()->text, kApplied);
    // Apply writes the values in force, 500 and the light yellow, not the Reset values 50, 200,
    // 4000 and grey.
    EXPECT_EQ(Stored("TimePenaltyHighlightNextCell"), "500");
    EXPECT_EQ(Stored("TimePenaltySolveOneCell"), "500");
    EXPECT_EQ(Stored("TimePenaltySolvePuzzle"), "500");
    EXPECT_EQ(Stored("ColorHighBackground"), "12648447");
    // Apply also rereads the colours into the fixture's CellColors.
    EXPECT_EQ(colors.nColorHighBackground, 12648447);
}

TEST_F(SettingsWindowTest, WindowCaptionsSizeAndBorder) {
    EXPECT_EQ(window->windowTitle(), "Settings");
    // One row taller than designed (4880 twips): the penalty row of Explain a Step, and on the
    // Colours tab the Theme choice, which is a little lower.
    EXPECT_EQ(window->size(), QSize(Twips(5040), Twips(4880 + 480)));
    // Equal minimum and maximum sizes keep the window at one size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // Neither a system menu nor minimise and maximise buttons.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);

    std::vector<QString> tabs;
    for (int place = 0; place < window->tabSettings->count(); ++place) {
        tabs.push_back(window->tabSettings->tabText(place));
        // Each tab's data holds its own index as text.
        EXPECT_EQ(window->tabSettings->tabData(place).toString(), QString::number(place));
    }
    EXPECT_EQ(tabs, (std::vector<QString>{"Time Penalties", "Colours", "Other", "Play"}));
    EXPECT_EQ(window->chkTimePenalties->text(), "Time Penalties for help with Puzzles");
    std::vector<QString> rows;
    for (QLabel* label : window->lblPenalty)
        rows.push_back(label->text());
    EXPECT_EQ(rows,
              (std::vector<QString>{"Highlight Errors", "Show Cell Notes", "Highlight Next Cell",
                                    "Solve One Cell", "Solve Puzzle", "Explain a Step"}));
    for (QLabel* label : window->lblSeconds)
        EXPECT_EQ(label->text(), "Seconds");
    EXPECT_EQ(window->chkShowHighlight->text(), "Highlight Current Row/Column/Block");
    EXPECT_EQ(window->lblNormal->text(), "Nomal");
    EXPECT_EQ(window->lblHighlighted->text(), "Highlighted");
    std::vector<QString> colorRows;
    for (QLabel* label : window->lblColorRow)
        colorRows.push_back(label->text());
    EXPECT_EQ(colorRows, (std::vector<QString>{"Cell Background", "Cell Hint", "Cell Error",
                                               "Sudoku-X Cell", "Current Cell Border"}));
    EXPECT_EQ(window->lblCheckForUpdates->text(), "Automatic Check for Updates");
    std::vector<std::pair<QString, int>> entries;
    for (int i = 0; i < window->cboCheckforUpdates->count(); ++i) {
        entries.emplace_back(window->cboCheckforUpdates->itemText(i),
                             window->cboCheckforUpdates->itemData(i).toInt());
    }
    // Each entry carries a number as its data: −1 for Never, 0 for every time, then 1 to 3. That
    // number is what Apply stores, for example "0" for Every time.
    EXPECT_EQ(entries,
              (std::vector<std::pair<QString, int>>{
                  {"Never", -1}, {"Every time", 0}, {"Daily", 1}, {"Weekly", 2}, {"Monthly", 3}}));
    // Not editable, so only the listed choices can be made.
    EXPECT_FALSE(window->cboCheckforUpdates->isEditable());
    // The Cancel, Reset and Apply buttons are found by their accessible names.
    EXPECT_EQ(window->imgCancel->accessibleName(), "Cancel");
    EXPECT_EQ(window->imgReset->accessibleName(), "Reset to Default");
    EXPECT_EQ(window->imgOk->accessibleName(), "Apply");
}

TEST_F(SettingsWindowTest, TabsShowTheirOwnFrameOnTheClientArea) {
    // Time Penalties comes last, to prove that switching back to the first tab works too.
    for (const auto& [caption, tag] : std::vector<std::pair<QString, int>>{
             {"Colours", 1}, {"Other", 2}, {"Time Penalties", 0}}) {
        ClickTab(window->tabSettings, caption);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(window->fraTab[frame]->isVisible(), frame == tag) << caption.toStdString();
        }
        // The shown frame lies wholly inside the tab strip's client area.
        EXPECT_TRUE(window->tabClientArea->geometry().contains(window->fraTab[tag]->geometry()));
    }
    // DisplayTab switches tabs without a click, and SelectedTab reports the index.
    window->DisplayTab(2);
    EXPECT_TRUE(window->fraTab[2]->isVisible());
    EXPECT_EQ(window->SelectedTab(), 2);
}

TEST_F(SettingsWindowTest, StoredValuesShowAsTheirNumbers) {
    Store("TimePenaltyHighlightError", "0100");
    Store("TimePenaltyShowCellNotes", "12abc");
    Store("TimePenaltyHighlightNextCell", "-2.5");
    Store("TimePenaltySolveOneCell", "abc");
    Store("TimePenaltySolvePuzzle", "7");
    Store("TimePenalties", "0");
    Store("ShadeCurrentRanges", "2");
    Store("ColorError", "4210752");
    Store("ColorHighError", "not a colour");
    Store("CheckForUpdate", "3");
    Open();
    // Each box shows the leading number of its stored text: "0100" gives 100, "12abc" gives 12,
    // "abc" gives 0. Explain a Step is not stored, so it shows its default of 25.
    EXPECT_EQ(BoxTexts(), (std::vector<QString>{"100", "12", "-2.5", "0", "7", "25"}));
    EXPECT_FALSE(window->chkTimePenalties->isChecked());
    // Any nonzero leading number, here 2, checks the box.
    EXPECT_TRUE(window->chkShowHighlight->isChecked());
    EXPECT_EQ(window->colError->Color(), 4210752);
    // A colour text with no leading number reads as 0, black.
    EXPECT_EQ(window->colHighError->Color(), 0);
    EXPECT_EQ(window->cboCheckforUpdates->currentText(), "Monthly");
    // An unchecked box greys every penalty row as the window opens.
    EXPECT_FALSE(window->fraTimePenalties->isEnabled());
    for (QLineEdit* box : Boxes())
        EXPECT_FALSE(box->isEnabled());
}

TEST_F(SettingsWindowTest, UnknownUpdateChoiceShowsNeverAndApplyStoresIt) {
    // "2.5" shows Never, not Weekly, so the update choice is not read by its leading number. "7"
    // and "-2" match no entry either.
    for (const QString& stored : {QString("7"), QString("2.5"), QString("-2")}) {
        Store("CheckForUpdate", stored);
        Open();
        EXPECT_EQ(window->cboCheckforUpdates->currentText(), "Never") << stored.toStdString();
        Apply();
        // Apply stores the Never entry's −1 in place of the unknown text.
        EXPECT_EQ(Stored("CheckForUpdate"), "-1") << stored.toStdString();
    }
}

TEST(PenaltyText, StoresTheLeadingNumberWithoutARangeCheck) {
    // Traces: spaces anywhere are dropped, so " 4 2" gives 42. An exponent is not read, so "1e3"
    // gives 1. A comma ends the number, so "2,5" gives 2. A lone "." gets a leading zero. Twenty
    // digits keep only their leading significant digits, and 400 nines, too large for a number,
    // give 0.
    const std::vector<std::pair<QString, QString>> cases = {
        {"30 s", "30"},
        {"", "0"},
        {"12abc", "12"},
        {"abc", "0"},
        {"-5", "-5"},
        {"1.5", "1.5"},
        {"0100", "100"},
        {" 4 2", "42"},
        {".5", "0.5"},
        {"-0", "0"},
        {"1e3", "1"},
        {"+7", "7"},
        {"2,5", "2"},
        {"\t9", "9"},
        {"0.1", "0.1"},
        {"12345678901234567890", "12345678901234567000"},
        {std::string(400, '9').c_str(), "0"},
    };
    for (const auto& [box, stored] : cases) {
        EXPECT_EQ(PenaltyText(box), stored) << "box text '" << box.toStdString() << "'";
    }
}

TEST_F(SettingsWindowTest, ApplyWritesEveryKeyAndReadsTheColoursAgain) {
    // These three texts are stored as "30", "0" and "-12.75". No range check applies, so a
    // negative penalty is kept.
    TypeInto(window->txtHighlightErrors, "30 s");
    TypeInto(window->txtShowCellNotes, "");
    TypeInto(window->txtSolvePuzzle, "-12.75");
    // Unchecking greys the rows; their values are written all the same.
    QTest::mouseClick(window->chkTimePenalties, Qt::LeftButton);
    EXPECT_FALSE(window->chkTimePenalties->isChecked());
    EXPECT_FALSE(window->fraTimePenalties->isEnabled());
    for (QLabel* label : window->lblPenalty)
        EXPECT_FALSE(label->isEnabled());
    for (QLabel* label : window->lblSeconds)
        EXPECT_FALSE(label->isEnabled());
    for (QLineEdit* box : Boxes())
        EXPECT_FALSE(box->isEnabled());
    ClickTab(window->tabSettings, "Colours");
    // Unchecking the shading stores ShadeCurrentRanges as "0".
    QTest::mouseClick(window->chkShowHighlight, Qt::LeftButton);
    window->colHighBackground->SetColor(0x123456);
    ClickTab(window->tabSettings, "Other");
    // Index 1 is Every time, whose data 0 becomes the stored CheckForUpdate.
    window->cboCheckforUpdates->setCurrentIndex(1);  // "Every time"

    const auto answered = Apply();
    EXPECT_TRUE(answered->shown);
    EXPECT_EQ(answered->text, kApplied);
    EXPECT_EQ(answered->icon, QMessageBox::Information);
    // A successful Apply hides the window and accepts it.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);

    // The shaded background chosen above, 0x123456, is 1193046.
    const std::vector<QString> expected = {
        "0",     "30",       "0",       "500",   "500",     "-12.75",
        "25",    "0",        "16777215", "65280", "255",    "9474192",
        QString::number(0x123456), "49152", "192", "8421504", "33023", "0", "0"};
    // Read back in kWindowKeys order. The Theme key comes back as "0" even though no test here
    // changed it.
    std::vector<QString> stored;
    for (const char* key : kWindowKeys)
        stored.push_back(Stored(key));
    EXPECT_EQ(stored, expected);
    // Apply writes no date of the last update check.
    EXPECT_EQ(Stored("DateCheckedForUpdate"), kMissing);
    // The game state's colours are read again, with the window's own shaded background.
    EXPECT_EQ(colors.nColorHighBackground, 0x123456);
    EXPECT_EQ(colors.nColorBackground, 16777215);

    // The message comes every time, also when nothing changed.
    Open();
    // A second Apply, with nothing changed, still shows the same message.
    EXPECT_EQ(Apply()->text, kApplied);
}

TEST_F(SettingsWindowTest, ResetOnOneTabLeavesTheOthersAndCancelDiscardsIt) {
    TypeInto(window->txtHighlightErrors, "7");
    QTest::mouseClick(window->chkTimePenalties, Qt::LeftButton);
    window->cboCheckforUpdates->setCurrentIndex(0);
    ClickTab(window->tabSettings, "Colours");
    QTest::mouseClick(window->chkShowHighlight, Qt::LeftButton);
    window->colError->SetColor(0x010203);
    window->colCellHighlight->SetColor(0x040506);

    // Reset on the Colours tab resets only the colours and the shading check. The typed 7, the
    // unchecked penalties and Never all stay.
    QTest::mouseClick(window->imgReset, Qt::LeftButton);
    EXPECT_TRUE(window->chkShowHighlight->isChecked());
    EXPECT_EQ(SwatchColors(), kResetColors);
    EXPECT_EQ(window->txtHighlightErrors->text(), "7");
    EXPECT_FALSE(window->chkTimePenalties->isChecked());
    EXPECT_EQ(window->cboCheckforUpdates->currentText(), "Never");

    ClickTab(window->tabSettings, "Time Penalties");
    // Reset on the Time Penalties tab restores the window's own penalty values and rechecks the
    // box. The update choice is still left alone.
    QTest::mouseClick(window->imgReset, Qt::LeftButton);
    EXPECT_EQ(BoxTexts(), kResetPenalties);
    EXPECT_TRUE(window->chkTimePenalties->isChecked());
    EXPECT_TRUE(window->txtSolvePuzzle->isEnabled());  // checking the box enables the rows
    EXPECT_EQ(window->cboCheckforUpdates->currentText(), "Never");

    ClickTab(window->tabSettings, "Other");
    QTest::mouseClick(window->imgReset, Qt::LeftButton);
    // Reset on the Other tab restores Weekly.
    EXPECT_EQ(window->cboCheckforUpdates->currentText(), "Weekly");

    // Cancel after three Resets still writes no key.
    QTest::mouseClick(window->imgCancel, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    for (const char* key : kWindowKeys)
        EXPECT_EQ(Stored(key), kMissing) << key;
}

TEST_F(SettingsWindowTest, EnterAnywhereAppliesEscapeWritesNothing) {
    TypeInto(window->txtShowCellNotes, "45");
    // Armed before Return, because Return applies and opens the message box.
    auto answered = AnswerNextMessageBox(QMessageBox::Ok);
    QTest::keyClick(window->txtShowCellNotes, Qt::Key_Return);
    EXPECT_TRUE(answered->shown);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Stored("TimePenaltyShowCellNotes"), "45");

    // Enter on the tab strip or a button applies as well; the keypad's Enter too.
    Open();
    answered = AnswerNextMessageBox(QMessageBox::Ok);
    // Enter on the Cancel button applies rather than cancels: the result is Accepted.
    QTest::keyClick(window->imgCancel, Qt::Key_Enter);
    EXPECT_TRUE(answered->shown);
    EXPECT_EQ(window->result(), QDialog::Accepted);

    // Clears what the two Applies above wrote, so that the Escape check can expect every key
    // missing.
    test::ClearSettings();
    Open();
    TypeInto(window->txtShowCellNotes, "99");
    // Escape rejects the window and discards the typed 99.
    QTest::keyClick(window->txtShowCellNotes, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    for (const char* key : kWindowKeys)
        EXPECT_EQ(Stored(key), kMissing) << key;
}

TEST_F(SettingsWindowTest, SwatchPicksAColourAndACancelledDialogKeepsIt) {
    ClickTab(window->tabSettings, "Colours");
    auto answered = AnswerColorDialog(QColor(0x11, 0x22, 0x33));
    QTest::mouseClick(window->colSudokuX, Qt::LeftButton);
    EXPECT_TRUE(*answered);
    // Color keeps red in the low byte: red 0x11, green 0x22, blue 0x33 give 0x332211.
    EXPECT_EQ(window->colSudokuX->Color(), 0x332211);  // red in the low byte
    // The swatch paints the colour itself in its window background.
    EXPECT_EQ(window->colSudokuX->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));

    // A cancelled dialog keeps the colour chosen before.
    answered = AnswerColorDialog(std::nullopt);
    QTest::mouseClick(window->colSudokuX, Qt::LeftButton);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(window->colSudokuX->Color(), 0x332211);

    // The dialog opens on the swatch's colour.
    QColor initial;
    // Records the colour the dialog opens on, then closes it without choosing.
    answered = OnNextModal<QColorDialog>([&initial](QColorDialog& dialog) {
        initial = dialog.currentColor();
        dialog.reject();
    });
    QTest::mouseClick(window->colCellHighlight, Qt::LeftButton);
    // 33023 is 0x0080FF, so the dialog opens on red 0xFF, green 0x80, blue 0.
    EXPECT_EQ(initial, ToQColor(33023));
}

TEST_F(SettingsWindowTest, AStoreThatCannotBeWrittenSaysSoAndKeepsTheWindow) {
    // A folder where the settings file should be: nothing can be written there.
    const QString path = test::SettingsFilePath();
    QFile::remove(path);
    // A folder at the settings file's path makes every write fail.
    ASSERT_TRUE(QDir().mkpath(path));
    TypeInto(window->txtHighlightErrors, "11");
    const auto answered = Apply();
    EXPECT_TRUE(answered->shown);
    EXPECT_EQ(answered->text, "The settings could not be saved.");
    // After a failed save the window stays open with the typed text, so Apply can be tried again.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->txtHighlightErrors->text(), "11");
    // With the folder gone, the next Apply succeeds and stores the kept 11.
    ASSERT_TRUE(QDir(path).removeRecursively());

    EXPECT_EQ(Apply()->text, kApplied);
    EXPECT_EQ(Stored("TimePenaltyHighlightError"), "11");
}

// The window opened from the main window's menu.
class SettingsCommandTest : public test::WindowTest {};

TEST_F(SettingsCommandTest, SettingsPausesTheGameAndNewCellsTakeTheAppliedColours) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    ASSERT_TRUE(session.play.bClockRunning);
    EXPECT_TRUE(window->mnuSettings->isEnabled());
    EXPECT_EQ(window->mnuSettings->text(), "Settin&gs");
    // Recorded to show that the pause freezes the elapsed time while the window is open.
    const double elapsed = session.play.dElapsedTime;

    bool pausedMeanwhile = false;
    std::shared_ptr<bool> colorAnswered;
    std::shared_ptr<test::Answered> applied;
    // Runs while the Settings window is modal. It records whether the clock had stopped by then,
    // checks that the main window is the parent, picks a background colour and presses Return.
    const auto driven = OnNextModal<Settings_frm>([&](Settings_frm& settings) {
        pausedMeanwhile = !session.play.bClockRunning;
        EXPECT_EQ(settings.parentWidget(), window.get());
        ClickTab(settings.tabSettings, "Colours");
        colorAnswered = AnswerColorDialog(QColor(0x20, 0x40, 0x60));
        QTest::mouseClick(settings.colBackground, Qt::LeftButton);
        applied = AnswerNextMessageBox(QMessageBox::Ok);
        QTest::keyClick(&settings, Qt::Key_Return);
    });
    window->mnuSettings->trigger();
    // A true flag means the handler above really ran.
    ASSERT_TRUE(*driven);
    EXPECT_TRUE(pausedMeanwhile);
    EXPECT_TRUE(*colorAnswered);
    EXPECT_TRUE(applied->shown);
    // Red 0x20, green 0x40, blue 0x60 are stored as 0x604020.
    EXPECT_EQ(Stored("ColorBackground"), QString::number(0x604020));

    // The game stays paused; the cells on the board keep their colours.
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_EQ(window->shpBackground->text(), PauseText());
    EXPECT_EQ(session.play.dElapsedTime, elapsed);
    // Cells already on the board keep white, while the session's colours take the new background.
    EXPECT_EQ(Cell(4, 4).BackColor(), 0xFFFFFF);
    EXPECT_EQ(session.colors.nColorBackground, 0x604020);

    // A board built afterwards uses them.
    StartPuzzle(PuzzleType::Sudoku, 4, 2);
    // The cells of the new board take the applied background.
    EXPECT_EQ(Cell(4, 4).BackColor(), 0x604020);
}

TEST_F(SettingsCommandTest, SettingsWithoutAPuzzleOrWhilePausedLeavesTheModeAlone) {
    const auto driven = OnNextModal<Settings_frm>(
        [](Settings_frm& settings) { QTest::keyClick(&settings, Qt::Key_Escape); });
    window->mnuSettings->trigger();
    EXPECT_TRUE(*driven);
    // With no puzzle, opening and escaping leaves the mode at NoPuzzle instead of switching to
    // Pause.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::NoPuzzle);

    StartPuzzle(PuzzleType::Tridoku, 4);
    window->SetScreenMode(ScreenMode::Pause);
    const auto again = OnNextModal<Settings_frm>(
        [](Settings_frm& settings) { QTest::mouseClick(settings.imgCancel, Qt::LeftButton); });
    window->mnuSettings->trigger();
    EXPECT_TRUE(*again);
    // A game already paused stays paused with the clock stopped.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Pause);
    EXPECT_FALSE(session.play.bClockRunning);
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves each tab of the window as
// settings-penalties.png, settings-colours.png and settings-other.png there.
TEST_F(SettingsWindowTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    // Skipped, not failed, when the folder is not given.
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    const std::pair<QString, QString> tabs[] = {{"Time Penalties", "settings-penalties"},
                                                {"Colours", "settings-colours"},
                                                {"Other", "settings-other"}};
    for (const auto& [caption, name] : tabs) {
        ClickTab(window->tabSettings, caption);
        // Gives the new tab a moment to paint before it is grabbed.
        QTest::qWait(50);
        // Saves each tab's grab as a PNG named after the tab, in the given folder.
        EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png"));
    }
}

}  // namespace
}  // namespace tessaly
