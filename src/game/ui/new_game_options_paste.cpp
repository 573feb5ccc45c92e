// The options window on a pasted puzzle: the type list, the layouts of the text's size, the
// givens drawn as the choices have them, and OK playing the puzzle as chosen.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStandardItemModel>

#include "book/book_text.h"
#include "book/grid_drawing.h"
#include "game/core/twips.h"
#include "game/ui/game_windows.h"
#include "game/ui/new_game_options_frm.h"
#include "game/ui/new_puzzle.h"
#include "game/widgets/combo_items.h"
#include "game/widgets/controls.h"

namespace tessaly {

namespace {

// The drawing of the givens takes the place of the difficulty and the source, and everything
// below them moves down by this much.
constexpr int kPastedExtraHeight = 2580;
constexpr int kDrawingTop = 2610;
constexpr int kDrawingSize = 2880;
constexpr int kGivensTop = 5535;

void EnableItem(QComboBox& list, int index, bool enabled) {
    auto* model = qobject_cast<QStandardItemModel*>(list.model());
    if (QStandardItem* item = model != nullptr ? model->item(index) : nullptr) {
        item->setEnabled(enabled);
    }
}

int CountGivens(const Grid1<int16_t>& numbers) {
    int givens = 0;
    for (int r = 1; r <= numbers.Rows(); ++r) {
        for (int c = 1; c <= numbers.Columns(); ++c)
            givens += numbers(r, c) != 0;
    }
    return givens;
}

}  // namespace

void NewGameOptions_frm::CreatePasteControls() {
    lblPuzzleType = new QLabel(tr("Puzzle Type"), this);
    lblPuzzleType->setGeometry(TwipsRect(300, 1650, 1800, 285));
    cboPuzzleType = new QComboBox(this);
    cboPuzzleType->setGeometry(TwipsRect(2160, 1605, 2340, 375));
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku})
        cboPuzzleType->addItem(TypeCaption(type), static_cast<int>(type));
    cboPuzzleType->setAccessibleName(lblPuzzleType->text());
    picPastedPuzzle = new QLabel(this);
    picPastedPuzzle->setGeometry(
        TwipsRect((4800 - kDrawingSize) / 2, kDrawingTop, kDrawingSize, kDrawingSize));
    picPastedPuzzle->setAlignment(Qt::AlignCenter);
    picPastedPuzzle->setAccessibleName(tr("The pasted puzzle"));
    lblPastedGivens = new QLabel(this);
    lblPastedGivens->setGeometry(TwipsRect(150, kGivensTop, 4500, 285));
    lblPastedGivens->setAlignment(Qt::AlignCenter);
    for (QWidget* control :
         {static_cast<QWidget*>(lblPuzzleType), static_cast<QWidget*>(cboPuzzleType),
          static_cast<QWidget*>(picPastedPuzzle), static_cast<QWidget*>(lblPastedGivens)}) {
        control->hide();
    }
    connect(cboPuzzleType, &QComboBox::currentIndexChanged, this,
            &NewGameOptions_frm::cboPuzzleType_Click, Qt::DirectConnection);
}

void NewGameOptions_frm::ShowPastedPuzzle(const PuzzleDefinition& puzzle) {
    m_Pasted = puzzle;
    // The type above the layout, the drawing where the difficulty and the source were.
    lblGridSize->setGeometry(TwipsRect(300, 2130, 1800, 285));
    cboSudokuGridSize->setGeometry(TwipsRect(2160, 2085, 2340, 375));
    cboTridokuGridSize->setGeometry(TwipsRect(2160, 2085, 2340, 375));
    for (QWidget* control :
         {static_cast<QWidget*>(lblDifficulty), static_cast<QWidget*>(cboSudokuDifficulty),
          static_cast<QWidget*>(optSudokuSource[0]), static_cast<QWidget*>(optSudokuSource[1])}) {
        control->hide();
    }
    for (QWidget* control :
         {static_cast<QWidget*>(lblPuzzleType), static_cast<QWidget*>(cboPuzzleType),
          static_cast<QWidget*>(picPastedPuzzle), static_cast<QWidget*>(lblPastedGivens)}) {
        control->show();
    }
    lineAboveButtons_->setGeometry(TwipsRect(150, 3420 + kPastedExtraHeight, 4500, 30));
    CancelButton->setGeometry(TwipsRect(600, 3570 + kPastedExtraHeight, 1500, 450));
    OKButton->setGeometry(TwipsRect(2700, 3570 + kPastedExtraHeight, 1500, 450));
    setFixedSize(Twips(4800), Twips(4260 + kPastedExtraHeight));

    // A square grid may be either square type; Board rows of triangles only Tridoku.
    const bool tridoku = puzzle.type == PuzzleType::Tridoku;
    for (int i = 0; i < cboPuzzleType->count(); ++i) {
        const bool tridokuItem =
            cboPuzzleType->itemData(i).toInt() == static_cast<int>(PuzzleType::Tridoku);
        EnableItem(*cboPuzzleType, i, tridokuItem == tridoku);
    }
    lblPastedGivens->setText(tr("%n givens", nullptr, CountGivens(puzzle.numbers)));
    QComboBox& layouts = tridoku ? *cboTridokuGridSize : *cboSudokuGridSize;
    SelectComboItemByData(layouts, QString::number(puzzle.layoutCode));
    const int typeIndex = cboPuzzleType->findData(static_cast<int>(puzzle.type));
    if (cboPuzzleType->currentIndex() == typeIndex) {
        OfferPastedLayouts();
    } else {
        cboPuzzleType->setCurrentIndex(typeIndex);  // offers the layouts of that type
    }
}

