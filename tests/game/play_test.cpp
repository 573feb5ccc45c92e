// Whole games through the window: a board of every type and layout played to the end with
// keys and the mouse; the clock; the help commands and their time penalties; leaving.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/storage/elapsed_time.h"
#include "game/board/board_operations.h"
#include "game/core/settings_store.h"
#include "tests/game/modal_support.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Numbers 0 to 9 map to their digit; above 9 they map to letters, so 10 is 'A' or 'a' and 12 is
// 'C' or 'c'. `upper` picks the case, which lets the test type both.
char KeyOf(int n, bool upper) {
    if (n <= 9) return static_cast<char>('0' + n);
    return static_cast<char>((upper ? 'A' : 'a') + n - 10);
}

using test::Spot;

class PlayTest : public test::WindowTest, public ::testing::WithParamInterface<test::BoardKind> {
protected:
    bool Tridoku() const { return session.game.puzzle.nPuzzleType == PuzzleType::Tridoku; }

    // The triangle row (1..2N) of a spot, which the Up and Down keys step through on Tridoku.
    static int HalfRow(const Spot& spot) { return 2 * spot.row - (spot.location == 1 ? 1 : 0); }

    // The vertical keys are pressed first, then the horizontal ones, one press per step. On
    // Tridoku the vertical count is in triangle rows, so going from row 1 location 1 (half row 1)
    // to row 2 location 0 (half row 4) takes three Down presses.
    void WalkTo(const Spot& target) {
        const Spot here{window->nCurrentRow, window->nCurrentColumn, window->nCurrentLocation};
        const int down = Tridoku() ? HalfRow(target) - HalfRow(here) : target.row - here.row;
        for (int i = 0; i < down; ++i)
            Key(Qt::Key_Down);
        for (int i = 0; i < -down; ++i)
            Key(Qt::Key_Up);
        for (int i = here.column; i < target.column; ++i)
            Key(Qt::Key_Right);
        for (int i = here.column; i > target.column; --i)
            Key(Qt::Key_Left);
    }

    // On Tridoku the click point chooses which triangle of the pair is hit: (44, 4) for location
    // 1, (4, 36) for location 0. Other boards are clicked at (20, 20) of the cell.
    void ClickOn(const Spot& spot) {
        if (Tridoku()) {
            QTest::mouseClick(&Pair(spot.row, spot.column), Qt::LeftButton, {},
                              spot.location == 1 ? QPoint(44, 4) : QPoint(4, 36));
        } else {
            QTest::mouseClick(&Cell(spot.row, spot.column), Qt::LeftButton, {}, QPoint(20, 20));
        }
    }

    // Reads the number the board shows at the spot; an empty cell reads 0, as the check after
    // Delete expects.
    int Shown(const Spot& spot) {
        return Tridoku() ? Pair(spot.row, spot.column).CellValue(spot.location)
                         : Cell(spot.row, spot.column).CellValue();
    }
    bool NoteShown(const Spot& spot, int n) {
        return Tridoku() ? Pair(spot.row, spot.column).NoteVisible(spot.location, n)
                         : Cell(spot.row, spot.column).NoteVisible(n);
    }
    // The puzzle's record for the spot, giving its solution and whether it is a starting number.
    const BoardCell& Record(const Spot& spot) const {
        return Tridoku() ? Solution(spot.row, spot.column, spot.location)
                         : Solution(spot.row, spot.column);
    }

    // Location is compared only on Tridoku, where each pair holds two triangles.
    void ExpectCursorOn(const Spot& spot) {
        ASSERT_EQ(window->nCurrentRow, spot.row);
        ASSERT_EQ(window->nCurrentColumn, spot.column);
        if (Tridoku()) {
            ASSERT_EQ(window->nCurrentLocation, spot.location);
        }
    }
};

