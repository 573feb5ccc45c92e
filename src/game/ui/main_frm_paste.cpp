// Puzzles as text on the main window: copying the board as one line, pasting a puzzle from the
// clipboard, and a text or a file dropped on the window.
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

#include "game/core/message_boxes.h"
#include "game/storage/open_save_commands.h"
#include "game/storage/shared_text.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"

namespace tessaly {

namespace {

// How long the status bar says what was copied.
constexpr int kCopiedMessageMs = 4000;

}  // namespace

void Main_frm::CreatePasteMenus() {
    mnuFile->addSeparator();
    // Window shortcuts: a line edit with the focus (the name prompt is a window of its own)
    // keeps Ctrl+C and Ctrl+V for its text.
    mnuCopy = mnuFile->addAction(tr("&Copy Puzzle"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuCopyNumbers = mnuFile->addAction(tr("Copy C&urrent Numbers"));
    mnuCopyNumbers->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mnuPaste = mnuFile->addAction(tr("&Paste Puzzle"));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(mnuCopy, &QAction::triggered, this, &Main_frm::mnuCopy_Click, Qt::DirectConnection);
    connect(mnuCopyNumbers, &QAction::triggered, this, &Main_frm::mnuCopyNumbers_Click,
            Qt::DirectConnection);
    connect(mnuPaste, &QAction::triggered, this, &Main_frm::mnuPaste_Click, Qt::DirectConnection);
    setAcceptDrops(true);
}

void Main_frm::mnuCopy_Click() {
    if (board.ceCell.Count() == 0 && board.ceTriangle.Count() == 0) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(BoardLine(board, session.game, /*currentNumbers=*/false)));
    sbStatus->showMessage(tr("The puzzle's givens are on the clipboard as one line."),
                          kCopiedMessageMs);
}

void Main_frm::mnuCopyNumbers_Click() {
    if (board.ceCell.Count() == 0 && board.ceTriangle.Count() == 0) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(BoardLine(board, session.game, /*currentNumbers=*/true)));
    sbStatus->showMessage(tr("The numbers on the board are on the clipboard as one line."),
                          kCopiedMessageMs);
}

void Main_frm::mnuPaste_Click() {
    RunWindowCommand([this] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const bool text = data != nullptr && data->hasText();
        if (data == nullptr ||
            !TakeHandedOver(data->urls(), text ? std::optional(data->text()) : std::nullopt)) {
            Inform(this, tr("The clipboard holds no puzzle: copy one as text first."));
        }
    });
}

bool Main_frm::TakeHandedOver(const QList<QUrl>& urls, const std::optional<QString>& text) {
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) files.append(url);
    }
    if (files.size() > 1) {
        Inform(this, tr("Give one puzzle at a time: %n files were handed over.", nullptr,
                        static_cast<int>(files.size())));
        return true;
    }
    if (files.size() == 1) {
        // A puzzle file opens as the open command opens it; a puzzle text comes to the options
        // window through OfferPuzzle.
        PlayWindow view = PlayView();
        OpenPuzzleFile(view, session, files.front().toLocalFile());
        return true;
    }
    if (!text) return false;
    const TextPuzzle read = ReadTextPuzzle(*text);
    if (!read.puzzle) {
        Inform(this, read.message);
    } else {
        OfferPastedPuzzle(*read.puzzle);
    }
    return true;
}

void Main_frm::OfferPastedPuzzle(const PuzzleDefinition& puzzle) {
    if (windows_ == nullptr) return;
    CloseExplanation();  // the explanation window would stay behind alone
    windows_->ShowPastedPuzzle(puzzle);
}

void Main_frm::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (mnuPaste->isEnabled() && data != nullptr && (data->hasUrls() || data->hasText())) {
        event->acceptProposedAction();
    }
}

void Main_frm::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!mnuPaste->isEnabled() || data == nullptr) return;
    event->acceptProposedAction();
    // The program the drop came from waits until the drop ends: what it brought is taken once
    // it has, with whatever messages and questions that needs.
    const QList<QUrl> urls = data->urls();
    const std::optional<QString> text =
        data->hasText() ? std::optional(data->text()) : std::nullopt;
    QTimer::singleShot(0, this, [this, urls, text] {
        RunWindowCommand([this, &urls, &text] { (void)TakeHandedOver(urls, text); });
    });
}

}  // namespace tessaly
