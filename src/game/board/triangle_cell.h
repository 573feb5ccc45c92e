// sdTriangle: one rectangle of a Tridoku board, cut by its diagonal from the top-left to the
// bottom-right corner into two triangles, each a cell of the puzzle. Every member that concerns
// one triangle takes its location first: 1 the upper-right triangle, 0 the lower-left one. Each
// triangle behaves as a square cell does, apart from the differences noted here. The pair paints
// both triangles, their outlines, numbers, notes and cursor frames from the state below.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "engine/core/symbols.h"
#include "game/board/cell_colors.h"
#include "game/board/cell_marks.h"
#include "game/board/note_grid.h"
#include "game/board/shading.h"
#include "game/board/step_marks.h"
#include "game/core/game_session.h"

namespace tessaly {

class sdTriangle : public QWidget {
    Q_OBJECT

public:
    using NoteFlags = tessaly::Notes;

    // The lines of a pair: 0 the diagonal, 1 bottom, 2 left, 3 right, 4 top edge.
    enum Line { kDiagonal = 0, kBottom = 1, kLeft = 2, kRight = 3, kTop = 4 };

    sdTriangle(const GameSession& session, int index, QWidget* parent);

    [[nodiscard]] int Index() const { return m_nIndex; }

    // Which triangle a press at (X, Y) pixels from the click area's top-left corner hit; a point
    // on the diagonal belongs to the lower-left triangle.
    [[nodiscard]] static int LocationFromPoint(double X, double Y, double width, double height);
    [[nodiscard]] int LocationFromPoint(double X, double Y) const;

    void SetDiagonalBold(bool bBold);
    [[nodiscard]] bool DiagonalBold() const { return m_bDiagonalBold; }

    void DeletePressed(int iLocation);
    // Tridoku has no diagonal units: the flag stays false whatever is passed.
    void SetPartOfSudokuX(int iLocation, bool bIsPartOfSudokuX);
    // Clears the note flags of both triangles, hides the note labels of this one.
    void SetSolution(int iLocation, int16_t nNumber, bool bIsStartingNumber);
    // Notes 1..15 of the triangle: from the array where it reaches, false beyond it.
    void SetNotes(int iLocation, const NoteFlags& bNotesVisible);
    [[nodiscard]] NoteFlags Notes(int iLocation) const;
    void ShowNotes(int iLocation);
    void SetManualEntry(int iLocation, bool bManual);
    [[nodiscard]] int16_t CellValue(int iLocation) const;
    // Not 0: shows the number and hides the note labels. 0: hides the number only; the notes
    // come back with ShowNotes.
    void SetCellValue(int iLocation, int16_t nNumber);
    [[nodiscard]] int16_t CurrentNumber(int iLocation) const;
    void SetCurrentNumber(int iLocation, int16_t nNumber);
    [[nodiscard]] int16_t MaxNumber(int iLocation) const;
    void SetMaxNumber(int iLocation, int16_t nNumber);
    void ResetCell(int iLocation);
    [[nodiscard]] bool IsSolved(int iLocation) const;
    void Solve(int iLocation);
    void ShowError(int iLocation);
    void ShowHint(int iLocation);
    // The frame of a triangle is the diagonal and its two edges; hiding one triangle's frame
    // hides the shared diagonal too.
    void SetHighlightVisible(int iLocation, bool bVisible);
    [[nodiscard]] bool HighlightVisible(int iLocation) const;
    void EnterNumber(int iLocation);
    void EnterNote(int iLocation);
    void LeftClick(int iLocation);
    // Pencil entry of the current number, whatever the main window's tool is.
    void RightClick(int iLocation);
    [[nodiscard]] bool ShadedBlock(int iLocation) const;
    void SetShadedBlock(int iLocation, bool bShaded);

    // What the pair shows, for its own painting and for anyone who checks it.
    [[nodiscard]] bool NumberVisible(int iLocation) const;
    [[nodiscard]] QString NumberText(int iLocation) const;
    // The inks a triangle's number and the notes are painted in, in the look in force.
    [[nodiscard]] int32_t NumberInk(int iLocation) const;
    [[nodiscard]] int32_t NoteInk() const { return NoteInkColor(session_.colors); }
    [[nodiscard]] bool NoteVisible(int iLocation, int n) const;
    [[nodiscard]] bool NoteFlag(int iLocation, int n) const;
    [[nodiscard]] int32_t BackColor(int iLocation) const;
    [[nodiscard]] int32_t PaintedColor(int iLocation) const;
    [[nodiscard]] bool LineHighlighted(Line line) const { return m_bLineHighlighted[line]; }
    [[nodiscard]] int32_t HighlightColor() const { return m_nHighlightColor; }
    [[nodiscard]] bool IsStartingNumber(int iLocation) const;
    [[nodiscard]] int16_t Solution(int iLocation) const;
    [[nodiscard]] bool IsPartOfSudokuX(int iLocation) const;
    // The click area, in pixels from the pair's top-left corner, at a zoom factor.
    [[nodiscard]] static QRect ClickArea(double zoom = 1.0);

