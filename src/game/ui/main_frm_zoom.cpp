// The main window's zoom: the "View" menu, sizing the window for a new board on the screen's free
// area, the factor following the window's size, and placing every control at the factor.
#include "game/ui/main_frm.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "game/board/board_geometry.h"
#include "game/core/twips.h"
#include "game/core/zoom.h"

namespace tessaly {

namespace {

// A player's resizing is remembered once the window has kept its size this long, so dragging a
// border does not write the settings file at every step.
constexpr int kStoreDelayMs = 400;

// How often, and for how long, a window sized before the window manager framed it looks for its
// frame. A manager that frames a window without moving it sends no move event, so the window asks;
// without a manager (or on a platform with no frames) it stops asking after a while.
constexpr int kFrameWaitIntervalMs = 20;
constexpr int kFrameWaitTicks = 250;

constexpr Qt::WindowStates kKeepsItsSize =
    Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

}  // namespace

void Main_frm::CreateViewMenu() {
    mnuView = new QMenu(tr("&View"), this);
    menuBar()->insertMenu(mnuHelp->menuAction(), mnuView);
    mnuZoomIn = mnuView->addAction(tr("Zoom &In"));
    // Ctrl+= as well: on most keyboards "+" is the shifted "=".
    mnuZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut = mnuView->addAction(tr("Zoom &Out"));
    mnuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuZoomReset = mnuView->addAction(tr("&Normal Size"));
    mnuZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(mnuZoomIn, &QAction::triggered, this, &Main_frm::mnuZoomIn_Click, Qt::DirectConnection);
    connect(mnuZoomOut, &QAction::triggered, this, &Main_frm::mnuZoomOut_Click,
            Qt::DirectConnection);
    connect(mnuZoomReset, &QAction::triggered, this, &Main_frm::mnuZoomReset_Click,
            Qt::DirectConnection);
    mnuView->addSeparator();
    mnuFullScreen = mnuView->addAction(tr("&Full Screen"));
    mnuFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    mnuFullScreen->setCheckable(true);
    connect(mnuFullScreen, &QAction::triggered, this, &Main_frm::mnuFullScreen_Click,
            Qt::DirectConnection);

    // The menu bar stays on one line: a window narrower than it would wrap it and push the
    // content down by a line.
    setMinimumWidth(menuBar()->sizeHint().width());

    zoomStoreTimer_ = new QTimer(this);
    zoomStoreTimer_->setSingleShot(true);
    zoomStoreTimer_->setInterval(kStoreDelayMs);
    connect(zoomStoreTimer_, &QTimer::timeout, this, [this] { StoreChosenZoom(zoom_); });

    frameWait_ = new QTimer(this);
    frameWait_->setInterval(kFrameWaitIntervalMs);
    connect(frameWait_, &QTimer::timeout, this, &Main_frm::FitOnceFramed);
}

void Main_frm::FlushZoomChoice() {
    // A size the player left the window at just before it goes is still remembered.
    if (zoomStoreTimer_ != nullptr && zoomStoreTimer_->isActive()) {
        zoomStoreTimer_->stop();
        StoreChosenZoom(zoom_);
    }
}

void Main_frm::RecordZoomed(QWidget* control, std::optional<TwipsBox> box, PicturePainter picture) {
    ZoomedControl zoomed{control, box, control->font().pixelSize(), picture};
    zoomed_.push_back(zoomed);
    if (box) control->setGeometry(ZoomRect(*box));
}

QRect Main_frm::ZoomRect(const TwipsBox& box) const {
    return TwipsRect(box.left, box.top, box.width, box.height, zoom_).translated(zoomOrigin_);
}

ZoomFrame Main_frm::CurrentZoomFrame() const {
    const GridLayout layout = zoomLayout_ ? *zoomLayout_ : *LayoutFromCode(9);
    const TwipsSize size = WindowSize(zoomLayout_ ? zoomType_ : PuzzleType::Sudoku, layout);
    // The bars keep the system's size: they are taken off before the factor is found.
    const int bars = menuBar()->sizeHint().height() + sbStatus->sizeHint().height();
    return {QSize(Twips(size.width), Twips(size.height)), bars};
}

QRect Main_frm::AvailableArea() const {
    const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    // Without any screen (none attached) the window keeps the given size: 1 fits a large area.
    return where != nullptr ? where->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
}

bool Main_frm::FrameKnown() const {
    const QSize known = frameGeometry().size() - geometry().size();
    return known.width() > 0 || known.height() > 0;
}

QSize Main_frm::FrameExtra() const {
    if (FrameKnown()) return frameGeometry().size() - geometry().size();
    // The window manager has not framed the window yet (it is sized before it first shows, or
    // just after): a title bar and thin borders are allowed for, so the frame fits too.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {2 * border, title + 2 * border};
}

void Main_frm::ApplyZoom() {
    zoomOrigin_ = CentredContentOrigin(CurrentZoomFrame(), zoom_, size());
    const double ratio = devicePixelRatioF();
    for (const ZoomedControl& zoomed : zoomed_) {
        if (zoomed.widget == nullptr) continue;
        if (zoomed.basePixelSize > 0) {
            QFont font = zoomed.widget->font();
            font.setPixelSize(
                std::max(1, static_cast<int>(std::lround(zoomed.basePixelSize * zoom_))));
            zoomed.widget->setFont(font);
        }
        if (!zoomed.box) continue;
        const QRect where = ZoomRect(*zoomed.box);
        zoomed.widget->setGeometry(where);
        if (zoomed.picture != nullptr) {
            // Painted again at the size it shows, in device pixels, so it stays sharp.
            const int side = std::min(where.width(), where.height());
            QPixmap picture = zoomed.picture(static_cast<int>(std::lround(side * ratio)));
            picture.setDevicePixelRatio(ratio);
            if (auto* label = qobject_cast<QLabel*>(zoomed.widget.data()))
                label->setPixmap(picture);
        }
    }
    for (int n = 1; n <= kMaxNumber; ++n)
        PlaceNumberButton(n, n == m_nCurrentNumber);
    PlaceProgressBar();

    if (!zoomLayout_) return;
    const GridLayout& layout = *zoomLayout_;
    if (board.ceCell.Count() > 0 || board.ceTriangle.Count() > 0) {
        shpBackground->setGeometry(ZoomRect(BackgroundBox(zoomType_, layout)));
    }
    for (const auto& [index, cell] : board.ceCell) {
        cell->SetZoom(zoom_);
        cell->setGeometry(
            ZoomRect(CellBox(zoomType_, layout, RowOfIndex(index), ColumnOfIndex(index))));
    }
    for (const auto& [index, pair] : board.ceTriangle) {
        pair->SetZoom(zoom_);
        pair->setGeometry(
            ZoomRect(CellBox(zoomType_, layout, RowOfIndex(index), ColumnOfIndex(index))));
    }
}

void Main_frm::FitWindowToBoard() {
    zoomType_ = session.game.puzzle.nPuzzleType;
    zoomLayout_ = session.game.layout;
    FitWindowToArea(AvailableArea());
}

void Main_frm::FitWindowToArea(const QRect& available) {
    if (windowState() & kKeepsItsSize) {
        FollowWindowSize();
        return;
    }
    const ZoomFrame frame = CurrentZoomFrame();
    // Placed again once the window manager has framed the window and the frame is known.
    if (FrameKnown()) {
        frameWait_->stop();
    } else {
        frameWaitTicks_ = 0;
        frameWait_->start();
    }
    zoom_ = ZoomForNewBoard(frame, available.size(), FrameExtra(), LoadChosenZoom());
    ResizeForZoom();
    // Centred on the area once the window has its final size; a window too large for the area
    // even at the smallest factor keeps its top-left corner on it.
    const QSize outer = WindowSizeForZoom(frame, zoom_) + FrameExtra();
    move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
         available.top() + std::max(0, (available.height() - outer.height()) / 2));
}