TEST_P(PlayTest, EveryCellIsSolvedWithKeysAndMouse) {
    const test::BoardKind& kind = GetParam();
    // The board kind comes from the parameter, so this test runs once for each kind that
    // EveryBoardKind lists.
    StartPuzzle(kind.type, kind.code, 7);
    const int n = session.game.layout.nMaxNumber;

    // Plain cells report location 1, so their events share the key form of the spots. Being a set,
    // it merges repeated signals for the same spot; the count checks below then demand exactly one
    // entry per spot.
    std::set<std::pair<int, int>> solvedEvents;  // (index, location)
    for (const auto& [index, cell] : window->board.ceCell) {
        QObject::connect(cell, &sdCell::SolvedCell, [&solvedEvents](int i) {
            solvedEvents.insert({i, 1});
        });
    }
    for (const auto& [index, pair] : window->board.ceTriangle) {
        QObject::connect(pair, &sdTriangle::SolvedCell, [&solvedEvents](int i, int l) {
            solvedEvents.insert({i, l});
        });
    }

    // Collects every spot that is not a starting number, in row then column order; on Tridoku each
    // pair is listed with location 1 before location 0.
    std::vector<Spot> open;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            for (const int location : Tridoku() ? std::vector<int>{1, 0} : std::vector<int>{1}) {
                const Spot spot{r, c, location};
                if (!Record(spot).bIsStartingNumber) open.push_back(spot);
            }
        }
    }
    ASSERT_FALSE(open.empty());

    std::shared_ptr<test::CompletionSeen> completion;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Spot& spot = open[i];
        const int solution = Record(spot).nNumber;
        // The number after the solution, wrapping at n. For example, with n = 9, 4 gives 5 and 9
        // gives 1, so it always differs from the solution when n > 1.
        const int wrong = solution % n + 1;
        SCOPED_TRACE(::testing::Message() << "cell " << spot.row << "," << spot.column << " "
                                          << spot.location << " solution " << solution);
        // Reach the cell by the cursor keys or by the mouse.
        if (i % 3 == 1) {
            ClickOn(spot);
        } else {
            WalkTo(spot);
        }
        ExpectCursorOn(spot);

        // Space switches to the pencil and back again, so the final number below is entered with
        // the pen. Every eighth spot types its note letter in upper case.
        if (i % 4 == 0) {  // a note first, with the pencil
            Key(Qt::Key_Space);
            Type(KeyOf(wrong, i % 8 == 0));
            EXPECT_TRUE(NoteShown(spot, wrong));
            Key(Qt::Key_Space);
        }
        if (i % 5 == 2) {  // a wrong number, then Delete
            Type(KeyOf(wrong, true));
            EXPECT_EQ(Shown(spot), wrong);
            Key(Qt::Key_Delete);
            EXPECT_EQ(Shown(spot), 0);
        }
        // 'p' pauses the game, and the typed solution must be ignored. A click on the board's
        // background resumes play before the real entry below.
        if (i == open.size() / 2) {  // a pause: nothing can be entered until play resumes
            Type('p');
            ASSERT_FALSE(session.play.bClockRunning);
            Type(KeyOf(solution, false));
            EXPECT_EQ(Shown(spot), 0);
            QTest::mouseClick(window->shpBackground, Qt::LeftButton, {}, QPoint(1, 1));
            ASSERT_TRUE(session.play.bClockRunning);
        }
        // The answer to the completion message is armed only before the last entry, because that
        // entry finishes the board and opens the message.
        if (i + 1 == open.size()) completion = test::AnswerCompletion();
        // Even positions type the solution (in upper case every fourth position), and odd
        // positions click its number button, so both ways of entering are tested.
        if (i % 2 == 0) {
            Type(KeyOf(solution, i % 4 == 0));
        } else {
            QTest::mouseClick(window->lblCurrentNum(solution), Qt::LeftButton);
        }
        EXPECT_EQ(Shown(spot), solution);
        const int index = CellIndex(spot.row, spot.column);
        EXPECT_EQ(solvedEvents.count({index, spot.location}), 1u);
    }

    // Equal sizes mean no spot outside the open list reported itself solved.
    EXPECT_EQ(solvedEvents.size(), open.size());
    EXPECT_TRUE(IsBoardSolved(window->board));
    ASSERT_TRUE(completion && completion->shown);
    EXPECT_TRUE(completion->text.startsWith("You solved the puzzle!\n\nYour time is "));
    EXPECT_EQ(completion->icon, QMessageBox::Information);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_FALSE(session.play.bClockRunning);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, PlayTest, ::testing::ValuesIn(test::EveryBoardKind()),
                         test::BoardKindName);