void NewGameOptions_frm::cboPuzzleType_Click() {
    if (m_Pasted) OfferPastedLayouts();
}

void NewGameOptions_frm::OfferPastedLayouts() {
    m_PuzzleType = static_cast<PuzzleType>(cboPuzzleType->currentData().toInt());
    const bool tridoku = m_PuzzleType == PuzzleType::Tridoku;
    cboTridokuGridSize->setVisible(tridoku);
    cboSudokuGridSize->setVisible(!tridoku);
    lblGameOptions->setText(Heading(m_PuzzleType));
    QComboBox& layouts = tridoku ? *cboTridokuGridSize : *cboSudokuGridSize;
    const auto sizeOf = [&layouts](int index) {
        return LayoutFromCode(static_cast<int16_t>(layouts.itemData(index).toInt()))->nMaxNumber;
    };
    for (int i = 0; i < layouts.count(); ++i)
        EnableItem(layouts, i, sizeOf(i) == m_Pasted->n);
    if (sizeOf(layouts.currentIndex()) != m_Pasted->n) {
        SelectComboItemByData(layouts, QString::number(m_Pasted->layoutCode));
    }
    DrawPastedPuzzle();
}

PuzzleDefinition NewGameOptions_frm::PastedPuzzleAsChosen() const {
    PuzzleDefinition chosen = *m_Pasted;
    chosen.type = static_cast<PuzzleType>(cboPuzzleType->currentData().toInt());
    const QComboBox& layouts =
        chosen.type == PuzzleType::Tridoku ? *cboTridokuGridSize : *cboSudokuGridSize;
    chosen.layoutCode = static_cast<int16_t>(layouts.currentData().toInt());
    return chosen;
}

void NewGameOptions_frm::DrawPastedPuzzle() {
    const PuzzleDefinition chosen = PastedPuzzleAsChosen();
    const auto layout = LayoutFromCode(chosen.layoutCode);
    if (!layout || layout->nMaxNumber != chosen.n) return;  // the lists are still being filled
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(picPastedPuzzle->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The grid as large as the place allows, with its own proportions, a line's width clear of
    // the edges.
    const QRectF place =
        QRectF(QPointF(0, 0), QSizeF(picPastedPuzzle->size())).adjusted(2, 2, -2, -2);
    const double aspect = GridAspect(chosen.type);
    QSizeF size(place.width(), place.width() / aspect);
    if (size.height() > place.height()) size = QSizeF(place.height() * aspect, place.height());
    const QRectF area(place.center() - QPointF(size.width() / 2, size.height() / 2), size);
    DrawGrid(painter, area, chosen.type, *layout, chosen.numbers);
    painter.end();
    picPastedPuzzle->setPixmap(picture);
}

void NewGameOptions_frm::StartPastedPuzzle() {
    // The main window shows before this one closes: the program ends with its last window.
    PlayPastedPuzzle(windows_, PastedPuzzleAsChosen());
    CloseReplaced();
}

void NewGameOptions_frm::CancelPastedPuzzle() {
    // Back where the player was: the game in play, or the choice of a new one.
    if (windows_.BoardExists()) {
        windows_.ChoiceAbandoned();
    } else {
        windows_.ShowNewGame();
    }
    CloseReplaced();
}

}  // namespace tessaly