void Main_frm::ResizeForZoom() {
    requestedSize_ = WindowSizeForZoom(CurrentZoomFrame(), zoom_);
    resize(requestedSize_);
    ApplyZoom();
}

void Main_frm::SetZoomFactor(double zoom) {
    if (windowState() & kKeepsItsSize) showNormal();
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    ResizeForZoom();
}

void Main_frm::FitOnceFramed() {
    if (!frameWait_->isActive()) return;
    if (FrameKnown() && isVisible()) {
        frameWait_->stop();
        FitWindowToArea(AvailableArea());
    } else if (++frameWaitTicks_ >= kFrameWaitTicks) {
        frameWait_->stop();
    }
}

void Main_frm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOnceFramed();
}

void Main_frm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Also when the window manager took the window out of full screen.
    if (mnuFullScreen != nullptr) mnuFullScreen->setChecked(isFullScreen());
    FollowWindowSize();
    // A size the window did not ask for is the player's: dragged, maximised or restored. The
    // window's own request is answered by one resize at most.
    const bool asked = size() == requestedSize_;
    requestedSize_ = QSize();
    if (!asked && isVisible() && !isMinimized()) zoomStoreTimer_->start();
}

void Main_frm::FollowWindowSize() {
    if (isMinimized()) return;
    // The size of the present factor keeps that factor exactly; any other gives the factor at
    // which the content fills it.
    const ZoomFrame frame = CurrentZoomFrame();
    if (size() != WindowSizeForZoom(frame, zoom_)) zoom_ = ZoomForWindowSize(frame, size());
    ApplyZoom();
}

void Main_frm::ZoomTo(double zoom, bool storeWanted) {
    const QRect area = AvailableArea();
    const double fitting = LargestFittingZoom(CurrentZoomFrame(), area.size(), FrameExtra());
    const double shown = std::min(zoom, fitting);
    if (std::abs(shown - zoom_) > 1e-9 || (windowState() & kKeepsItsSize)) {
        SetZoomFactor(shown);
        // Kept on the screen: a window that grew past the area's right or bottom edge moves back.
        const QSize outer = WindowSizeForZoom(CurrentZoomFrame(), zoom_) + FrameExtra();
        const QPoint corner(std::clamp(pos().x(), area.left(),
                                       std::max(area.left(), area.right() + 1 - outer.width())),
                            std::clamp(pos().y(), area.top(),
                                       std::max(area.top(), area.bottom() + 1 - outer.height())));
        if (corner != pos()) move(corner);
    }
    zoomStoreTimer_->stop();
    StoreChosenZoom(storeWanted ? zoom : zoom_);
}

void Main_frm::mnuFullScreen_Click() {
    // The board scales with the screen as it does with a maximised window; leaving full screen
    // returns to the window as it was.
    if (isFullScreen()) {
        if (maximisedBeforeFullScreen_) {
            showMaximized();
        } else {
            showNormal();
        }
    } else {
        maximisedBeforeFullScreen_ = isMaximized();
        showFullScreen();
    }
    mnuFullScreen->setChecked(isFullScreen());
}

void Main_frm::mnuZoomIn_Click() {
    ZoomTo(NextZoomStep(zoom_), false);
}

void Main_frm::mnuZoomOut_Click() {
    ZoomTo(PreviousZoomStep(zoom_), false);
}

void Main_frm::mnuZoomReset_Click() {
    // The choice is the given size, even where the screen has room only for less.
    ZoomTo(1.0, true);
}

}  // namespace tessaly
