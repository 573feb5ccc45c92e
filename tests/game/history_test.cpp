// The game history: the store on a real SQLite file read back with plain SQL (schema, WAL, a
// reader beside a writer, damaged, locked, read-only and newer files), and real games played
// through the main window into it: solved, solved by help, abandoned, kept and continued.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "engine/generator/generator.h"
#include "engine/storage/elapsed_time.h"
#include "game/board/puzzle_into_play.h"
#include "game/core/color_settings.h"
#include "game/storage/hall_of_fame_file.h"
#include "game/storage/history_store.h"
#include "game/storage/resume_file.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"
#include "tests/game/history_support.h"
#include "tests/game/test_support.h"

namespace tessaly {
namespace {

// Returns the whole file as bytes, or an empty array if it cannot be opened. Tests compare the
// before and after bytes to show a file was left unchanged.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh temporary folder, removed with the fixture, so history.db never exists
// when a test starts.
class HistoryStoreTest : public ::testing::Test {
protected:
    QString Path() const { return folder.filePath(QStringLiteral("history.db")); }
    QTemporaryDir folder;
};

TEST_F(HistoryStoreTest, ANewFileHasTheSchemaInWalModeAndKeepsWhatIsWritten) {
    {
        HistoryStore store(Path(), HistoryStore::Access::ReadWrite);
        // The row is begun as in play, with no end time, and is then finished by UpdateGame. The
        // source set below is read back as "file".
        HistoryGame game = test::FixtureGame(1, 124, 2, 0, 0, GameOutcome::InPlay, 0);
        game.source = GameSource::File;
        game.id = store.BeginGame(game, QStringLiteral("givens"));
        game.outcome = GameOutcome::Solved;
        game.endedAt = "2026-05-14T10:00:00Z";
        game.seconds = 754;
        game.penaltySeconds = 600;
        game.helps = 3;
        game.hallOfFameRank = 2;
        store.UpdateGame(game);
    }
    // The store writes user_version 1 as its schema version. The next test treats any higher
    // version as newer.
    EXPECT_EQ(test::RawValue(Path(), "PRAGMA user_version").toInt(), 1);
    EXPECT_EQ(test::RawValue(Path(), "PRAGMA journal_mode").toString(), "wal");
    const std::vector<test::RawGame> rows = test::RawGames(Path());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, 1);
    EXPECT_EQ(rows[0].layout, 124);
    EXPECT_EQ(rows[0].difficulty, 2);
    EXPECT_EQ(rows[0].source, "file");
    EXPECT_TRUE(QDateTime::fromString(rows[0].startedAt, Qt::ISODate).isValid());
    EXPECT_TRUE(rows[0].startedAt.endsWith('Z')) << rows[0].startedAt.toStdString();
    EXPECT_EQ(rows[0].endedAt.toString(), "2026-05-14T10:00:00Z");
    EXPECT_EQ(rows[0].seconds, 754);
    EXPECT_EQ(rows[0].penaltySeconds, 600);
    EXPECT_EQ(rows[0].helps, 3);
    EXPECT_EQ(rows[0].outcome, "solved");
    EXPECT_EQ(rows[0].hallOfFameRank.toInt(), 2);
    // A finished game is no longer the kept game's.
    EXPECT_EQ(test::RawValue(Path(), "SELECT count(*) FROM kept_game").toInt(), 0);
}

TEST_F(HistoryStoreTest, AFileAtVersionZeroIsBroughtUpAndANewerOneLeftAlone) {
    {  // An empty database, as a game that stopped before its first step leaves it.
        // A zero-length file is one SQLite opens as a new database at user_version 0, so the store
        // must bring it up to the current schema.
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    { HistoryStore store(Path(), HistoryStore::Access::ReadWrite); }
    EXPECT_EQ(test::RawValue(Path(), "PRAGMA user_version").toInt(), 1);
    EXPECT_EQ(
        test::RawValue(Path(), "SELECT count(*) FROM sqlite_master WHERE name = 'games'").toInt(),
        1);

    // RawExec is the read-write helper, so it can raise the version to 2.
    test::RawExec(Path(), "PRAGMA user_version = 2");
    const QByteArray before = Bytes(Path());
    // Both kinds of access must refuse the newer file. The byte comparison after the loop shows
    // neither wrote anything, not even a schema change.
    for (const auto access : {HistoryStore::Access::ReadWrite, HistoryStore::Access::ReadOnly}) {
        try {
            HistoryStore store(Path(), access);
            ADD_FAILURE() << "a newer file was opened";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.ErrorKind(), HistoryError::Kind::NewerVersion);
            EXPECT_TRUE(error.Reason().contains("newer version")) << error.what();
        }
    }
    EXPECT_EQ(Bytes(Path()), before);
}

TEST_F(HistoryStoreTest, FiltersTakeEveryValueWhereTheyAreEmpty) {
    test::WriteGames(Path(), {
                                 test::FixtureGame(0, 9, 1, 3, 0, GameOutcome::Solved, 60),
                                 test::FixtureGame(0, 4, 1, 2, 0, GameOutcome::Solved, 60),
                                 test::FixtureGame(2, 4, 0, 1, 0, GameOutcome::Solved, 60),
                                 test::FixtureGame(1, 9, 1, 0, 0, GameOutcome::Solved, 60),
                             });
    struct Case {
        HistoryFilter filter;
        std::vector<int64_t> ids;
    };
    // The filter fields are type, layout and difficulty in that order; an empty one takes every
    // value. For example, layout 4 alone matches games 2 and 3, and type 1 with layout 4 matches
    // nothing, because game 4 has layout 9. Ids are expected in id order.
    const Case cases[] = {
        {{}, {1, 2, 3, 4}},
        {{0, std::nullopt, std::nullopt}, {1, 2}},
        {{std::nullopt, 4, std::nullopt}, {2, 3}},  // 4x4 of every type
        {{std::nullopt, std::nullopt, 1}, {1, 2, 4}},
        {{2, 4, 0}, {3}},
        {{1, 4, std::nullopt}, {}},
    };
    const HistoryStore store(Path(), HistoryStore::Access::ReadOnly);
    for (const Case& c : cases) {
        std::vector<int64_t> ids;
        for (const HistoryGame& game : store.Games(c.filter))
            ids.push_back(game.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(HistoryStoreTest, AMissingFileReadsEmptyAndIsNotCreatedByAReader) {
    // A reader on a path with no file sees no games and must leave no file behind.
    const HistoryStore store(Path(), HistoryStore::Access::ReadOnly);
    EXPECT_TRUE(store.Games().empty());
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(HistoryStoreTest, ADamagedFileIsRefusedAndSetAsideWhole) {
    const QByteArray garbage = QByteArray("not a database at all, ") + QByteArray(5000, 'x');
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    for (const auto access : {HistoryStore::Access::ReadWrite, HistoryStore::Access::ReadOnly}) {
        try {
            HistoryStore store(Path(), access);
            ADD_FAILURE() << "a damaged file was opened";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.ErrorKind(), HistoryError::Kind::Damaged) << error.what();
        }
    }
    // Neither failed opening truncated or rewrote the damaged file.
    EXPECT_EQ(Bytes(Path()), garbage);
    // The damaged file is moved beside the live one as history.damaged.db, with its content
    // unchanged.
    ASSERT_TRUE(SetAsideDamagedHistory(Path()));
    EXPECT_FALSE(QFileInfo::exists(Path()));
    EXPECT_EQ(Bytes(folder.filePath("history.damaged.db")), garbage);
}

TEST_F(HistoryStoreTest, AWriteLockOfAnotherGameMakesAWriteGiveUpWhileReadersGoOn) {
    test::WriteGames(Path(), {test::FixtureGame(0, 9, 1, 0, 0, GameOutcome::Solved, 60)});
    // The writer is opened before the lock is taken, so the failure below comes from the write and
    // not from opening.
    HistoryStore writer(Path(), HistoryStore::Access::ReadWrite);
    {
        const test::WriteLockHolder lock(Path());
        try {
            (void)writer.BeginGame(test::FixtureGame(0, 9, 1, 0, 1, GameOutcome::InPlay, 0), "g");
            ADD_FAILURE() << "the write went through the other game's lock";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.ErrorKind(), HistoryError::Kind::Busy) << error.what();
        }
        // WAL: a reader sees what was committed, beside the writer.
        const HistoryStore reader(Path(), HistoryStore::Access::ReadOnly);
        // The reader sees the one committed row but not the holder's uncommitted insert.
        EXPECT_EQ(reader.Games().size(), 1u);
    }
    // Once the holder is gone, the same store can write again. The id is 2 because the holder's
    // insert was rolled back.
    EXPECT_EQ(writer.BeginGame(test::FixtureGame(0, 9, 1, 0, 1, GameOutcome::InPlay, 0), "g"), 2);
}

TEST_F(HistoryStoreTest, AReadOnlyFileIsReadButNeverWritten) {
    test::WriteGames(Path(), {test::FixtureGame(0, 9, 1, 0, 0, GameOutcome::Solved, 60)});
    // Owner and group may only read.
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = Bytes(Path());
    {
        // Without this hold, a run as root could still write despite the permission bits. The try
        // block covers both the opening and BeginGame, since either one may throw ReadOnly.
        const test::PermissionBitsHold hold;
        try {
            HistoryStore store(Path(), HistoryStore::Access::ReadWrite);
            (void)store.BeginGame(test::FixtureGame(0, 9, 1, 0, 1, GameOutcome::InPlay, 0), "g");
            ADD_FAILURE() << "a read-only file was written";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.ErrorKind(), HistoryError::Kind::ReadOnly) << error.what();
        }
        const HistoryStore reader(Path(), HistoryStore::Access::ReadOnly);
        EXPECT_EQ(reader.Games().size(), 1u);
    }
    EXPECT_EQ(Bytes(Path()), before);
    // Gives the owner write permission again.
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
}

// Real games through the main window into the history.
class HistoryGameTest : public ::testing::Test {
protected:
    // These tests use the program's real history, resume and hall of fame paths, not a temporary
    // folder. SetUp and TearDown both clear them so that nothing carries from one test to the
    // next.
    void SetUp() override {
        test::ClearSettings();
        test::RemoveHistoryFiles();
        QFile::remove(ResumeFilePath());
        QFile::remove(HallOfFamePath());
    }
    void TearDown() override {
        test::RemoveHistoryFiles();
        QFile::remove(ResumeFilePath());
        QFile::remove(HallOfFamePath());
    }

    using Run = test::ProgramRun;

    static void Play(Run& run, PuzzleType type, int16_t code, uint64_t seed) {
        // Seeding the random source makes a given seed produce the same puzzle on every run. The
        // tests read `code` back as the row's layout: 4 for a 4x4, 9 for a 9x9.
        run.session.game.random.Seed(seed);
        run.session.game.puzzle.nPuzzleType = type;
        ASSERT_TRUE(GeneratePuzzle(run.session.game, code, kAnyDifficulty));
        PlayWindow view = run.Main().PlayView();
        PlayGeneratedPuzzle(view, run.session, GameSource::Generated);
    }

    // Every open square cell typed with its solution, the completion answered.
    static std::shared_ptr<test::CompletionSeen> SolveByKeys(Run& run) {
        Main_frm& main = run.Main();
        auto seen = test::AnswerCompletion();
        for (const auto& [index, cell] : main.board.ceCell) {
            // Starting numbers and cells that are already right are skipped.
            if (cell->IsStartingNumber() || cell->CellValue() == cell->Solution()) continue;
            main.ceCell_HighlightCell(index);
            const int n = cell->Solution();
            // Values 1 to 9 are typed as digits and 10 and above as letters, so 10 is 'A' and 12
            // is 'C'. The completion answer is registered before the loop, so the box raised by
            // the last key is answered.
            QTest::keyClick(&main, static_cast<char>(n <= 9 ? '0' + n : 'A' + n - 10));
        }
        return seen;
    }

    static void Choose(QAction* item, bool answerYes = false) {
        // The answer is registered before the trigger because the message box is modal and would
        // otherwise block it. An ASSERT failing here returns only from Choose, not from the test.
        auto answer = answerYes ? test::AnswerNextMessageBox(QMessageBox::Yes) : nullptr;
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        if (answer) EXPECT_TRUE(answer->shown);
    }
};

TEST_F(HistoryGameTest, SolvedSolvedByHelpAndAbandonedGamesEndTheirRows) {
    Run run;
    Play(run, PuzzleType::Sudoku, 4, 1);
    // The elapsed time is kept in days, so 83 / kSecondsPerDay is 83 seconds, which is read back
    // as seconds 83.
    run.session.play.dElapsedTime = 83.0 / kSecondsPerDay;
    ASSERT_TRUE(SolveByKeys(run)->shown);

    Play(run, PuzzleType::Sudoku, 9, 2);
    // A hint (500) and show errors (100) give a penalty of 600. With no clock time added, the
    // recorded seconds are that same 600.
    Choose(run.Main().mnuShowHint);
    Choose(run.Main().mnuShowErrors);
    Play(run, PuzzleType::SudokuX, 6, 3);  // replaces the 9x9 unfinished
    Choose(run.Main().mnuShowHint);
    // Solve Puzzle asks for confirmation, answered Yes. It counts as a second help, so the penalty
    // is 500 for the hint plus 500 for the solve, 1000 in all.
    Choose(run.Main().mnuSolvePuzzle, /*answerYes=*/true);

    const std::vector<test::RawGame> rows = test::RawGames(HistoryPath());
    ASSERT_EQ(rows.size(), 3u);
    // The player's: the time typed in, no help, first in the default hall of fame.
    EXPECT_EQ(rows[0].type, 0);
    EXPECT_EQ(rows[0].layout, 4);
    EXPECT_EQ(rows[0].source, "generated");
    EXPECT_EQ(rows[0].outcome, "solved");
    EXPECT_EQ(rows[0].seconds, 83);
    EXPECT_EQ(rows[0].helps, 0);
    EXPECT_EQ(rows[0].hallOfFameRank.toInt(), 1);
    EXPECT_FALSE(rows[0].endedAt.isNull());
    // Replaced by the next board: two helps, their default penalties of 500 and 100 seconds.
    EXPECT_EQ(rows[1].layout, 9);
    EXPECT_EQ(rows[1].outcome, "abandoned");
    EXPECT_EQ(rows[1].helps, 2);
    EXPECT_EQ(rows[1].penaltySeconds, 600);
    EXPECT_EQ(rows[1].seconds, 600);
    EXPECT_FALSE(rows[1].endedAt.isNull());
    // Solve Puzzle: a help too, and no place in the hall of fame.
    EXPECT_EQ(rows[2].type, 1);
    EXPECT_EQ(rows[2].outcome, "solved_by_help");
    EXPECT_EQ(rows[2].helps, 2);
    EXPECT_EQ(rows[2].penaltySeconds, 1000);
    EXPECT_EQ(rows[2].seconds, 1000);
    EXPECT_TRUE(rows[2].hallOfFameRank.isNull());
}

TEST_F(HistoryGameTest, AKeptGameContinuedUpdatesItsOwnRow) {
    {
        Run first;
        Play(first, PuzzleType::Tridoku, 4, 4);
        Choose(first.Main().mnuShowHint);  // 500 seconds
        // 125 seconds on the clock plus the hint's 500 penalty give the 625 seconds read below.
        first.session.play.dElapsedTime += 125.0 / kSecondsPerDay;
        // Closing keeps the game in the resume file. Its row stays in play, with no end time.
        first.Main().close();
        ASSERT_TRUE(QFileInfo(ResumeFilePath()).isFile());
    }
    std::vector<test::RawGame> rows = test::RawGames(HistoryPath());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, "in_play");
    EXPECT_EQ(rows[0].seconds, 625);
    EXPECT_TRUE(rows[0].endedAt.isNull());

    Run next;
    ASSERT_TRUE(next.windows->ContinueLastGame());
    Main_frm& main = next.Main();
    main.SetScreenMode(ScreenMode::Unpause);
    Choose(main.mnuShowErrors);  // 100 seconds more
    auto seen = test::AnswerCompletion();
    for (const auto& [index, pair] : main.board.ceTriangle) {
        // Each triangle pair holds two cells. Their solutions are typed as single digits.
        for (const int location : {kUpperRight, kLowerLeft}) {
            if (pair->IsStartingNumber(location)) continue;
            main.ceTriangle_HighlightCell(index, location);
            QTest::keyClick(&main, static_cast<char>('0' + pair->Solution(location)));
        }
    }
    ASSERT_TRUE(seen->shown);
    seen.reset();

    rows = test::RawGames(HistoryPath());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, 2);
    EXPECT_EQ(rows[0].source, "generated");
    EXPECT_EQ(rows[0].outcome, "solved");
    EXPECT_EQ(rows[0].helps, 2);
    EXPECT_EQ(rows[0].penaltySeconds, 600);
    // EXPECT_GE is used because the clock runs while the keys are typed. The result is at least
    // 625 plus the 100 of show errors, and may be more.
    EXPECT_GE(rows[0].seconds, 725);
}

