// NewGameOptions_frm: the "New Puzzle Options" window. It opens on the last choices stored in
// "NewPuzzle" and "NewTridokuPuzzle": grid layout (one of two lists, the Tridoku one for
// Tridoku), difficulty and source. OK starts the new puzzle, Cancel goes back to the new-game
// window.
#pragma once

#include <QWidget>

#include <array>

#include "engine/core/grid_layout.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace tessaly {

class ClickLabel;
class GameWindows;

class NewGameOptions_frm : public QWidget {
    Q_OBJECT

public:
    explicit NewGameOptions_frm(GameWindows& windows);

    // Handlers, named for the control and its event.
    // Runs StartNewPuzzle on the choices; the window closes when the puzzle is in play and stays
    // open, with the choices, when none could be made.
    void OKButton_Click();
    // Back to the new-game window; nothing is stored.
    void CancelButton_Click();
    // Another layout: the difficulties offered follow it.
    void cboSudokuGridSize_Click();
    void cboTridokuGridSize_Click();

    // Controls.
    QLabel* imgTitle = nullptr;
    QLabel* lblGameOptions = nullptr;
    QLabel* lblGridSize = nullptr;
    QComboBox* cboSudokuGridSize = nullptr;
    QComboBox* cboTridokuGridSize = nullptr;  // in the place of cboSudokuGridSize, for Tridoku
    QLabel* lblDifficulty = nullptr;
    QComboBox* cboSudokuDifficulty = nullptr;
    // Index 1 "Play a random puzzle", index 0 "Use the puzzle solver".
    std::array<QRadioButton*, 2> optSudokuSource{};
    ClickLabel* CancelButton = nullptr;
    ClickLabel* OKButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void Form_Load();
    // The difficulties the type and the chosen layout can never be rated show disabled, with a
    // tooltip saying why; when one of them is selected, Easy is selected instead.
    void OfferPossibleDifficulties();
    // Closes this window because another one takes its place.
    void CloseReplaced();

    GameWindows& windows_;
    bool m_bReplaced = false;
    PuzzleType m_PuzzleType = PuzzleType::Sudoku;  // the stored type the window opened for
};

}  // namespace tessaly
