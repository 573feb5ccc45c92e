// The square cell on its own: pen, pencil and manual entry, its events, the colour rule, notes.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/square_cell.h"
#include "game/core/color_settings.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Every signal the cell raises carries this index, so the recorded events read "Solved 305" or
// "Highlight 305".
constexpr int kIndex = 305;

// Each test gets a new cell over a cleared settings store, and every SolvedCell and HighlightCell
// signal is recorded as a string in the order it was raised, so tests can check both which signals
// came and their order.
class SquareCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are cleared before the colours are read and before the cell is built, because
        // the cell reads its cursor-frame colour from the store when it is made (see the last
        // test).
        test::ClearSettings();
        ReadColorSettings(session.colors);
        cell = std::make_unique<sdCell>(session, kIndex, &parent);
        cell->setGeometry(TwipsRect(0, 0, 610, 610));
        // Nine is the largest number the cell accepts, so nine note flags are kept.
        cell->SetMaxNumber(9);
        // The lambdas capture this, so they write into the events of the fixture that owns the
        // cell.
        QObject::connect(cell.get(), &sdCell::SolvedCell, [this](int index) {
            events.push_back("Solved " + std::to_string(index));
        });
        QObject::connect(cell.get(), &sdCell::HighlightCell, [this](int index) {
            events.push_back("Highlight " + std::to_string(index));
        });
    }

    // Pen and pencil entries change the cell only while the clock runs; with it stopped they only
    // raise HighlightCell.
    void Play() { session.play.bClockRunning = true; }
    // Pen entry: the current number is set first because EnterNumber takes the number from it.
    void Enter(int n) {
        cell->SetCurrentNumber(static_cast<int16_t>(n));
        cell->EnterNumber();
    }
    // Pencil entry: EnterNote toggles the note flag for the current number.
    void Note(int n) {
        cell->SetCurrentNumber(static_cast<int16_t>(n));
        cell->EnterNote();
    }
    // Returns the notes actually drawn, in ascending order, which can differ from the stored
    // NoteFlag values; it scans 1 to 15, past the maximum of nine, so a drawn note above the
    // maximum would also show up.
    std::vector<int> ShownNotes() const {
        std::vector<int> shown;
        for (int n = 1; n <= 15; ++n) {
            if (cell->NoteVisible(n)) shown.push_back(n);
        }
        return shown;
    }

    GameSession session;
    QWidget parent;
    // Declared after parent, so the cell is destroyed before the widget it was built on.
    std::unique_ptr<sdCell> cell;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The second SetSolution argument marks the number as given: pen, pencil and Delete all leave it
// at 4 in black ink, and only the pen still raises HighlightCell.
TEST_F(SquareCellTest, PenOnAGivenChangesNothingButSelectsIt) {
    cell->SetSolution(4, true);
    Play();
    Enter(7);
    EXPECT_EQ(cell->CellValue(), 4);
    EXPECT_EQ(cell->NumberInk(), 0x000000);
    EXPECT_EQ(events, Events({"Highlight 305"}));
    events.clear();
    Note(7);  // pencil on a given: no change, no event
    EXPECT_EQ(cell->CellValue(), 4);
    EXPECT_FALSE(cell->NoteFlag(7));
    EXPECT_TRUE(events.empty());
    cell->DeletePressed();
    EXPECT_EQ(cell->CellValue(), 4);
}

// Two entries with the clock stopped give two HighlightCell events and no change to the value or
// the notes.
TEST_F(SquareCellTest, WithTheClockStoppedEntriesOnlySelectTheCell) {
    cell->SetSolution(4, false);
    Enter(4);
    Note(5);
    EXPECT_EQ(cell->CellValue(), 0);
    EXPECT_FALSE(cell->NoteFlag(5));
    EXPECT_EQ(events, Events({"Highlight 305", "Highlight 305"}));
}

// A wrong number is drawn in 0xFF0000 ink and raises only HighlightCell; the right one raises
// SolvedCell first.
TEST_F(SquareCellTest, TheRightNumberRaisesSolvedCellBeforeHighlightCell) {
    cell->SetSolution(4, false);
    Play();
    Enter(3);
    EXPECT_EQ(events, Events({"Highlight 305"}));
    EXPECT_EQ(cell->NumberInk(), 0xFF0000);
    EXPECT_FALSE(cell->IsSolved());
    events.clear();
    Enter(4);
    EXPECT_EQ(events, Events({"Solved 305", "Highlight 305"}));
    EXPECT_TRUE(cell->IsSolved());
    events.clear();
    Enter(4);  // the right number again raises it again
    EXPECT_EQ(events, Events({"Solved 305", "Highlight 305"}));
}

