// The print command and the drawing of the window's client area onto the printer's pages.
#include "game/ui/printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <optional>

#include "game/board/board_operations.h"
#include "game/core/message_boxes.h"
#include "game/ui/main_frm.h"

namespace tessaly {

namespace {

// The texts of these messages, under their own translation context.
struct Printing {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

// A PDF file is complete when it ends with its end-of-file marker; a full disk or a folder that
// went away leaves it short or missing, which the PDF writer does not report.
bool IsCompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return false;
    constexpr qint64 kTail = 64;
    if (!file.seek(std::max<qint64>(0, file.size() - kTail))) return false;
    return file.read(kTail).contains("%%EOF");
}

// Asks for the printer and the copies; false when the player cancels.
bool AskForPrinter(QWidget& owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, &owner);
    dialog.setWindowTitle(Printing::tr("Please select printer..."));
    // Every copy is the one page of the board: there are no pages to choose from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

// The window as the game left it before printing, without the cursor's highlight, which is
// reset on the first cell. A board in play comes back paused; a board typed in for the solver
// goes back to its entry, because pausing it would hide the "Solve" button for good and start a
// clock on a board without solutions; a finished board stays finished, because pausing it would
// let its clock run again. The "Solve" layout comes first for a finished board, since "Solved"
// alone does not show again what "Print" hid.
void RestoreAfterPrinting(Main_frm& window, std::optional<ScreenMode> modeBefore) {
    if (window.session.game.layout.nBlockCount > 0) {
        if (modeBefore == ScreenMode::Manual) {
            window.SetScreenMode(ScreenMode::Manual);
        } else if (modeBefore == ScreenMode::Solved) {
            window.SetScreenMode(ScreenMode::Solve);
            window.SetScreenMode(ScreenMode::Solved);
        } else {
            window.SetScreenMode(ScreenMode::Solve);
            window.SetScreenMode(ScreenMode::Pause);
        }
    } else {
        // With no board the window goes back to where New Puzzle and Open can start one.
        window.SetScreenMode(ScreenMode::NoPuzzle);
    }
    window.ResetGridCursor();
    window.show();
}

}  // namespace

QRectF FitCentred(const QSizeF& area, const QRectF& page) {
    if (area.isEmpty() || page.isEmpty()) return {};
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    const QSizeF size = area * scale;
    return QRectF(page.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void PrintCopies(QPrinter& printer, int copies, const std::function<bool(QPainter&)>& drawCopy) {
    copies = std::max(copies, 1);
    // The copies are pages of their own; a printer that also made copies would multiply them.
    printer.setCopyCount(1);
    QPainter painter;
    if (!painter.begin(&printer)) throw PrintError("the printer could not be opened");
    for (int copy = 1; copy <= copies; ++copy) {
        if ((copy > 1 && !printer.newPage()) || !drawCopy(painter)) {
            painter.end();
            throw PrintError("a page could not be added");
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        throw PrintError("the printer did not take the pages");
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !IsCompletePdf(printer.outputFileName())) {
        throw PrintError("the file was not written completely");
    }
}

void PrintWidget(QWidget& area, QPrinter& printer, int copies) {
    // Drawn straight onto a printer, a widget would come out as one bitmap of the page; recorded
    // first, its text and lines reach the printer as they were drawn, at the printer's resolution.
    QPicture picture;
    QPainter recorder;
    if (!recorder.begin(&picture)) throw PrintError("the picture could not be recorded");
    area.render(&recorder, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!recorder.end()) throw PrintError("the picture could not be recorded");

    // The painter's origin is the top left of the printable area, which has the device's size.
    const QRectF printable(0, 0, printer.width(), printer.height());
    const QRectF target = FitCentred(QSizeF(area.size()), printable);
    PrintCopies(printer, copies, [&](QPainter& painter) {
        if (target.isEmpty()) return true;
        painter.save();
        painter.translate(target.topLeft());
        // A picture plays at its own resolution mapped onto the device's; the page's scale is
        // what remains.
        const double playScaleX =
            static_cast<double>(picture.logicalDpiX()) / printer.logicalDpiX();
        const double playScaleY =
            static_cast<double>(picture.logicalDpiY()) / printer.logicalDpiY();
        painter.scale(target.width() / area.width() * playScaleX,
                      target.height() / area.height() * playScaleY);
        painter.drawPicture(0, 0, picture);
        painter.restore();
        return true;
    });
}

void PrintBoard(Main_frm& window) {
    GameSession& session = window.session;
    if (session.play.bClockRunning) window.SetScreenMode(ScreenMode::Pause);
    const std::optional<ScreenMode> modeBefore = session.play.sResumeMode;

    bool failed = false;
    QString pdfFile;
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Tessaly"));
        if (!AskForPrinter(window, printer)) return;
        if (printer.outputFormat() == QPrinter::PdfFormat) pdfFile = printer.outputFileName();
        window.hide();
        // No cursor, highlight or shading on paper.
        ClearHighlights(window.board);
        window.SetScreenMode(ScreenMode::Print);
        PrintWidget(*window.client, printer, printer.copyCount());
    } catch (const std::exception&) {
        failed = true;
    }
    // A file the failed print began (empty or cut short) is no PDF: it goes. A complete one was
    // not touched by this print and stays.
    if (failed && !pdfFile.isEmpty() && !IsCompletePdf(pdfFile)) QFile::remove(pdfFile);
    RestoreAfterPrinting(window, modeBefore);
    if (failed) {
        Inform(&window, Printing::tr("Error printing"));
    }
}

}  // namespace tessaly