TEST_F(HistoryGameTest, AKeptGameOfAnotherPuzzleOrNoneMakesANewRow) {
    // Kept by a session whose history could not be written: nothing links it to a row.
    {
        Run first;
        Play(first, PuzzleType::Sudoku, 6, 5);
        first.Main().close();
    }
    ASSERT_TRUE(QFileInfo(ResumeFilePath()).isFile());
    // Removing the history leaves the kept game with no row to continue, so continuing it makes a
    // new row with source "continued".
    test::RemoveHistoryFiles();
    Run next;
    ASSERT_TRUE(next.windows->ContinueLastGame());
    const std::vector<test::RawGame> rows = test::RawGames(HistoryPath());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].source, "continued");
    EXPECT_EQ(rows[0].outcome, "in_play");
}

TEST_F(HistoryGameTest, AKeptGameIsAbandonedWhenAnotherBoardTakesItsPlace) {
    for (const bool typedIn : {false, true}) {
        SCOPED_TRACE(typedIn ? "a typed-in board, and the program ends" : "a new puzzle");
        test::RemoveHistoryFiles();
        {
            Run first;
            Play(first, PuzzleType::Sudoku, 4, 6);
            first.Main().close();
        }
        Run next;
        // Here the next session does not continue the kept game. Entering a board by hand and
        // closing ends the kept game's row as abandoned and adds no row. A new puzzle instead adds
        // an in-play row after the abandoned one.
        if (typedIn) {
            next.session.game.puzzle.nPuzzleType = PuzzleType::Sudoku;
            ASSERT_TRUE(SetGridLayout(next.session.game, 9));
            ResetBoard(next.session.game);
            PlayWindow view = next.Main().PlayView();
            BeginManualEntry(view, next.session);
            next.Main().close();  // nothing to keep in manual entry
        } else {
            Play(next, PuzzleType::Sudoku, 6, 7);
        }
        const std::vector<test::RawGame> rows = test::RawGames(HistoryPath());
        ASSERT_EQ(rows.size(), typedIn ? 1u : 2u);
        EXPECT_EQ(rows[0].outcome, "abandoned");
        EXPECT_FALSE(rows[0].endedAt.isNull());
        if (!typedIn) EXPECT_EQ(rows[1].outcome, "in_play");
    }
}

