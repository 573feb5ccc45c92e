// The options window: its controls, the last choices restored, OK and Cancel.
#include "game/ui/new_game_options_frm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "book/book_text.h"
#include "engine/core/grid_layout.h"
#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"
#include "game/resources/pictures.h"
#include "game/ui/game_windows.h"
#include "game/ui/new_puzzle.h"
#include "game/widgets/accessible_controls.h"
#include "game/widgets/combo_items.h"
#include "game/widgets/controls.h"
#include "game/widgets/key_button.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// The stored layout code, or the reader's default when the list has no entry for it.
void SelectLayout(QComboBox& list, const char* section) {
    // Parses the stored text as an integer and asks whether the list holds an item with that data.
    // For example, stored text "abc" fails the parse, and a number the list lacks fails findData;
    // both select the default text instead.
    const QString stored =
        LoadSetting(section, settings::kGridSize.name, settings::kGridSize.defaultText);
    bool isNumber = false;
    const int code = stored.trimmed().toInt(&isNumber);
    const bool listed = isNumber && list.findData(code) >= 0;
    SelectComboItemByData(list,
                          listed ? stored : QString::fromLatin1(settings::kGridSize.defaultText));
}

ClickLabel* MakeCaptionButton(QWidget* parent, const QRect& where, const QString& caption) {
    // setGeometry comes before the picture because CaptionButtonPicture draws at the button's
    // current size.
    auto* button = new KeyButton(parent);
    button->setGeometry(where);
    button->setPixmap(CaptionButtonPicture(button->size(), caption));
    button->setAccessibleName(caption);
    SetAccessibleRole(*button, QAccessible::Button);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

int16_t SelectedData(const QComboBox& list) {
    // When the list has no current item, currentData is an invalid QVariant, which reads as 0;
    // larger item data is truncated to 16 bits.
    return static_cast<int16_t>(list.currentData().toInt());
}

}  // namespace

// The window deletes itself once closed (WA_DeleteOnClose), so nothing may use it after
// CloseReplaced; every caller of CloseReplaced calls it as its last step.
NewGameOptions_frm::NewGameOptions_frm(GameWindows& windows)
    : QWidget(nullptr, kFixedDialogFlags), windows_(windows) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("New Puzzle Options"));
    SetPaper(*this);
    setFont(NamedFont(QStringLiteral("Arial"), 9.75));
    // CreateControls must run first: Form_Load and the connections below need the lists filled and
    // the pointers set.
    CreateControls();
    setFixedSize(Twips(4800), Twips(4260));
    Form_Load();
    // Connected once the stored choices are in, which the handlers then keep in step.
    connect(cboSudokuGridSize, &QComboBox::currentIndexChanged, this,
            &NewGameOptions_frm::cboSudokuGridSize_Click, Qt::DirectConnection);
    connect(cboTridokuGridSize, &QComboBox::currentIndexChanged, this,
            &NewGameOptions_frm::cboTridokuGridSize_Click, Qt::DirectConnection);
}

