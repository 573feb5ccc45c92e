// NewGameOptions_frm: the "New Puzzle Options" window. It opens on the last choices stored in
// "NewPuzzle" and "NewTridokuPuzzle": grid layout (one of two lists, the Tridoku one for
// Tridoku), difficulty and source. OK starts the new puzzle, Cancel goes back to the new-game
// window. On a puzzle the player handed over as text (pasted, dropped, opened) it shows that
// puzzle's givens with the type and layout the text implies, for the player to change before OK
// puts it into play as a typed-in puzzle.
#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "engine/core/grid_layout.h"
#include "engine/storage/puzzle_text.h"

class QComboBox;
class QFrame;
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

    // The window on a pasted puzzle (new_game_options_paste.cpp): the type list and the givens
    // drawn take the place of the difficulty and the source, and OK plays the puzzle as the type
    // and layout chosen. Only the layouts of the text's size are offered; the heading and the
    // drawing follow the choices. No choice of this window is stored.
    void ShowPastedPuzzle(const PuzzleDefinition& puzzle);
    [[nodiscard]] bool HoldsPastedPuzzle() const { return m_Pasted.has_value(); }
    // The pasted puzzle as the type and layout now chosen.
    [[nodiscard]] PuzzleDefinition PastedPuzzleAsChosen() const;
    void cboPuzzleType_Click();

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
    // Shown on a pasted puzzle only.
    QLabel* lblPuzzleType = nullptr;
    QComboBox* cboPuzzleType = nullptr;  // Sudoku, Sudoku-X, Tridoku; item data the type
    QLabel* picPastedPuzzle = nullptr;   // the givens drawn as the choices have them
    QLabel* lblPastedGivens = nullptr;   // how many givens

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void Form_Load();
    // "New Sudoku Puzzle Options" and the like.
    [[nodiscard]] static QString Heading(PuzzleType type);
    // The difficulties the type and the chosen layout can never be rated show disabled, with a
    // tooltip saying why; when one of them is selected, Easy is selected instead.
    void OfferPossibleDifficulties();
    // Closes this window because another one takes its place.
    void CloseReplaced();
    // The pasted puzzle's controls, placed and hidden; and its drawing as chosen.
    void CreatePasteControls();
    void DrawPastedPuzzle();
    // The type chosen shows its own layout list, with only the layouts of the text's size.
    void OfferPastedLayouts();
    void StartPastedPuzzle();
    void CancelPastedPuzzle();

    GameWindows& windows_;
    bool m_bReplaced = false;
    PuzzleType m_PuzzleType = PuzzleType::Sudoku;  // the stored type the window opened for
    std::optional<PuzzleDefinition> m_Pasted;
    QFrame* lineAboveButtons_ = nullptr;
};

}  // namespace tessaly