TEST_F(HistoryGameTest, RestartStartsTheClockAndPenaltiesAgainAndAFinishedPuzzleAnewRow) {
    Run run;
    Play(run, PuzzleType::Sudoku, 4, 8);
    Choose(run.Main().mnuShowHint);
    // Restart resets the clock and the penalties. The recorded helps still count the hint from
    // before the restart, giving 2, while the penalty of 500 is Solve Puzzle's alone.
    Choose(run.Main().mnuRestart, /*answerYes=*/true);
    Choose(run.Main().mnuSolvePuzzle, /*answerYes=*/true);  // 500 seconds after the restart
    // Restarting a finished puzzle opens a new in-play row with no helps.
    Choose(run.Main().mnuRestart, /*answerYes=*/true);      // played again
    const std::vector<test::RawGame> rows = test::RawGames(HistoryPath());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].outcome, "solved_by_help");
    EXPECT_EQ(rows[0].helps, 2);
    EXPECT_EQ(rows[0].penaltySeconds, 500);
    EXPECT_EQ(rows[0].seconds, 500);
    EXPECT_EQ(rows[1].outcome, "in_play");
    EXPECT_EQ(rows[1].helps, 0);
}

// A history that cannot serve: one message for the session, and the game goes on.
TEST_F(HistoryGameTest, AHistoryThatCannotServeSaysSoOnceAndTheGameGoesOn) {
    enum class Trouble { Damaged, Locked, ReadOnly };
    struct Case {
        const char* what;
        Trouble trouble;
        const char* message;
    };
    const Case cases[] = {
        {"damaged", Trouble::Damaged, "The game history was damaged. It has been set aside as "},
        {"locked by another game", Trouble::Locked,
         "The game history could not be used, so the games of this session are not recorded: "
         "the file "},
        {"read only", Trouble::ReadOnly,
         "The game history could not be used, so the games of this session are not recorded: "
         "the file "},
    };
    const QByteArray garbage(3000, '\x5a');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RemoveHistoryFiles();
        // A row is written first, so the locked and read-only cases start from an existing file
        // with one row. The end of the test checks that this row is all the file holds.
        test::WriteGames(HistoryPath(),
                         {test::FixtureGame(0, 9, 1, 1, 0, GameOutcome::Solved, 60)});
        std::unique_ptr<test::WriteLockHolder> lock;
        std::unique_ptr<test::PermissionBitsHold> hold;
        if (c.trouble == Trouble::Damaged) {
            test::RemoveHistoryFiles();
            QFile file(HistoryPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        } else if (c.trouble == Trouble::Locked) {
            lock = std::make_unique<test::WriteLockHolder>(HistoryPath());
        } else {
            // Owner read only. The hold keeps a root run bound by these permission bits.
            ASSERT_TRUE(QFile::setPermissions(HistoryPath(), QFile::ReadOwner));
            hold = std::make_unique<test::PermissionBitsHold>();
        }
        const QByteArray before = Bytes(HistoryPath());
        {
            Run run;
            // The answer is registered before Play, because the first use of the history as the
            // puzzle begins raises the message.
            auto message = test::AnswerNextMessageBox(QMessageBox::Ok);
            Play(run, PuzzleType::Sudoku, 4, 9);
            ASSERT_TRUE(message->shown);
            EXPECT_TRUE(message->text.startsWith(c.message)) << message->text.toStdString();
            // Despite the message, play goes on in Solve mode with the clock running.
            EXPECT_EQ(run.session.play.sResumeMode, ScreenMode::Solve);
            EXPECT_TRUE(run.session.play.bClockRunning);
            // No second message: the next puzzle, its help, its end and the program's end go by
            // without one.
            auto second = test::AnswerNextMessageBox(QMessageBox::Ok);
            Play(run, PuzzleType::Sudoku, 4, 10);
            Choose(run.Main().mnuShowErrors);
            // The wait lets any message queued by the help appear before it is checked for.
            QTest::qWait(30);
            EXPECT_FALSE(second->shown) << second->text.toStdString();
            second.reset();
            const auto completion = SolveByKeys(run);
            ASSERT_TRUE(completion->shown);
            EXPECT_EQ(completion->messages, 1);
            auto third = test::AnswerNextMessageBox(QMessageBox::Ok);
            run.Main().close();
            QTest::qWait(30);
            EXPECT_FALSE(third->shown) << third->text.toStdString();
        }
        // The hold and the lock are released before the file is read back, so the raw reads run
        // with full rights and no write lock held.
        hold.reset();
        lock.reset();
        QFile::setPermissions(HistoryPath(), QFile::ReadOwner | QFile::WriteOwner);
        // Only the damaged case gets a new history, holding this session's two games. In the other
        // cases the fixture row is all there is, and the read-only file is byte for byte
        // unchanged.
        if (c.trouble == Trouble::Damaged) {
            // Set aside whole; the new history has the session's games.
            EXPECT_EQ(Bytes(DamagedHistoryPath(HistoryPath())), garbage);
            const std::vector<test::RawGame> rows = test::RawGames(HistoryPath());
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0].outcome, "abandoned");
            EXPECT_EQ(rows[1].outcome, "solved");
        } else {
            EXPECT_EQ(test::RawGames(HistoryPath()).size(), 1u);
            if (c.trouble == Trouble::ReadOnly) EXPECT_EQ(Bytes(HistoryPath()), before);
        }
    }
}

}  // namespace
}  // namespace tessaly
