// Explain a Step in the main window: the explanation window and the marks on the board, the
// second press that carries the step out as a help, what closes it, the modes in which it does
// nothing, its time penalty, the words of each kind of step and the names of cells and units.
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/elapsed_time.h"
#include "engine/storage/puzzle_text.h"
#include "game/board/board_operations.h"
#include "game/board/puzzle_into_play.h"
#include "game/board/shading.h"
#include "game/core/settings_store.h"
#include "game/ui/explain_step_frm.h"
#include "game/ui/step_wording.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

using test::Spot;

class ExplainTest : public test::WindowTest {
protected:
    // The menu shortcuts reach the active window only.
    void SetUp() override {
        test::WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    bool Tridoku() const { return session.game.puzzle.nPuzzleType == PuzzleType::Tridoku; }

    // Every cell in row order (on Tridoku the upper triangle of a pair before the lower one,
    // which is the order of the Board rows).
    std::vector<Spot> Spots() const {
        std::vector<Spot> spots;
        const int n = session.game.layout.nMaxNumber;
        for (int r = 1; r <= n; ++r) {
            for (const int l : Tridoku() ? std::vector<int>{1, 0} : std::vector<int>{0}) {
                for (int c = 1; c <= n; ++c)
                    spots.push_back({r, c, l});
            }
        }
        return spots;
    }
    const BoardCell& Record(const Spot& s) const {
        return Tridoku() ? Solution(s.row, s.column, s.location) : Solution(s.row, s.column);
    }
    std::vector<Spot> OpenSpots() const {
        std::vector<Spot> open;
        for (const Spot& s : Spots()) {
            if (!Record(s).bIsStartingNumber) open.push_back(s);
        }
        return open;
    }
    int Shown(const Spot& s) {
        return Tridoku() ? Pair(s.row, s.column).CellValue(s.location)
                         : Cell(s.row, s.column).CellValue();
    }
    // Shows the solution in every open cell but the ones kept open, which are emptied, as a
    // board played so far.
    void FillAllBut(const std::vector<Spot>& keepOpen) {
        for (const Spot& s : OpenSpots()) {
            const bool open = std::find(keepOpen.begin(), keepOpen.end(), s) != keepOpen.end();
            const int16_t shown = open ? int16_t{0} : Record(s).nNumber;
            if (Tridoku()) {
                Pair(s.row, s.column).SetCellValue(s.location, shown);
            } else {
                Cell(s.row, s.column).SetCellValue(shown);
            }
        }
    }
    StepMark MarksAt(const Spot& s) {
        return Tridoku() ? Pair(s.row, s.column).StepMarks(s.location)
                         : Cell(s.row, s.column).StepMarks();
    }
    // The cells that carry any mark of a step.
    std::vector<Spot> Marked() {
        std::vector<Spot> marked;
        for (const Spot& s : Spots()) {
            if (MarksAt(s) != StepMark{}) marked.push_back(s);
        }
        return marked;
    }

    void Explain() { QTest::keyClick(window.get(), Qt::Key_F3, Qt::ShiftModifier); }
    bool PanelShown() const {
        return window->frmExplain != nullptr && window->frmExplain->isVisible();
    }
    QString PanelText() const {
        return window->frmExplain != nullptr ? window->frmExplain->lblExplanation->text()
                                             : QString();
    }
    double Seconds() const { return session.play.dElapsedTime * kSecondsPerDay; }

    void Select(const Spot& s) {
        if (Tridoku()) {
            window->ceTriangle_HighlightCell(CellIndex(s.row, s.column), s.location);
        } else {
            window->ceCell_HighlightCell(CellIndex(s.row, s.column));
        }
    }
    void PenAt(const Spot& s, int n) {
        Select(s);
        if (!window->m_Pen) Key(Qt::Key_Space);
        Type(static_cast<char>(n <= 9 ? '0' + n : 'A' + n - 10));
    }

    // A puzzle of the test data put into play as a generated one is.
    void StartDataPuzzle(const std::string& name) {
        std::ifstream in(std::string(TESSALY_TEST_DATA) + "/solve/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const PuzzleReadResult read = ReadPuzzleText(text.str());
        ASSERT_TRUE(read.puzzle.has_value()) << name;
        LoadPuzzleDefinition(session.game, *read.puzzle);
        PlayWindow view = window->PlayView();
        PlayGeneratedPuzzle(view, session, GameSource::Generated);
    }
};

// Two open cells in different rows, columns and blocks, every other cell filled: each has one
// candidate, and the first in row order is explained first.
TEST_F(ExplainTest, TheSecondPressPlacesTheNumberAndUndoPassesOverIt) {
    StartPuzzle(PuzzleType::Sudoku, 9, 3);
    const std::vector<Spot> open = OpenSpots();
    const Spot first = open.front();
    const Spot last = open.back();
    ASSERT_TRUE(first.row <= 3 && last.row >= 7 && first.column != last.column);
    const Spot moved = open[open.size() / 2];
    FillAllBut({first, last, moved});
    PenAt(moved, Record(moved).nNumber);  // a move of the player
    const double before = Seconds();

    Explain();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(window->frmExplain->lblTechnique->text(), "Naked single");
    EXPECT_EQ(PanelText(), QString("Row %1, column %2: the only number left for this cell is %3; "
                                   "every other number already stands in its row, its column or "
                                   "its block.")
                               .arg(first.row)
                               .arg(first.column)
                               .arg(Record(first).nNumber));
    EXPECT_EQ(Marked(), std::vector<Spot>{first});
    EXPECT_TRUE(MarksAt(first).bOutlined);
    EXPECT_FALSE(MarksAt(first).bInUnit);  // a naked single rests on no unit
    EXPECT_DOUBLE_EQ(Seconds(), before + 25);
    EXPECT_EQ(Shown(first), 0);

    Explain();  // the same command again carries the step out, at no further cost
    EXPECT_EQ(Shown(first), Record(first).nNumber);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Marked().empty());
    EXPECT_DOUBLE_EQ(Seconds(), before + 25);

    // Undo takes back the player's move and leaves what the help placed.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(moved), 0);
    EXPECT_EQ(Shown(first), Record(first).nNumber);

    // The last cell, carried out through the window's Apply button, finishes the puzzle.
    PenAt(moved, Record(moved).nNumber);
    Explain();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Marked(), std::vector<Spot>{last});
    const auto seen = test::AnswerCompletion();
    QTest::mouseClick(window->frmExplain->btnApply, Qt::LeftButton);
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
}

