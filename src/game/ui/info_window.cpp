// The help and about windows' common frame.
#include "game/ui/info_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include "game/auxiliary/open_document.h"
#include "game/core/twips.h"
#include "game/core/web_addresses.h"
#include "game/resources/pictures.h"
#include "game/widgets/accessible_controls.h"
#include "game/widgets/controls.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// The title picture spans the whole width, 900 twips high.
constexpr int kTitleHeightTwips = 900;

}  // namespace

// A fixed dialog border with a title only: no system menu, no minimise or maximise box; as an
// owned dialog it has no taskbar entry and opens centred on its owner.
InfoWindow::InfoWindow(QWidget* owner, int widthTwips, int heightTwips, const QString& titleWord)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    SetPaper(*this);
    setFont(NamedFont(QStringLiteral("Arial"), 8.25));
    // A fixed size: the window cannot be resized, and the twip layouts of the derived windows rely
    // on that.
    setFixedSize(Twips(widthTwips), Twips(heightTwips));

    imgTitle = new QLabel(this);
    imgTitle->setGeometry(TwipsRect(0, 0, widthTwips, kTitleHeightTwips));
    // The picture is made at the label's size, so the geometry has to be set first.
    imgTitle->setPixmap(TitlePicture(imgTitle->size(), titleWord));

    // The label and Back are created without a place; a derived window must call PlaceWebsite and
    // PlaceBack.
    lblWebsite = new HoverLabel(this);
    lblWebsite->setText(QString::fromLatin1(kHomePageCaption));
    lblWebsite->setTextFormat(Qt::PlainText);
    lblWebsite->setFont(NamedFont(QStringLiteral("Arial"), 9.75));
    QPalette palette = lblWebsite->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    lblWebsite->setPalette(palette);
    lblWebsite->setCursor(Qt::UpArrowCursor);
    // A direct connection runs the handler inside the label's click signal.
    connect(lblWebsite, &ClickLabel::Click, this, &InfoWindow::lblWebsite_Click,
            Qt::DirectConnection);

    picBack = new ClickLabel(this);
    picBack->setCursor(Qt::PointingHandCursor);
    picBack->setToolTip(tr("Back"));
    picBack->setAccessibleName(tr("Back"));
    SetAccessibleRole(*picBack, QAccessible::Button);
    SetAccessibleRole(*lblWebsite, QAccessible::Link);
    connect(picBack, &ClickLabel::Click, this, &InfoWindow::picBack_Click, Qt::DirectConnection);

    // With these filters, a key pressed while either control has focus reaches the window's key
    // handling first.
    lblWebsite->installEventFilter(this);
    picBack->installEventFilter(this);
}

void InfoWindow::PlaceWebsite(const QRect& where) {
    lblWebsite->setGeometry(where);
}

void InfoWindow::PlaceBack(const QRect& where) {
    picBack->setGeometry(where);
    // The Back pixmap is drawn at the given size, so PlaceBack has to receive its final rectangle.
    picBack->setPixmap(
        BackPicture(where.size(), tr("Back"), NamedFont(QStringLiteral("Arial"), 9.75, true)));
}

void InfoWindow::lblWebsite_Click() {
    OpenDocument(QStringLiteral("open"), QString::fromLatin1(kHomePageAddress));
}

void InfoWindow::picBack_Click() {
    // Rejected ends exec(), so ShowHelp and its caller resume.
    done(QDialog::Rejected);
}

// Returns true for every key, so no key passes to the controls or the owner.
bool InfoWindow::Form_KeyPress(int key) {
    if (key == Qt::Key_Escape) picBack_Click();
    return true;
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
    Form_KeyPress(event->key());
    event->accept();
}

// Every key press to a watched control is routed to the window and consumed; other events take the
// normal path.
bool InfoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaly
