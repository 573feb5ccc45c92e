// The new-game window: type buttons with hover pictures, "What's this?" links.
#include "game/ui/new_game_frm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

#include "game/core/settings_keys.h"
#include "game/core/settings_store.h"
#include "game/resources/pictures.h"
#include "game/storage/resume_file.h"
#include "game/ui/game_windows.h"
#include "game/ui/whats_this_frm.h"
#include "game/widgets/accessible_controls.h"
#include "game/widgets/controls.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// Every measure in this block is passed to TwipsRect; all three buttons and their links share this
// left edge and width, so they stand in one column.
constexpr int kButtonLeft = 300;
constexpr int kButtonWidth = 3900;
constexpr int kButtonHeight = 720;
constexpr int kLinkHeight = 270;
// The tops of the three buttons, Sudoku first; each link stands just below its button.
constexpr int kSudokuTop = 1260;
constexpr int kSudokuXTop = 2460;
constexpr int kTridokuTop = 3660;
constexpr int kLinkGap = 30;

// Each type gets two of these at one place, one plain and one underlined, so hiding one and
// showing the other swaps the look under the pointer. The geometry is set before the picture
// because the picture is painted at the label's pixel size.
HoverLabel* MakePictureButton(QWidget* parent, int top, const QString& words, bool underlined) {
    auto* button = new HoverLabel(parent);
    button->setGeometry(TwipsRect(kButtonLeft, top, kButtonWidth, kButtonHeight));
    button->setPixmap(PlayButtonPicture(button->size(), words, underlined));
    button->setAccessibleName(words);
    SetAccessibleRole(*button, QAccessible::Button);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The link takes its top from its button's: for Sudoku, 1260 + 720 + 30 gives 2010.
HoverLabel* MakeLink(QWidget* parent, int buttonTop) {
    auto* link = new HoverLabel(parent);
    link->setText(NewGame_frm::tr("What's this?"));
    link->setGeometry(
        TwipsRect(kButtonLeft, buttonTop + kButtonHeight + kLinkGap, kButtonWidth, kLinkHeight));
    link->setAlignment(Qt::AlignCenter);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));  // 0xFF0000 as 0x00BBGGRR
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    SetAccessibleRole(*link, QAccessible::Link);
    return link;
}

}  // namespace

// Mouse tracking lets moves arrive with no button held, which is what lets Form_MouseMove clear
// the hover look. Strong focus keeps the keys with this window for the key choice.
NewGame_frm::NewGame_frm(GameWindows& windows)
    : QWidget(nullptr, kFixedDialogFlags), windows_(windows) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("New Game"));
    SetPaper(*this);
    setFont(NamedFont(QStringLiteral("Arial"), 9.75));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();
    // Room below the types for the link to the game kept last time, when there is one.
    setFixedSize(Twips(4500), Twips(lblContinue->isHidden() ? 4980 : 5580));
}