class ClockAndHelpTest : public test::WindowTest {
protected:
    // The elapsed time is stored in days; this converts it to seconds.
    double Seconds() const { return session.play.dElapsedTime * kSecondsPerDay; }
};

TEST_F(ClockAndHelpTest, TheClockCountsOnlyWhilePlaying) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    // Starting at 4:58, one tick makes 4:59. The two ticks while paused change nothing, and the
    // tick after resuming makes 5:00.
    session.play.dElapsedTime = (4 * 60 + 58) / kSecondsPerDay;
    window->timClock_Timer();
    EXPECT_EQ(window->lblTime->text(), "00:04:59");
    Type('P');
    window->timClock_Timer();
    window->timClock_Timer();
    EXPECT_EQ(window->lblTime->text(), "00:04:59");
    Type('P');
    window->timClock_Timer();
    EXPECT_EQ(window->lblTime->text(), "00:05:00");
    // 25:02:59 plus one tick shows 25:03:00; on this path the hours are not wrapped at 24.
    session.play.dElapsedTime = (25 * 3600 + 3 * 60 - 1) / kSecondsPerDay;
    window->timClock_Timer();
    EXPECT_EQ(window->lblTime->text(), "25:03:00");
}

// With no penalty keys stored, Show Errors costs 100 seconds and a hint costs 500 (100, then 600).
TEST_F(ClockAndHelpTest, HelpCostsTheReadersDefaultPenaltiesWhileTheKeysAreMissing) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    window->mnuShowErrors->trigger();
    EXPECT_DOUBLE_EQ(Seconds(), 100);
    window->mnuShowHint->trigger();
    EXPECT_DOUBLE_EQ(Seconds(), 600);
    // Paused, the penalty still counts; the label shows it at the first tick after resuming.
    window->SetScreenMode(ScreenMode::Pause);
    window->mnuShowHint->trigger();
    EXPECT_DOUBLE_EQ(Seconds(), 1100);
    window->SetScreenMode(ScreenMode::Unpause);
    // The hint taken while paused gives 1100 seconds, and the tick after resuming adds 1, giving
    // 1101 seconds, which shows as 00:18:21.
    window->timClock_Timer();
    EXPECT_EQ(window->lblTime->text(), "00:18:21");

    // With TimePenalties at "0" neither command adds time. Once penalties are on again, a value
    // that is not a number, such as "twelve", adds nothing rather than falling back to 100.
    StoreSetting("Settings", "TimePenalties", "0");
    window->mnuShowErrors->trigger();
    window->mnuShowHint->trigger();
    EXPECT_DOUBLE_EQ(Seconds(), 1101);
    StoreSetting("Settings", "TimePenalties", "1");
    StoreSetting("Settings", "TimePenaltyHighlightError", "twelve");
    window->mnuShowErrors->trigger();
    EXPECT_DOUBLE_EQ(Seconds(), 1101);
}

TEST_F(ClockAndHelpTest, APenaltyNeverTakesTimeOff) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    session.play.dElapsedTime = 10 / kSecondsPerDay;
    const std::string tooLong(400, '9');  // beyond a double: infinite
    const struct {
        std::string stored;
        double added;  // seconds
    } cases[] = {
        {"-99999999", 0},   {"-1", 0},  {"0", 0},   {"-0.5", 0},  {tooLong, 0},
        {"-" + tooLong, 0}, {"nan", 0}, {"30", 30}, {"0.5", 0.5}, {"2e999", 2},
    };
    // The cases add 0 + 30 + 0.5 + 2 = 32.5 seconds to the first 10, so the total stays at or
    // above the start after each step.
    for (const auto& c : cases) {
        StoreSetting("Settings", "TimePenaltyHighlightNextCell", QString::fromStdString(c.stored));
        const double before = Seconds();
        window->mnuShowHint->trigger();
        EXPECT_DOUBLE_EQ(Seconds(), before + c.added) << c.stored;
    }
    // 42.5 seconds plus one tick is 43.5, which the label shows as 00:00:44.
    window->timClock_Timer();
    EXPECT_EQ(window->lblTime->text(), "00:00:44");
}

