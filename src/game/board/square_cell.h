// sdCell: one cell of a Sudoku or Sudoku-X board. It shows one large number or up to fifteen
// small notes, paints its background by the colour rule, shows the cursor frame, knows its
// solution and whether it is a given, and tells the main window through SolvedCell and
// HighlightCell. It paints itself from the state below; nothing is drawn anywhere else.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "engine/core/symbols.h"
#include "game/board/cell_colors.h"
#include "game/board/cell_marks.h"
#include "game/board/note_grid.h"
#include "game/board/step_marks.h"
#include "game/core/game_session.h"

namespace tessaly {

class sdCell : public QWidget {
    Q_OBJECT

public:
    using NoteFlags = tessaly::Notes;

    // Reads bManualPuzzle, bClockRunning and the colours from the session as they are at each
    // call; reads the cursor frame's colour from the settings store once, now.
    sdCell(const GameSession& session, int index, QWidget* parent);

    [[nodiscard]] int Index() const { return m_nIndex; }

    // The Delete key: a number that is not a given is cleared, then the notes.
    void DeletePressed();
    void SetPartOfSudokuX(bool bIsPartOfSudokuX);
    // Hands the cell its solution; a given shows it in black, other cells are emptied.
    void SetSolution(int16_t nNumber, bool bIsStartingNumber);
    // Copies the flags into notes 1, 2, ...; notes beyond the array keep theirs. No redraw of the
    // note labels: ShowNotes does that.
    void SetNotes(const NoteFlags& bNotesVisible);
    // The flags of notes 1..MaxNumber.
    [[nodiscard]] NoteFlags Notes() const;
    // Note labels follow the flags, unless the cell shows a number.
    void ShowNotes();
    void SetManualEntry(bool bManual);
    // The number shown, 0 when none.
    [[nodiscard]] int16_t CellValue() const;
    // Shows the number (0 hides it), then ShowNotes. No colour change, no event.
    void SetCellValue(int16_t nNumber);
    [[nodiscard]] int16_t CurrentNumber() const { return m_nCurrentNumber; }
    void SetCurrentNumber(int16_t nNumber) { m_nCurrentNumber = nNumber; }
    [[nodiscard]] int16_t MaxNumber() const { return m_nMaxNumber; }
    // Also empties the cell: notes and number hidden, flags cleared.
    void SetMaxNumber(int16_t nNumber);
    void ResetCell();
    [[nodiscard]] bool IsSolved() const;
    void Solve();
    void ShowError();
    void ShowHint();
    [[nodiscard]] bool HighlightVisible() const { return m_bHighlightVisible; }
    void SetHighlightVisible(bool bVisible);
    void EnterNumber();
    void EnterNote();
    void LeftClick();
    void RightClick();
    [[nodiscard]] bool ShadedBlock() const { return m_bShaded; }
    void SetShadedBlock(bool bShaded);

    // What the cell shows, for its own painting and for anyone who checks it.
    [[nodiscard]] bool NumberVisible() const { return m_bNumberVisible; }
    [[nodiscard]] QString NumberText() const { return m_sNumberText; }
    // The inks the number and the notes are painted in, in the look in force.
    [[nodiscard]] int32_t NumberInk() const { return NumberInkColor(session_.colors, m_inkKind); }
    [[nodiscard]] int32_t NoteInk() const { return NoteInkColor(session_.colors); }
    [[nodiscard]] bool NoteVisible(int n) const;                      // note label n (1..15) shown
    [[nodiscard]] bool NoteFlag(int n) const;                         // note flag n (1..15) set
    [[nodiscard]] int32_t BackColor() const { return m_nBackColor; }  // the unshaded colour
    [[nodiscard]] int32_t PaintedColor() const { return m_nPaintedColor; }
    [[nodiscard]] int32_t HighlightColor() const { return m_nHighlightColor; }
    [[nodiscard]] bool IsStartingNumber() const { return m_bIsStartingNumber; }
    [[nodiscard]] int16_t Solution() const { return m_nSolution; }
    [[nodiscard]] bool IsPartOfSudokuX() const { return m_bIsPartOfSudokuX; }

