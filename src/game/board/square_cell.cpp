// The square cell: its members, its colour rule and its painting.
#include "game/board/square_cell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <string>

#include "game/board/cell_colors.h"
#include "game/board/cell_text.h"
#include "game/core/color_settings.h"
#include "game/core/twips.h"

namespace tessaly {

namespace {

// Sets the number's face and also caps the note face in NoteGridNow, so changing it resizes both.
constexpr double kNumberPoints = 20.25;

// Note label n sits in a grid of five columns and three rows: 1-5, 6-A, B-F.
QRect NoteLabelRect(int n, double zoom) {
    // Cells of 120 x 210 twips. Example: n = 7 gives column (6 % 5) = 1 and row 6 / 5 = 1, so the
    // label sits at (120, 210); n = 15 sits at (480, 420).
    return TwipsRect(((n - 1) % 5) * 120, ((n - 1) / 5) * 210, 120, 210, zoom);
}

}  // namespace

sdCell::sdCell(const GameSession& session, int index, QWidget* parent)
    : QWidget(parent), session_(session), m_nIndex(index) {
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle before anything else, so Qt need not clear the widget
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The frame colour is only taken here and in FollowColors.
    m_nHighlightColor = CursorFrameColor(session_.colors);
    SetBackground(session_.colors.nColorBackground);
}

void sdCell::SetBackground(int32_t color) {
    const CellColors& colors = session_.colors;
    // The plain background is replaced by the normal colour for this cell, which depends on
    // whether it lies on a Sudoku-X diagonal.
    if (color == colors.nColorBackground) color = NormalColor(colors, m_bIsPartOfSudokuX);
    m_nBackColor = color;
    int32_t painted = color;
    if (m_bShaded) {
        const auto shaded = ShadedColor(colors, color);
        // m_nBackColor already holds the new colour at this point, so a later
        // SetShadedBlock(false) paints it.
        if (!shaded) return;  // the cell keeps the background it has
        painted = *shaded;
    }
    m_nPaintedColor = painted;
    update();
}

void sdCell::ShowNumber(int16_t nNumber) {
    // The ink kind is left as it is, so the number keeps the ink chosen by the last SetSolution.
    m_sNumberText = SymbolText(nNumber);
    m_bNumberVisible = true;
    update();
}

void sdCell::HideNoteLabels() {
    m_bNoteVisible.fill(false);
    update();
}

void sdCell::ClearNoteFlagsAndLabels() {
    m_bNotes.fill(false);
    HideNoteLabels();
}

bool sdCell::ShowsSymbolOf(int16_t nNumber) const {
    return m_bNumberVisible && m_sNumberText == SymbolText(nNumber);
}

void sdCell::ToggleTypedNumber() {
    // The same symbol again hides the number; any other symbol, or an empty cell, shows the
    // current number.
    if (ShowsSymbolOf(m_nCurrentNumber)) {
        m_bNumberVisible = false;
        update();
    } else {
        ShowNumber(m_nCurrentNumber);
    }
}

bool sdCell::NoteVisible(int n) const {
    return n >= 1 && n <= kMaxNumber && m_bNoteVisible[n];
}

bool sdCell::NoteFlag(int n) const {
    return n >= 1 && n <= kMaxNumber && m_bNotes[n];
}

void sdCell::DeletePressed() {
    // A given keeps its number, and ClearNotes then returns early because a number still shows, so
    // Delete on a given changes nothing.
    if (!m_bIsStartingNumber && m_bNumberVisible) ClearNumber();
    ClearNotes();
}

void sdCell::SetPartOfSudokuX(bool bIsPartOfSudokuX) {
    m_bIsPartOfSudokuX = bIsPartOfSudokuX;
    SetBackground(session_.colors.nColorBackground);
}

void sdCell::SetSolution(int16_t nNumber, bool bIsStartingNumber) {
    m_nSolution = nNumber;
    m_bIsStartingNumber = bIsStartingNumber;
    SetBackground(session_.colors.nColorBackground);
    ClearNoteFlagsAndLabels();
    // The text is set even for a hidden number, so the number shows as soon as m_bNumberVisible
    // turns true.
    m_sNumberText = SymbolText(nNumber);
    m_inkKind = bIsStartingNumber ? NumberInkKind::Given : NumberInkKind::Player;
    m_bNumberVisible = bIsStartingNumber;
    m_bHighlightVisible = false;
    update();
}

void sdCell::SetNotes(const NoteFlags& bNotesVisible) {
    // The flags are indexed from 1 through operator(). The loop stops at the shorter of their size
    // and 15, so extra flags are ignored.
    for (int n = 1; n <= bNotesVisible.size() && n <= kMaxNumber; ++n) {
        m_bNotes[n] = bNotesVisible(n);
    }
}

sdCell::NoteFlags sdCell::Notes() const {
    // Sized by N. Example: with N = 9, notes 1..9 are copied and flags 10..15 are dropped.
    NoteFlags flags(m_nMaxNumber);
    for (int n = 1; n <= flags.size() && n <= kMaxNumber; ++n)
        flags(n) = m_bNotes[n];
    return flags;
}

void sdCell::ShowNotes() {
    for (int n = 1; n <= kMaxNumber; ++n)
        m_bNoteVisible[n] = !m_bNumberVisible && m_bNotes[n];
    update();
}

void sdCell::SetManualEntry(bool bManual) {
    // Leaving manual entry (false) changes nothing.
    if (bManual) ClearNoteFlagsAndLabels();
}

int16_t sdCell::CellValue() const {
    // The value is read back from the shown text, not from a stored number.
    return m_bNumberVisible ? SymbolValue(m_sNumberText) : int16_t{0};
}

void sdCell::SetCellValue(int16_t nNumber) {
    if (nNumber != 0) {
        ShowNumber(nNumber);
    } else {
        m_bNumberVisible = false;
    }
    ShowNotes();
}

void sdCell::SetMaxNumber(int16_t nNumber) {
    m_nMaxNumber = nNumber;
    ClearNoteFlagsAndLabels();
    m_bNumberVisible = false;
    update();
}

void sdCell::ResetCell() {
    ClearNoteFlagsAndLabels();
    // A given shows its solution again; every other cell is emptied.
    if (m_bIsStartingNumber) {
        ShowNumber(m_nSolution);
    } else {
        m_bNumberVisible = false;
    }
    SetBackground(session_.colors.nColorBackground);
}

bool sdCell::IsSolved() const {
    return m_bNumberVisible && m_sNumberText == SymbolText(m_nSolution);
}

void sdCell::Solve() {
    HideNoteLabels();
    ShowNumber(m_nSolution);
    SetBackground(session_.colors.nColorBackground);
}

void sdCell::ShowError() {
    // An empty cell, or one showing the right symbol, gets the normal background.
    if (m_bNumberVisible && m_sNumberText != SymbolText(m_nSolution)) {
        SetBackground(session_.colors.nColorError);
    } else {
        SetBackground(session_.colors.nColorBackground);
    }
}

void sdCell::ShowHint() {
    SetBackground(session_.colors.nColorCellHint);
}

void sdCell::SetHighlightVisible(bool bVisible) {
    m_bHighlightVisible = bVisible;
    update();
}

void sdCell::WriteNumber() {
    // Givens cannot be overwritten. SolvedCell is emitted only when the pen's number equals the
    // solution; a wrong number emits nothing.
    if (m_bIsStartingNumber) return;
    HideNoteLabels();
    ShowNumber(m_nCurrentNumber);
    SetBackground(session_.colors.nColorBackground);
    if (m_nCurrentNumber == m_nSolution) emit SolvedCell(m_nIndex);
}

void sdCell::ToggleNote() {
    // Notes cannot be toggled under a shown number. A current number out of 1..15 only resets the
    // background.
    if (m_bNumberVisible) return;
    const int n = m_nCurrentNumber;
    if (n >= 1 && n <= kMaxNumber) {
        m_bNoteVisible[n] = !m_bNoteVisible[n];
        m_bNotes[n] = !m_bNotes[n];
    }
    SetBackground(session_.colors.nColorBackground);
}

void sdCell::ClearNumber() {
    HideNoteLabels();
    m_bNumberVisible = false;
    SetBackground(session_.colors.nColorBackground);
}

void sdCell::ClearNotes() {
    if (m_bNumberVisible) return;
    ClearNoteFlagsAndLabels();
    SetBackground(session_.colors.nColorBackground);
}

void sdCell::EnterNumber() {
    // The handlers of SolvedCell run first and may end with a board that no longer has this cell.
    const QPointer<sdCell> self(this);
    if (session_.game.puzzle.bManualPuzzle) {
        ToggleTypedNumber();
    } else if (session_.play.bClockRunning) {
        WriteNumber();
    }
    // m_nIndex is read only while the cell still exists.
    if (self) emit HighlightCell(m_nIndex);
}

void sdCell::EnterNote() {
    if (m_bIsStartingNumber) return;
    if (session_.game.puzzle.bManualPuzzle) {
        ToggleTypedNumber();
    } else if (session_.play.bClockRunning) {
        // Hides the player's number first, so ToggleNote does not return early and a note entered
        // over a number replaces it.
        m_bNumberVisible = false;
        ToggleNote();
    }
    emit HighlightCell(m_nIndex);
}

void sdCell::LeftClick() {
    emit HighlightCell(m_nIndex);
}

void sdCell::RightClick() {}

void sdCell::SetZoom(double zoom) {
    m_dZoom = zoom;
    update();
}

void sdCell::SetShadedBlock(bool bShaded) {
    m_bShaded = bShaded;
    // Runs the colour rule again with the unshaded colour, so the shade goes on or off over
    // whatever meaning the cell had.
    SetBackground(m_nBackColor);
}

CellMarks sdCell::Marks() const {
    CellMarks marks;
    marks.nNumber = CellValue();
    for (int n = 1; n <= kMaxNumber; ++n) {
        // Packs the two arrays into bit sets, note n in NoteBit(n).
        if (m_bNotes[n]) marks.notes |= NoteBit(n);
        if (m_bNoteVisible[n]) marks.shownNotes |= NoteBit(n);
    }
    return marks;
}

void sdCell::SetMarks(const CellMarks& marks) {
    // Compared before anything changes, so the colour resets only when the number really differs.
    const bool numberChanges = marks.nNumber != CellValue();
    if (marks.nNumber != 0) {
        ShowNumber(marks.nNumber);
    } else {
        m_bNumberVisible = false;
    }
    for (int n = 1; n <= kMaxNumber; ++n) {
        m_bNotes[n] = (marks.notes & NoteBit(n)) != 0;
        m_bNoteVisible[n] = (marks.shownNotes & NoteBit(n)) != 0;
    }
    if (numberChanges) SetBackground(session_.colors.nColorBackground);
    update();
}

void sdCell::SetRepeated(bool bRepeated) {
    // These setters return early when nothing changes, so repeated board-wide passes cause no
    // needless repaints.
    if (m_bRepeated == bRepeated) return;
    m_bRepeated = bRepeated;
    update();
}

void sdCell::SetMatching(bool bMatching) {
    if (m_bMatching == bMatching) return;
    m_bMatching = bMatching;
    update();
}

void sdCell::SetStepMarks(const StepMark& mark) {
    if (m_StepMark == mark) return;
    m_StepMark = mark;
    update();
}

void sdCell::FollowColors(const CellColors& before) {
    m_nHighlightColor = CursorFrameColor(session_.colors);
    SetBackground(SameMeaning(before, session_.colors, m_nBackColor, m_bIsPartOfSudokuX));
}

int32_t sdCell::ShownColor() const {
    // A repeated number overrides the colour rule; inside a shaded block the stronger error colour
    // keeps it visible over the shade.
    if (!m_bRepeated) return m_nPaintedColor;
    return m_bShaded ? session_.colors.nColorHighError : session_.colors.nColorError;
}

void sdCell::SetNotesInGrid(bool bInGrid) {
    if (m_bNotesInGrid == bInGrid) return;
    m_bNotesInGrid = bInGrid;
    update();
}

void sdCell::SetMatchingNote(int16_t nNumber) {
    if (m_nMatchingNote == nNumber) return;
    m_nMatchingNote = nNumber;
    update();
}

QRectF sdCell::NoteArea() const {
    // The frame's border is centred on the outline of its square; the cell clips its outer half.
    const double border = LineWidth(5, m_dZoom) / 2.0;
    const QRectF inside = QRectF(TwipsRect(0, 0, 615, 615, m_dZoom))
                              .adjusted(border, border, -border, -border)
                              .intersected(QRectF(rect()));
    // At least one pixel is kept free, more at larger zoom: at factor 2 it is two pixels on each
    // side.
    const double spare = std::max(1.0, m_dZoom);
    return inside.adjusted(spare, spare, -spare, -spare);
}

const NoteGrid& sdCell::NoteGridNow() const {
    // m_noteGridMaxNumber starts at -1, so the first call always works the grid out. After that it
    // is rebuilt only when the size, zoom or N changes.
    if (m_noteGridSize != size() || m_noteGridZoom != m_dZoom ||
        m_noteGridMaxNumber != m_nMaxNumber) {
        // Notes stay well below the size of the cell's number, so the two never look alike.
        m_noteGrid = SquareNoteGrid(m_nMaxNumber, NoteArea(), NoteInkPerPixel(m_nMaxNumber),
                                    kLargestNoteShare * PointsToPixels(kNumberPoints, m_dZoom));
        m_noteGridSize = size();
        m_noteGridZoom = m_dZoom;
        m_noteGridMaxNumber = m_nMaxNumber;
    }
    return m_noteGrid;
}

void sdCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painting runs in layers: background, step wash, notes, crossed notes, matching ring, number,
    // step outline, and the cursor frame last so it lies on top.
    painter.fillRect(rect(), ToQColor(ShownColor()));
    if (m_StepMark.bInUnit) {
        QColor wash = ToQColor(kStepMarkColor);
        wash.setAlpha(kStepUnitAlpha);
        painter.fillRect(rect(), wash);
    }
    painter.setRenderHint(QPainter::TextAntialiasing);