void NewGameOptions_frm::CreateControls() {
    imgTitle = new QLabel(this);
    imgTitle->setGeometry(TwipsRect(450, 150, 3900, 780));
    imgTitle->setPixmap(LogoPicture(imgTitle->size()));
    MakeSeparator(this, TwipsRect(150, 1020, 4500, 30));

    lblGameOptions = new QLabel(tr("New Puzzle Options"), this);
    lblGameOptions->setFont(NamedFont(QStringLiteral("Verdana"), 9.75, true));
    lblGameOptions->setAlignment(Qt::AlignCenter);
    lblGameOptions->setGeometry(TwipsRect(150, 1140, 4500, 300));

    lblGridSize = new QLabel(tr("Grid Size/Layout"), this);
    lblGridSize->setGeometry(TwipsRect(300, 1650, 1800, 285));
    cboSudokuGridSize = new QComboBox(this);
    cboSudokuGridSize->setGeometry(TwipsRect(2160, 1605, 2340, 375));
    AddLayoutItems(*cboSudokuGridSize, PuzzleType::Sudoku);
    cboSudokuGridSize->hide();
    cboTridokuGridSize = new QComboBox(this);
    cboTridokuGridSize->setGeometry(TwipsRect(2160, 1605, 2340, 375));
    AddLayoutItems(*cboTridokuGridSize, PuzzleType::Tridoku);
    cboTridokuGridSize->hide();

    lblDifficulty = new QLabel(tr("Difficulty"), this);
    lblDifficulty->setGeometry(TwipsRect(300, 2130, 1800, 285));
    cboSudokuDifficulty = new QComboBox(this);
    cboSudokuDifficulty->setGeometry(TwipsRect(2160, 2085, 2340, 375));
    AddDifficultyItems(*cboSudokuDifficulty);

    // A screen reader names each list by the words of its label.
    cboSudokuGridSize->setAccessibleName(lblGridSize->text());
    cboTridokuGridSize->setAccessibleName(lblGridSize->text());
    cboSudokuDifficulty->setAccessibleName(lblDifficulty->text());
    // The random option is created first, so it sits above the solver option and comes first in
    // the default tab order. Both share a parent and are auto-exclusive, so checking one unchecks
    // the other.
    optSudokuSource[1] = new QRadioButton(tr("Play a random puzzle"), this);
    optSudokuSource[1]->setGeometry(TwipsRect(600, 2640, 3900, 300));
    optSudokuSource[0] = new QRadioButton(tr("Use the puzzle solver"), this);
    optSudokuSource[0]->setGeometry(TwipsRect(600, 2985, 3900, 300));
    // Random is the default until Form_Load applies the stored source.
    optSudokuSource[1]->setChecked(true);

    lineAboveButtons_ = MakeSeparator(this, TwipsRect(150, 3420, 4500, 30));
    CancelButton = MakeCaptionButton(this, TwipsRect(600, 3570, 1500, 450), tr("Cancel"));
    OKButton = MakeCaptionButton(this, TwipsRect(2700, 3570, 1500, 450), tr("OK"));
    connect(CancelButton, &ClickLabel::Click, this, &NewGameOptions_frm::CancelButton_Click,
            Qt::DirectConnection);
    connect(OKButton, &ClickLabel::Click, this, &NewGameOptions_frm::OKButton_Click,
            Qt::DirectConnection);
    // The paste controls are created hidden. They reuse the grid label's and list's positions,
    // which ShowPastedPuzzle moves down when a puzzle is pasted.
    CreatePasteControls();
}

void NewGameOptions_frm::Form_Load() {
    using namespace settings;
    // A source other than 0 is the random puzzle, the default.
    const bool random = LoadNumber(kNewPuzzle, kSource) != 0;
    optSudokuSource[random ? 1 : 0]->setChecked(true);

    SelectLayout(*cboSudokuGridSize, kNewPuzzle);
    SelectLayout(*cboTridokuGridSize, kNewTridokuPuzzle);

    // The entry at the stored position; a position the list does not have reads as the default.
    const double difficulty = LoadNumber(kNewPuzzle, kDifficulty);
    // A position counts only if it is a whole number from 0 to count-1. With four entries, 2.5 and
    // 7 both fall back to the default text read as an index.
    const bool listed = difficulty >= 0 && difficulty <= cboSudokuDifficulty->count() - 1 &&
                        difficulty == static_cast<int>(difficulty);
    cboSudokuDifficulty->setCurrentIndex(
        listed ? static_cast<int>(difficulty)
               : QString::fromLatin1(kDifficulty.defaultText).toInt());

    const double type = LoadNumber(kNewPuzzle, kPuzzleType);
    // Only 2 shows the Tridoku list and only 1 means Sudoku-X; every other value, such as 5 or -1,
    // opens as Sudoku. The heading changes only for 0, 1 or 2, so 5 keeps "New Puzzle Options".
    cboTridokuGridSize->setVisible(type == 2);
    cboSudokuGridSize->setVisible(type != 2);
    m_PuzzleType = type == 2   ? PuzzleType::Tridoku
                   : type == 1 ? PuzzleType::SudokuX
                               : PuzzleType::Sudoku;
    if (type == 0 || type == 1 || type == 2) lblGameOptions->setText(Heading(m_PuzzleType));
    // A stored difficulty the stored layout can never have gives way to Easy here.
    OfferPossibleDifficulties();
}