    // The main window's zoom factor: the click area, the outlines, the cursor frame, the notes
    // and the numbers are their sizes at factor 1 times the factor.
    [[nodiscard]] double Zoom() const { return m_dZoom; }
    void SetZoom(double zoom);
    // The player's number and notes of a triangle, for undo and redo. Setting them back returns
    // the triangle to its normal colour when the number changes, as every edit of it does.
    [[nodiscard]] CellMarks Marks(int iLocation) const;
    void SetMarks(int iLocation, const CellMarks& marks);
    // Marks painted over the colour rule without changing it: a number that stands twice in one
    // unit shows in the error colour; a number equal to the cursor cell's gets a ring.
    [[nodiscard]] bool Repeated(int iLocation) const;
    void SetRepeated(int iLocation, bool bRepeated);
    [[nodiscard]] bool Matching(int iLocation) const;
    void SetMatching(int iLocation, bool bMatching);
    // The colour painted: the colour rule's, or the error colour of a repeated number.
    [[nodiscard]] int32_t ShownColor(int iLocation) const;
    // Notes in a grid inside each triangle, each at a fixed place of its own clear of the cursor
    // frame (on), or in the classic rows of labels (off). Pair-wide.
    [[nodiscard]] bool NotesInGrid() const { return m_bNotesInGrid; }
    void SetNotesInGrid(bool bInGrid);
    // The number marked among the notes of both triangles (0 for none), in a grid only.
    [[nodiscard]] int16_t MatchingNote() const { return m_nMatchingNote; }
    void SetMatchingNote(int16_t nNumber);
    // The places of a triangle's notes in a grid at the present zoom.
    [[nodiscard]] const NoteGrid& NoteGridNow(int iLocation) const;
    // How far every note of the grid stays inside each edge of its triangle: the cursor frame's
    // half width and a pixel (at factor 1) to spare.
    [[nodiscard]] double NoteMargin() const;
    // The marks of the step being explained, per triangle.
    [[nodiscard]] const StepMark& StepMarks(int iLocation) const;
    void SetStepMarks(int iLocation, const StepMark& mark);
    // The session's colours changed from `before` to another look: each triangle keeps what its
    // colour means (normal, hint, error) in the new colours; the frame and lines follow too.
    void FollowColors(const CellColors& before);
    [[nodiscard]] const CellColors& Colors() const { return session_.colors; }

signals:
    void SolvedCell(int index, int iLocation);
    void HighlightCell(int index, int iLocation);
    // A right click is about to edit a triangle, and has edited it: the main window takes what
    // changed in between as one move of the player.
    void EditStarting(int index, int iLocation);
    void EditEnded(int index, int iLocation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Per-triangle state; index 0 the lower-left, 1 the upper-right triangle.
    struct Triangle {
        int16_t m_nCurrentNumber = 0;
        int16_t m_nMaxNumber = 0;
        bool m_bIsStartingNumber = false;
        int16_t m_nSolution = 0;
        bool m_bIsPartOfSudokuX = false;
        bool m_bShaded = false;
        int32_t m_nBackColor = 0;
        std::array<bool, 16> m_bNotes{};  // 1..15

        bool bNumberVisible = false;
        QString sNumberText;
        NumberInkKind inkKind = NumberInkKind::Typed;  // until the first SetSolution
        std::array<bool, 16> bNoteVisible{};           // 1..15
        int32_t nPaintedColor = 0;
        bool bRepeated = false;
        bool bMatching = false;
        StepMark stepMark;
    };

    [[nodiscard]] Triangle& At(int iLocation);
    [[nodiscard]] const Triangle& At(int iLocation) const;
    void PaintTriangle(int iLocation, int32_t color);
    void PaintNormal(int iLocation);
    void WriteNumber(int iLocation);
    void ToggleNote(int iLocation);
    void ClearNumber(int iLocation);
    void ClearNotes(int iLocation);
    void ToggleTypedNumber(int iLocation);
    void HideNoteLabels(int iLocation);
    void ClearNoteFlagsAndLabels(int iLocation);
    void ShowNumber(int iLocation, int16_t nNumber);

    const GameSession& session_;
    const int m_nIndex;
    std::array<Triangle, 2> triangles_;
    bool m_bDiagonalBold = false;
    std::array<bool, 5> m_bLineHighlighted{};
    int32_t m_nHighlightColor = 0;
    double m_dZoom = 1.0;
    bool m_bNotesInGrid = true;
    int16_t m_nMatchingNote = 0;
    // The grids last worked out (lower-left, upper-right), and the factor and N they were
    // worked out for.
    mutable std::array<NoteGrid, 2> m_noteGrids;
    mutable std::array<double, 2> m_noteGridZoom{};
    mutable std::array<int16_t, 2> m_noteGridMaxNumber{-1, -1};
};

}  // namespace tessaly