// lblContinue must exist and have its visibility set before the constructor reads isHidden to pick
// the window's height.
void NewGame_frm::CreateControls() {
    imgTitle = new QLabel(this);
    imgTitle->setGeometry(TwipsRect(300, 150, 3900, 780));
    imgTitle->setPixmap(LogoPicture(imgTitle->size()));
    imgTitle->setAlignment(Qt::AlignCenter);
    MakeSeparator(this, TwipsRect(150, 1050, 4200, 30));

    btnPlaySudoku = MakePictureButton(this, kSudokuTop, tr("Play Sudoku"), false);
    btnPlaySudokuOver = MakePictureButton(this, kSudokuTop, tr("Play Sudoku"), true);
    btnPlaySudokuX = MakePictureButton(this, kSudokuXTop, tr("Play Sudoku-X"), false);
    btnPlaySudokuXOver = MakePictureButton(this, kSudokuXTop, tr("Play Sudoku-X"), true);
    btnPlayTridoku = MakePictureButton(this, kTridokuTop, tr("Play Tridoku"), false);
    btnPlayTridokuOver = MakePictureButton(this, kTridokuTop, tr("Play Tridoku"), true);
    // Only the plain pictures show at first; a hover picture appears only while its button is
    // under the pointer or chosen by key.
    for (HoverLabel* over : {btnPlaySudokuOver, btnPlaySudokuXOver, btnPlayTridokuOver})
        over->hide();
    lblWhatsThisSudoku = MakeLink(this, kSudokuTop);
    lblWhatsThisSudokuX = MakeLink(this, kSudokuXTop);
    lblWhatsThisTridoku = MakeLink(this, kTridokuTop);
    // Three links of one caption: a screen reader tells them apart by the type each explains.
    lblWhatsThisSudoku->setAccessibleName(tr("What's this? %1").arg(tr("Sudoku")));
    lblWhatsThisSudokuX->setAccessibleName(tr("What's this? %1").arg(tr("Sudoku-X")));
    lblWhatsThisTridoku->setAccessibleName(tr("What's this? %1").arg(tr("Tridoku")));
    // The Continue link sits 600 below the Tridoku button's top, where a fourth button would go:
    // its text runs from 3660 + 600 + 720 + 30 = 5010, inside the taller window height.
    lblContinue = MakeLink(this, kTridokuTop + 600);
    lblContinue->setText(tr("Continue the last game"));
    lblContinue->setVisible(ResumeFileOffered());
    connect(lblContinue, &ClickLabel::Click, this, &NewGame_frm::lblContinue_Click,
            Qt::DirectConnection);
    connect(lblContinue, &HoverLabel::MouseMove, this, &NewGame_frm::lblContinue_MouseMove,
            Qt::DirectConnection);
    shpKeyChoice = new DottedFrame(this);
    shpKeyChoice->hide();

    // Both pictures of a pair go to one handler, so a click works whichever of the two is showing.
    const auto onClick = [this](HoverLabel* control, void (NewGame_frm::*handler)()) {
        connect(control, &ClickLabel::Click, this, handler, Qt::DirectConnection);
    };
    onClick(btnPlaySudoku, &NewGame_frm::btnPlaySudoku_Click);
    onClick(btnPlaySudokuOver, &NewGame_frm::btnPlaySudoku_Click);
    onClick(btnPlaySudokuX, &NewGame_frm::btnPlaySudokuX_Click);
    onClick(btnPlaySudokuXOver, &NewGame_frm::btnPlaySudokuX_Click);
    onClick(btnPlayTridoku, &NewGame_frm::btnPlayTridoku_Click);
    onClick(btnPlayTridokuOver, &NewGame_frm::btnPlayTridoku_Click);
    onClick(lblWhatsThisSudoku, &NewGame_frm::lblWhatsThisSudoku_Click);
    onClick(lblWhatsThisSudokuX, &NewGame_frm::lblWhatsThisSudokuX_Click);
    onClick(lblWhatsThisTridoku, &NewGame_frm::lblWhatsThisTridoku_Click);

    const auto onMove = [this](HoverLabel* control, void (NewGame_frm::*handler)()) {
        connect(control, &HoverLabel::MouseMove, this, handler, Qt::DirectConnection);
    };
    // A plain picture's move handler hides it and shows its hover twin in the same place.
    onMove(btnPlaySudoku, &NewGame_frm::btnPlaySudoku_MouseMove);
    onMove(btnPlaySudokuX, &NewGame_frm::btnPlaySudokuX_MouseMove);
    onMove(btnPlayTridoku, &NewGame_frm::btnPlayTridoku_MouseMove);
    onMove(lblWhatsThisSudoku, &NewGame_frm::lblWhatsThisSudoku_MouseMove);
    onMove(lblWhatsThisSudokuX, &NewGame_frm::lblWhatsThisSudokuX_MouseMove);
    onMove(lblWhatsThisTridoku, &NewGame_frm::lblWhatsThisTridoku_MouseMove);
    // A hover picture takes the moves over it and does nothing with them, so that the window
    // underneath does not put the normal picture back while the pointer is still there.
}

// The links carry their hover look in the font rather than in a picture.
void NewGame_frm::Underline(QLabel& label, bool underlined) {
    QFont font = label.font();
    font.setUnderline(underlined);
    label.setFont(font);
}

