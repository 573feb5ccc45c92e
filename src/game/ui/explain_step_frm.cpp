// The explanation window: its labels and buttons, and where it stands beside the main window.
#include "game/ui/explain_step_frm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "game/core/twips.h"
#include "game/widgets/window_style.h"

namespace tessaly {

namespace {

// Wide enough for a naked set's list of removals on a few lines.
constexpr int kWidthTwips = 5700;
// The gap between the main window's frame and this one.
constexpr int kGap = 8;

}  // namespace

ExplainStep_frm::ExplainStep_frm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Explain a Step"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    SetBackgroundColor(*this, Qt::white);
    setFont(NamedFont(QStringLiteral("Arial"), 11));

    lblTechnique = new QLabel(this);
    lblTechnique->setFont(NamedFont(QStringLiteral("Arial"), 12, true));
    lblTechnique->setTextFormat(Qt::PlainText);
    lblExplanation = new QLabel(this);
    lblExplanation->setTextFormat(Qt::PlainText);
    lblExplanation->setWordWrap(true);
    lblExplanation->setTextInteractionFlags(Qt::NoTextInteraction);

    btnApply = new QPushButton(tr("&Apply"), this);
    btnApply->setToolTip(tr("Carry the step out (Shift+F3)"));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setToolTip(tr("Close (Esc)"));
    // Neither button takes Enter: the window never has the keys unless the player clicks into it.
    btnApply->setAutoDefault(false);
    btnClose->setAutoDefault(false);
    connect(btnApply, &QPushButton::clicked, this, &ExplainStep_frm::ApplyClicked,
            Qt::DirectConnection);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject, Qt::DirectConnection);
    // Once the player has clicked into this window it has the keys: the command's own shortcut
    // carries the step out here too.
    auto* again = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(again, &QShortcut::activated, this, &ExplainStep_frm::ApplyClicked,
            Qt::DirectConnection);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTechnique);
    layout->addWidget(lblExplanation, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblExplanation->setFixedWidth(Twips(kWidthTwips));
}

void ExplainStep_frm::ShowStep(const QString& heading, const QString& text) {
    lblTechnique->setText(heading);
    lblExplanation->setText(text);
    adjustSize();
    const QWidget* owner = parentWidget();
    const QScreen* where = owner != nullptr && owner->screen() != nullptr
                               ? owner->screen()
                               : QGuiApplication::primaryScreen();
    if (owner != nullptr && where != nullptr) {
        const QRect outer = frameGeometry();
        // The frame the window manager adds, known once the window has been shown.
        const QSize frame = outer.size() - geometry().size();
        const QRect place =
            PlaceBeside(size() + frame, owner->frameGeometry(), where->availableGeometry());
        move(place.topLeft());
    }
    show();
    raise();
}

QRect ExplainStep_frm::PlaceBeside(const QSize& size, const QRect& owner, const QRect& available) {
    const auto fits = [&](const QPoint& corner) { return available.contains(QRect(corner, size)); };
    const QPoint right(owner.right() + 1 + kGap, owner.top());
    if (fits(right)) return {right, size};
    const QPoint below(owner.left(), owner.bottom() + 1 + kGap);
    if (fits(below)) return {below, size};
    const QPoint left(owner.left() - kGap - size.width(), owner.top());
    if (fits(left)) return {left, size};
    // Over the board's lower right corner, kept on the screen.
    const int x = std::clamp(owner.left() + owner.width() - kGap - size.width(), available.left(),
                             std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(owner.top() + owner.height() - kGap - size.height(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

}  // namespace tessaly