TEST_F(ClockAndHelpTest, ANewOrRestartedPuzzleShowsItsTimeAtOnce) {
    // Sets 1:02:03 and ticks once so the label shows a time other than zero. The ASSERT ends only
    // the lambda.
    const auto played = [this] {
        session.play.dElapsedTime = (3600 + 2 * 60 + 3) / kSecondsPerDay;
        window->timClock_Timer();
        ASSERT_EQ(window->lblTime->text(), "01:02:04");
    };
    StartPuzzle(PuzzleType::Sudoku, 4);
    played();
    // Starting a new puzzle resets both the label and the stored time without waiting for a tick.
    StartPuzzle(PuzzleType::SudokuX, 6, 2);
    EXPECT_EQ(window->lblTime->text(), "00:00:00");
    EXPECT_EQ(Seconds(), 0);
    played();
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    window->mnuRestart->trigger();
    ASSERT_TRUE(yes->shown);
    EXPECT_EQ(window->lblTime->text(), "00:00:00");
}

TEST_F(ClockAndHelpTest, SolvingTheSelectedCellShowsTheTimeOfDayAtOnce) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    session.play.dElapsedTime = (24 * 3600 + 54 * 60 + 40) / kSecondsPerDay;
    int solvedCursor = 0;
    // Places the cursor on the first cell that is not a starting number and remembers its index.
    for (int r = 1; r <= 4 && solvedCursor == 0; ++r) {
        for (int c = 1; c <= 4 && solvedCursor == 0; ++c) {
            if (Solution(r, c).bIsStartingNumber) continue;
            window->ceCell_HighlightCell(CellIndex(r, c));
            solvedCursor = CellIndex(r, c);
        }
    }
    window->mnuSolveOneCell->trigger();
    EXPECT_TRUE(window->board.ceCell(solvedCursor)->IsSolved());
    // This path shows 01 where a clock tick shows 25.
    EXPECT_EQ(window->lblTime->text(), "01:03:00");  // 24:54:40 plus 500 seconds: 25:03:00
    // Solving every other cell this way ends the game with the completion message.
    std::shared_ptr<test::CompletionSeen> completion;
    // Each pass solves the unsolved cell under the cursor. The completion answer is armed when
    // exactly one cell remains unsolved, because that last solve opens the message.
    for (const auto& [index, cell] : window->board.ceCell) {
        if (cell->IsSolved()) continue;
        window->ceCell_HighlightCell(index);
        int unsolved = 0;
        for (const auto& [i, other] : window->board.ceCell)
            unsolved += !other->IsSolved();
        if (unsolved == 1) completion = test::AnswerCompletion();
        window->mnuSolveOneCell->trigger();
    }
    ASSERT_TRUE(completion && completion->shown);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    EXPECT_TRUE(window->mnuRestart->isEnabled());
    EXPECT_FALSE(window->lblTime->isHidden());
}

TEST_F(ClockAndHelpTest, SolvePuzzleAsksFirstAndEndsWithoutTheCompletionMessage) {
    StartPuzzle(PuzzleType::Tridoku, 4);
    auto no = test::AnswerNextMessageBox(QMessageBox::No);
    window->mnuSolvePuzzle->trigger();
    ASSERT_TRUE(no->shown);
    EXPECT_EQ(no->text, "Are you sure you want to automatically solve the puzzle?");
    EXPECT_EQ(no->icon, QMessageBox::Question);
    EXPECT_FALSE(IsBoardSolved(window->board));
    // After No, nothing was solved and no time was charged.
    EXPECT_EQ(Seconds(), 0);

    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    window->mnuSolvePuzzle->trigger();
    ASSERT_TRUE(yes->shown);
    EXPECT_TRUE(IsBoardSolved(window->board));
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    // Solving the whole puzzle costs 500 seconds, which the label shows at once as 00:08:20. No
    // completion answer is armed.
    EXPECT_DOUBLE_EQ(Seconds(), 500);
    EXPECT_EQ(window->lblTime->text(), "00:08:20");
}