// A wrong number comes before any logic; carrying the step out deletes it.
TEST_F(ExplainTest, AWrongNumberIsExplainedFirstAndApplyDeletesIt) {
    StartPuzzle(PuzzleType::Sudoku, 9, 3);
    const Spot wrong = OpenSpots().back();
    const int number = Record(wrong).nNumber % 9 + 1;
    PenAt(wrong, number);
    Explain();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(window->frmExplain->lblTechnique->text(), "A mistake");
    EXPECT_TRUE(PanelText().startsWith(QString("The %1 in row %2, column %3 does not belong there")
                                           .arg(number)
                                           .arg(wrong.row)
                                           .arg(wrong.column)))
        << PanelText().toStdString();
    EXPECT_TRUE(MarksAt(wrong).bOutlined);
    Explain();
    EXPECT_EQ(Shown(wrong), 0);
}

TEST_F(ExplainTest, EscapeCloseAMoveOrAPauseTakesTheExplanationAndItsMarksAway) {
    StartPuzzle(PuzzleType::Sudoku, 9, 3);
    const std::vector<Spot> open = OpenSpots();
    FillAllBut({open.front(), open.back()});
    const Spot other = open.back();
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"Escape", [&] { Key(Qt::Key_Escape); }},
        {"Close", [&] { QTest::mouseClick(window->frmExplain->btnClose, Qt::LeftButton); }},
        {"a number placed", [&] { PenAt(other, Record(other).nNumber % 9 + 1); }},
        {"pause", [&] { Type('p'); }},
    };
    for (const auto& [name, close] : closers) {
        Explain();
        ASSERT_TRUE(PanelShown()) << name;
        ASSERT_FALSE(Marked().empty()) << name;
        close();
        EXPECT_FALSE(PanelShown()) << name;
        EXPECT_TRUE(Marked().empty()) << name;
        if (session.play.sResumeMode == ScreenMode::Pause) Type('p');
        Key(Qt::Key_Delete);  // the cursor's cell, after a number was placed there
    }
    // Moving the cursor is no move: the explanation stays.
    Explain();
    Key(Qt::Key_Right);
    EXPECT_TRUE(PanelShown());
}

