// The play comforts through the window: undo and redo by keys over pen, pencil, Delete and the
// triangle's right click, never taking back a help; tidy notes over every kind of unit; repeated
// and matching numbers; Backspace; pausing while away; the puzzle shown in the status bar.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/difficulty.h"
#include "engine/storage/elapsed_time.h"
#include "game/board/board_operations.h"
#include "game/board/move_history.h"
#include "game/board/play_comforts.h"
#include "game/board/shading.h"
#include "game/core/settings_store.h"
#include "tests/game/test_support.h"

namespace tessaly {

// Short prints of the board's marks for failure messages.
void PrintTo(const MarkPlace& place, std::ostream* out) {
    *out << place.index << "/" << place.location;
}
void PrintTo(const CellMarks& marks, std::ostream* out) {
    *out << "n" << marks.nNumber << " notes " << std::hex << marks.notes << " shown "
         << marks.shownNotes << std::dec;
}

namespace {

char KeyOf(int n) {
    return static_cast<char>(n <= 9 ? '0' + n : 'A' + n - 10);
}

using test::Spot;

class ComfortsTest : public test::WindowTest {
protected:
    // The menu shortcuts (Ctrl+Z, F2, F4) reach the active window only.
    void SetUp() override {
        test::WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool Tridoku() const { return session.game.puzzle.nPuzzleType == PuzzleType::Tridoku; }

    std::vector<Spot> OpenSpots() {
        std::vector<Spot> open;
        const int n = session.game.layout.nMaxNumber;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                for (const int l : Tridoku() ? std::vector<int>{1, 0} : std::vector<int>{0}) {
                    if (!Given({r, c, l})) open.push_back({r, c, l});
                }
            }
        }
        return open;
    }
    std::vector<Spot> GivenSpots() {
        std::vector<Spot> givens;
        const int n = session.game.layout.nMaxNumber;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                for (const int l : Tridoku() ? std::vector<int>{1, 0} : std::vector<int>{0}) {
                    if (Given({r, c, l})) givens.push_back({r, c, l});
                }
            }
        }
        return givens;
    }
    // The first open cell of a square board with a given in its row, and that given (whose
    // number is not the open cell's solution, as they share the row).
    std::pair<Spot, Spot> OpenSpotAndAGivenInItsRow() {
        for (const Spot& open : OpenSpots()) {
            for (const Spot& given : GivenSpots()) {
                if (given.row == open.row) return {open, given};
            }
        }
        ADD_FAILURE() << "no row with a given and an open cell";
        return {};
    }
    bool Given(const Spot& s) const {
        return Tridoku() ? Solution(s.row, s.column, s.location).bIsStartingNumber
                         : Solution(s.row, s.column).bIsStartingNumber;
    }
    int SolutionOf(const Spot& s) const {
        return Tridoku() ? Solution(s.row, s.column, s.location).nNumber
                         : Solution(s.row, s.column).nNumber;
    }

    void Select(const Spot& s) {
        if (Tridoku()) {
            window->ceTriangle_HighlightCell(CellIndex(s.row, s.column), s.location);
        } else {
            window->ceCell_HighlightCell(CellIndex(s.row, s.column));
        }
    }
    void UsePen(bool pen) {
        if (window->m_Pen != pen) Key(Qt::Key_Space);
    }
    void PenAt(const Spot& s, int n) {
        Select(s);
        UsePen(true);
        Type(KeyOf(n));
    }
    void PencilAt(const Spot& s, int n) {
        Select(s);
        UsePen(false);
        Type(KeyOf(n));
    }

    CellMarks MarksOf(const Spot& s) {
        return Tridoku() ? Pair(s.row, s.column).Marks(s.location) : Cell(s.row, s.column).Marks();
    }
    int Shown(const Spot& s) { return MarksOf(s).nNumber; }
    bool Repeated(const Spot& s) {
        return Tridoku() ? Pair(s.row, s.column).Repeated(s.location)
                         : Cell(s.row, s.column).Repeated();
    }
    bool Matching(const Spot& s) {
        return Tridoku() ? Pair(s.row, s.column).Matching(s.location)
                         : Cell(s.row, s.column).Matching();
    }
    BoardMarks Marks() { return CaptureMarks(window->board); }

    void Undo() { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); }
    void RedoByY() { QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier); }
    void RedoByShiftZ() {
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    static void Switch(const settings::Key& key, bool on) {
        StoreSetting(settings::kSettings, key.name, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

// Pen, pencil, Delete, Backspace (and on Tridoku the right click) are taken back one by one by
// Ctrl+Z and made again by Ctrl+Y and Ctrl+Shift+Z; the board returns exactly, notes included.
class UndoRedoTest : public ComfortsTest, public ::testing::WithParamInterface<test::BoardKind> {};

TEST_P(UndoRedoTest, KeysTakeBackAndMakeAgainEveryMove) {
    StartPuzzle(GetParam().type, GetParam().code, 3);
    const int n = session.game.layout.nMaxNumber;
    const std::vector<Spot> open = OpenSpots();
    ASSERT_GE(open.size(), 4u);
    const Spot a = open[0], b = open[1], c = open[2], d = open[open.size() - 1];
    const auto wrong = [&](const Spot& s) { return SolutionOf(s) % n + 1; };

    std::vector<std::function<void()>> moves = {
        [&] { PencilAt(a, 1); },
        [&] { PencilAt(a, 2); },
        [&] { PenAt(b, wrong(b)); },
        [&] { PencilAt(b, 3); },  // the number goes, one note comes
        [&] { PenAt(c, SolutionOf(c)); },
        [&] {
            Select(c);
            Key(Qt::Key_Delete);
        },
        [&] {
            Select(a);
            Key(Qt::Key_Backspace);
        },
        [&] { PencilAt(d, 4); },
        [&] { PenAt(d, wrong(d)); },  // hides the note, keeps its flag
    };
    if (Tridoku()) {
        moves.push_back([&] {
            QTest::mouseClick(&Pair(b.row, b.column), Qt::RightButton, {},
                              b.location == 1 ? QPoint(44, 4) : QPoint(4, 36));
        });
    }

    std::vector<BoardMarks> seen = {Marks()};
    for (const auto& move : moves) {
        move();
        ASSERT_NE(Marks(), seen.back()) << "move " << seen.size() << " changed nothing";
        seen.push_back(Marks());
    }
    EXPECT_TRUE(window->mnuUndo->isEnabled());
    EXPECT_FALSE(window->mnuRedo->isEnabled());

    for (std::size_t i = moves.size(); i > 0; --i) {
        Undo();
        EXPECT_EQ(Marks(), seen[i - 1]) << "after undoing move " << i;
    }
    EXPECT_FALSE(window->mnuUndo->isEnabled());
    Undo();  // nothing left to undo
    EXPECT_EQ(Marks(), seen[0]);

    for (std::size_t i = 1; i <= moves.size(); ++i) {
        if (i % 2 == 0) {
            RedoByY();
        } else {
            RedoByShiftZ();
        }
        EXPECT_EQ(Marks(), seen[i]) << "after redoing move " << i;
    }
    EXPECT_FALSE(window->mnuRedo->isEnabled());

    // A new move after an undo ends what could be redone.
    Undo();
    PenAt(a, 1);
    EXPECT_FALSE(window->mnuRedo->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Boards, UndoRedoTest,
                         ::testing::Values(test::BoardKind{PuzzleType::Sudoku, 9, "Sudoku_9"},
                                           test::BoardKind{PuzzleType::Tridoku, 4, "Tridoku_4"},
                                           test::BoardKind{PuzzleType::Tridoku, 9, "Tridoku_9"}),
                         test::BoardKindName);

TEST_F(ComfortsTest, UndoAndRedoHeadThePuzzleMenuAndWorkOnlyWhileTheClockRuns) {
    const QList<QAction*> items = window->mnuPuzzle->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], window->mnuUndo);
    EXPECT_EQ(items[1], window->mnuRedo);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(window->mnuUndo->text(), "&Undo");
    EXPECT_EQ(window->mnuRedo->text(), "&Redo");
    EXPECT_EQ(window->mnuUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(window->mnuRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_FALSE(window->mnuUndo->isEnabled());

    StartPuzzle(PuzzleType::Sudoku, 4);
    EXPECT_FALSE(window->mnuUndo->isEnabled());
    const Spot a = OpenSpots()[0];
    PenAt(a, SolutionOf(a) % 4 + 1);
    EXPECT_TRUE(window->mnuUndo->isEnabled());

    Type('p');  // paused: nothing is taken back
    EXPECT_FALSE(window->mnuUndo->isEnabled());
    Undo();
    EXPECT_NE(Shown(a), 0);
    Type('p');
    EXPECT_TRUE(window->mnuUndo->isEnabled());
    Undo();
    EXPECT_EQ(Shown(a), 0);
    EXPECT_TRUE(window->mnuRedo->isEnabled());

    // Moves while typing in a puzzle are not kept.
    StartManualEntry(PuzzleType::Sudoku, 4);
    Type('1');
    EXPECT_FALSE(window->mnuUndo->isEnabled());
    EXPECT_FALSE(window->history.CanUndo());
}

TEST_F(ComfortsTest, HelpsAreNeverTakenBackAndTheirPenaltyStays) {
    StartPuzzle(PuzzleType::Sudoku, 9, 5);
    const std::vector<Spot> open = OpenSpots();
    const Spot a = open[0], b = open[1], c = open[2];
    PenAt(a, SolutionOf(a) % 9 + 1);
    PenAt(b, SolutionOf(b) % 9 + 1);
    PenAt(c, SolutionOf(c) % 9 + 1);
    Select(b);
    const double before = session.play.dElapsedTime;
    Key(Qt::Key_F4);  // Solve Selected Cell on b
    const double penalised = session.play.dElapsedTime;
    EXPECT_GT(penalised, before);
    EXPECT_EQ(Shown(b), SolutionOf(b));

    Undo();  // c, and the cursor goes back there
    EXPECT_EQ(Shown(c), 0);
    EXPECT_EQ(window->nCurrentRow, c.row);
    EXPECT_EQ(window->nCurrentColumn, c.column);
    Undo();  // b was solved by the help since: it stays solved
    EXPECT_EQ(Shown(b), SolutionOf(b));
    Undo();  // a
    EXPECT_EQ(Shown(a), 0);
    EXPECT_EQ(session.play.dElapsedTime, penalised);

    // Restart is a help too: what it emptied stays empty.
    RedoByY();
    EXPECT_NE(Shown(a), 0);
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    Key(Qt::Key_F2);
    ASSERT_TRUE(yes->shown);
    EXPECT_EQ(Shown(a), 0);
    Undo();
    EXPECT_EQ(Shown(a), 0);
    EXPECT_EQ(Shown(b), 0);
}

TEST_F(ComfortsTest, AFinishedPuzzleIsNotTakenBack) {
    StartPuzzle(PuzzleType::Sudoku, 4, 2);
    const std::vector<Spot> open = OpenSpots();
    for (std::size_t i = 0; i + 1 < open.size(); ++i)
        PenAt(open[i], SolutionOf(open[i]));
    EXPECT_TRUE(window->mnuUndo->isEnabled());
    auto completion = test::AnswerCompletion();
    PenAt(open.back(), SolutionOf(open.back()));
    ASSERT_TRUE(completion->shown);
    EXPECT_FALSE(window->mnuUndo->isEnabled());
    EXPECT_FALSE(window->history.CanUndo());
    Undo();
    EXPECT_TRUE(IsBoardSolved(window->board));
}

// Tidy notes: a number placed with the pen leaves the notes of each kind of unit around it,
// and only those; undo brings the notes back; with the setting off nothing is tidied. Which cells
// share a unit is written out here from the board's geometry, never asked of the game.
bool SameBlock(const Spot& a, const Spot& b, const GridLayout& layout) {
    return (a.row - 1) / layout.nBlockHeight == (b.row - 1) / layout.nBlockHeight &&
           (a.column - 1) / layout.nBlockWidth == (b.column - 1) / layout.nBlockWidth;
}
bool OnDiagonal(const Spot& a) {
    return a.row == a.column;
}
bool OnAntiDiagonal(const Spot& a, const GridLayout& layout) {
    return a.column == layout.nMaxNumber - a.row + 1;
}
// A Tridoku block is cut from its top-left to its bottom-right corner: the lower-left area holds
// the pairs left of the cut whole, and the lower-left triangles of the pairs on it.
bool InLowerLeftAreaOf(const Spot& a, const GridLayout& layout) {
    const int rowInBlock = (a.row - 1) % layout.nBlockHeight;
    const int columnInBlock = (a.column - 1) % layout.nBlockWidth;
    return columnInBlock < rowInBlock || (columnInBlock == rowInBlock && a.location == 0);
}
bool SameArea(const Spot& a, const Spot& b, const GridLayout& layout) {
    return SameBlock(a, b, layout) && InLowerLeftAreaOf(a, layout) == InLowerLeftAreaOf(b, layout);
}
bool SameCell(const Spot& a, const Spot& b) {
    return a.row == b.row && a.column == b.column && a.location == b.location;
}
// Any unit at all: a row, a column or a block (the Sudoku-X diagonals too); on Tridoku the
// triangle row and the column line (triangles of one location) and the area.
bool SharesAnyUnit(PuzzleType type, const Spot& a, const Spot& b, const GridLayout& layout) {
    if (type == PuzzleType::Tridoku) {
        return (a.location == b.location && (a.row == b.row || a.column == b.column)) ||
               SameArea(a, b, layout);
    }
    const bool diagonals =
        type == PuzzleType::SudokuX && ((OnDiagonal(a) && OnDiagonal(b)) ||
                                        (OnAntiDiagonal(a, layout) && OnAntiDiagonal(b, layout)));
    return a.row == b.row || a.column == b.column || SameBlock(a, b, layout) || diagonals;
}

struct TidyCase {
    PuzzleType type;
    int16_t code;
    const char* unit;
    // The peer shares this one unit with the target.
    std::function<bool(const Spot& target, const Spot& peer, const GridLayout&)> peer;
};

void PrintTo(const TidyCase& tidy, std::ostream* out) {
    *out << tidy.unit;
}

class TidyNotesTest : public ComfortsTest, public ::testing::WithParamInterface<TidyCase> {};

TEST_P(TidyNotesTest, APenNumberClearsThatNoteAcrossTheUnit) {
    const TidyCase& tidy = GetParam();
    StartPuzzle(tidy.type, tidy.code, 11);
    const GridLayout& layout = session.game.layout;
    const std::vector<Spot> open = OpenSpots();
    // A target, a peer in the unit under test, and a cell outside every unit of both.
    Spot target, peer, outside;
    bool found = false;
    for (const Spot& t : open) {
        for (const Spot& p : open) {
            if (SameCell(t, p) || !tidy.peer(t, p, layout)) continue;
            for (const Spot& o : open) {
                if (!SharesAnyUnit(tidy.type, t, o, layout) &&
                    !SharesAnyUnit(tidy.type, p, o, layout)) {
                    target = t, peer = p, outside = o, found = true;
                    break;
                }
            }
            if (found) break;
        }
        if (found) break;
    }
    ASSERT_TRUE(found) << tidy.unit;
    const int number = SolutionOf(target);

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "tidy notes on" : "tidy notes off");
        Switch(settings::kTidyNotes, on);
        PencilAt(peer, number);
        PencilAt(outside, number);
        ASSERT_TRUE(MarksOf(peer).notes & NoteBit(number));
        const BoardMarks noted = Marks();
        PenAt(target, number);
        EXPECT_EQ(Shown(target), number);
        const CellMarks after = MarksOf(peer);
        EXPECT_EQ((after.notes & NoteBit(number)) != 0, !on) << tidy.unit;
        EXPECT_EQ((after.shownNotes & NoteBit(number)) != 0, !on) << tidy.unit;
        EXPECT_TRUE(MarksOf(outside).shownNotes & NoteBit(number));
        Undo();
        EXPECT_EQ(Marks(), noted);  // the notes are back, the number gone
        // Clear the notes for the next round.
        Select(peer);
        Key(Qt::Key_Delete);
        Select(outside);
        Key(Qt::Key_Delete);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Units, TidyNotesTest,
    ::testing::Values(TidyCase{PuzzleType::Sudoku, 9, "row",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.row == p.row && !SameBlock(t, p, l);
                               }},
                      TidyCase{PuzzleType::Sudoku, 9, "column",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.column == p.column && !SameBlock(t, p, l);
                               }},
                      TidyCase{PuzzleType::Sudoku, 9, "block",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.row != p.row && t.column != p.column &&
                                          SameBlock(t, p, l);
                               }},
                      TidyCase{PuzzleType::SudokuX, 9, "diagonal",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return OnDiagonal(t) && OnDiagonal(p) && t.row != p.row &&
                                          !SameBlock(t, p, l) && !OnAntiDiagonal(t, l);
                               }},
                      // Column N - row + 1: (1, 9), (2, 8) ... (9, 1) on a 9x9 board.
                      TidyCase{PuzzleType::SudokuX, 9, "anti-diagonal",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return OnAntiDiagonal(t, l) && OnAntiDiagonal(p, l) &&
                                          t.row != p.row && !SameBlock(t, p, l) && !OnDiagonal(t);
                               }},
                      TidyCase{PuzzleType::Tridoku, 9, "triangle row",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.row == p.row && t.location == p.location &&
                                          !SameBlock(t, p, l);
                               }},
                      TidyCase{PuzzleType::Tridoku, 9, "column line",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.column == p.column && t.location == p.location &&
                                          !SameBlock(t, p, l);
                               }},
                      TidyCase{PuzzleType::Tridoku, 9, "area",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.row != p.row && t.column != p.column &&
                                          SameArea(t, p, l);
                               }},
                      // Both triangles of a pair off the block's cut lie in one area.
                      TidyCase{PuzzleType::Tridoku, 9, "other triangle of the pair",
                               [](const Spot& t, const Spot& p, const GridLayout& l) {
                                   return t.row == p.row && t.column == p.column &&
                                          t.location != p.location && SameArea(t, p, l);
                               }}),
    [](const ::testing::TestParamInfo<TidyCase>& info) {
        std::string name = info.param.unit;
        for (char& ch : name) {
            if (ch == ' ' || ch == '-') ch = '_';
        }
        return name;
    });

