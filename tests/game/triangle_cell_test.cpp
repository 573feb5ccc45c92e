// The triangle pair on its own: which triangle a press hits, per-triangle entry and events, the
// cursor frame's lines, notes shared out between the two triangles, and their colours.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/triangle_cell.h"
#include "game/core/color_settings.h"
#include "game/core/twips.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// The index each signal carries, so the recorded events read "Highlight 203 1".
constexpr int kIndex = 203;
// Location 0 is the lower-left triangle and location 1 the upper-right one, as LocationFromPoint
// returns them and the events report them.
constexpr int kLower = 0;
constexpr int kUpper = 1;

class TriangleCellTest : public ::testing::Test {
protected:
    // Clearing the settings before reading the colours gives the default colours each time. Both
    // triangles accept numbers up to 9, and every SolvedCell and HighlightCell signal is recorded
    // in order as text.
    void SetUp() override {
        test::ClearSettings();
        ReadColorSettings(session.colors);
        pair = std::make_unique<sdTriangle>(session, kIndex, &parent);
        pair->setGeometry(TwipsRect(0, 0, 765, 615));
        pair->SetMaxNumber(kUpper, 9);
        pair->SetMaxNumber(kLower, 9);
        QObject::connect(pair.get(), &sdTriangle::SolvedCell, [this](int index, int location) {
            events.push_back("Solved " + std::to_string(index) + " " + std::to_string(location));
        });
        QObject::connect(pair.get(), &sdTriangle::HighlightCell, [this](int index, int location) {
            events.push_back("Highlight " + std::to_string(index) + " " + std::to_string(location));
        });
    }

    // A running clock is what the cell treats as a game in play.
    void Play() { session.play.bClockRunning = true; }
    void Current(int location, int n) { pair->SetCurrentNumber(location, static_cast<int16_t>(n)); }

