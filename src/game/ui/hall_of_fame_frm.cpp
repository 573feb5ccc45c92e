// The hall-of-fame window: its lists, its two columns and the back button.
#include "game/ui/hall_of_fame_frm.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolTip>

#include <cmath>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/core/grid_layout.h"
#include "engine/storage/elapsed_time.h"
#include "engine/storage/latin1.h"
#include "game/core/engine_texts.h"
#include "game/core/message_boxes.h"
#include "game/core/twips.h"
#include "game/resources/pictures.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/widgets/accessible_controls.h"
#include "game/widgets/combo_items.h"
#include "game/widgets/controls.h"

namespace tessaly {

namespace {

// The Tridoku type as a number, for comparing with the keys and with the type list's item data.
constexpr int32_t kTridoku = static_cast<int32_t>(PuzzleType::Tridoku);
// Layouts of twelve symbols differ only in their block width, so their key also holds that width.
constexpr int16_t kTwelveSymbols = 12;

// The size is given in pixels, converted from points by PointsToPixels.
QFont ArialFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& where) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(where);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* MakeList(QWidget* parent, const QRect& where) {
    auto* list = new QComboBox(parent);
    list->setGeometry(where);
    return list;
}

// Only the layouts the type has, in the order of kLayoutCodes, each with its code as item data;
// Select and ShowFastestTimes read that code back.
void AddLayouts(QComboBox& list, PuzzleType type) {
    for (const int16_t code : kLayoutCodes) {
        if (TypeHasLayout(type, code)) {
            list.addItem(QString::fromStdString(LayoutCaption(code)), static_cast<int>(code));
        }
    }
}

// Matches an item by its data, compared as the text of the number.
void Select(QComboBox& list, int32_t data) {
    SelectComboItemByData(list, QString::number(data));
}

// Where the label draws its text: inside its frame and its margin.
QRect NamesRoom(const QLabel& label) {
    // The label's margin lies inside its contents rectangle, so it is taken off all four sides.
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

// Only trailing blanks go: "Ann   " becomes "Ann", a name of blanks only becomes empty.
QString TrimmedEnd(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The name as the column shows it: whole (with the blanks that pad it) when its letters fit,
// else cut with "…" at the column's edge, so that a cut name is never taken for a whole one.
QString FitNameText(const QString& name, const QFontMetrics& metrics, int width) {
    // The padding is left out of the measure, so a name fits when its letters do. When it does not
    // fit, the cut is made on the letters alone, and the "…" is never pushed out by blanks.
    const QString letters = TrimmedEnd(name);
    if (metrics.horizontalAdvance(letters) <= width) return name;
    return metrics.elidedText(letters, Qt::ElideRight, width);
}

}  // namespace

HallOfFameKeys HallOfFameKeysOf(const Game& game) {
    // With no blocks there is no board: the keys are left at their defaults.
    if (game.layout.nBlockCount == 0) return {};
    HallOfFameKeys keys;
    keys.PuzzleType = static_cast<int32_t>(game.puzzle.nPuzzleType);
    keys.Difficulty = game.puzzle.nDifficulty;
    const int16_t n = game.layout.nMaxNumber;
    // For example, 12 symbols in blocks 4 wide give 124, and blocks 3 wide give 123; 9 symbols
    // give 9, and a Tridoku of 12 symbols stays 12.
    keys.GridLayout =
        keys.PuzzleType != kTridoku && n == kTwelveSymbols ? n * 10 + game.layout.nBlockWidth : n;
    return keys;
}

void ShowHallOfFame(QWidget* owner, const Game& game) {
    HallOfFame_frm window(owner, HallOfFameKeysOf(game));
    window.exec();
}

// A finite time of zero or more days is formatted by FormatElapsedTime.
QString HallOfFameTimeText(double days) {
    // A damaged file can hold any eight bytes here; no game ends in a negative time.
    if (!std::isfinite(days) || days < 0) return QStringLiteral("--:--:--");
    return QString::fromStdString(FormatElapsedTime(days));
}

// Control characters become blanks. The names are joined one per line, so a newline inside a name
// would move every following name off its time and off the line FullNameAt finds for it.
QString HallOfFameNameText(std::string_view latin1) {
    QString name = QString::fromStdString(Latin1ToUtf8(latin1));
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    }
    return name;
}

HallOfFame_frm::HallOfFame_frm(QWidget* owner, const HallOfFameKeys& opening) : QDialog(owner) {
    setWindowTitle(tr("Hall of Fame"));
    // A fixed dialog border with a title only: no system menu, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ArialFont(9.75));
    // The lists are made before Form_Load selects in them.
    CreateControls();
    setFixedSize(Twips(6360), Twips(3600));
    Form_Load(opening);
}

void HallOfFame_frm::CreateControls() {
    const QFont bold = ArialFont(9.75, true);

    lblPuzzleType = MakeLabel(this, tr("Puzzle Type"), TwipsRect(240, 180, 1800, 255));
    cboPuzzleType = MakeList(this, TwipsRect(240, 435, 1800, 345));
    cboPuzzleType->addItem(tr("Sudoku"), static_cast<int>(PuzzleType::Sudoku));
    cboPuzzleType->addItem(tr("Sudoku-X"), static_cast<int>(PuzzleType::SudokuX));
    cboPuzzleType->addItem(tr("Tridoku"), static_cast<int>(PuzzleType::Tridoku));

    lblGridSize = MakeLabel(this, tr("Grid Layout"), TwipsRect(2280, 180, 1800, 255));
    cboGridSize = MakeList(this, TwipsRect(2280, 435, 1800, 345));
    // The square layouts, those of Sudoku; the same list serves Sudoku-X.
    AddLayouts(*cboGridSize, PuzzleType::Sudoku);
    // Same place as the square list: exactly one of the two shows.
    cboGridSizeTridoku = MakeList(this, cboGridSize->geometry());
    AddLayouts(*cboGridSizeTridoku, PuzzleType::Tridoku);
    cboGridSizeTridoku->hide();

    lblDifficulty = MakeLabel(this, tr("Difficulty"), TwipsRect(4320, 180, 1800, 255));
    cboDifficulty = MakeList(this, TwipsRect(4320, 435, 1800, 345));
    // One item for each difficulty from kEasy to kDifficult, its number as item data.
    for (int difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
        cboDifficulty->addItem(EngineText(DifficultyName(difficulty)), difficulty);
    }
    // A screen reader names each list by the words of its label.
    cboPuzzleType->setAccessibleName(lblPuzzleType->text());
    cboGridSize->setAccessibleName(lblGridSize->text());
    cboGridSizeTridoku->setAccessibleName(lblGridSize->text());
    cboDifficulty->setAccessibleName(lblDifficulty->text());

    // Both columns share their top, margins and font, so that a time and its name line up.
    lblTimeHeading = MakeLabel(this, tr("Time"), TwipsRect(240, 1020, 1200, 255));
    lblTimeHeading->setFont(bold);
    lblTimeHeading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lblTimes = MakeLabel(this, QString(), TwipsRect(240, 1320, 1200, 1350));
    lblTimes->setFrameShape(QFrame::Box);
    lblTimes->setLineWidth(1);
    // The same margin as the names column, so that each time stands level with its name.
    lblTimes->setMargin(Twips(60));
    lblTimes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    lblWhoHeading = MakeLabel(this, tr(" Who"), TwipsRect(1560, 1020, 4560, 255));
    lblWhoHeading->setFont(bold);
    lblWhoHeading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblNames = MakeLabel(this, QString(), TwipsRect(1560, 1320, 4560, 1350));
    lblNames->setContentsMargins(1, 1, 1, 1);  // the width of the other column's border
    lblNames->setMargin(Twips(60));
    lblNames->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QRect backPlace = TwipsRect(4920, 2850, 1200, 540);
    picBack = new ClickLabel(this);
    picBack->setGeometry(backPlace);
    // The picture is drawn at the size of its place.
    picBack->setPixmap(BackPicture(backPlace.size(), tr("Back"), bold));
    picBack->setCursor(Qt::PointingHandCursor);
    picBack->setToolTip(tr("Back"));
    picBack->setAccessibleName(tr("Back"));
    SetAccessibleRole(*picBack, QAccessible::Button);

    // Connected only after the items are added: the first addItem on an empty list makes it
    // current and emits currentIndexChanged.
    connect(cboPuzzleType, &QComboBox::currentIndexChanged, this,
            &HallOfFame_frm::cboPuzzleType_Click, Qt::DirectConnection);
    connect(cboGridSize, &QComboBox::currentIndexChanged, this, &HallOfFame_frm::cboGridSize_Click,
            Qt::DirectConnection);
    connect(cboGridSizeTridoku, &QComboBox::currentIndexChanged, this,
            &HallOfFame_frm::cboGridSizeTridoku_Click, Qt::DirectConnection);
    connect(cboDifficulty, &QComboBox::currentIndexChanged, this,
            &HallOfFame_frm::cboDifficulty_Click, Qt::DirectConnection);
    connect(picBack, &ClickLabel::Click, this, &HallOfFame_frm::picBack_Click,
            Qt::DirectConnection);

    // Escape pressed while a list or Back has the focus closes the window too, through
    // Form_KeyPress.
    for (QWidget* control :
         {static_cast<QWidget*>(cboPuzzleType), static_cast<QWidget*>(cboGridSize),
          static_cast<QWidget*>(cboGridSizeTridoku), static_cast<QWidget*>(cboDifficulty),
          static_cast<QWidget*>(picBack)}) {
        control->installEventFilter(this);
    }
    lblNames->installEventFilter(this);  // the whole names of cut ones as tooltips
}

void HallOfFame_frm::Form_Load(const HallOfFameKeys& opening) {
    // Each selection below emits currentIndexChanged. While m_bLoading is set, ShowFastestTimes
    // returns at once, so the file is read once, after all four lists are set.
    m_bLoading = true;
    Select(*cboPuzzleType, opening.PuzzleType);
    // The type is read from the list as Select left it, not from the keys.
    const bool tridoku = cboPuzzleType->currentData().toInt() == kTridoku;
    // The list that does not belong to the type opens on 9x9.
    Select(*cboGridSize, tridoku ? 9 : opening.GridLayout);
    Select(*cboGridSizeTridoku, tridoku ? opening.GridLayout : 9);
    Select(*cboDifficulty, opening.Difficulty);
    ShowGridListOfType();
    m_bLoading = false;
    ShowFastestTimes();
}

// The window to put a message box over: this one once shown, else the owner's window when that is
// visible.
QWidget* HallOfFame_frm::VisibleWindow() {
    if (isVisible()) return this;
    QWidget* owner = parentWidget();
    // A box over a window not yet shown would sit at the screen's corner; without a visible
    // window it is centred on the screen.
    return owner != nullptr && owner->isVisible() ? owner->window() : nullptr;
}

void HallOfFame_frm::ShowGridListOfType() {
    const bool tridoku = cboPuzzleType->currentData().toInt() == kTridoku;
    cboGridSizeTridoku->setVisible(tridoku);
    cboGridSize->setVisible(!tridoku);
}

// Both columns and the full names are cleared first; after a failed read they stay empty.
void HallOfFame_frm::ShowFastestTimes() {
    if (m_bLoading) return;
    lblTimes->clear();
    lblNames->clear();
    m_fullNames = {};
    if (cboPuzzleType->currentIndex() < 0 || cboDifficulty->currentIndex() < 0 ||
        cboGridSize->currentIndex() < 0) {
        return;
    }
    const int32_t type = cboPuzzleType->currentData().toInt();
    const int32_t difficulty = cboDifficulty->currentData().toInt();
    // The layout comes from the list that shows for the type.
    const int32_t layout = type == kTridoku ? cboGridSizeTridoku->currentData().toInt()
                                            : cboGridSize->currentData().toInt();
    HallOfFameRecord record;
    try {
        record = ReadHallOfFame(type, difficulty, layout);
    } catch (const HallOfFameError& error) {
        Inform(VisibleWindow(), tr("The hall of fame could not be read: %1.").arg(error.Reason()));
        return;
    }
    QString times;
    QString names;
    const QRect room = NamesRoom(*lblNames);
    // Entries run from 1 to kHallOfFameEntries, and m_fullNames from 0. Only a name that was cut
    // keeps its whole text; an empty one means there is no tooltip for that line.
    for (int i = 1; i <= kHallOfFameEntries; ++i) {
        times += HallOfFameTimeText(record.Entry(i).Time) + QLatin1Char('\n');
        const QString name = HallOfFameNameText(record.Entry(i).Name);
        const QString shown = FitNameText(name, lblNames->fontMetrics(), room.width());
        names += shown + QLatin1Char('\n');
        m_fullNames[static_cast<std::size_t>(i - 1)] = shown == name ? QString() : TrimmedEnd(name);
    }
    lblTimes->setText(times);
    lblNames->setText(names);
}

// The line is found from the height of the point. For example, with the room's top at 5 and a
// spacing of 16, a y of 40 gives (40 - 5) / 16 = 2, the third name. A point above the room or
// below the last entry gives an empty text.
QString HallOfFame_frm::FullNameAt(const QPoint& where) const {
    const QRect room = NamesRoom(*lblNames);
    const int spacing = lblNames->fontMetrics().lineSpacing();
    if (where.y() < room.top() || spacing <= 0) return {};
    const int line = (where.y() - room.top()) / spacing;
    if (line >= kHallOfFameEntries) return {};
    return m_fullNames[static_cast<std::size_t>(line)];
}

void HallOfFame_frm::cboPuzzleType_Click() {
    ShowGridListOfType();
    ShowFastestTimes();
}

void HallOfFame_frm::cboGridSize_Click() {
    ShowFastestTimes();
}

void HallOfFame_frm::cboGridSizeTridoku_Click() {
    ShowFastestTimes();
}

void HallOfFame_frm::cboDifficulty_Click() {
    ShowFastestTimes();
}

// Ends exec() with Rejected.
void HallOfFame_frm::picBack_Click() {
    reject();
}

// Only Escape is handled; any other key is left to the caller.
bool HallOfFame_frm::Form_KeyPress(int key) {
    if (key != Qt::Key_Escape) return false;
    picBack_Click();
    return true;
}

void HallOfFame_frm::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(event->key())) return;
    QDialog::keyPressEvent(event);
}

bool HallOfFame_frm::eventFilter(QObject* watched, QEvent* event) {
    // Key presses from the filtered controls are handled as the window's own.
    if (event->type() == QEvent::KeyPress && Form_KeyPress(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    // Over a line whose name is whole, any tooltip is hidden. True is returned in both cases, so
    // the label shows no tooltip of its own.
    if (watched == lblNames && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString full = FullNameAt(help->pos());
        if (full.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), full, lblNames);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaly
