// WhatsThis_frm: the window that describes one puzzle type, in one of three views (title,
// description, example grid and its caption), opened beside the new-game window by its
// "What's this?" links and closed by its own button.
#pragma once

#include <QWidget>

class QLabel;

namespace tessaly {

class ClickLabel;

class WhatsThis_frm : public QWidget {
    Q_OBJECT

public:
    // A window owned by the given one: it stays above it and is not shown in the task bar.
    explicit WhatsThis_frm(QWidget* owner);

    // Hides the four parts of all three views.
    void HideAllDescriptions();
    void ShowSudoku();
    void ShowSudokuX();
    void ShowTridoku();

    void btnClose_Click();

    // The Sudoku view.
    QLabel* lblTitleSudoku = nullptr;
    QLabel* lblSudokuDescription = nullptr;
    QLabel* picSudoku = nullptr;
    QLabel* lblTitleSudoku2 = nullptr;
    // The Sudoku-X view.
    QLabel* lblTitleSudokuX = nullptr;
    QLabel* lblSudokuXDescription = nullptr;
    QLabel* picSudokuX = nullptr;
    QLabel* lblTitleSudokuX2 = nullptr;
    // The Tridoku view.
    QLabel* lblTitleTridoku = nullptr;
    QLabel* lblTridokuDescription = nullptr;
    QLabel* picTridoku = nullptr;
    QLabel* lblTitleTridoku2 = nullptr;

    ClickLabel* btnClose = nullptr;

private:
    void CreateControls();
};

}  // namespace tessaly