// Every hover handler calls this first, so only one control looks hovered at a time.
void NewGame_frm::ResetHoverImages() {
    btnPlaySudokuOver->hide();
    btnPlaySudokuXOver->hide();
    btnPlayTridokuOver->hide();
    btnPlaySudoku->show();
    btnPlaySudokuX->show();
    btnPlayTridoku->show();
    Underline(*lblWhatsThisSudoku, false);
    Underline(*lblWhatsThisSudokuX, false);
    Underline(*lblWhatsThisTridoku, false);
    if (lblContinue != nullptr) Underline(*lblContinue, false);
}

// m_bReplaced is set before close so that closeEvent does not report the choice as abandoned.
void NewGame_frm::OpenOptionsWindow() {
    windows_.ShowOptions();
    m_bReplaced = true;
    close();
}

// The type is stored as its number in text, 0 to 2, following the order of the buttons.
void NewGame_frm::ChooseType(int type) {
    StoreSetting(settings::kNewPuzzle, settings::kPuzzleType.name, QString::number(type));
    OpenOptionsWindow();
}

void NewGame_frm::btnPlaySudoku_Click() {
    ChooseType(0);
}

void NewGame_frm::btnPlaySudokuX_Click() {
    ChooseType(1);
}

void NewGame_frm::btnPlayTridoku_Click() {
    ChooseType(2);
}

void NewGame_frm::btnPlaySudoku_MouseMove() {
    ResetHoverImages();
    btnPlaySudoku->hide();
    btnPlaySudokuOver->show();
}

void NewGame_frm::btnPlaySudokuX_MouseMove() {
    ResetHoverImages();
    btnPlaySudokuX->hide();
    btnPlaySudokuXOver->show();
}

void NewGame_frm::btnPlayTridoku_MouseMove() {
    ResetHoverImages();
    btnPlayTridoku->hide();
    btnPlayTridokuOver->show();
}

void NewGame_frm::lblWhatsThisSudoku_MouseMove() {
    ResetHoverImages();
    Underline(*lblWhatsThisSudoku, true);
}

void NewGame_frm::lblWhatsThisSudokuX_MouseMove() {
    ResetHoverImages();
    Underline(*lblWhatsThisSudokuX, true);
}

void NewGame_frm::lblWhatsThisTridoku_MouseMove() {
    ResetHoverImages();
    Underline(*lblWhatsThisTridoku, true);
}

void NewGame_frm::Form_MouseMove() {
    ResetHoverImages();
}

// A move that reaches the window itself lies outside every control, so it clears the hover look.
void NewGame_frm::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Form_MouseMove();
}

// This order must match kHover and kClick index for index. Continue is last so that leaving it out
// only shortens the count.
std::array<HoverLabel*, 7> NewGame_frm::KeyChoices() const {
    return {btnPlaySudoku,  lblWhatsThisSudoku,  btnPlaySudokuX, lblWhatsThisSudokuX,
            btnPlayTridoku, lblWhatsThisTridoku, lblContinue};
}

// A negative choice means none yet: the first step forward picks 0, and the first step back picks
// the last. Otherwise the choice wraps. With Continue hidden the count is 6, so 5 + 1 gives (5 + 1
// + 6) % 6 = 0, and 0 − 1 gives 5. Adding count keeps the value above zero before the remainder.
void NewGame_frm::MoveKeyChoice(int step) {
    // The last choice, Continue, only while its link is offered.
    const int count = static_cast<int>(KeyChoices().size()) - (lblContinue->isHidden() ? 1 : 0);
    m_nKeyChoice =
        m_nKeyChoice < 0 ? (step > 0 ? 0 : count - 1) : (m_nKeyChoice + step + count) % count;
    // The choice looks as it does under the pointer, and a dotted frame stands around it.
    using Handler = void (NewGame_frm::*)();
    constexpr std::array<Handler, 7> kHover = {
        &NewGame_frm::btnPlaySudoku_MouseMove,  &NewGame_frm::lblWhatsThisSudoku_MouseMove,
        &NewGame_frm::btnPlaySudokuX_MouseMove, &NewGame_frm::lblWhatsThisSudokuX_MouseMove,
        &NewGame_frm::btnPlayTridoku_MouseMove, &NewGame_frm::lblWhatsThisTridoku_MouseMove,
        &NewGame_frm::lblContinue_MouseMove};
    (this->*kHover[static_cast<std::size_t>(m_nKeyChoice)])();
    HoverLabel* choice = KeyChoices()[static_cast<std::size_t>(m_nKeyChoice)];
    const QRect around = choice->geometry();
    // The frame is widened by 2 pixels on each side and 1 above and below so it stands just
    // outside the choice. It is raised so it draws over the labels.
    shpKeyChoice->setGeometry(around.adjusted(-2, -1, 2, 1));
    shpKeyChoice->show();
    shpKeyChoice->raise();
    // Assistive technology hears of the choice as the focus (the keys stay with this window):
    // of the picture it shows now, a type button's hover picture.
    for (const auto& [normal, over] : {std::pair{btnPlaySudoku, btnPlaySudokuOver},
                                       std::pair{btnPlaySudokuX, btnPlaySudokuXOver},
                                       std::pair{btnPlayTridoku, btnPlayTridokuOver}}) {
        // While its button shows the hover picture, the plain one is hidden, so the hover picture
        // is the one announced.
        if (choice == normal && normal->isHidden()) choice = over;
    }
    // The previous focus is passed along with the new one, then remembered for the next move.
    SetAccessibleFocus(accessibleFocus_, *choice);
    accessibleFocus_ = choice;
}

