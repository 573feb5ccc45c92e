// NewGame_frm: the "New Game" window, the first window of the program and the one "New
// Puzzle..." opens. Three picture buttons choose the type (each with a hover picture that shows
// the words underlined while the pointer is over it) and three "What's this?" links open the
// description of a type beside the window.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;

namespace tessaly {

class GameWindows;
class DottedFrame;
class HoverLabel;
class WhatsThis_frm;

class NewGame_frm : public QWidget {
    Q_OBJECT

public:
    explicit NewGame_frm(GameWindows& windows);

    // Shows the options window, then closes this one.
    void OpenOptionsWindow();
    // Every normal button shown, every hover picture hidden, no link underlined.
    void ResetHoverImages();
    // The What's-this window beside this one, when it is open.
    [[nodiscard]] WhatsThis_frm* WhatsThisWindow() const;

    // Handlers, named for the control and its event.
    void btnPlaySudoku_Click();
    void btnPlaySudokuX_Click();
    void btnPlayTridoku_Click();
    void btnPlaySudoku_MouseMove();
    void btnPlaySudokuX_MouseMove();
    void btnPlayTridoku_MouseMove();
    void lblWhatsThisSudoku_Click();
    void lblWhatsThisSudokuX_Click();
    void lblWhatsThisTridoku_Click();
    void lblWhatsThisSudoku_MouseMove();
    void lblWhatsThisSudokuX_MouseMove();
    void lblWhatsThisTridoku_MouseMove();
    void Form_MouseMove();

    // Controls.
    QLabel* imgTitle = nullptr;
    HoverLabel* btnPlaySudoku = nullptr;
    HoverLabel* btnPlaySudokuX = nullptr;  // element 0 of its control array, the only one
    HoverLabel* btnPlayTridoku = nullptr;
    HoverLabel* btnPlaySudokuOver = nullptr;
    HoverLabel* btnPlaySudokuXOver = nullptr;  // element 0, as btnPlaySudokuX
    HoverLabel* btnPlayTridokuOver = nullptr;
    HoverLabel* lblWhatsThisSudoku = nullptr;
    HoverLabel* lblWhatsThisSudokuX = nullptr;
    HoverLabel* lblWhatsThisTridoku = nullptr;
    // "Continue the last game", shown only when a game was kept when the program last ended.
    HoverLabel* lblContinue = nullptr;
    void lblContinue_Click();
    void lblContinue_MouseMove();
    // The dotted frame around the choice the keyboard is on.
    DottedFrame* shpKeyChoice = nullptr;
    // The choice the keyboard is on: 0 the Sudoku button, 1 its link, 2 the Sudoku-X button, 3
    // its link, 4 the Tridoku button, 5 its link, 6 Continue when offered; -1 before the first key.
    [[nodiscard]] int KeyChoice() const { return m_nKeyChoice; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab, Shift+Tab and the arrow keys move between the choices, Return or Space takes one.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateControls();
    // Stores the type in "NewPuzzle" and goes on to the options window.
    void ChooseType(int type);
    // Shows the What's-this window against this window's right edge.
    WhatsThis_frm& OpenWhatsThis();
    static void Underline(QLabel& label, bool underlined);
    [[nodiscard]] std::array<HoverLabel*, 7> KeyChoices() const;
    void MoveKeyChoice(int step);

    GameWindows& windows_;
    QPointer<WhatsThis_frm> whatsThis_;
    // Set when this window closes because the options window replaces it.
    bool m_bReplaced = false;
    int m_nKeyChoice = -1;
    QPointer<QWidget> accessibleFocus_;  // the picture or link of the keyboard's choice
};

}  // namespace tessaly
