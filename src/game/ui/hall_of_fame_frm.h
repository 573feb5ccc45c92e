// HallOfFame_frm: the "Hall of Fame" window, showing the five fastest times and names of one
// puzzle type, grid layout and difficulty. It only reads the store. Opened modally by the menu
// item "High Scores" (through ShowHallOfFame) and by RecordTime after a time has entered a table.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/storage/hall_of_fame_records.h"

class QComboBox;
class QLabel;

namespace tessaly {

struct Game;
class ClickLabel;

// The three keys of a table, as its lists select them.
struct HallOfFameKeys {
    int32_t PuzzleType = 0;
    int32_t Difficulty = 1;
    int32_t GridLayout = 9;
};

// The table the window opens on for the game in play: the current puzzle's type, difficulty and
// layout code (126 or 124 for twelve symbols), or Sudoku 9x9 Average before any board exists.
[[nodiscard]] HallOfFameKeys HallOfFameKeysOf(const Game& game);

// For the menu item "High Scores": shows the window modally over the owner on the game in play
// and returns when the player has closed it. The caller pauses a running game first.
void ShowHallOfFame(QWidget* owner, const Game& game);

// A stored time as the window shows it, "hh:mm:ss" with hours past 24; a time that no game can
// have produced (negative, not a number, infinite) reads "--:--:--".
[[nodiscard]] QString HallOfFameTimeText(double days);
// A stored 50-byte Latin-1 name as the window shows it, trailing blanks kept; control characters
// of a damaged file show as blanks, so one name always stays on one line.
[[nodiscard]] QString HallOfFameNameText(std::string_view latin1);

class HallOfFame_frm : public QDialog {
    Q_OBJECT

public:
    // Creates the window over its owner with the lists on the given table, and fills the two
    // columns. exec() shows it.
    HallOfFame_frm(QWidget* owner, const HallOfFameKeys& opening);

    // Reads the selected table from the store into the two columns. A name too wide for its
    // column is cut with "…"; the whole name is the tooltip of its line.
    void ShowFastestTimes();
    // The whole name of a cut name on the line at the point of lblNames; empty where the line's
    // name shows whole or there is no line.
    [[nodiscard]] QString FullNameAt(const QPoint& where) const;

    // Handlers, named for the control and its event.
    void cboPuzzleType_Click();
    void cboGridSize_Click();
    void cboGridSizeTridoku_Click();
    void cboDifficulty_Click();
    void picBack_Click();
    // True when the key was taken: Escape closes the window, no other key does anything here.
    bool Form_KeyPress(int key);

    // Controls.
    QLabel* lblPuzzleType = nullptr;
    QComboBox* cboPuzzleType = nullptr;
    QLabel* lblGridSize = nullptr;
    QComboBox* cboGridSize = nullptr;
    QComboBox* cboGridSizeTridoku = nullptr;  // in the place of cboGridSize while Tridoku is chosen
    QLabel* lblDifficulty = nullptr;
    QComboBox* cboDifficulty = nullptr;
    QLabel* lblTimeHeading = nullptr;
    QLabel* lblTimes = nullptr;
    QLabel* lblWhoHeading = nullptr;
    QLabel* lblNames = nullptr;
    ClickLabel* picBack = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window sees keys before its controls.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Form_Load(const HallOfFameKeys& opening);
    // Exactly one grid list shows: the Tridoku one while Tridoku is selected.
    void ShowGridListOfType();
    // The window a message about the file is shown over: this one once it shows, before that
    // (while the constructor reads the first table) the owner's, else none.
    [[nodiscard]] QWidget* VisibleWindow();

    // Set while the lists are filled, so that their selection events do not read the file.
    bool m_bLoading = false;
    // The names shown cut, whole and without their padding, one per line; empty for a name
    // shown whole.
    std::array<QString, kHallOfFameEntries> m_fullNames;
};

}  // namespace tessaly
