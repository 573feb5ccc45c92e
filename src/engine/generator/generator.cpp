// GeneratePuzzle and its helpers.
#include "engine/generator/generator.h"

#include <cassert>
#include <string>

#include "engine/core/symbols.h"
#include "engine/solver/search.h"
#include "engine/solver/solver_io.h"
#include "engine/solver/verdict_solver.h"

namespace tessaly {

namespace {

// After this many failed draws in a row an add checks, without drawing, whether any free cell
// may take any number at all; a seed's draws are the same either way.
constexpr int kFailedDrawsBeforeCheck = 10000;

// Tries every number from 1 to nMaxNumber in every empty cell and returns true at the first one
// CanPlaceNumber accepts. It draws nothing from the random stream.
bool AnyNumberPlaceable(const Game& game) {
    const Grid1<BoardCell>& board = game.puzzle.Board;
    for (int row = 1; row <= board.Rows(); ++row) {
        for (int column = 1; column <= board.Columns(); ++column) {
            if (board(row, column).nNumber != 0) continue;
            for (int number = 1; number <= game.layout.nMaxNumber; ++number) {
                if (CanPlaceNumber(game, row, column, number)) return true;
            }
        }
    }
    return false;
}

bool RemoveGivens(Game& game, int count) {
    Grid1<BoardCell>& board = game.puzzle.Board;
    GeneratorState& gen = game.generator;
    for (int removed = 0; removed < count; ++removed) {
        // Checked before each removal, so asking to remove more givens than there are removes all
        // of them and then returns false.
        if (gen.nGivenCount <= 0) return false;
        // Redraws until it lands on a filled cell. The count check above relies on nGivenCount
        // matching the filled cells, so that such a cell exists.
        for (;;) {
            const int row = RandomInRange(game.random, 1, board.Rows());
            const int column = RandomInRange(game.random, 1, board.Columns());
            BoardCell& cell = board(row, column);
            if (cell.nNumber == 0) continue;
            cell = {false, 0};
            --gen.nGivenCount;
            break;
        }
    }
    return true;
}

bool AddGivens(Game& game, int count) {
    Grid1<BoardCell>& board = game.puzzle.Board;
    const int n = game.layout.nMaxNumber;
    for (int added = 0; added < count; ++added) {
        int failed = 0;
        for (;;) {
            const int row = RandomInRange(game.random, 1, board.Rows());
            // Each attempt makes three draws, row then column then number, whether or not it
            // succeeds; changing this order or count changes the puzzles of every seed.
            const int column = RandomInRange(game.random, 1, n);
            const int number = RandomInRange(game.random, 1, n);
            BoardCell& cell = board(row, column);
            if (cell.nNumber == 0 && CanPlaceNumber(game, row, column, number)) {
                cell = {true, static_cast<int16_t>(number)};
                ++game.generator.nGivenCount;
                break;
            }
            // Every 10000 misses in a row trigger a full scan. If no empty cell takes any number,
            // the add fails instead of looping forever; otherwise the miss counter restarts.
            if (++failed == kFailedDrawsBeforeCheck) {
                if (!AnyNumberPlaceable(game)) return false;
                failed = 0;
            }
        }
    }
    return true;
}

// The verdict of the trial on Board, from the trials' own solver.
TrialVerdict RunVerdictTrial(Game& game) {
    VerdictSolver& v = game.generator.Verdicts;
    // The verdict solver takes its tables from the generator's unit tables, then the current
    // givens on Board.
    BuildVerdictTables(v, game.generator.GenTables);
    LoadVerdictBoard(v, game.puzzle.Board);
    return SolveVerdict(v, true);
}

// False when cross-checking found the two solvers disagreeing, described in sDisagreement.
bool RunTrial(Game& game, TrialVerdict& verdict) {
    GeneratorState& gen = game.generator;
    if (!gen.bCrossCheck) {
        verdict = RunVerdictTrial(game);
        return true;
    }
    // Both solvers keep the guess value of their last search: start them from the same one.
    gen.Verdicts.nGuessValue = game.solver.nGuessValue;
    // The board as it stood before either trial, kept for the disagreement text.
    const Grid1<BoardCell> board = game.puzzle.Board;
    verdict = RunVerdictTrial(game);
    const TrialVerdict literal = LiteralVerdict(game, /*bCheckMultiple=*/true);
    // When the solvers agree, the comparison is counted and the caller goes on just as without
    // cross-checking.
    if (verdict == literal) {
        ++gen.nTrialsCompared;
        return true;
    }
    gen.sDisagreement = PuzzleTypeName(game.puzzle.nPuzzleType) + " " +
                        LayoutCaption(game.layout.nLayoutCode) + ", trial " +
                        std::to_string(gen.nTrialCount) + ": search " + DescribeVerdict(literal) +
                        "; verdict solver " + DescribeVerdict(verdict) + "; board ";
    // Writes the board cell by cell in flat index order, with '.' for any number that NumberSymbol
    // maps to '\0'.
    for (int i = 0; i < board.Rows() * board.Columns(); ++i) {
        const char symbol = NumberSymbol(board.AtIndex(i).nNumber);
        gen.sDisagreement += symbol != '\0' ? symbol : '.';
    }
    return false;
}

// The closing step runs after both outcomes.
struct ProgressSession {
    const ProgressReporter& progress;
    // The constructor shows the progress display and the destructor hides it. Every return of
    // GeneratePuzzle, including the early failures, therefore clears the status, progress bar and
    // busy pointer.
    explicit ProgressSession(const ProgressReporter& p) : progress(p) {
        progress.Busy(true);
        progress.Status("Initializing...");
        progress.Value(0);
        progress.Show(true);
    }
    ~ProgressSession() {
        progress.Show(false);
        progress.Status("");
        progress.Busy(false);
    }
    // Copying is deleted so that the closing step runs exactly once.
    ProgressSession(const ProgressSession&) = delete;
    ProgressSession& operator=(const ProgressSession&) = delete;
};

}  // namespace

void BuildGeneratorUnits(Game& game) {
    UnitTables& tables = game.generator.GenTables;
    // The tables are rebuilt only when the type or layout differs from those they were built for;
    // repeated calls for the same combination reuse them.
    if (tables.type != game.puzzle.nPuzzleType || tables.layoutCode != game.layout.nLayoutCode) {
        BuildUnitTables(tables, game.puzzle.nPuzzleType, game.layout);
    }
}

bool CanPlaceNumber(const Game& game, int row, int column, int number) {
    const UnitTables& tables = game.generator.GenTables;
    const Grid1<BoardCell>& board = game.puzzle.Board;
    // Goes over each unit slot of the cell, skipping kEmptySlot. It checks every member of those
    // units, the cell itself included, so a number already in the cell or in any peer blocks the
    // placement.
    for (const int16_t unit :
         tables.cellUnits[static_cast<std::size_t>(tables.CellIndex(row, column))]) {
        if (unit == kEmptySlot) continue;
        const auto& members = tables.unitMembers[static_cast<std::size_t>(unit)];
        for (int slot = 0; slot < tables.n; ++slot) {
            if (board.AtIndex(members[static_cast<std::size_t>(slot)]).nNumber == number)
                return false;
        }
    }
    return true;
}

// The sign chooses the action: -1 removes one given, 5 adds five, and 0 succeeds with no change.
bool AdjustClues(Game& game, int n) {
    if (n < 0) return RemoveGivens(game, -n);
    if (n > 0) return AddGivens(game, n);
    return true;
}

bool GeneratePuzzle(Game& game, int16_t code, int16_t difficulty,
                    const ProgressReporter& progress) {
    const ProgressSession session(progress);
    GeneratorState& gen = game.generator;
    // Both counters restart on each call, so nTrialCount measures this call alone.
    gen.nGivenCount = 0;
    gen.nTrialCount = 0;
    // An unknown layout code fails before the board is reset or anything is drawn.
    if (!SetGridLayout(game, code)) return false;
    ResetBoard(game);
    BuildGeneratorUnits(game);

    const int n = game.layout.nMaxNumber;
    const bool tridoku = game.puzzle.nPuzzleType == PuzzleType::Tridoku;
    // The fewest givens kept for types other than Tridoku: 18 when n is 9, 9 when n is 6, and 3
    // when n is 4.
    const int floorCount = 3 * n - 9;

    progress.Status("Placing Numbers...");
    // The starting givens are n squared over three, rounded down: 27, 12 and 5 for n of 9, 6 and
    // 4.
    if (!AdjustClues(game, n * n / 3)) return false;

    int attempts = 0;
    for (;;) {
        SetGridLayout(game, code);
        progress.Status("Generating a suitable puzzle...");
        // A cross-check disagreement ends the call with false.
        if (!RunTrial(game, gen.LastTrial)) return false;
        ++gen.nTrialCount;
        const bool ok = gen.LastTrial.bSolved;
        const bool multiple = gen.LastTrial.bMultiple;
        const int16_t rating = gen.LastTrial.nDifficulty;
        const int16_t guessRow = gen.LastTrial.nGuessRow;
        const int16_t guessColumn = gen.LastTrial.nGuessColumn;
        const int16_t guessValue = gen.LastTrial.nGuessValue;

        bool adjusted = true;
        if (!ok) {
            progress.Status("Not solvable - Simplify...");
            adjusted = AdjustClues(game, -1);
        } else if (multiple) {
            progress.Status("Multiple Solutions...");
            BoardCell& cell = game.puzzle.Board(guessRow, guessColumn);
            assert(cell.nNumber == 0);  // the branch cell was open at every level
            cell = {true, guessValue};
            ++gen.nGivenCount;
        } else {
            // Only trials with a unique solution count toward the limit; the 101st such trial
            // makes the call give up.
            if (++attempts > kGeneratorAttemptLimit) return false;
            if (difficulty == kAnyDifficulty) return true;
            // A puzzle rated too easy loses one random given, and one rated too hard gains one.
            if (rating < difficulty) {
                progress.Status("Too Easy...");
                adjusted = AdjustClues(game, -1);
            } else if (rating == difficulty) {
                progress.Status("Generated puzzle...");
                progress.Value(1);
                return true;
            } else {
                progress.Status("Too Hard...");
                adjusted = AdjustClues(game, 1);
            }
        }
        if (!adjusted) return false;

        // After each step, boards of other types are topped up to floorCount givens (18 for 9x9),
        // and a Tridoku board left with no givens gets one.
        if (!tridoku) {
            if (gen.nGivenCount < floorCount && !AdjustClues(game, floorCount - gen.nGivenCount)) {
                return false;
            }
        } else if (gen.nGivenCount <= 0 && !AdjustClues(game, 1)) {
            return false;
        }
    }
}

}  // namespace tessaly
