// The help window's texts and pictures, and the web address's hover underline.
#include "game/ui/help_frm.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "game/core/program_info.h"
#include "game/core/twips.h"
#include "game/resources/pictures.h"
#include "game/widgets/controls.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// Sizes and places are in twips, turned into pixels by Twips and TwipsRect. The key column runs
// from 360 to 1980 and the text column from 2100 to 7560. That leaves a 120-twip gap between them
// and a 240-twip right margin in the 7800-wide window, the same margin as the headings (240 + 7320
// = 7560).
constexpr int kWidth = 7800;
constexpr int kHeight = 7440;
constexpr int kKeyLeft = 360;
constexpr int kKeyWidth = 1620;
constexpr int kTextLeft = 2100;
constexpr int kTextWidth = 5460;
// The side of the pen and pencil pictures. It sets both the pixmap's size and its label's square,
// so the picture fills its label exactly.
constexpr int kPictureTwips = 600;
// The headings' colour, the same dark blue InfoWindow gives the web-address label.
const QColor kDarkBlue(0x00, 0x00, 0x80);

// Plain text keeps a translated text from being read as markup. Word wrap inside the fixed
// rectangle, aligned to the top left, lets a long explanation take as many lines as its row's
// height allows.
QLabel* MakeText(QWidget* parent, const QString& text, const QRect& where, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(where);
    return label;
}

}  // namespace

// The window lives on the stack, so it is destroyed when exec() returns, after Back or Escape has
// ended it through done().
void ShowHelp(QWidget* owner) {
    Help_frm window(owner);
    window.exec();
}

// The title picture gets the single word "Help"; the title bar adds the program title. Mouse
// tracking makes the window see moves with no button pressed, so moving off the web label onto the
// window takes its underline away.
Help_frm::Help_frm(QWidget* owner) : InfoWindow(owner, kWidth, kHeight, tr("Help")) {
    setWindowTitle(tr("%1 - Help").arg(QString::fromLatin1(kProgramTitle)));
    CreateControls();
    setMouseTracking(true);
}

void Help_frm::CreateControls() {
    const QFont heading = NamedFont(QStringLiteral("Arial"), 9.75);
    const QFont text = NamedFont(QStringLiteral("Arial"), 8.25);
    const QFont key = NamedFont(QStringLiteral("Arial"), 8.25, true);
    const auto makeHeading = [&](const QString& caption, int top) {
        QLabel* label = MakeText(this, caption, TwipsRect(240, top, 7320, 300), heading);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kDarkBlue);
        label->setPalette(palette);
        return label;
    };
    // One row of a group: the key (or a picture) on the left, its text beside it.
    const auto row = [&](const QString& keyText, bool bold, int top, int height,
                         const QString& explanation) {
        // An empty key text leaves the left column to a picture placed on its own: pen and pencil
        // sit at 360 + 300 = 660 to 1260 twips, inside the key column.
        if (!keyText.isEmpty())
            MakeText(this, keyText, TwipsRect(kKeyLeft, top, kKeyWidth, height), bold ? key : text);
        MakeText(this, explanation, TwipsRect(kTextLeft, top, kTextWidth, height), text);
    };
    const auto picture = [&](const QPixmap& pixmap, int top) {
        auto* label = new QLabel(this);
        label->setGeometry(TwipsRect(kKeyLeft + 300, top, kPictureTwips, kPictureTwips));
        label->setPixmap(pixmap);
        return label;
    };

    lblMouseControls = makeHeading(tr("Mouse Controls"), 1020);
    row(tr("Left Click"), true, 1380, 780,
        tr("Left click on a cell to highlight it and make it active. You can then enter numbers "
           "into the active cell by clicking on the numbers above the sudoku grid, or by pressing "
           "the relevant number on your keyboard."));
    imgPen = picture(PenPicture(Twips(kPictureTwips)), 2220);
    row({}, true, 2280, 660,
        tr("Pen Mode: Select the 'Pen' tool when you are sure of a number. Once 'Pen Mode' is "
           "selected, enter the number into the active cell using your keyboard, or the numbers "
           "at the top of the sudoku grid."));
    imgPencil = picture(PencilPicture(Twips(kPictureTwips)), 3000);
    row({}, true, 3060, 660,
        tr("Pencil Mode: Select this tool to enter more than one number (notes) into the active "
           "cell. This can be useful to keep track of possible solutions to a particular cell."));

    lblKeyboardControls = makeHeading(tr("Keyboard Controls"), 3900);
    row(tr("Up, Down, Left, Right"), true, 4260, 480,
        tr("Moves the current highlighted cell around the grid"));
    row(tr("Space"), true, 4800, 300,
        tr("Alternates between 'Pen' and 'Pencil' mode (see above)."));
    // Passing false draws this key in the plain text font rather than the bold key font.
    row(tr("P"), false, 5160, 300, tr("Pauses/Unpauses the timer"));
    row(tr("Delete"), true, 5520, 300,
        tr("Deletes the contents of the currently highlighted cell."));
    row(tr("1-9,A-F"), true, 5880, 480,
        tr("Places a guess, or a note (depending on whether you are in 'Pen' or 'Pencil' mode)."));

    // Back ends at 6360 + 1200 = 7560, the text column's right edge, and at 6720 + 540 = 7260,
    // inside the 7440-high window.
    PlaceWebsite(TwipsRect(240, 6900, 2400, 300));
    PlaceBack(TwipsRect(6360, 6720, 1200, 540));
}

// Move events come constantly, so the font is set only when the underline actually changes.
void Help_frm::SetWebsiteUnderlined(bool underlined) {
    QFont font = lblWebsite->font();
    if (font.underline() == underlined) return;
    font.setUnderline(underlined);
    lblWebsite->setFont(font);
}

void Help_frm::lblWebsite_MouseMove() {
    SetWebsiteUnderlined(true);
}

void Help_frm::Form_MouseMove() {
    SetWebsiteUnderlined(false);
}

// Any move the window itself receives clears the underline; the label's own events set it again.
void Help_frm::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    InfoWindow::mouseMoveEvent(event);
}

// InfoWindow installs this filter on lblWebsite, so the label's Enter, Move and Leave events come
// here. Every event is still passed on, so InfoWindow can take the key presses.
bool Help_frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblWebsite) {
        // The pointer can leave the label straight out of the window, where the window sees no
        // move; the underline goes then too.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            lblWebsite_MouseMove();
        } else if (event->type() == QEvent::Leave) {
            Form_MouseMove();
        }
    }
    return InfoWindow::eventFilter(watched, event);
}

}  // namespace tessaly
