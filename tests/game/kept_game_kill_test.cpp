// The kept game against the ways a program is ended from outside: the real program, started on a
// generated puzzle on a virtual X display, is given a move with real keys (xdotool), then kill
// -TERM, -HUP, -INT or -9. The kept file must read as a whole puzzle with the move in it, and the
// three signals must end the program as Exit does: normally, with exit code 0.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/puzzle_text.h"

namespace tessaly {
namespace {

constexpr int kStartMs = 120000;  // the program under the sanitizers, on a busy machine
constexpr int kStepMs = 30000;

// An X server of its own for one test: Xvfb on the first free display, which it names itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(kStepMs)) return;
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(kStepMs))
            number += server_.readAllStandardOutput();
        if (number.contains('\n'))
            name_ = QStringLiteral(":") + QString::fromLatin1(number).trimmed();
    }
    ~VirtualDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(kStepMs)) server_.kill();
        server_.waitForFinished(kStepMs);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start.
    [[nodiscard]] const QString& Name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// A cell of the board and the number the test places there.
struct Move {
    int row = 0;
    int column = 0;
    int16_t number = 0;
};

class KeptGameKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            GTEST_SKIP() << "Xvfb and xdotool are needed (tools/install-deps installs them)";
        }
        ASSERT_TRUE(home_.isValid());
        // No network, and no pause when the window loses the focus to the Help window.
        ASSERT_TRUE(QDir().mkpath(home_.filePath(QStringLiteral("config/Tessaly"))));
        QFile settings(home_.filePath(QStringLiteral("config/Tessaly/Tessaly.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\nCheckForUpdate=-1\nPauseWhenAway=0\n");
    }

    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(kStepMs);
        }
    }

    QString KeptPath() const { return home_.filePath(QStringLiteral("data/Tessaly/LastGame.tsy")); }

    QByteArray KeptBytes() const {
        QFile file(KeptPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The program on a new 4x4 Sudoku on a display of its own, and a move made there with keys
    // from the first cell, where the cursor starts; a move without a row when that failed.
    Move StartAndMove() {
        display_ = std::make_unique<VirtualDisplay>();
        if (display_->Name().isEmpty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return {};
        }
        StartProgram();
        const Move move = FirstMove();
        if (move.row != 0) MakeMove(move);
        return move;
    }

    // The environment with the display of the program.
    QProcessEnvironment OnDisplay() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_->Name());
        return environment;
    }

    void StartProgram(const QStringList& arguments = {"--generate", "sudoku", "4", "easy"}) {
        QProcessEnvironment environment = OnDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        environment.insert(QStringLiteral("TESSALY_UPDATE_URL"),
                           QStringLiteral("http://127.0.0.1:1/CurrentVersion.txt"));
        // What the desktop's own libraries keep to the end is not the program's leak; and the X
        // keyboard library reads its names with strndup, bounded but not ended by a zero byte,
        // which strict string checks take for an overflow.
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" TESSALY_LEAK_SUPPRESSIONS));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":strict_string_checks=0"));
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(QStringLiteral(TESSALY_PROGRAM), arguments);
        EXPECT_TRUE(program_.waitForStarted(kStepMs));
    }

    // Runs xdotool on the program's display; its standard output.
    QString Xdotool(const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(OnDisplay());
        tool.start(QStringLiteral("xdotool"), arguments);
        EXPECT_TRUE(tool.waitForFinished(kStartMs)) << arguments.join(' ').toStdString();
        EXPECT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                      << tool.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }

    // The puzzle in play is kept as soon as it is in play: its first empty cell, and a number
    // for it (not necessarily the right one: any number placed is a move).
    Move FirstMove() {
        Move move;
        if (!QTest::qWaitFor(
                [&] { return ReadPuzzleText(KeptBytes().toStdString()).puzzle.has_value(); },
                kStartMs)) {
            ADD_FAILURE() << "no game kept: " << program_.readAll().toStdString();
            return move;
        }
        const PuzzleReadResult read = ReadPuzzleText(KeptBytes().toStdString());
        EXPECT_EQ(read.puzzle->n, 4);
        for (int r = 1; r <= 4 && move.row == 0; ++r) {
            for (int c = 1; c <= 4 && move.row == 0; ++c) {
                if (read.puzzle->numbers(r, c) == 0) move = {r, c, int16_t(r % 4 + 1)};
            }
        }
        EXPECT_NE(move.row, 0);
        return move;
    }

    void MakeMove(const Move& move) {
        const QString window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tessaly$"})
                                   .section('\n', 0, 0);
        ASSERT_FALSE(window.isEmpty());
        Xdotool({"windowfocus", "--sync", window});
        QStringList keys{"key", "--delay", "50"};
        for (int c = 1; c < move.column; ++c)
            keys << "Right";
        for (int r = 1; r < move.row; ++r)
            keys << "Down";
        keys << QString::number(move.number);
        Xdotool(keys);
    }

    // The kept file holds a whole puzzle with the number placed.
    [[nodiscard]] bool KeptWithMove(const Move& move) const {
        const PuzzleReadResult read = ReadPuzzleText(KeptBytes().toStdString());
        if (!read.puzzle) return false;
        const PuzzleStatusRead status = ReadPuzzleStatus(read.status, read.puzzle->type, 4);
        if (!status.complete) return false;
        for (const PlacedNumberRead& placed : status.placed) {
            if (placed.row == move.row && placed.column == move.column) {
                return placed.number == move.number;
            }
        }
        return false;
    }

    QTemporaryDir home_;
    std::unique_ptr<VirtualDisplay> display_;  // declared before the program, so it goes after
    QProcess program_;
};