    // The main window's zoom factor: the cell's parts, fonts and frame are its twip values
    // times the factor.
    [[nodiscard]] double Zoom() const { return m_dZoom; }
    void SetZoom(double zoom);
    // The player's number and notes, for undo and redo. Setting them back returns the cell to
    // its normal colour when the number changes, as every edit of the number does.
    [[nodiscard]] CellMarks Marks() const;
    void SetMarks(const CellMarks& marks);
    // Marks painted over the colour rule without changing it: a number that stands twice in one
    // unit shows in the error colour; a number equal to the cursor cell's gets a ring.
    [[nodiscard]] bool Repeated() const { return m_bRepeated; }
    void SetRepeated(bool bRepeated);
    [[nodiscard]] bool Matching() const { return m_bMatching; }
    void SetMatching(bool bMatching);
    // The colour painted: the colour rule's, or the error colour of a repeated number.
    [[nodiscard]] int32_t ShownColor() const;
    // Notes in a grid, each at a fixed place of its own inside the cursor frame (on), or in the
    // classic rows of five labels across the cell (off).
    [[nodiscard]] bool NotesInGrid() const { return m_bNotesInGrid; }
    void SetNotesInGrid(bool bInGrid);
    // The number marked among the notes (0 for none), in a grid only.
    [[nodiscard]] int16_t MatchingNote() const { return m_nMatchingNote; }
    void SetMatchingNote(int16_t nNumber);
    // The places of the notes in a grid at the present size and zoom.
    [[nodiscard]] const NoteGrid& NoteGridNow() const;
    // The room inside the cursor frame's inner edge, with a pixel (at factor 1) to spare.
    [[nodiscard]] QRectF NoteArea() const;
    // The marks of the step being explained.
    [[nodiscard]] const StepMark& StepMarks() const { return m_StepMark; }
    void SetStepMarks(const StepMark& mark);
    // The session's colours changed from `before` to another look: the cell keeps what its
    // colour means (normal, hint, error) in the new colours, and takes the new cursor frame.
    void FollowColors(const CellColors& before);
    [[nodiscard]] const CellColors& Colors() const { return session_.colors; }

signals:
    // A number placed with the pen equals the solution.
    void SolvedCell(int index);
    // The cell was selected or edited.
    void HighlightCell(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetBackground(int32_t color);
    void WriteNumber();
    void ToggleNote();
    void ClearNumber();
    void ClearNotes();
    void ShowNumber(int16_t nNumber);
    void HideNoteLabels();
    void ClearNoteFlagsAndLabels();
    // The manual-entry toggle: the same symbol again empties the cell, another replaces it.
    void ToggleTypedNumber();
    [[nodiscard]] bool ShowsSymbolOf(int16_t nNumber) const;

    const GameSession& session_;
    const int m_nIndex;

    int16_t m_nCurrentNumber = 0;
    int16_t m_nMaxNumber = 0;
    bool m_bIsStartingNumber = false;
    int16_t m_nSolution = 0;
    bool m_bIsPartOfSudokuX = false;
    std::array<bool, 16> m_bNotes{};  // 1..15; element 0 unused
    bool m_bShaded = false;
    int32_t m_nBackColor = 0;

    bool m_bNumberVisible = false;
    QString m_sNumberText;
    NumberInkKind m_inkKind = NumberInkKind::Typed;  // until the first SetSolution
    std::array<bool, 16> m_bNoteVisible{};           // 1..15; element 0 unused
    int32_t m_nPaintedColor = 0;
    bool m_bHighlightVisible = false;
    int32_t m_nHighlightColor = 0;
    double m_dZoom = 1.0;
    bool m_bRepeated = false;
    bool m_bMatching = false;
    bool m_bNotesInGrid = true;
    int16_t m_nMatchingNote = 0;
    // The grid last worked out, and the size, factor and N it was worked out for.
    mutable NoteGrid m_noteGrid;
    mutable QSize m_noteGridSize;
    mutable double m_noteGridZoom = 0;
    mutable int16_t m_noteGridMaxNumber = -1;
    StepMark m_StepMark;
};

}  // namespace tessaly