TEST_F(ComfortsTest, RepeatedNumbersShowInTheErrorColourOnBothCells) {
    StartPuzzle(PuzzleType::Sudoku, 9, 4);
    const auto [open, given] = OpenSpotAndAGivenInItsRow();
    const int number = SolutionOf(given);
    const CellColors& colors = session.colors;

    PenAt(open, number);
    EXPECT_TRUE(Repeated(open));
    EXPECT_TRUE(Repeated(given));
    // Both lie in the cursor's row, so both are shaded.
    EXPECT_EQ(Cell(open.row, open.column).ShownColor(), colors.nColorHighError);
    EXPECT_EQ(Cell(given.row, given.column).ShownColor(), colors.nColorHighError);
    // The colour rule itself is untouched: Show Errors still decides by the solution.
    EXPECT_EQ(Cell(open.row, open.column).BackColor(), colors.nColorBackground);
    int marked = 0;
    for (const Spot& s : OpenSpots())
        marked += Repeated(s) ? 1 : 0;
    EXPECT_EQ(marked, 1);

    Key(Qt::Key_Delete);
    EXPECT_FALSE(Repeated(open));
    EXPECT_FALSE(Repeated(given));

    Switch(settings::kRepeatedNumbers, false);
    PenAt(open, number);
    EXPECT_FALSE(Repeated(open));
    EXPECT_FALSE(Repeated(given));
    EXPECT_EQ(Cell(given.row, given.column).ShownColor(),
              Cell(given.row, given.column).PaintedColor());
}