// Tab and Shift+Tab move the key choice instead of the widget focus. Returning true tells Qt the
// move was handled.
bool NewGame_frm::focusNextPrevChild(bool next) {
    MoveKeyChoice(next ? 1 : -1);
    return true;
}

void NewGame_frm::keyPressEvent(QKeyEvent* event) {
    using Handler = void (NewGame_frm::*)();
    constexpr std::array<Handler, 7> kClick = {
        &NewGame_frm::btnPlaySudoku_Click,  &NewGame_frm::lblWhatsThisSudoku_Click,
        &NewGame_frm::btnPlaySudokuX_Click, &NewGame_frm::lblWhatsThisSudokuX_Click,
        &NewGame_frm::btnPlayTridoku_Click, &NewGame_frm::lblWhatsThisTridoku_Click,
        &NewGame_frm::lblContinue_Click};
    // Enter and Space do nothing until an arrow or Tab has made a choice. Only the keys handled
    // here are accepted; the rest go to QWidget.
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            MoveKeyChoice(1);
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            MoveKeyChoice(-1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (m_nKeyChoice >= 0) (this->*kClick[static_cast<std::size_t>(m_nKeyChoice)])();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// Empty until a description is first opened.
WhatsThis_frm* NewGame_frm::WhatsThisWindow() const {
    return whatsThis_.data();
}

// One description window is made and then reused. It is placed against the right edge of this
// window's frame, level with its top.
WhatsThis_frm& NewGame_frm::OpenWhatsThis() {
    if (!whatsThis_) whatsThis_ = new WhatsThis_frm(this);
    whatsThis_->show();
    const QRect frame = frameGeometry();
    whatsThis_->move(frame.left() + frame.width(), frame.top());
    whatsThis_->raise();
    activateWindow();  // the keyboard stays with the choices
    return *whatsThis_;
}

void NewGame_frm::lblWhatsThisSudoku_Click() {
    OpenWhatsThis().ShowSudoku();
}

void NewGame_frm::lblWhatsThisSudokuX_Click() {
    OpenWhatsThis().ShowSudokuX();
}

void NewGame_frm::lblWhatsThisTridoku_Click() {
    OpenWhatsThis().ShowTridoku();
}

void NewGame_frm::lblContinue_MouseMove() {
    ResetHoverImages();
    Underline(*lblContinue, true);
}

// If continuing fails, this window stays open so the player can still choose a type.
void NewGame_frm::lblContinue_Click() {
    if (!windows_.ContinueLastGame()) return;
    m_bReplaced = true;
    close();
}

// Closing without a choice, for example from the title bar, reports the choice as abandoned.
void NewGame_frm::closeEvent(QCloseEvent* event) {
    // The description belongs to this window and goes with it.
    if (whatsThis_) whatsThis_->close();
    event->accept();
    if (!m_bReplaced) windows_.ChoiceAbandoned();
}

}  // namespace tessaly