    if (m_bNotesInGrid) {
        PaintNoteGrid(painter, NoteGridNow(), m_bNoteVisible, m_nMatchingNote, session_.colors);
    } else {
        QFont noteFont(QStringLiteral("Arial"));
        noteFont.setPixelSize(PointsToPixels(8.25, m_dZoom));
        painter.setFont(noteFont);
        painter.setPen(ToQColor(NoteInk()));
        for (int n = 1; n <= kMaxNumber; ++n) {
            if (m_bNoteVisible[n])
                painter.drawText(NoteLabelRect(n, m_dZoom), Qt::AlignCenter, SymbolText(n));
        }
    }
    if (m_StepMark.crossedNotes != 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ToQColor(kStepCrossColor), LineWidth(2, m_dZoom)));
        for (int n = 1; n <= kMaxNumber; ++n) {
            if (!m_bNoteVisible[n] || (m_StepMark.crossedNotes & NoteBit(n)) == 0) continue;
            const QRectF note =
                QRectF(NoteLabelRect(n, m_dZoom)).adjusted(0, 2 * m_dZoom, 0, -2 * m_dZoom);
            painter.drawLine(note.bottomLeft(), note.topRight());
        }
        painter.restore();
    }

    if (m_bNumberVisible && m_bMatching) {
        // A ring inside the cell's edge: the background keeps the colour rule's meaning.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ToQColor(MatchingRingColor(session_.colors)), 2));
        painter.setBrush(Qt::NoBrush);
        const int inset = Twips(75);
        painter.drawEllipse(rect().adjusted(inset, inset, -inset, -inset));
    }

    if (m_bNumberVisible) {
        QFont numberFont(QStringLiteral("Arial"));
        numberFont.setPixelSize(PointsToPixels(kNumberPoints, m_dZoom));
        painter.setFont(numberFont);
        painter.setPen(ToQColor(NumberInk()));
        painter.drawText(rect(), Qt::AlignCenter, m_sNumberText);
    }

    if (m_StepMark.bOutlined) {
        // Inside the cursor frame's visible half, so both show on the cursor cell.
        const int width = LineWidth(3, m_dZoom);
        // The inset is a full line width plus half of one. With the pen centred on the rectangle,
        // the outline's outer edge then clears the cursor frame's visible inner half.
        const int inset = LineWidth(3, m_dZoom) + width / 2;
        painter.setPen(
            QPen(ToQColor(kStepMarkColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(TwipsRect(0, 0, 600, 600, m_dZoom).adjusted(inset, inset, -inset, -inset));
    }

    if (m_bHighlightVisible) {
        // A 5-pixel border (at factor 1) centred on the outline of a square slightly larger than
        // the cell; the cell clips its outer half, so the notes along the edges stay readable.
        QPen pen(ToQColor(m_nHighlightColor), LineWidth(5, m_dZoom), Qt::SolidLine, Qt::SquareCap,
                 Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The square is 615 twips against the cell's 600, so the frame's outer half falls outside
        // the widget and is clipped.
        painter.drawRect(TwipsRect(0, 0, 615, 615, m_dZoom));
    }
}

void sdCell::mousePressEvent(QMouseEvent* event) {
    // Presses outside the cell's 600-twip square are ignored. Any button other than the right one
    // counts as a left click.
    if (!TwipsRect(0, 0, 600, 600, m_dZoom).contains(event->position().toPoint())) return;
    if (event->button() == Qt::RightButton) {
        RightClick();
    } else {
        LeftClick();
    }
}

}  // namespace tessaly