TEST_F(ComfortsTest, SolvingTheSelectedCellRefreshesTheMarksAtOnce) {
    StartPuzzle(PuzzleType::Sudoku, 9, 4);
    const auto [open, given] = OpenSpotAndAGivenInItsRow();
    PenAt(open, SolutionOf(given));
    ASSERT_TRUE(Repeated(open));
    ASSERT_TRUE(Repeated(given));

    Key(Qt::Key_F4);  // Solve Selected Cell, on the cursor cell
    ASSERT_EQ(Shown(open), SolutionOf(open));
    EXPECT_FALSE(Repeated(open));
    EXPECT_FALSE(Repeated(given));
    // The cursor cell now shows its solution: the cells showing that number are ringed.
    int ringed = 0;
    for (const Spot& s : GivenSpots()) {
        EXPECT_EQ(Matching(s), SolutionOf(s) == SolutionOf(open)) << s.row << "," << s.column;
        ringed += Matching(s) ? 1 : 0;
    }
    EXPECT_GT(ringed, 0);
}

TEST_F(ComfortsTest, MatchingNumbersFollowTheCursor) {
    for (const auto& [type, code] :
         {std::pair{PuzzleType::Sudoku, int16_t{9}}, std::pair{PuzzleType::Tridoku, int16_t{4}}}) {
        SCOPED_TRACE(static_cast<int>(type));
        Switch(settings::kMatchingNumbers, true);
        StartPuzzle(type, code, 6);
        const Spot given = GivenSpots()[0];
        const int number = SolutionOf(given);
        Select(given);
        int matching = 0;
        for (const Spot& s : GivenSpots()) {
            const bool same =
                SolutionOf(s) == number &&
                !(s.row == given.row && s.column == given.column && s.location == given.location);
            EXPECT_EQ(Matching(s), same);
            matching += same ? 1 : 0;
        }
        EXPECT_GT(matching, 0);
        EXPECT_FALSE(Matching(given));

        // After a pause the marks go on as before.
        Type('p');
        Type('p');
        Select(OpenSpots()[0]);
        Select(given);
        int again = 0;
        for (const Spot& s : GivenSpots())
            again += Matching(s) ? 1 : 0;
        EXPECT_EQ(again, matching);

        const Spot empty = OpenSpots()[0];
        Select(empty);
        for (const Spot& s : GivenSpots())
            EXPECT_FALSE(Matching(s));

        Switch(settings::kMatchingNumbers, false);
        Select(given);
        for (const Spot& s : GivenSpots())
            EXPECT_FALSE(Matching(s));
    }
}