TEST_F(ClockAndHelpTest, RestartAndShowAllNotesAskFirst) {
    StartPuzzle(PuzzleType::Sudoku, 6);
    window->SetScreenMode(ScreenMode::Solved);
    auto no = test::AnswerNextMessageBox(QMessageBox::No);
    window->mnuRestart->trigger();
    ASSERT_TRUE(no->shown);
    EXPECT_EQ(no->text, "Are you sure you want to restart the puzzle?");
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solved);
    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    window->mnuRestart->trigger();
    ASSERT_TRUE(yes->shown);
    // Restart after a finished game puts the board back into play with the clock running.
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    EXPECT_TRUE(session.play.bClockRunning);

    auto notes = test::AnswerNextMessageBox(QMessageBox::Yes);
    window->mnuShowCellNotes->trigger();
    ASSERT_TRUE(notes->shown);
    EXPECT_EQ(notes->text, "Are you sure you want to show all the notes?");
    // The restart set the time back to 0, so the 500 seconds here are the cost of showing all the
    // notes.
    EXPECT_DOUBLE_EQ(Seconds(), 500);
    int notesShown = 0;
    for (const auto& [index, cell] : window->board.ceCell) {
        for (int n = 1; n <= 6; ++n)
            notesShown += cell->NoteVisible(n);
    }
    EXPECT_GT(notesShown, 0);
}

TEST_F(ClockAndHelpTest, NoToTheExitQuestionLeavesTheGameAsItWas) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    session.play.dElapsedTime = 10 / kSecondsPerDay;
    auto no = test::AnswerNextMessageBox(QMessageBox::No);
    window->mnuExit->trigger();
    ASSERT_TRUE(no->shown);
    EXPECT_EQ(no->text, "Are you sure you want to exit?");
    EXPECT_EQ(no->icon, QMessageBox::Question);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.play.bClockRunning);
    EXPECT_EQ(session.play.sResumeMode, ScreenMode::Solve);
    // After No the elapsed time and the running state are exactly as they were before the
    // question.
    EXPECT_DOUBLE_EQ(Seconds(), 10);

    auto yes = test::AnswerNextMessageBox(QMessageBox::Yes);
    window->mnuExit->trigger();
    ASSERT_TRUE(yes->shown);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ClockAndHelpTest, TheClockWaitsWhileTheExitQuestionIsOpen) {
    StartPuzzle(PuzzleType::Sudoku, 4);
    session.play.dElapsedTime = 10 / kSecondsPerDay;
    double whileAsked = -1;
    // The handler runs inside the question's own event loop. It waits longer than a clock tick and
    // reads the time while the question is still open.
    const auto answered = test::OnNextModal<QMessageBox>([&](QMessageBox& box) {
        QTest::qWait(1300);  // longer than a tick
        whileAsked = Seconds();
        box.button(QMessageBox::No)->click();
    });
    window->mnuExit->trigger();
    ASSERT_TRUE(*answered);
    EXPECT_DOUBLE_EQ(whileAsked, 10);
    // After No the clock goes on from where it stood.
    EXPECT_TRUE(session.play.bClockRunning);
    // Waits up to two seconds for the next tick; exactly one tick, of one second, must have
    // passed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Seconds() > 10; }, 2000));
    EXPECT_DOUBLE_EQ(Seconds(), 11);
}

TEST_F(ClockAndHelpTest, TheCloseButtonClosesWithoutAQuestion) {
    // Armed only to notice any message box; `shown` must stay false.
    auto unexpected = test::AnswerNextMessageBox(QMessageBox::No);
    EXPECT_TRUE(window->close());
    QTest::qWait(20);
    EXPECT_FALSE(unexpected->shown);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ClockAndHelpTest, FunctionKeysReachTheHelpCommands) {
    StartPuzzle(PuzzleType::Sudoku, 9);
    // The window must be active for the function keys to reach its commands.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Key(Qt::Key_F3);
    // F3 costs 500 seconds. F2 asks before restarting, and the restart brings the time back to 0.
    EXPECT_DOUBLE_EQ(Seconds(), 500);
    auto restart = test::AnswerNextMessageBox(QMessageBox::Yes);
    Key(Qt::Key_F2);
    EXPECT_TRUE(restart->shown);
    EXPECT_EQ(Seconds(), 0);
}

}  // namespace
}  // namespace tessaly