TEST_F(ExplainTest, APausedOrFinishedGameExplainsNothingAndTheItemFollowsTheHelpItems) {
    EXPECT_FALSE(window->mnuExplainStep->isEnabled());  // no puzzle yet
    EXPECT_EQ(window->mnuExplainStep->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    EXPECT_EQ(window->mnuExplainStep->text(), "E&xplain a Step");
    // Beside Show Hint in the Puzzle menu.
    const QList<QAction*> items = window->mnuPuzzle->actions();
    EXPECT_EQ(items.indexOf(window->mnuExplainStep), items.indexOf(window->mnuShowHint) + 1);

    StartManualEntry(PuzzleType::Sudoku, 9);
    EXPECT_FALSE(window->mnuExplainStep->isEnabled());

    StartPuzzle(PuzzleType::Sudoku, 9, 3);
    EXPECT_TRUE(window->mnuExplainStep->isEnabled());
    Type('p');
    EXPECT_TRUE(window->mnuExplainStep->isEnabled());  // as the other helps, while paused
    const double paused = Seconds();
    window->mnuExplainStep->trigger();
    EXPECT_FALSE(PanelShown());
    EXPECT_DOUBLE_EQ(Seconds(), paused);

    Type('p');
    window->mnuSolvePuzzle->setEnabled(true);
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    window->mnuSolvePuzzle->trigger();
    ASSERT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_TRUE(window->mnuExplainStep->isEnabled());
    const double solved = Seconds();
    window->mnuExplainStep->trigger();
    EXPECT_FALSE(PanelShown());
    EXPECT_DOUBLE_EQ(Seconds(), solved);
}

TEST_F(ExplainTest, ThePenaltyComesFromItsOwnKeyWhilePenaltiesAreOn) {
    const struct {
        const char* penalties;
        const char* seconds;  // nullptr: the key is not stored
        double added;
    } cases[] = {{"1", nullptr, 25}, {"1", "40", 40}, {"0", "40", 0}};
    for (const auto& c : cases) {
        StartPuzzle(PuzzleType::Sudoku, 9, 3);
        StoreSetting(settings::kSettings, "TimePenalties", c.penalties);
        if (c.seconds != nullptr)
            StoreSetting(settings::kSettings, "TimePenaltyExplainStep", c.seconds);
        const double before = Seconds();
        Explain();
        EXPECT_TRUE(PanelShown());
        EXPECT_DOUBLE_EQ(Seconds(), before + c.added) << c.penalties << " " << c.seconds;
        Key(Qt::Key_Escape);
    }
}

// A naked set on a Sudoku-X board whose notes show every candidate: the candidates it takes out
// are crossed out, and carrying it out removes exactly those notes.
TEST_F(ExplainTest, ANakedSetCrossesOutItsCandidatesAndTakesThemOutOfTheNotes) {
    // Singles, locked candidates and simple colouring come first here, then a naked triple.
    StartDataPuzzle("sudokux8_difficult.tsy");
    for (int count = 0; count < 64; ++count) {
        FillAllNotes(window->board, session.game.puzzle.nPuzzleType, session.game.layout);
        ShowAllNotes(window->board, session.game.layout);
        Explain();
        ASSERT_TRUE(PanelShown());
        if (window->frmExplain->lblTechnique->text() == "Naked set") break;
        Explain();
    }
    ASSERT_EQ(window->frmExplain->lblTechnique->text(), "Naked set");
    EXPECT_TRUE(PanelText().startsWith("In ")) << PanelText().toStdString();
    std::vector<Spot> outlined;
    std::map<std::pair<int, int>, uint16_t> crossed;
    for (const Spot& s : Marked()) {
        const StepMark mark = MarksAt(s);
        EXPECT_TRUE(mark.bInUnit);  // the set and what it takes out lie in its unit
        if (mark.bOutlined) outlined.push_back(s);
        if (mark.crossedNotes != 0) crossed[{s.row, s.column}] = mark.crossedNotes;
        // Only notes the cell shows are crossed out.
        EXPECT_EQ(mark.crossedNotes & ~Cell(s.row, s.column).Marks().shownNotes, 0);
    }
    EXPECT_GE(outlined.size(), 2u);
    ASSERT_FALSE(crossed.empty());

    const BoardMarks before = CaptureMarks(window->board);
    QTest::mouseClick(window->frmExplain->btnApply, Qt::LeftButton);
    EXPECT_FALSE(PanelShown());
    for (const auto& [place, marks] : CaptureMarks(window->board)) {
        const auto taken = crossed.find({RowOfIndex(place.index), ColumnOfIndex(place.index)});
        const uint16_t out = taken == crossed.end() ? 0 : taken->second;
        CellMarks expected = before.at(place);
        expected.notes &= static_cast<uint16_t>(~out);
        expected.shownNotes &= static_cast<uint16_t>(~out);
        EXPECT_EQ(marks, expected) << place.index;
    }
    // Its removals are kept: the next explanation goes on from them, not to the same set.
    Explain();
    ASSERT_TRUE(PanelShown());
    std::vector<Spot> next;
    for (const Spot& s : Marked()) {
        if (MarksAt(s).bOutlined) next.push_back(s);
    }
    EXPECT_NE(next, outlined);
}

// On every type and layout the first steps are explained, marked on their cells and carried out:
// a placement shows the cell's solution there.
class ExplainEveryBoardTest : public ExplainTest,
                              public ::testing::WithParamInterface<test::BoardKind> {};

TEST_P(ExplainEveryBoardTest, TheFirstStepsAreExplainedMarkedAndCarriedOut) {
    StartPuzzle(GetParam().type, GetParam().code, 5);
    for (int step = 0; step < 3; ++step) {
        Explain();
        ASSERT_TRUE(PanelShown()) << step;
        EXPECT_FALSE(PanelText().isEmpty());
        std::vector<Spot> outlined;
        for (const Spot& s : Marked()) {
            if (MarksAt(s).bOutlined) outlined.push_back(s);
        }
        ASSERT_FALSE(outlined.empty()) << PanelText().toStdString();
        const QString heading = window->frmExplain->lblTechnique->text();
        Explain();
        EXPECT_FALSE(PanelShown());
        if (heading == "Naked single" || heading == "Hidden single") {
            ASSERT_EQ(outlined.size(), 1u);
            EXPECT_EQ(Shown(outlined[0]), Record(outlined[0]).nNumber) << PanelText().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ExplainEveryBoardTest,
                         ::testing::ValuesIn(test::EveryBoardKind()), test::BoardKindName);

// The only open triangle of a Tridoku board is named as the player sees it and outlined.
TEST_F(ExplainTest, ATridokuStepNamesItsTriangleAndMarksIt) {
    StartPuzzle(PuzzleType::Tridoku, 9, 3);
    for (const Spot& open : {OpenSpots().front(), OpenSpots().back()}) {
        FillAllBut({open});
        Explain();
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(PanelText(), QString("The %1 triangle of pair (%2, %3): the only number left "
                                       "for this triangle is %4; every other number already "
                                       "stands in its row, its column or its area.")
                                   .arg(open.location == kUpperRight ? "upper" : "lower")
                                   .arg(open.row)
                                   .arg(open.column)
                                   .arg(Record(open).nNumber));
        EXPECT_EQ(Marked(), std::vector<Spot>{open});
        Key(Qt::Key_Escape);
    }
}

// The unit of a step is shaded cell by cell: the upper-right area of a 4x4 Tridoku's first block
// holds the upper triangles of pairs (1,1), (1,2) and (2,2) and the lower one of pair (1,2).
TEST_F(ExplainTest, TheStepsUnitIsShadedAndItsCellsOutlined) {
    StartPuzzle(PuzzleType::Tridoku, 4, 3);
    BoardExplainer explainer;
    BuildUnitTables(explainer.tables, PuzzleType::Tridoku, session.game.layout);
    LogicalStep step;
    step.kind = StepKind::NakedSet;
    step.unit = 21;
    step.cells = {{1, 1}, {1, 2}};  // Board rows: upper triangles of pairs (1,1) and (1,2)
    step.removes = {{{2, 2}, 3}};   // the lower triangle of pair (1,2)
    MarkStep(window->board, explainer, step);
    std::vector<Spot> shaded;
    std::vector<Spot> outlined;
    for (const Spot& s : Spots()) {
        if (MarksAt(s).bInUnit) shaded.push_back(s);
        if (MarksAt(s).bOutlined) outlined.push_back(s);
    }
    EXPECT_EQ(shaded, (std::vector<Spot>{{1, 1, 1}, {1, 2, 1}, {1, 2, 0}, {2, 2, 1}}));
    EXPECT_EQ(outlined, (std::vector<Spot>{{1, 1, 1}, {1, 2, 1}}));
    EXPECT_EQ(MarksAt({1, 2, 0}).crossedNotes, NoteBit(3));
    ClearStepMarks(window->board);
    EXPECT_TRUE(Marked().empty());
}

CellRef At(int row, int column) {
    return {static_cast<int16_t>(row), static_cast<int16_t>(column)};
}

// The sentences, with cells and units named from the geometry of each board.
TEST(StepWordingTest, EachKindOfStepAndEveryKindOfUnitInWords) {
    const GridLayout nine = *LayoutFromCode(9);
    LogicalStep hidden;
    hidden.kind = StepKind::HiddenSingle;
    hidden.cell = At(5, 8);
    hidden.number = 3;
    hidden.unit = 24;  // block 6 of 9: rows 4-6, columns 7-9
    EXPECT_EQ(StepWording::Text(hidden, PuzzleType::Sudoku, nine),
              "Row 5, column 8: the only place left for 3 in the block of rows 4\u20136, "
              "columns 7\u20139.");
    LogicalStep twelve = hidden;
    twelve.cell = At(2, 9);
    twelve.number = 11;
    twelve.unit = 26;  // 12x12 in blocks 6 wide and 2 high: the second block
    EXPECT_EQ(StepWording::Text(twelve, PuzzleType::Sudoku, *LayoutFromCode(126)),
              "Row 2, column 9: the only place left for B in the block of rows 1\u20132, "
              "columns 7\u201312.");

    LogicalStep single;
    single.kind = StepKind::NakedSingle;
    single.cell = At(3, 3);
    single.number = 4;
    EXPECT_EQ(StepWording::Text(single, PuzzleType::SudokuX, nine),
              "Row 3, column 3: the only number left for this cell is 4; every other number "
              "already stands in its row, its column, its block or its diagonal.");
    single.cell = At(3, 4);
    EXPECT_EQ(StepWording::Text(single, PuzzleType::SudokuX, nine),
              "Row 3, column 4: the only number left for this cell is 4; every other number "
              "already stands in its row, its column or its block.");

    LogicalStep mistake;
    mistake.kind = StepKind::Mistake;
    mistake.cell = At(2, 3);
    mistake.number = 5;
    EXPECT_EQ(StepWording::Text(mistake, PuzzleType::Sudoku, nine),
              "The 5 in row 2, column 3 does not belong there.");
    mistake.unit = 2;
    EXPECT_EQ(StepWording::Text(mistake, PuzzleType::Sudoku, nine),
              "The 5 in row 2, column 3 does not belong there: row 2 already has a 5.");

    LogicalStep set;
    set.kind = StepKind::NakedSet;
    set.unit = 1;
    set.cells = {At(1, 1), At(1, 2), At(1, 3)};
    set.numbers = 0b111;
    set.removes = {{At(1, 4), 1}, {At(1, 4), 2}, {At(1, 6), 3}};
    EXPECT_EQ(StepWording::Text(set, PuzzleType::Sudoku, nine),
              "In row 1, the 3 outlined cells can hold only 1, 2 and 3 between them, so no other "
              "cell there can hold these numbers: take out 1 and 2 from row 1, column 4; 3 from "
              "row 1, column 6.");

    LogicalStep guess;
    guess.kind = StepKind::Guess;
    guess.cell = At(2, 6);
    guess.number = 5;
    guess.numbers = NoteBit(5) | NoteBit(8);
    EXPECT_EQ(StepWording::Text(guess, PuzzleType::Sudoku, nine),
              "Logic alone cannot go on from here: row 2, column 6 has the fewest candidates, 5 "
              "and 8. Try one and see where it leads; Apply puts in the right one.");

    // Every kind of unit, named for where its members stand.
    const struct {
        PuzzleType type;
        int16_t code;
        int unit;
        const char* title;
    } units[] = {
        {PuzzleType::Sudoku, 9, 4, "row 4"},
        {PuzzleType::Sudoku, 9, 15, "column 6"},
        {PuzzleType::Sudoku, 124, 26, "the block of rows 1\u20133, columns 5\u20138"},
        {PuzzleType::SudokuX, 9, 28, "the diagonal from top left to bottom right"},
        {PuzzleType::SudokuX, 9, 29, "the diagonal from top right to bottom left"},
        // Tridoku 9: Board row 5 is the upper triangles of pair row 3.
        {PuzzleType::Tridoku, 9, 5, "the upper triangles of row 3"},
        {PuzzleType::Tridoku, 9, 6, "the lower triangles of row 3"},
        // Column lines 2N + 2c - 1 and 2N + 2c: the lower and the upper triangles of column c.
        {PuzzleType::Tridoku, 9, 25, "the lower triangles of column 4"},
        {PuzzleType::Tridoku, 9, 26, "the upper triangles of column 4"},
        // Areas 4N + 1 + b and 5N + 1 + b of block b (from 0): block 5 is rows 4-6, columns 7-9.
        {PuzzleType::Tridoku, 9, 42,
         "the lower area of the block of rows 4\u20136, columns 7\u20139"},
        {PuzzleType::Tridoku, 9, 46,
         "the upper area of the block of rows 1\u20133, columns 1\u20133"},
    };
    for (const auto& u : units) {
        EXPECT_EQ(StepWording::UnitTitle(u.type, *LayoutFromCode(u.code), u.unit), u.title)
            << u.title;
    }
    EXPECT_EQ(StepWording::CellName(PuzzleType::Tridoku, At(5, 4)),
              "the upper triangle of pair (3, 4)");
    EXPECT_EQ(StepWording::CellName(PuzzleType::Tridoku, At(6, 4)),
              "the lower triangle of pair (3, 4)");
}

TEST(ExplainWindowTest, StandsBesideTheMainWindowWithinTheScreen) {
    const QSize size(300, 200);
    const QRect screen(0, 0, 1920, 1080);
    const struct {
        QRect owner;
        QPoint expected;
    } cases[] = {
        {{100, 100, 800, 700}, {908, 100}},    // room on the right
        {{1000, 100, 900, 600}, {1000, 708}},  // none on the right, room below
        {{1000, 100, 900, 900}, {692, 100}},   // only on the left
        {{0, 0, 1920, 1080}, {1612, 872}},     // maximised: over its lower right corner
    };
    for (const auto& c : cases) {
        const QRect place = ExplainStep_frm::PlaceBeside(size, c.owner, screen);
        EXPECT_EQ(place.topLeft(), c.expected) << c.owner.x() << "," << c.owner.width();
        EXPECT_TRUE(screen.contains(place));
    }
}

// Not a check: with TESSALY_SCREENSHOT_DIR set, saves the main window with the explanation
// window beside it for a 9x9 Sudoku, a 15x15 Sudoku-X and a 9x9 Tridoku, each after the steps
// before an interesting one were carried out, with every candidate noted.
TEST_F(ExplainTest, Screenshot) {
    const char* folder = std::getenv("TESSALY_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "TESSALY_SCREENSHOT_DIR is not set";
    const struct {
        const char* puzzle;
        int steps;  // explained and carried out first
        const char* name;
    } shots[] = {
        {"sudoku9_hard.tsy", 0, "explain-sudoku-9"},            // a hidden single
        {"sudokux15_difficult.tsy", 29, "explain-sudokux-15"},  // a naked set of four
        {"tridoku9_difficult.tsy", 44, "explain-tridoku-9"},    // a naked set in an area
    };
    for (const auto& shot : shots) {
        StartDataPuzzle(shot.puzzle);
        window->SetZoomFactor(1.0);
        for (int i = 0; i < shot.steps; ++i) {
            Explain();
            Explain();
        }
        FillAllNotes(window->board, session.game.puzzle.nPuzzleType, session.game.layout);
        ShowAllNotes(window->board, session.game.layout);
        // The cursor on the last empty cell, away from the step: no rings round equal numbers.
        const std::vector<Spot> spots = Spots();
        const auto empty = std::find_if(spots.rbegin(), spots.rend(),
                                        [this](const Spot& s) { return Shown(s) == 0; });
        ASSERT_NE(empty, spots.rend());
        Select(*empty);
        Explain();
        ASSERT_TRUE(PanelShown());
        QTest::qWait(100);
        // The explanation stands right of the main window, top edges level.
        const QPixmap main = window->grab();
        const QPixmap panel = window->frmExplain->grab();
        const int gap = 12;
        QPixmap picture(main.width() + gap + panel.width(),
                        std::max(main.height(), panel.height()));
        picture.fill(QColor(0xE0, 0xE0, 0xE0));
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, main);
        painter.drawPixmap(main.width() + gap, 0, panel);
        painter.end();
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + "/" + shot.name + ".png"));
        Key(Qt::Key_Escape);
    }
}

}  // namespace
}  // namespace tessaly