TEST_F(ComfortsTest, BackspaceClearsACellAsDeleteDoes) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    const Spot a = OpenSpots()[0];
    PencilAt(a, 2);
    PenAt(a, 3);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(MarksOf(a), CellMarks{});

    StartManualEntry(PuzzleType::Tridoku, 4);
    Type('2');
    EXPECT_EQ(Pair(1, 1).CellValue(kUpperRight), 2);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Pair(1, 1).CellValue(kUpperRight), 0);
}

TEST_F(ComfortsTest, TheClockPausesWhileThePlayerIsAway) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    window->Application_StateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(session.play.bClockRunning);
    EXPECT_EQ(window->shpBackground->text(), PauseText());
    window->Application_StateChanged(Qt::ApplicationActive);  // the pause waits for the player
    EXPECT_FALSE(session.play.bClockRunning);
    Type('p');
    EXPECT_TRUE(session.play.bClockRunning);

    window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(session.play.bClockRunning);
    window->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(session.play.bClockRunning);
    Type('p');

    Switch(settings::kPauseWhenAway, false);
    window->Application_StateChanged(Qt::ApplicationInactive);
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(session.play.bClockRunning);
}

TEST_F(ComfortsTest, AHiddenClockStillKeepsTheTimeAndShowsItAtTheEnd) {
    Switch(settings::kShowClock, false);
    StartPuzzle(PuzzleType::Sudoku, 4, 5);
    window->timClock->stop();  // the test ticks the clock itself
    EXPECT_TRUE(window->lblTime->isHidden());
    EXPECT_TRUE(window->lblTimeTaken->isHidden());
    window->timClock_Timer();
    window->timClock_Timer();
    EXPECT_DOUBLE_EQ(session.play.dElapsedTime * kSecondsPerDay, 2);
    Type('p');  // paused and resumed, still hidden
    EXPECT_TRUE(window->lblTime->isHidden());
    Type('p');
    EXPECT_TRUE(window->lblTime->isHidden());

    const auto seen = test::AnswerCompletion();
    for (const Spot& s : OpenSpots())
        PenAt(s, SolutionOf(s));
    ASSERT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_TRUE(seen->shown);
    EXPECT_TRUE(seen->text.endsWith("00:00:02")) << seen->text.toStdString();
    EXPECT_FALSE(window->lblTime->isHidden());
    EXPECT_FALSE(window->lblTimeTaken->isHidden());
    EXPECT_EQ(window->lblTime->text(), "00:00:02");

    // Turned on again, the next game shows its clock.
    Switch(settings::kShowClock, true);
    StartPuzzle(PuzzleType::Sudoku, 4, 6);
    EXPECT_FALSE(window->lblTime->isHidden());
}

