// The What's-this window: three views in the same places, one shown at a time.
#include "game/ui/whats_this_frm.h"

#include <QLabel>

#include "game/resources/pictures.h"
#include "game/widgets/accessible_controls.h"
#include "game/widgets/controls.h"
#include "game/widgets/key_button.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// The side of the square example picture; it sizes both the pixmap and its label, so the picture
// fills its label exactly.
constexpr int kPictureTwips = 2700;

// References to the four member pointers of one view, so makeView can store the labels it creates
// straight into those members.
struct View {
    QLabel*& title;
    QLabel*& description;
    QLabel*& picture;
    QLabel*& caption;
};

}  // namespace

// No title-bar buttons: the window is closed by its own button.
WhatsThis_frm::WhatsThis_frm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // The widget is deleted when it closes, so any pointer kept to it dangles after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("What is Sudoku?"));
    SetPaper(*this);
    setFont(NamedFont(QStringLiteral("Arial"), 9.75));
    // The controls must exist before HideAllDescriptions, which dereferences all twelve view
    // pointers.
    CreateControls();
    setFixedSize(Twips(7800), Twips(4350));
    // The window starts with no view visible; the opener picks one with ShowSudoku, ShowSudokuX or
    // ShowTridoku.
    HideAllDescriptions();
}

void WhatsThis_frm::CreateControls() {
    const QFont titleFont = NamedFont(QStringLiteral("Arial"), 12, true);
    const QFont captionFont = NamedFont(QStringLiteral("Arial"), 9.75, true);
    // All three views use the same geometry, text on the left and picture with caption on the
    // right, so they overlap and only visibility tells them apart.
    const auto makeView = [&](const View& view, const QString& title, const QString& description,
                              PuzzleType type, const QString& caption) {
        view.title = new QLabel(title, this);
        view.title->setFont(titleFont);
        view.title->setGeometry(TwipsRect(240, 240, 4300, 360));
        view.description = new QLabel(description, this);
        // Plain text, so the description is never read as rich text.
        view.description->setTextFormat(Qt::PlainText);
        view.description->setWordWrap(true);
        view.description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.description->setGeometry(TwipsRect(240, 720, 4300, 3000));
        view.picture = new QLabel(this);
        // The pixmap is drawn at the pixel size of its label.
        view.picture->setPixmap(ExampleGridPicture(type, Twips(kPictureTwips)));
        view.picture->setGeometry(TwipsRect(4800, 240, kPictureTwips, kPictureTwips));
        view.caption = new QLabel(caption, this);
        view.caption->setFont(captionFont);
        view.caption->setAlignment(Qt::AlignCenter);
        view.caption->setGeometry(TwipsRect(4800, 3000, kPictureTwips, 300));
    };
    // Each call fills one view's members in the order title, description, picture, caption,
    // matching the fields of View.
    makeView({lblTitleSudoku, lblSudokuDescription, picSudoku, lblTitleSudoku2},
             tr("What is Sudoku?"),
             tr("Sudoku puzzles are fun and are also a great way to test your logic skills. The "
                "aim of the puzzle is to enter a number between 1 and 9 in each cell of a grid. "
                "Various digits exist in some cells at the start of the game to help start you "
                "off and provide clues for solving the puzzle. Each row, column, and region must "
                "contain only one instance of each number."),
             PuzzleType::Sudoku, tr("A Sudoku Grid"));
    makeView({lblTitleSudokuX, lblSudokuXDescription, picSudokuX, lblTitleSudokuX2},
             tr("What is Sudoku-X?"),
             tr("Sudoku X is one of the many variations of the standard sudoku game. The rules "
                "are similar to a standard sudoku game but in sudoku-x, the diagonals must also "
                "contain the unique numbers from 1 to 9 (or higher if playing with a larger "
                "grid)."),
             PuzzleType::SudokuX, tr("A Sudoku-X Grid"));
    makeView({lblTitleTridoku, lblTridokuDescription, picTridoku, lblTitleTridoku2},
             tr("What is Tridoku?"),
             tr("Tridoku is a new game based on the concept of sudoku but using triangles "
                "instead of squares.  The main grid is divided into smaller triangles (areas). "
                "Each area must contain the unique numbers 1 to 4, or 1 to 9 (depending on grid "
                "size). Also, each row (but not column) must contain the unique numbers 1 to 4 "
                "(or 1 to 9 with larger grids)"),
             PuzzleType::Tridoku, tr("A Tridoku Grid"));

    // A KeyButton, so Tab, Space and Return reach it as well as the mouse.
    btnClose = new KeyButton(this);
    btnClose->setGeometry(TwipsRect(6000, 3660, 1500, 450));
    // The picture is made after setGeometry, so it takes the button's final size.
    btnClose->setPixmap(CaptionButtonPicture(btnClose->size(), tr("Close")));
    btnClose->setCursor(Qt::PointingHandCursor);
    btnClose->setAccessibleName(tr("Close"));
    // Without this role a screen reader would present the button as static text.
    SetAccessibleRole(*btnClose, QAccessible::Button);
    // Click comes from ClickLabel and is raised by a mouse press as well as by Space or Return.
    connect(btnClose, &ClickLabel::Click, this, &WhatsThis_frm::btnClose_Click,
            Qt::DirectConnection);
}

void WhatsThis_frm::HideAllDescriptions() {
    // Hides every part of every view; each Show method calls this first, so exactly one view is
    // visible afterwards.
    for (QLabel* part : {lblTitleSudoku, lblSudokuDescription, picSudoku, lblTitleSudoku2,
                         lblTitleSudokuX, lblSudokuXDescription, picSudokuX, lblTitleSudokuX2,
                         lblTitleTridoku, lblTridokuDescription, picTridoku, lblTitleTridoku2}) {
        part->hide();
    }
}

// Shows only the Sudoku view: title, description, example grid and caption.
void WhatsThis_frm::ShowSudoku() {
    HideAllDescriptions();
    for (QLabel* part : {lblTitleSudoku, lblSudokuDescription, picSudoku, lblTitleSudoku2})
        part->show();
}

// Shows only the Sudoku-X view: title, description, example grid and caption.
void WhatsThis_frm::ShowSudokuX() {
    HideAllDescriptions();
    for (QLabel* part : {lblTitleSudokuX, lblSudokuXDescription, picSudokuX, lblTitleSudokuX2})
        part->show();
}

// Shows only the Tridoku view: title, description, example grid and caption.
void WhatsThis_frm::ShowTridoku() {
    HideAllDescriptions();
    for (QLabel* part : {lblTitleTridoku, lblTridokuDescription, picTridoku, lblTitleTridoku2})
        part->show();
}

void WhatsThis_frm::btnClose_Click() {
    // Because of WA_DeleteOnClose, closing also destroys the window.
    close();
}

}  // namespace tessaly
