// Settings_frm: the "Settings" window, which edits the keys of the section "Settings" of the
// settings store on three tabs: the help penalties, the cell colours and the update check. It
// reads the store when it opens and writes every key back when the player applies; Cancel and
// Escape write nothing. Opened modally by the menu item "Settings" (through ShowSettings).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/settings_keys.h"
#include "game/widgets/key_button.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace tessaly {

struct CellColors;

// For the menu item "Settings": shows the window modally over the owner and returns when the
// player has closed it. An Apply re-reads the cell colours into `colors`, so cells created from
// then on use them. The caller pauses a running game first.
void ShowSettings(QWidget* owner, CellColors& colors);

// A penalty box's text as Apply stores it: the number the text begins with once blanks are
// dropped ("30 s" is 30, "12abc" 12, "abc" and the empty text 0), in decimal without an exponent,
// so that every reader of the key reads the same number back. No range is checked.
[[nodiscard]] QString PenaltyText(const QString& boxText);

// A bordered label whose background is a colour (0x00BBGGRR); a press of a mouse button raises
// Click, and so do Space and Return when Tab has brought the keyboard to it.
class ColorSwatch : public KeyButton {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent);
    [[nodiscard]] int32_t Color() const { return m_nColor; }
    void SetColor(int32_t nColor);

private:
    int32_t m_nColor = 0;
};

class Settings_frm : public QDialog {
    Q_OBJECT

public:
    // The tags of the tabs, which are also their places on the tab strip and the indexes of
    // their frames in fraTab.
    static constexpr int32_t kTimePenaltiesTab = 0;
    static constexpr int32_t kColoursTab = 1;
    static constexpr int32_t kOtherTab = 2;
    static constexpr int32_t kPlayTab = 3;

    // Creates the window over its owner and fills it from the store (the window's load); exec()
    // shows it. An Apply re-reads the cell colours into `colors`.
    Settings_frm(QWidget* owner, CellColors& colors);

    // Shows the frame of the tab with the tag nTab on the tab strip's client area.
    void DisplayTab(int32_t nTab);
    // Enables or disables the penalty rows: their frame, labels, boxes and "Seconds" labels.
    void TimePenaltiesEnabled(bool bEnabled);
    // Lets the player pick a colour, starting from nCurrentColor; a cancelled colour dialog
    // gives nCurrentColor back.
    [[nodiscard]] int32_t GetColor(int32_t nCurrentColor);
    // The tag of the selected tab.
    [[nodiscard]] int32_t SelectedTab() const;

    // Handlers, named for the control and its event.
    void tabSettings_Click();
    void chkTimePenalties_Click();
    void Swatch_Click(ColorSwatch& swatch);
    void imgCancel_Click();
    void imgReset_Click();
    void imgOk_Click();
    // True when the key was taken: Enter applies, Escape cancels; other keys go on to the
    // control that has the focus.
    bool Form_KeyPress(int key);

    // Controls.
    QTabBar* tabSettings = nullptr;
    QFrame* tabClientArea = nullptr;  // the tab strip's client area, where the frames show
    std::vector<QFrame*> fraTab;      // one per tab, by tag

    // "Time Penalties"
    QCheckBox* chkTimePenalties = nullptr;
    QFrame* fraTimePenalties = nullptr;
    QLineEdit* txtHighlightErrors = nullptr;
    QLineEdit* txtShowCellNotes = nullptr;
    QLineEdit* txtHighlightNextCell = nullptr;
    QLineEdit* txtSolveOneCell = nullptr;
    QLineEdit* txtSolvePuzzle = nullptr;
    QLineEdit* txtExplainStep = nullptr;
    std::array<QLabel*, 6> lblPenalty{};  // the rows' captions, in the order of the boxes
    std::array<QLabel*, 6> lblSeconds{};

    // "Colours"
    QCheckBox* chkShowHighlight = nullptr;
    QLabel* lblNormal = nullptr;
    QLabel* lblHighlighted = nullptr;
    std::array<QLabel*, 5> lblColorRow{};
    ColorSwatch* colBackground = nullptr;
    ColorSwatch* colCellHint = nullptr;
    ColorSwatch* colError = nullptr;
    ColorSwatch* colSudokuX = nullptr;
    ColorSwatch* colHighBackground = nullptr;
    ColorSwatch* colHighCellHint = nullptr;
    ColorSwatch* colHighError = nullptr;
    ColorSwatch* colHighSudokuX = nullptr;
    ColorSwatch* colCellHighlight = nullptr;
    QLabel* lblTheme = nullptr;
    QComboBox* cboTheme = nullptr;  // "Light", "Dark", "Follow the desktop"

    // "Other"
    QLabel* lblCheckForUpdates = nullptr;
    QComboBox* cboCheckforUpdates = nullptr;

    // "Play": the comforts, each a switch.
    QCheckBox* chkTidyNotes = nullptr;
    QCheckBox* chkRepeatedNumbers = nullptr;
    QCheckBox* chkMatchingNumbers = nullptr;
    QCheckBox* chkPauseWhenAway = nullptr;
    QCheckBox* chkNotesInGrid = nullptr;
    QCheckBox* chkShowClock = nullptr;

    QPushButton* imgCancel = nullptr;
    QPushButton* imgReset = nullptr;
    QPushButton* imgOk = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window sees keys before its controls.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One key of "Settings" bound to a control on a tab. While the key is missing the control
    // shows the key's default, the value the game uses; "Reset to Default" puts back the
    // window's own default where it has one (settings::kResetDefaults).
    struct Binding {
        settings::Key key;
        int32_t tab;
        std::function<void(const QString&)> fill;  // shows a stored text in the control
        std::function<QString()> text;             // what Apply writes
    };

    // Adds a tab at the end of the strip, with its frame; the tab's tag is its place. A further
    // tab is one more AddTab with the Bind calls of its keys, made after those of the tabs
    // before it, so that its keys are written after theirs and "Reset to Default" finds them.
    QFrame* AddTab(const QString& caption);
    void CreateTimePenaltiesTab();
    void CreateColoursTab();
    void CreateOtherTab();
    void CreatePlayTab();  // settings_play_tab.cpp
    void CreateButtons();
    void BindCheckBox(const settings::Key& key, int32_t tab, QCheckBox* box);
    void BindPenalty(const settings::Key& key, QLineEdit* box);
    void BindSwatch(const settings::Key& key, ColorSwatch* swatch);
    // A stored number that matches no entry selects the entry of `fallback`.
    void BindList(const settings::Key& key, int32_t tab, QComboBox* list, int fallback);
    void Form_Load();
    void FillSettings();
    void ApplySettings();

    CellColors& colors_;
    // In the order Apply writes them.
    std::vector<Binding> bindings_;
};

}  // namespace tessaly