// In manual entry the clock need not run. Events: Enter(5), Enter(5), Enter(5), Enter(8) and
// Note(8) each raise one HighlightCell, while SetCellValue and DeletePressed raise none, giving 5.
TEST_F(SquareCellTest, ManualEntryTogglesTheTypedNumber) {
    session.game.puzzle.bManualPuzzle = true;
    Enter(5);
    EXPECT_EQ(cell->CellValue(), 5);
    EXPECT_EQ(cell->NumberInk(), 0xC00000);  // dark blue before any solution
    Enter(5);
    EXPECT_EQ(cell->CellValue(), 0);
    Enter(5);
    Enter(8);
    EXPECT_EQ(cell->CellValue(), 8);
    Note(8);  // the pencil toggles typed numbers too
    EXPECT_EQ(cell->CellValue(), 0);
    cell->SetCellValue(6);
    cell->DeletePressed();  // Delete reaches a typed number
    EXPECT_EQ(cell->CellValue(), 0);
    EXPECT_EQ(events.size(), 5u);
}

// The notes drawn are 1 and 2 until a number covers them; Delete clears both the number and the
// stored flags, so a later ShowNotes draws nothing.
TEST_F(SquareCellTest, PenHidesTheNotesAndDeleteClearsTheirFlags) {
    cell->SetSolution(4, false);
    Play();
    Note(1);
    Note(2);
    EXPECT_EQ(ShownNotes(), std::vector<int>({1, 2}));
    Enter(6);
    EXPECT_TRUE(ShownNotes().empty());
    EXPECT_TRUE(cell->NoteFlag(1));  // kept: the notes come back if the number goes
    cell->SetCellValue(0);
    EXPECT_EQ(ShownNotes(), std::vector<int>({1, 2}));
    Enter(6);
    cell->DeletePressed();
    EXPECT_EQ(cell->CellValue(), 0);
    EXPECT_FALSE(cell->NoteFlag(1));
    cell->ShowNotes();
    EXPECT_TRUE(ShownNotes().empty());
}

// Pencil on a written number removes the number and sets and draws only the new note; a second
// Note(3) toggles that note off again.
TEST_F(SquareCellTest, PencilOnANumberRemovesItAndShowsOnlyTheNewNote) {
    cell->SetSolution(4, false);
    Play();
    Note(1);
    Note(2);
    Enter(6);
    Note(3);
    EXPECT_EQ(cell->CellValue(), 0);
    EXPECT_EQ(ShownNotes(), std::vector<int>({3}));
    EXPECT_TRUE(cell->NoteFlag(1));  // hidden until the next ShowNotes
    Note(3);
    EXPECT_TRUE(ShownNotes().empty());
    EXPECT_FALSE(cell->NoteFlag(3));
}

// PaintedColor reflects hint, error and shading; BackColor at the end is the unshaded colour while
// the block is still shaded. ShowError on an empty cell or on the right number drops to the plain
// colour, and only a wrong number shows the error colour.
TEST_F(SquareCellTest, ErrorsAndHintsFollowTheColourRule) {
    const CellColors& colors = session.colors;
    cell->SetSolution(4, false);
    Play();
    cell->ShowHint();
    EXPECT_EQ(cell->PaintedColor(), colors.nColorCellHint);
    cell->ShowError();  // an empty cell: the hint goes
    EXPECT_EQ(cell->PaintedColor(), colors.nColorBackground);
    Enter(5);
    cell->ShowError();
    EXPECT_EQ(cell->PaintedColor(), colors.nColorError);
    cell->SetShadedBlock(true);
    EXPECT_EQ(cell->PaintedColor(), colors.nColorHighError);
    Enter(4);  // a number written takes the normal colour again
    EXPECT_EQ(cell->PaintedColor(), colors.nColorHighBackground);
    cell->ShowError();
    EXPECT_EQ(cell->BackColor(), colors.nColorBackground);
}

// A diagonal cell falls back to the diagonal colour rather than the plain background when
// ShowError clears its hint.
TEST_F(SquareCellTest, ADiagonalCellShadesToTheDarkerDiagonalColour) {
    const CellColors& colors = session.colors;
    cell->SetPartOfSudokuX(true);
    EXPECT_EQ(cell->PaintedColor(), colors.nColorSudokuX);
    cell->SetShadedBlock(true);
    EXPECT_EQ(cell->PaintedColor(), colors.nColorHighSudokuX);
    cell->ShowHint();
    EXPECT_EQ(cell->PaintedColor(), colors.nColorHighCellHint);
    cell->SetShadedBlock(false);
    EXPECT_EQ(cell->PaintedColor(), colors.nColorCellHint);
    cell->ShowError();
    EXPECT_EQ(cell->PaintedColor(), colors.nColorSudokuX);
}

