// What the game tests share: a clean settings file, a main window on a game of its own, puzzles
// of every type and layout put into play, and answers to the message boxes the game asks.
#pragma once

#include <QMessageBox>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/grid_layout.h"
#include "game/core/game_session.h"
#include "game/ui/game_windows.h"
#include "game/ui/main_frm.h"

namespace tessaly::test {

// Empties the settings store, so every key reads its default.
void ClearSettings();

// The path of the settings file the store uses.
QString SettingsFilePath();

// A type and layout of a board.
struct BoardKind {
    PuzzleType type;
    int16_t code;
    std::string name;
};
// Every layout of Sudoku and Sudoku-X, and Tridoku 4 and 9.
std::vector<BoardKind> EveryBoardKind();
std::string BoardKindName(const ::testing::TestParamInfo<BoardKind>& info);
inline void PrintTo(const BoardKind& kind, std::ostream* out) {
    *out << kind.name;
}

// A cell of the board: a square cell (location 0) or one triangle of a pair (location 1 the
// upper, 0 the lower one).
struct Spot {
    int row = 0;
    int column = 0;
    int location = 0;

    bool operator==(const Spot&) const = default;
};

// A main window created as the program creates it, on a game of its own, with an empty store but
// for the zoom factor 1.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A generated puzzle of the type and layout (the seed makes it the same every run), put into
    // play: board built, solutions handed out, mode "Solve", cursor at the first cell.
    void StartPuzzle(PuzzleType type, int16_t code, uint64_t seed = 1);
    // An empty board of the type and layout without solutions, in the "Manual" mode.
    void StartManualEntry(PuzzleType type, int16_t code);

    sdCell& Cell(int row, int column);
    sdTriangle& Pair(int row, int column);
    // The Board record (the solution after rating) of a square cell or a triangle.
    [[nodiscard]] const BoardCell& Solution(int row, int column) const;
    [[nodiscard]] const BoardCell& Solution(int row, int column, int location) const;

    void Key(Qt::Key key);
    void Type(char character);

    GameSession session;
    std::unique_ptr<Main_frm> window;
};

// A program run as the program starts one: a game state of its own, its colours read from the
// store, and its windows (the main window among them).
struct ProgramRun {
    GameSession session;
    std::unique_ptr<GameWindows> windows;
    ProgramRun();
    Main_frm& Main() { return windows->MainWindow(); }
};

// This test program run again as a child, for the one test named (a test that skips itself
// unless one of the variables is set), with the variables added to its environment.
struct ChildRun {
    bool passed = false;  // it ended normally, with that one test passed
    QString output;       // all it printed, for a failure's message
};
ChildRun RunTestInChild(const QString& test,
                        const std::vector<std::pair<QString, QString>>& variables);

// An environment variable set for a scope, its old value back at the scope's end: a child test
// works in its parent's data folder and hands its own back for the fixture's tear-down.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

// The text and button of a message box that a test answered.
struct Answered {
    bool shown = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
};

// Answers the next modal message box (when it shows) with the button; the result is filled in
// when the box has been answered. The answer is pending for as long as the result is held.
std::shared_ptr<Answered> AnswerNextMessageBox(QMessageBox::StandardButton button);

// What the end of a puzzle showed: the completion message, the name box, the hall of fame.
struct CompletionSeen {
    bool shown = false;  // the completion message
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int messages = 0;  // message boxes of any kind
    int nameBoxes = 0;
    int hallOfFameWindows = 0;
    QString hallOfFameNames;  // the names column of the last hall-of-fame window
};

// Answers whatever the end of a puzzle shows, for as long as the result is held: a message box
// with OK (the first one is noted as the completion message), the name box with the name typed
// in key by key and OK, the hall-of-fame window with its back button.
std::shared_ptr<CompletionSeen> AnswerCompletion(const QString& name = QStringLiteral("Tester"));

}  // namespace tessaly::test
