// Printing the board: the print command of the main window, and the drawing of a widget onto
// the pages of a printer, each page holding the whole widget as large as the page allows.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <functional>
#include <stdexcept>

class QPainter;
class QPrinter;
class QWidget;

namespace tessaly {

class Main_frm;

// The printer could not take the pages (no output could be opened, a page was refused, the
// job failed or a file came out incomplete).
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where an area of the given size goes on a page: as large as the page allows with its aspect
// ratio kept, centred. An empty area or page gives an empty rectangle.
[[nodiscard]] QRectF FitCentred(const QSizeF& area, const QRectF& page);

// Opens the printer and prints `copies` copies (at least one) of what `drawCopy` paints, each
// copy from a page of its own; `drawCopy` starts on a fresh page and adds the further pages of its
// copy itself, returning false when one could not be added. The printer's own copy count is set
// to 1, so that each copy is printed exactly once. A PDF file must come out complete. Throws
// PrintError.
void PrintCopies(QPrinter& printer, int copies, const std::function<bool(QPainter&)>& drawCopy);

// Draws the widget with its visible children on `copies` pages of the printer (at least one),
// one whole picture of the widget per page, scaled to fit the printable area and centred. Text
// and lines stay vectors at the printer's resolution. The printer's own copy count is set to 1,
// so that each copy is printed exactly once. Throws PrintError.
void PrintWidget(QWidget& area, QPrinter& printer, int copies);

// The print command: pauses a running game, asks for the printer and the number of copies, and
// prints the board alone (the window in its "Print" mode) once per copy while the window is
// hidden. Afterwards the window shows again with the game paused (a board typed in for the solver
// goes back to its entry, a finished board stays finished, no board leaves the "NoPuzzle"
// layout) and the cursor on the first cell. Cancelling prints nothing and says nothing; any
// failure says "Error printing", removes the PDF file it began and never leaves the window
// hidden.
void PrintBoard(Main_frm& window);

}  // namespace tessaly