class KeptGameSignalTest : public KeptGameKillTest, public ::testing::WithParamInterface<int> {};

// The move is followed at once by the Help window (so the program has taken the keys) and the
// signal: it arrives within the moment the move waits to be kept, inside a modal window's loop.
TEST_P(KeptGameSignalTest, ASignalEndsTheProgramAsExitDoesWithTheGameKept) {
    const Move move = StartAndMove();
    ASSERT_NE(move.row, 0);
    Xdotool({"key", "F1"});
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "Help$"});
    ASSERT_EQ(::kill(static_cast<pid_t>(program_.processId()), GetParam()), 0);
    ASSERT_TRUE(program_.waitForFinished(kStartMs));
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << program_.readAll().toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << program_.readAll().toStdString();
    EXPECT_TRUE(KeptWithMove(move)) << KeptBytes().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, KeptGameSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// A puzzle file opened from the command line tells its rating in a message before the program's
// own event loop begins: a signal then still ends the program, at once and as Exit does.
TEST_F(KeptGameKillTest, ASignalDuringTheStartsRatingMessageEndsTheProgram) {
    display_ = std::make_unique<VirtualDisplay>();
    ASSERT_FALSE(display_->Name().isEmpty()) << "Xvfb did not start";
    StartProgram({"--puzzle", QStringLiteral(TESSALY_TEST_DATA "/solve/sudoku4_easy.tsy")});
    // The main window and the message both bear the program's name; whichever shows first, the
    // message is open before the program's own loop begins.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QProcess tool;
            tool.setProcessEnvironment(OnDisplay());
            tool.start(QStringLiteral("xdotool"),
                       {"search", "--onlyvisible", "--name", "^Tessaly$"});
            tool.waitForFinished(kStepMs);
            return !tool.readAllStandardOutput().trimmed().isEmpty();
        },
        kStartMs))
        << program_.readAll().toStdString();
    QTest::qWait(1000);
    ASSERT_EQ(::kill(static_cast<pid_t>(program_.processId()), SIGTERM), 0);
    ASSERT_TRUE(program_.waitForFinished(kStepMs)) << "the program goes on after SIGTERM";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << program_.readAll().toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << program_.readAll().toStdString();
}

// kill -9 cannot be caught: the move is on disk because it was kept as it was played.
TEST_F(KeptGameKillTest, KillNineAfterTheKeepDelayFindsTheMoveOnDisk) {
    const Move move = StartAndMove();
    ASSERT_NE(move.row, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptWithMove(move); }, kStepMs));
    program_.kill();
    ASSERT_TRUE(program_.waitForFinished(kStepMs));
    EXPECT_EQ(program_.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(KeptWithMove(move)) << KeptBytes().toStdString();
}

// kill -9 in the middle of a stream of moves, each kept as it comes: whatever moment it hits, the
// file on disk is a whole puzzle file, never a part of one.
TEST_F(KeptGameKillTest, KillNineAmidAStreamOfMovesLeavesAWholeFile) {
    const Move move = StartAndMove();
    ASSERT_NE(move.row, 0);
    QProcess stream;
    stream.setProcessEnvironment(OnDisplay());
    QStringList keys{"key", "--delay", "40"};
    for (int i = 0; i < 60; ++i)
        keys << QString::number(i % 4 + 1);
    stream.start(QStringLiteral("xdotool"), keys);
    ASSERT_TRUE(stream.waitForStarted(kStepMs));
    QTest::qWait(1500);  // some keeps done, more under way
    program_.kill();
    ASSERT_TRUE(program_.waitForFinished(kStepMs));
    stream.waitForFinished(kStepMs);
    const PuzzleReadResult read = ReadPuzzleText(KeptBytes().toStdString());
    ASSERT_TRUE(read.puzzle) << KeptBytes().toStdString();
    EXPECT_TRUE(ReadPuzzleStatus(read.status, read.puzzle->type, 4).complete);
}

}  // namespace
}  // namespace tessaly
