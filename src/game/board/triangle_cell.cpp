// The triangle pair: per-triangle members, the colour rule per triangle, the click test and the
// painting of both triangles with their outlines.
#include "game/board/triangle_cell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "game/board/cell_colors.h"
#include "game/board/cell_text.h"
#include "game/core/color_settings.h"
#include "game/core/twips.h"

namespace tessaly {

namespace {

// The size is in points; PointsToPixels turns it into pixels at the current zoom when the number
// font is built.
constexpr double kNumberPoints = 14.25;   // bold

// The click area's size in twips; the triangles are its two halves.
constexpr int kAreaWidth = 750;
// Given in twips; TwipsRect scales the area to pixels for the zoom, and the diagonal from its
// top-left corner to its bottom-right corner splits it into the two triangles.
constexpr int kAreaHeight = 600;

// Stored in twips and turned into pixels by Twips(value, zoom) when painting.
struct TwipsPoint {
    int x;
    int y;
};

// Where each triangle's number label sits.
constexpr std::array<TwipsPoint, 2> kNumberPosition = {{{90, 240}, {480, 30}}};

// Note labels, in pixels at factor 1: 5 wide and 8 apart, so that symbols of a 9-pixel face stand
// clear of each other. The lower-left triangle fills from its top-left corner down in rows of 1, 3,
// 5 and 6 labels, each row starting at the left edge; the upper-right one from its top edge in rows
// of 7, 5, 2 and 1, each row ending at the right edge. Every label lies inside its triangle.
constexpr int kNoteWidth = 5;
constexpr int kNoteHeight = 9;
// Each triangle's row lengths add up to 15 labels (1+3+5+6 and 7+5+2+1); a note number past 15
// finds no row.
constexpr std::array<int, 4> kLowerLeftRowLength = {1, 3, 5, 6};
constexpr std::array<int, 4> kLowerLeftRowTop = {5, 13, 21, 29};
constexpr std::array<int, 4> kUpperRightRowLength = {7, 5, 2, 1};
constexpr std::array<int, 4> kUpperRightRowTop = {1, 9, 17, 25};
// The pixel x, at factor 1, where every upper-right row ends.
constexpr int kUpperRightRowEnd = 49;

// Walks the rows, with `first` as the first note number of the current row, until the row holding
// n is found. Lower-left n=5: row 0 covers 1, row 1 covers 2..4, row 2 starts at 5, so column 0,
// left 2, top 21. Upper-right n=9: row 0 covers 1..7, row 1 starts at 8, so column 1, left
// 49-(5-1)*5=29, top 9; that row's last label sits at 44..49.
QRectF NoteLabelRect(int location, int n, double zoom) {
    const auto& lengths = location == kUpperRight ? kUpperRightRowLength : kLowerLeftRowLength;
    const auto& tops = location == kUpperRight ? kUpperRightRowTop : kLowerLeftRowTop;
    int first = 1;
    for (std::size_t row = 0; row < lengths.size(); ++row) {
        if (n < first + lengths[row]) {
            const int column = n - first;
            const int left = location == kUpperRight
                                 ? kUpperRightRowEnd - (lengths[row] - column) * kNoteWidth
                                 : 2 + column * kNoteWidth;
            return QRectF(left * zoom, tops[row] * zoom, kNoteWidth * zoom, kNoteHeight * zoom);
        }
        first += lengths[row];
    }
    // Reached only for a number outside every row, giving an empty rectangle.
    return QRectF();
}

// The lines of the pair in pixels: diagonal, bottom, left, right, top.
std::array<QLine, 5> PairLines(double zoom) {
    // paintEvent indexes this array with kDiagonal through kTop, so the order here has to follow
    // those constants.
    const QRect area = sdTriangle::ClickArea(zoom);
    const int w = area.width();
    const int h = area.height();
    return {QLine(0, 0, w, h), QLine(0, h, w, h), QLine(0, 0, 0, h), QLine(w, 0, w, h),
            QLine(0, 0, w, 0)};
}

}  // namespace

sdTriangle::sdTriangle(const GameSession& session, int index, QWidget* parent)
    : QWidget(parent), session_(session), m_nIndex(index) {
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole widget before drawing, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    PaintTriangle(kUpperRight, session_.colors.nColorBackground);
    PaintTriangle(kLowerLeft, session_.colors.nColorBackground);
    m_nHighlightColor = CursorFrameColor(session_.colors);
}

QRect sdTriangle::ClickArea(double zoom) {
    return TwipsRect(0, 0, kAreaWidth, kAreaHeight, zoom);
}

void sdTriangle::SetZoom(double zoom) {
    m_dZoom = zoom;
    update();
}

// Compares the diagonal's slope h/w with the slope Y/X of the point, measured from the top-left
// corner. With w=50 and h=40, the point (40,10) has slope 0.25, below 0.8, so it lies in the
// upper-right triangle; (10,30) has slope 3 and lies in the lower-left one. Zeros are nudged so
// that the division never divides by zero.
int sdTriangle::LocationFromPoint(double X, double Y, double width, double height) {
    constexpr double kNearZero = 0.00001;
    if (X == 0) X = kNearZero;
    if (Y == 0) Y = kNearZero;
    return height / width > Y / X ? kUpperRight : kLowerLeft;
}

int sdTriangle::LocationFromPoint(double X, double Y) const {
    const QRect area = ClickArea(m_dZoom);
    return LocationFromPoint(X, Y, area.width(), area.height());
}

sdTriangle::Triangle& sdTriangle::At(int iLocation) {
    assert(iLocation == kLowerLeft || iLocation == kUpperRight);
    // Slot 1 holds the upper-right triangle and slot 0 the lower-left one; the assert checks the
    // location only in debug builds.
    return triangles_[iLocation == kUpperRight ? 1 : 0];
}

const sdTriangle::Triangle& sdTriangle::At(int iLocation) const {
    assert(iLocation == kLowerLeft || iLocation == kUpperRight);
    return triangles_[iLocation == kUpperRight ? 1 : 0];
}

void sdTriangle::PaintTriangle(int iLocation, int32_t color) {
    const CellColors& colors = session_.colors;
    Triangle& t = At(iLocation);
    // The background colour stands for the normal colour, which NormalColor picks from the
    // triangle's Sudoku X flag. m_nBackColor keeps that meaning, while nPaintedColor holds what is
    // drawn, which may be its shaded form.
    if (color == colors.nColorBackground) color = NormalColor(colors, t.m_bIsPartOfSudokuX);
    t.m_nBackColor = color;
    int32_t painted = color;
    if (t.m_bShaded) {
        // A colour that is none of the normal four (the colour settings changed during the
        // game) keeps the triangle's present colour, as a square cell does.
        const auto shaded = ShadedColor(colors, color);
        if (!shaded) return;
        painted = *shaded;
    }
    t.nPaintedColor = painted;
    update();
}

void sdTriangle::PaintNormal(int iLocation) {
    PaintTriangle(iLocation, session_.colors.nColorBackground);
}

void sdTriangle::ShowNumber(int iLocation, int16_t nNumber) {
    Triangle& t = At(iLocation);
    t.sNumberText = SymbolText(nNumber);
    t.bNumberVisible = true;
    update();
}

void sdTriangle::HideNoteLabels(int iLocation) {
    At(iLocation).bNoteVisible.fill(false);
    update();
}

void sdTriangle::ClearNoteFlagsAndLabels(int iLocation) {
    At(iLocation).m_bNotes.fill(false);
    HideNoteLabels(iLocation);
}

void sdTriangle::ToggleTypedNumber(int iLocation) {
    Triangle& t = At(iLocation);
    // Compares text, so a shown number other than the current one is replaced by it rather than
    // hidden.
    if (t.bNumberVisible && t.sNumberText == SymbolText(t.m_nCurrentNumber)) {
        t.bNumberVisible = false;
        update();
    } else {
        ShowNumber(iLocation, t.m_nCurrentNumber);
    }
}

void sdTriangle::SetDiagonalBold(bool bBold) {
    m_bDiagonalBold = bBold;
    update();
}

void sdTriangle::DeletePressed(int iLocation) {
    Triangle& t = At(iLocation);
    // A given number stays put. ClearNotes runs in every case, but returns at once while a number
    // is still shown.
    if (!t.m_bIsStartingNumber && t.bNumberVisible) {
        if (session_.game.puzzle.bManualPuzzle) {
            // While a puzzle is typed in the clock is stopped, which would keep ClearNumber from
            // acting; Delete removes a typed number here as it does on a square cell.
            t.bNumberVisible = false;
            PaintNormal(iLocation);
        } else {
            ClearNumber(iLocation);
        }
    }
    ClearNotes(iLocation);
}

void sdTriangle::SetPartOfSudokuX(int iLocation, bool) {
    // The flag argument is ignored and the flag is stored as false.
    At(iLocation).m_bIsPartOfSudokuX = false;
}

void sdTriangle::SetSolution(int iLocation, int16_t nNumber, bool bIsStartingNumber) {
    Triangle& t = At(iLocation);
    t.m_nSolution = nNumber;
    t.m_bIsStartingNumber = bIsStartingNumber;
    PaintNormal(iLocation);
    // Note flags are cleared in both triangles, but labels are hidden only in the triangle being
    // set.
    At(kLowerLeft).m_bNotes.fill(false);
    At(kUpperRight).m_bNotes.fill(false);
    HideNoteLabels(iLocation);
    t.sNumberText = SymbolText(nNumber);
    t.inkKind = bIsStartingNumber ? NumberInkKind::Given : NumberInkKind::Player;
    // Only a given is shown; a player's solution stays hidden until it is typed or Solve shows it.
    t.bNumberVisible = bIsStartingNumber;
    SetHighlightVisible(iLocation, false);
}

void sdTriangle::SetNotes(int iLocation, const NoteFlags& bNotesVisible) {
    Triangle& t = At(iLocation);
    for (int n = 1; n <= kMaxNumber; ++n) {
        // Flags past the end of the given set are cleared rather than left as they were.
        t.m_bNotes[n] = n <= bNotesVisible.size() && bNotesVisible(n);
    }
}

sdTriangle::NoteFlags sdTriangle::Notes(int iLocation) const {
    const Triangle& t = At(iLocation);
    // The result is sized by the triangle's own max number and filled no further than kMaxNumber.
    NoteFlags flags(t.m_nMaxNumber);
    for (int n = 1; n <= flags.size() && n <= kMaxNumber; ++n)
        flags(n) = t.m_bNotes[n];
    return flags;
}

void sdTriangle::ShowNotes(int iLocation) {
    Triangle& t = At(iLocation);
    if (t.bNumberVisible) return;  // every way of showing a number hid the note labels
    for (int n = 1; n <= kMaxNumber; ++n)
        t.bNoteVisible[n] = t.m_bNotes[n];
    update();
}

void sdTriangle::SetManualEntry(int iLocation, bool bManual) {
    if (bManual) ClearNoteFlagsAndLabels(iLocation);
}

int16_t sdTriangle::CellValue(int iLocation) const {
    const Triangle& t = At(iLocation);
    // Zero means no number is shown; otherwise the value is read back from the shown text.
    return t.bNumberVisible ? SymbolValue(t.sNumberText) : int16_t{0};
}

void sdTriangle::SetCellValue(int iLocation, int16_t nNumber) {
    if (nNumber != 0) {
        ShowNumber(iLocation, nNumber);
        HideNoteLabels(iLocation);
    } else {
        At(iLocation).bNumberVisible = false;
        update();
    }
}

int16_t sdTriangle::CurrentNumber(int iLocation) const {
    return At(iLocation).m_nCurrentNumber;
}

void sdTriangle::SetCurrentNumber(int iLocation, int16_t nNumber) {
    At(iLocation).m_nCurrentNumber = nNumber;
}

int16_t sdTriangle::MaxNumber(int iLocation) const {
    return At(iLocation).m_nMaxNumber;
}

void sdTriangle::SetMaxNumber(int iLocation, int16_t nNumber) {
    At(iLocation).m_nMaxNumber = nNumber;
    // A new max number leaves no notes and no shown number in that triangle.
    ClearNoteFlagsAndLabels(iLocation);
    At(iLocation).bNumberVisible = false;
    update();
}

void sdTriangle::ResetCell(int iLocation) {
    Triangle& t = At(iLocation);
    ClearNoteFlagsAndLabels(iLocation);
    // A reset brings back a given and removes anything the player entered.
    if (t.m_bIsStartingNumber) {
        ShowNumber(iLocation, t.m_nSolution);
    } else {
        t.bNumberVisible = false;
    }
    PaintNormal(iLocation);
}

bool sdTriangle::IsSolved(int iLocation) const {
    const Triangle& t = At(iLocation);
    // Compares the shown text with the solution's text, not numbers.
    return t.bNumberVisible && t.sNumberText == SymbolText(t.m_nSolution);
}

void sdTriangle::Solve(int iLocation) {
    HideNoteLabels(iLocation);
    ShowNumber(iLocation, At(iLocation).m_nSolution);
    PaintNormal(iLocation);
}

void sdTriangle::ShowError(int iLocation) {
    const Triangle& t = At(iLocation);
    // The error colour is used only when a shown number differs from the solution; any other case
    // repaints the normal colour.
    if (t.bNumberVisible && t.sNumberText != SymbolText(t.m_nSolution)) {
        PaintTriangle(iLocation, session_.colors.nColorError);
    } else {
        PaintNormal(iLocation);
    }
}

void sdTriangle::ShowHint(int iLocation) {
    PaintTriangle(iLocation, session_.colors.nColorCellHint);
}

void sdTriangle::SetHighlightVisible(int iLocation, bool bVisible) {
    // The diagonal is shared by both triangles, so un-highlighting either triangle also clears the
    // other's diagonal.
    m_bLineHighlighted[kDiagonal] = bVisible;
    if (iLocation == kLowerLeft) {
        m_bLineHighlighted[kBottom] = bVisible;
        m_bLineHighlighted[kLeft] = bVisible;
    } else {
        m_bLineHighlighted[kRight] = bVisible;
        m_bLineHighlighted[kTop] = bVisible;
    }
    update();
}

bool sdTriangle::HighlightVisible(int iLocation) const {
    // True only when the diagonal and both of this triangle's outer edges are highlighted.
    if (!m_bLineHighlighted[kDiagonal]) return false;
    return iLocation == kLowerLeft ? m_bLineHighlighted[kBottom] && m_bLineHighlighted[kLeft]
                                   : m_bLineHighlighted[kRight] && m_bLineHighlighted[kTop];
}

void sdTriangle::WriteNumber(int iLocation) {
    Triangle& t = At(iLocation);
    if (t.m_bIsStartingNumber) return;
    HideNoteLabels(iLocation);
    ShowNumber(iLocation, t.m_nCurrentNumber);
    PaintNormal(iLocation);
    // SolvedCell is emitted only when the written number equals the solution.
    if (t.m_nCurrentNumber == t.m_nSolution) emit SolvedCell(m_nIndex, iLocation);
}

void sdTriangle::ClearNumber(int iLocation) {
    // With the clock stopped nothing changes and the number stays shown; ToggleNote relies on
    // that.
    if (!session_.play.bClockRunning) return;
    Triangle& t = At(iLocation);
    t.sNumberText.clear();
    t.bNumberVisible = false;
    PaintNormal(iLocation);
    emit HighlightCell(m_nIndex, iLocation);
}

void sdTriangle::ToggleNote(int iLocation) {
    if (At(iLocation).m_bIsStartingNumber) return;
    // ClearNumber emits HighlightCell, whose receivers may delete this widget, so no member is
    // touched after it unless the pointer is still alive.
    const QPointer<sdTriangle> self(this);
    ClearNumber(iLocation);
    if (!self) return;
    Triangle& t = At(iLocation);
    if (t.bNumberVisible) return;  // the clock is stopped
    const int n = t.m_nCurrentNumber;
    // A current number outside 1..kMaxNumber changes no note, but the triangle is still repainted.
    if (n >= 1 && n <= kMaxNumber) {
        t.bNoteVisible[n] = !t.bNoteVisible[n];
        t.m_bNotes[n] = !t.m_bNotes[n];
    }
    PaintNormal(iLocation);
}

void sdTriangle::ClearNotes(int iLocation) {
    // Notes are kept while a number is shown.
    if (At(iLocation).bNumberVisible) return;
    ClearNoteFlagsAndLabels(iLocation);
    PaintNormal(iLocation);
}

void sdTriangle::EnterNumber(int iLocation) {
    const QPointer<sdTriangle> self(this);
    if (session_.game.puzzle.bManualPuzzle) {
        ToggleTypedNumber(iLocation);
    } else if (session_.play.bClockRunning) {
        WriteNumber(iLocation);
    }
    // The earlier calls can emit signals whose receivers delete the widget, so the final signal is
    // sent only if it still exists.
    if (self) emit HighlightCell(m_nIndex, iLocation);
}

void sdTriangle::EnterNote(int iLocation) {
    const QPointer<sdTriangle> self(this);
    if (session_.game.puzzle.bManualPuzzle) {
        ToggleTypedNumber(iLocation);
    } else if (session_.play.bClockRunning) {
        ToggleNote(iLocation);
    }
    if (self) emit HighlightCell(m_nIndex, iLocation);
}

void sdTriangle::LeftClick(int iLocation) {
    // A left click only asks for the cursor to move to this triangle.
    emit HighlightCell(m_nIndex, iLocation);
}

void sdTriangle::RightClick(int iLocation) {
    if (session_.game.puzzle.bManualPuzzle) {
        ToggleTypedNumber(iLocation);
    } else if (session_.play.bClockRunning) {
        ToggleNote(iLocation);
    }
}

bool sdTriangle::ShadedBlock(int iLocation) const {
    return At(iLocation).m_bShaded;
}

void sdTriangle::SetShadedBlock(int iLocation, bool bShaded) {
    Triangle& t = At(iLocation);
    t.m_bShaded = bShaded;
    // Repaints with the stored meaning colour, so shading is added or removed while the meaning
    // stays the same.
    PaintTriangle(iLocation, t.m_nBackColor);
}

bool sdTriangle::NumberVisible(int iLocation) const {
    return At(iLocation).bNumberVisible;
}
QString sdTriangle::NumberText(int iLocation) const {
    return At(iLocation).sNumberText;
}
int32_t sdTriangle::NumberInk(int iLocation) const {
    return NumberInkColor(session_.colors, At(iLocation).inkKind);
}
bool sdTriangle::NoteVisible(int iLocation, int n) const {
    return n >= 1 && n <= kMaxNumber && At(iLocation).bNoteVisible[n];
}
bool sdTriangle::NoteFlag(int iLocation, int n) const {
    return n >= 1 && n <= kMaxNumber && At(iLocation).m_bNotes[n];
}
int32_t sdTriangle::BackColor(int iLocation) const {
    return At(iLocation).m_nBackColor;
}
int32_t sdTriangle::PaintedColor(int iLocation) const {
    return At(iLocation).nPaintedColor;
}
bool sdTriangle::IsStartingNumber(int iLocation) const {
    return At(iLocation).m_bIsStartingNumber;
}
int16_t sdTriangle::Solution(int iLocation) const {
    return At(iLocation).m_nSolution;
}
bool sdTriangle::IsPartOfSudokuX(int iLocation) const {
    return At(iLocation).m_bIsPartOfSudokuX;
}

CellMarks sdTriangle::Marks(int iLocation) const {
    const Triangle& t = At(iLocation);
    CellMarks marks;
    marks.nNumber = CellValue(iLocation);
    for (int n = 1; n <= kMaxNumber; ++n) {
        if (t.m_bNotes[n]) marks.notes |= NoteBit(n);
        if (t.bNoteVisible[n]) marks.shownNotes |= NoteBit(n);
    }
    return marks;
}

void sdTriangle::SetMarks(int iLocation, const CellMarks& marks) {
    // Worked out before anything changes, since ShowNumber alters the text that CellValue reads.
    const bool numberChanges = marks.nNumber != CellValue(iLocation);
    Triangle& t = At(iLocation);
    if (marks.nNumber != 0) {
        ShowNumber(iLocation, marks.nNumber);
    } else {
        t.bNumberVisible = false;
    }
    for (int n = 1; n <= kMaxNumber; ++n) {
        t.m_bNotes[n] = (marks.notes & NoteBit(n)) != 0;
        t.bNoteVisible[n] = (marks.shownNotes & NoteBit(n)) != 0;
    }
    // The background is reset only when the number changes, so edits to notes alone keep an error
    // or hint colour.
    if (numberChanges) PaintNormal(iLocation);
    update();
}

bool sdTriangle::Repeated(int iLocation) const {
    return At(iLocation).bRepeated;
}

void sdTriangle::SetRepeated(int iLocation, bool bRepeated) {
    // Unchanged values skip the repaint; SetMatching and SetStepMarks follow the same rule.
    if (At(iLocation).bRepeated == bRepeated) return;
    At(iLocation).bRepeated = bRepeated;
    update();
}

bool sdTriangle::Matching(int iLocation) const {
    return At(iLocation).bMatching;
}

void sdTriangle::SetMatching(int iLocation, bool bMatching) {
    if (At(iLocation).bMatching == bMatching) return;
    At(iLocation).bMatching = bMatching;
    update();
}

const StepMark& sdTriangle::StepMarks(int iLocation) const {
    return At(iLocation).stepMark;
}

void sdTriangle::SetStepMarks(int iLocation, const StepMark& mark) {
    if (At(iLocation).stepMark == mark) return;
    At(iLocation).stepMark = mark;
    update();
}

void sdTriangle::FollowColors(const CellColors& before) {
    m_nHighlightColor = CursorFrameColor(session_.colors);
    for (const int location : {kUpperRight, kLowerLeft}) {
        const Triangle& t = At(location);
        // SameMeaning takes each stored colour under the old settings to the colour with the same
        // meaning under the new ones.
        PaintTriangle(location,
                      SameMeaning(before, session_.colors, t.m_nBackColor, t.m_bIsPartOfSudokuX));
    }
}

int32_t sdTriangle::ShownColor(int iLocation) const {
    const Triangle& t = At(iLocation);
    if (!t.bRepeated) return t.nPaintedColor;
    // A repeated number overrides the painted colour, with the stronger error colour on a shaded
    // triangle.
    return t.m_bShaded ? session_.colors.nColorHighError : session_.colors.nColorError;
}

void sdTriangle::SetNotesInGrid(bool bInGrid) {
    if (m_bNotesInGrid == bInGrid) return;
    m_bNotesInGrid = bInGrid;
    update();
}

void sdTriangle::SetMatchingNote(int16_t nNumber) {
    if (m_nMatchingNote == nNumber) return;
    m_nMatchingNote = nNumber;
    update();
}

double sdTriangle::NoteMargin() const {
    // Half the cursor frame's width, plus at least one pixel, keeps notes clear of the frame.
    return LineWidth(5, m_dZoom) / 2.0 + std::max(1.0, m_dZoom);
}

const NoteGrid& sdTriangle::NoteGridNow(int iLocation) const {
    const std::size_t at = iLocation == kUpperRight ? 1 : 0;
    const int16_t maxNumber = At(iLocation).m_nMaxNumber;
    // A grid is cached for each triangle and rebuilt only when the zoom or that triangle's max
    // number changes; the const method writes these cache members.
    if (m_noteGridZoom[at] != m_dZoom || m_noteGridMaxNumber[at] != maxNumber) {
        // Notes stay well below the size of the triangle's number, so the two never look alike.
        m_noteGrids[at] = TriangleNoteGrid(
            maxNumber, iLocation, QSizeF(ClickArea(m_dZoom).size()), NoteMargin(),
            NoteInkPerPixel(maxNumber), kLargestNoteShare * PointsToPixels(kNumberPoints, m_dZoom));
        m_noteGridZoom[at] = m_dZoom;
        m_noteGridMaxNumber[at] = maxNumber;
    }
    return m_noteGrids[at];
}

void sdTriangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // This fills every pixel, as the opaque-paint attribute set in the constructor requires.
    painter.fillRect(rect(), ToQColor(PairSurround(session_.colors)));