    GameSession session;
    QWidget parent;
    // Declared after parent, so the pair is destroyed first and parent does not delete it a second
    // time. The session outlives both.
    std::unique_ptr<sdTriangle> pair;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST(LocationFromPointTest, TheDiagonalAndTheTopLeftCornerBelongToTheLowerLeftTriangle) {
    struct Case {
        double x, y;
        int location;
    };
    // With a 50×40 cell the diagonal runs y = 0.8x. A point on the line or below it is lower: (25,
    // 20) and (10, 8) lie on it and are lower, while (26, 20), whose line height is 20.8, and (10,
    // 7.9) lie above it and are upper. The corner (0, 0) is lower as well.
    const Case cases[] = {
        {49, 0, kUpper},  {50, 1, kUpper},   {0, 39, kLower}, {1, 39, kLower},
        {25, 20, kLower}, {26, 20, kUpper},  {0, 0, kLower},  {0, 1, kLower},
        {1, 0, kUpper},   {10, 7.9, kUpper}, {10, 8, kLower},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdTriangle::LocationFromPoint(c.x, c.y, 50, 40), c.location)
            << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(TriangleCellTest, APressSelectsTheTriangleItHit) {
    pair->show();
    // The first press hits upper, the next two hit lower, and the middle button also selects, so a
    // press of any of these buttons selects the triangle it hits.
    QTest::mouseClick(pair.get(), Qt::LeftButton, {}, QPoint(45, 3));
    QTest::mouseClick(pair.get(), Qt::LeftButton, {}, QPoint(3, 35));
    QTest::mouseClick(pair.get(), Qt::LeftButton, {}, QPoint(0, 0));
    QTest::mouseClick(pair.get(), Qt::MiddleButton, {}, QPoint(45, 3));
    EXPECT_EQ(events,
              Events({"Highlight 203 1", "Highlight 203 0", "Highlight 203 0", "Highlight 203 1"}));
}

TEST_F(TriangleCellTest, ARightPressDuringPlayNotesTheCurrentNumber) {
    pair->show();
    pair->SetSolution(kLower, 5, false);
    Play();
    Current(kLower, 3);
    // The only event comes from clearing the empty triangle. The note is both flagged and visible.
    QTest::mouseClick(pair.get(), Qt::RightButton, {}, QPoint(3, 35));
    EXPECT_EQ(events, Events({"Highlight 203 0"}));  // from clearing the (empty) triangle
    EXPECT_TRUE(pair->NoteFlag(kLower, 3));
    EXPECT_TRUE(pair->NoteVisible(kLower, 3));
    // Paused: a right press does nothing at all.
    session.play.bClockRunning = false;
    QTest::mouseClick(pair.get(), Qt::RightButton, {}, QPoint(3, 35));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(pair->NoteFlag(kLower, 3));
}

TEST_F(TriangleCellTest, PencilOnAPlayersNumberReplacesItWithTheNoteAndSelectsTwice) {
    pair->SetSolution(kUpper, 5, false);
    Play();
    Current(kUpper, 2);
    // A wrong number is entered. The pencil then turns it into a note of the same number, leaving
    // the triangle empty and selecting it twice.
    pair->EnterNumber(kUpper);
    EXPECT_EQ(events, Events({"Highlight 203 1"}));
    events.clear();
    pair->EnterNote(kUpper);
    EXPECT_EQ(pair->CellValue(kUpper), 0);
    EXPECT_TRUE(pair->NoteVisible(kUpper, 2));
    EXPECT_EQ(events, Events({"Highlight 203 1", "Highlight 203 1"}));
    events.clear();
    Current(kUpper, 5);
    // The correct number sends Solved before Highlight. It hides note 2's label but keeps the
    // flag.
    pair->EnterNumber(kUpper);
    EXPECT_EQ(events, Events({"Solved 203 1", "Highlight 203 1"}));
    EXPECT_FALSE(pair->NoteVisible(kUpper, 2));
    EXPECT_TRUE(pair->NoteFlag(kUpper, 2));
}

TEST_F(TriangleCellTest, AGivenTriangleTakesNoPencilNoRightPressAndNoDelete) {
    pair->SetSolution(kUpper, 7, true);
    Play();
    Current(kUpper, 3);
    // Pencil, right press, Delete and a number all leave the given 7 as it was, with no note,
    // still in black ink.
    pair->EnterNote(kUpper);
    pair->RightClick(kUpper);
    pair->DeletePressed(kUpper);
    pair->EnterNumber(kUpper);
    EXPECT_EQ(pair->CellValue(kUpper), 7);
    EXPECT_FALSE(pair->NoteFlag(kUpper, 3));
    EXPECT_EQ(pair->NumberInk(kUpper), 0x000000);
    // EnterNote has no early return for a given: it still selects the triangle.
    EXPECT_EQ(events, Events({"Highlight 203 1", "Highlight 203 1"}));
}

TEST_F(TriangleCellTest, DeleteNeedsTheClockForAPlayersNumberButAlwaysClearsNotes) {
    pair->SetSolution(kLower, 4, false);
    Play();
    Current(kLower, 6);
    pair->EnterNumber(kLower);
    session.play.bClockRunning = false;  // paused
    // With the clock stopped, Delete leaves the player's 6 in place.
    pair->DeletePressed(kLower);
    EXPECT_EQ(pair->CellValue(kLower), 6);
    Play();
    pair->DeletePressed(kLower);
    EXPECT_EQ(pair->CellValue(kLower), 0);
    // During manual entry Delete removes a typed number, as on a square cell.
    session.play.bClockRunning = false;
    // With manual entry on, a number can be typed and deleted without the clock.
    session.game.puzzle.bManualPuzzle = true;
    pair->EnterNumber(kLower);
    EXPECT_EQ(pair->CellValue(kLower), 6);
    pair->DeletePressed(kLower);
    EXPECT_EQ(pair->CellValue(kLower), 0);
}

TEST_F(TriangleCellTest, SetSolutionClearsThePartnersNoteFlagsButNotItsLabels) {
    Play();
    Current(kUpper, 4);
    pair->EnterNote(kUpper);
    ASSERT_TRUE(pair->NoteVisible(kUpper, 4));
    // Giving the partner a solution clears the upper triangle's note flags. Its labels stay until
    // ShowNotes redraws them from the flags.
    pair->SetSolution(kLower, 2, false);
    EXPECT_FALSE(pair->NoteFlag(kUpper, 4));
    EXPECT_TRUE(pair->NoteVisible(kUpper, 4));
    pair->ShowNotes(kUpper);
    EXPECT_FALSE(pair->NoteVisible(kUpper, 4));
}

TEST_F(TriangleCellTest, ClearingTheNumberLeavesTheNotesHiddenUntilShowNotes) {
    pair->SetNotes(kLower, sdTriangle::NoteFlags(3, true));
    pair->ShowNotes(kLower);
    // While a number shows, the notes stay hidden, and clearing the number does not bring them
    // back.
    pair->SetCellValue(kLower, 8);
    EXPECT_FALSE(pair->NoteVisible(kLower, 1));
    pair->SetCellValue(kLower, 0);
    EXPECT_FALSE(pair->NoteVisible(kLower, 1));
    pair->ShowNotes(kLower);
    EXPECT_TRUE(pair->NoteVisible(kLower, 1));
    // A shorter array clears the notes beyond it.
    pair->SetNotes(kLower, sdTriangle::NoteFlags(1, true));
    EXPECT_FALSE(pair->NoteFlag(kLower, 2));
    // The notes always number the triangle's maximum of 9, whatever the length of the array given.
    EXPECT_EQ(pair->Notes(kLower).size(), 9);
}

TEST_F(TriangleCellTest, EachTriangleShadesOnItsOwn) {
    const CellColors& colors = session.colors;
    // Shading, hints and errors set one triangle's colour, never its partner's.
    pair->SetShadedBlock(kUpper, true);
    EXPECT_EQ(pair->PaintedColor(kUpper), colors.nColorHighBackground);
    EXPECT_EQ(pair->PaintedColor(kLower), colors.nColorBackground);
    pair->ShowHint(kUpper);
    EXPECT_EQ(pair->PaintedColor(kUpper), colors.nColorHighCellHint);
    pair->SetPartOfSudokuX(kLower, true);  // Tridoku has no diagonal units
    EXPECT_FALSE(pair->IsPartOfSudokuX(kLower));
    pair->ShowHint(kLower);
    // An error on an empty triangle takes its hint away, leaving the plain background.
    pair->ShowError(kLower);  // an empty triangle: the hint goes
    EXPECT_EQ(pair->PaintedColor(kLower), colors.nColorBackground);
}

TEST_F(TriangleCellTest, TheFrameOfATriangleIsTheDiagonalAndItsTwoEdges) {
    using L = sdTriangle::Line;
    // The lower triangle's frame is the diagonal, the bottom edge and the left edge.
    pair->SetHighlightVisible(kLower, true);
    EXPECT_TRUE(pair->LineHighlighted(L::kDiagonal));
    EXPECT_TRUE(pair->LineHighlighted(L::kBottom));
    EXPECT_TRUE(pair->LineHighlighted(L::kLeft));
    EXPECT_FALSE(pair->LineHighlighted(L::kRight));
    // Moving to the partner hides the old frame, then shows the new: the diagonal stays.
    pair->SetHighlightVisible(kLower, false);
    pair->SetHighlightVisible(kUpper, true);
    EXPECT_TRUE(pair->HighlightVisible(kUpper));
    EXPECT_FALSE(pair->HighlightVisible(kLower));
    EXPECT_FALSE(pair->LineHighlighted(L::kBottom));
    EXPECT_TRUE(pair->LineHighlighted(L::kDiagonal));
    EXPECT_TRUE(pair->LineHighlighted(L::kTop));
    // Hiding one triangle's frame takes the shared diagonal with it.
    pair->SetHighlightVisible(kLower, false);
    EXPECT_FALSE(pair->LineHighlighted(L::kDiagonal));
    EXPECT_TRUE(pair->LineHighlighted(L::kRight));
}

}  // namespace
}  // namespace tessaly