QString NewGameOptions_frm::Heading(PuzzleType type) {
    switch (type) {
        case PuzzleType::Sudoku:
            return tr("New Sudoku Puzzle Options");
        case PuzzleType::SudokuX:
            return tr("New Sudoku-X Puzzle Options");
        case PuzzleType::Tridoku:
            return tr("New Tridoku Puzzle Options");
    }
    // Reached only for a PuzzleType value outside the three cases above.
    return tr("New Puzzle Options");
}

void NewGameOptions_frm::OfferPossibleDifficulties() {
    // The visible list is found with isHidden rather than isVisible. Form_Load runs inside the
    // constructor before the window is shown, when isVisible is false for every child, while
    // isHidden already tells the two lists apart.
    const QComboBox& grid =
        cboTridokuGridSize->isHidden() ? *cboSudokuGridSize : *cboTridokuGridSize;
    tessaly::OfferPossibleDifficulties(*cboSudokuDifficulty, m_PuzzleType, SelectedData(grid),
                                       grid.currentText(), TypeCaption(m_PuzzleType));
}

// This runs on every index change through the direct connection; a pasted puzzle is redrawn in its
// new layout.
void NewGameOptions_frm::cboSudokuGridSize_Click() {
    OfferPossibleDifficulties();
    if (m_Pasted) DrawPastedPuzzle();
}

void NewGameOptions_frm::cboTridokuGridSize_Click() {
    OfferPossibleDifficulties();
    if (m_Pasted) DrawPastedPuzzle();
}

void NewGameOptions_frm::OKButton_Click() {
    // On a pasted puzzle OK plays it as chosen and stores none of the choices.
    if (m_Pasted) {
        StartPastedPuzzle();
        return;
    }
    NewPuzzleChoices choices;
    choices.bRandom = optSudokuSource[1]->isChecked();
    choices.bTridokuList = !cboTridokuGridSize->isHidden();
    choices.nGridSize =
        SelectedData(choices.bTridokuList ? *cboTridokuGridSize : *cboSudokuGridSize);
    choices.nDifficulty = SelectedData(*cboSudokuDifficulty);
    // StartNewPuzzle stores the choices before it tries them. When it returns false, the window
    // stays open with those choices so the player can pick another difficulty.
    if (StartNewPuzzle(windows_, choices, this)) CloseReplaced();
}

void NewGameOptions_frm::CancelButton_Click() {
    if (m_Pasted) {
        CancelPastedPuzzle();
        return;
    }
    // The new-game window is shown before this one closes.
    windows_.ShowNewGame();
    CloseReplaced();
}

void NewGameOptions_frm::CloseReplaced() {
    // The flag must be set before close(), because close() runs closeEvent at once and closeEvent
    // reads the flag.
    m_bReplaced = true;
    close();
}

void NewGameOptions_frm::keyPressEvent(QKeyEvent* event) {
    // Return is OK and Escape is Cancel wherever the focus is, unless the focused control takes
    // the key itself (an open list, the Cancel button).
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            // Return and Enter both reach OK, including on a pasted puzzle, where OK plays it.
            OKButton_Click();
            return;
        case Qt::Key_Escape:
            event->accept();
            CancelButton_Click();
            return;
        default:
            // Any other key keeps QWidget's handling.
            QWidget::keyPressEvent(event);
    }
}

void NewGameOptions_frm::closeEvent(QCloseEvent* event) {
    event->accept();
    // A close that no other window replaced, such as from the title bar, is reported to
    // GameWindows as an abandoned choice.
    if (!m_bReplaced) windows_.ChoiceAbandoned();
}

}  // namespace tessaly