    const QRect area = ClickArea(m_dZoom);
    const int w = area.width();
    const int h = area.height();
    const auto triangleOf = [w, h](int location) {
        const QPoint corner = location == kUpperRight ? QPoint(w, 0) : QPoint(0, h);
        // The polygon repeats its start point, so the outline closes along the diagonal.
        return QPolygon({QPoint(0, 0), QPoint(w, h), corner, QPoint(0, 0)});
    };
    for (const int location : {kUpperRight, kLowerLeft}) {
        const QColor color = ToQColor(ShownColor(location));
        painter.setPen(QPen(color, LineWidth(1, m_dZoom)));
        painter.setBrush(color);
        painter.drawPolygon(triangleOf(location));
        // The step's unit wash goes over the colour-rule fill, at alpha 70 of 255, without
        // changing the stored colours.
        if (At(location).stepMark.bInUnit) {
            QColor wash = ToQColor(kStepMarkColor);
            wash.setAlpha(kStepUnitAlpha);
            painter.setPen(Qt::NoPen);
            painter.setBrush(wash);
            painter.drawPolygon(triangleOf(location));
        }
    }

    const std::array<QLine, 5> lines = PairLines(m_dZoom);
    painter.setBrush(Qt::NoBrush);
    for (int line = kDiagonal; line <= kTop; ++line) {
        // Every line is drawn thin, except the diagonal when it is set bold.
        const int width = LineWidth(line == kDiagonal && m_bDiagonalBold ? 4 : 1, m_dZoom);
        painter.setPen(
            QPen(ToQColor(LineInkColor(session_.colors)), width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(lines[line]);
    }

    painter.setRenderHint(QPainter::TextAntialiasing);
    // Notes are drawn either as a scaled grid shared with other cells or as the fixed small labels
    // laid out by NoteLabelRect.
    if (m_bNotesInGrid) {
        for (const int location : {kLowerLeft, kUpperRight}) {
            PaintNoteGrid(painter, NoteGridNow(location), At(location).bNoteVisible,
                          m_nMatchingNote, session_.colors);
        }
    } else {
        QFont noteFont(QStringLiteral("Arial"));
        noteFont.setPixelSize(static_cast<int>(std::lround(kNoteHeight * m_dZoom)));
        painter.setFont(noteFont);
        painter.setPen(ToQColor(NoteInk()));
        for (const int location : {kLowerLeft, kUpperRight}) {
            const Triangle& t = At(location);
            for (int n = 1; n <= kMaxNumber; ++n) {
                if (!t.bNoteVisible[n]) continue;
                painter.drawText(NoteLabelRect(location, n, m_dZoom),
                                 Qt::AlignCenter | Qt::TextDontClip, SymbolText(n));
            }
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(kStepCrossColor), LineWidth(1, m_dZoom)));
    for (const int location : {kLowerLeft, kUpperRight}) {
        const Triangle& t = At(location);
        for (int n = 1; n <= kMaxNumber; ++n) {
            // Only notes whose label is shown are crossed, with a stroke from the bottom-left to
            // the top-right corner of the label's rectangle.
            if (!t.bNoteVisible[n] || (t.stepMark.crossedNotes & NoteBit(n)) == 0) continue;
            const QRectF note = NoteLabelRect(location, n, m_dZoom);
            painter.drawLine(note.bottomLeft(), note.topRight());
        }
    }
    painter.restore();

    QFont numberFont(QStringLiteral("Arial"));
    numberFont.setPixelSize(PointsToPixels(kNumberPoints, m_dZoom));
    numberFont.setBold(true);
    painter.setFont(numberFont);
    const QFontMetrics metrics(numberFont);
    for (const int location : {kLowerLeft, kUpperRight}) {
        const Triangle& t = At(location);
        if (!t.bNumberVisible) continue;
        // The label's top-left corner comes from twips; the box is sized to the text so it can be
        // centred.
        const TwipsPoint at = kNumberPosition[location == kUpperRight ? 1 : 0];
        const QRect box(QPoint(Twips(at.x, m_dZoom), Twips(at.y, m_dZoom)),
                        QSize(metrics.horizontalAdvance(t.sNumberText), metrics.height()));
        if (t.bMatching) {
            // A ring around the number: the triangle keeps the colour rule's meaning.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ToQColor(MatchingRingColor(session_.colors)), 2));
            painter.setBrush(Qt::NoBrush);
            // The ring's radius is half the text height plus one pixel, centred on the number's
            // box.
            const int radius = metrics.height() / 2 + 1;
            painter.drawEllipse(box.center(), radius, radius);
            painter.restore();
        }
        painter.setPen(ToQColor(NumberInk(location)));
        painter.drawText(box, Qt::AlignCenter, t.sNumberText);
    }

    for (const int location : {kLowerLeft, kUpperRight}) {
        if (!At(location).stepMark.bOutlined) continue;
        // Drawn inside the triangle, so the cursor frame along its edges still shows.
        const int width = LineWidth(3, m_dZoom);
        // The inset is one 3-unit line width plus half the pen, so the pen's outer edge stays one
        // line width inside the triangle's edges.
        const double in = LineWidth(3, m_dZoom) + width / 2.0;
        const QPointF corner = location == kUpperRight ? QPointF(w - in, in) : QPointF(in, h - in);
        // Each edge moved `in` towards the inside: the diagonal y = slope * x becomes
        // y = slope * x -+ along, and the corners are where the moved edges meet.
        const double slope = static_cast<double>(h) / w;
        // Moving y = slope*x a distance `in` at right angles shifts its intercept by
        // in*sqrt(1+slope*slope). With w=50 and h=40 the slope is 0.8; in=3 gives along of about
        // 3.84. The upper-right top corner is then at x=(3+3.84)/0.8, about 8.55.
        const double along = in * std::sqrt(1 + slope * slope);
        const QPolygonF inner =
            location == kUpperRight
                ? QPolygonF({QPointF((in + along) / slope, in),
                             QPointF(w - in, slope * (w - in) - along), corner})
                : QPolygonF({QPointF(in, slope * in + along),
                             QPointF((h - in - along) / slope, h - in), corner});
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(ToQColor(kStepMarkColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(inner);
        painter.restore();
    }

    // The cursor frame is drawn last, over the fills, numbers and step outline.
    QPen frame(ToQColor(m_nHighlightColor), LineWidth(5, m_dZoom), Qt::SolidLine, Qt::FlatCap);
    painter.setPen(frame);
    for (int line = kDiagonal; line <= kTop; ++line) {
        if (m_bLineHighlighted[line]) painter.drawLine(lines[line]);
    }
}

void sdTriangle::mousePressEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    const QRect area = ClickArea(m_dZoom);
    // Presses outside the click area are ignored; the location is measured from the area's
    // top-left corner.
    if (!area.contains(position.toPoint())) return;
    const int location = LocationFromPoint(position.x() - area.left(), position.y() - area.top());
    if (event->button() == Qt::RightButton) {
        const QPointer<sdTriangle> self(this);
        // EditStarting and EditEnded bracket the right-click edit. A receiver may delete this
        // widget, so each later step checks `self` first.
        emit EditStarting(m_nIndex, location);
        if (!self) return;
        RightClick(location);
        if (self) emit EditEnded(m_nIndex, location);
    } else {
        LeftClick(location);
    }
}

}  // namespace tessaly