TEST_F(ComfortsTest, TheFirstStatusPanelNamesThePuzzleAndTheCellsLeft) {
    EXPECT_EQ(window->sbStatusPanel1->text(), "");
    StartPuzzle(PuzzleType::SudokuX, 124, 8);
    const QString name = QStringLiteral("Sudoku-X 12x12 (4x3) \u00b7 ") +
                         QString::fromStdString(DifficultyName(session.game.puzzle.nDifficulty));
    const int left = static_cast<int>(OpenSpots().size());
    EXPECT_EQ(window->sbStatusPanel1->text(),
              name + QStringLiteral(" \u00b7 %1 cells left").arg(left));
    PenAt(OpenSpots()[0], 1);
    EXPECT_EQ(window->sbStatusPanel1->text(),
              name + QStringLiteral(" \u00b7 %1 cells left").arg(left - 1));

    StartManualEntry(PuzzleType::Tridoku, 9);
    EXPECT_EQ(window->sbStatusPanel1->text(), "Tridoku 9x9");

    // Counted down to the last cell: two cells, then one cell.
    StartPuzzle(PuzzleType::Sudoku, 4, 3);
    const std::vector<Spot> open = OpenSpots();
    ASSERT_GE(open.size(), 3u);
    for (std::size_t i = 0; i + 2 < open.size(); ++i)
        PenAt(open[i], SolutionOf(open[i]));
    EXPECT_TRUE(window->sbStatusPanel1->text().endsWith(QStringLiteral(" \u00b7 2 cells left")))
        << window->sbStatusPanel1->text().toStdString();
    PenAt(open[open.size() - 2], SolutionOf(open[open.size() - 2]));
    EXPECT_TRUE(window->sbStatusPanel1->text().endsWith(QStringLiteral(" \u00b7 1 cell left")))
        << window->sbStatusPanel1->text().toStdString();
}

TEST_F(ComfortsTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    StartPuzzle(PuzzleType::Sudoku, 9, 21);
    // A few notes and numbers, then the cursor on a given whose number stands often.
    const std::vector<Spot> open = OpenSpots();
    for (const Spot& noted : {open[3], open[8], open[12]}) {
        const Notes candidates = GetCandidates(window->board, PuzzleType::Sudoku,
                                               session.game.layout, noted.row, noted.column, 0);
        for (int n = 1, count = 0; n <= 9 && count < 3; ++n) {
            if (candidates(n) && n != SolutionOf(noted)) {
                PencilAt(noted, n);
                ++count;
            }
        }
    }
    PenAt(open[0], SolutionOf(open[0]));
    PenAt(open[5], SolutionOf(open[5]));
    const Spot given = GivenSpots()[2];
    // The given's number among the notes of two cells, where it stands out.
    for (const Spot& noted : {open[20], open[30]}) {
        PencilAt(noted, SolutionOf(given));
        PencilAt(noted, SolutionOf(given) % 9 + 1);
    }
    Select(given);
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(folder) + "/matching-numbers.png"));
}

}  // namespace
}  // namespace tessaly