// After nColorCellHint is changed, shading yields 0x00FF00, not a colour derived from the new
// value 0x123456.
TEST_F(SquareCellTest, AColourChangedDuringTheGameKeepsAShadedCellAsItIs) {
    cell->ShowHint();
    session.colors.nColorCellHint = 0x123456;  // as if the Settings window applied new colours
    cell->SetShadedBlock(true);
    EXPECT_EQ(cell->PaintedColor(), 0x00FF00);
}

// IsSolved holds only once the number shown equals the solution, whether it comes from Solve or
// from a given.
TEST_F(SquareCellTest, IsSolvedOnlyForTheSolutionShown) {
    cell->SetSolution(4, false);
    EXPECT_FALSE(cell->IsSolved());
    Play();
    Enter(2);
    EXPECT_FALSE(cell->IsSolved());
    cell->Solve();
    EXPECT_TRUE(cell->IsSolved());
    cell->SetSolution(9, true);
    EXPECT_TRUE(cell->IsSolved());
}

// The solution 12 is expected to read "C" in NumberText while CellValue is 0. ResetCell clears the
// entered number, the notes and the hint, and brings back only a given.
TEST_F(SquareCellTest, SetSolutionEmptiesTheCellAndResetBringsBackOnlyTheGiven) {
    cell->SetCellValue(3);
    cell->SetNotes(sdCell::NoteFlags(9, true));
    cell->SetHighlightVisible(true);
    cell->SetSolution(12, false);
    EXPECT_EQ(cell->CellValue(), 0);
    EXPECT_EQ(cell->NumberText(), "C");
    EXPECT_FALSE(cell->NoteFlag(1));
    EXPECT_FALSE(cell->HighlightVisible());
    Play();
    Enter(2);
    Note(5);
    cell->ShowHint();
    cell->ResetCell();
    EXPECT_EQ(cell->CellValue(), 0);
    EXPECT_FALSE(cell->NoteFlag(5));
    EXPECT_EQ(cell->PaintedColor(), session.colors.nColorBackground);
    cell->SetSolution(12, true);
    cell->ResetCell();
    EXPECT_EQ(cell->CellValue(), 12);
}

// NoteFlags is indexed from 1: a two-flag vector overwrites notes 1 and 2 only, and the cell keeps
// nine flags.
TEST_F(SquareCellTest, NotesAreCopiedFromTheLowestIndexUp) {
    cell->SetNotes(sdCell::NoteFlags(9, true));
    cell->SetNotes(sdCell::NoteFlags(2, false));  // shorter: notes 3..9 keep their flags
    const sdCell::NoteFlags notes = cell->Notes();
    ASSERT_EQ(notes.size(), 9);
    EXPECT_FALSE(notes(2));
    EXPECT_TRUE(notes(3));
    EXPECT_TRUE(ShownNotes().empty());  // nothing is redrawn until ShowNotes
    cell->ShowNotes();
    EXPECT_EQ(ShownNotes(), std::vector<int>({3, 4, 5, 6, 7, 8, 9}));
    cell->SetCellValue(7);
    EXPECT_TRUE(ShownNotes().empty());
    // Switching to manual entry clears the stored note flags.
    cell->SetManualEntry(true);
    EXPECT_FALSE(cell->NoteFlag(3));
}

// The cell is shown so that the synthetic clicks reach it; only the left button raises
// HighlightCell.
TEST_F(SquareCellTest, ALeftPressSelectsTheCellARightPressDoesNothing) {
    cell->show();
    QTest::mouseClick(cell.get(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(events, Events({"Highlight 305"}));
    QTest::mouseClick(cell.get(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(events.size(), 1u);
}

// 33023 is the frame colour after the store was cleared; storing 255 affects only cells made
// afterwards.
TEST_F(SquareCellTest, TheCursorFrameTakesTheColourSetWhenTheCellWasMade) {
    EXPECT_EQ(cell->HighlightColor(), 33023);
    StoreSetting("Settings", "ColorCellHighlight", "255");
    EXPECT_EQ(cell->HighlightColor(), 33023);
    const sdCell next(session, 101, &parent);
    EXPECT_EQ(next.HighlightColor(), 255);
}

}  // namespace
}  // namespace tessaly
