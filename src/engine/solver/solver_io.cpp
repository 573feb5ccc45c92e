/*
 * Moves a game between its board and the solver: loading the clues into level 0, running the
 * search and writing the solved level back. InitSolver rebuilds the unit tables only when the
 * puzzle type or layout code has changed since the last build, then marks every unit due for both
 * passes and gives each clue cell a one-bit mask, still unplaced. SolveBoard runs SetGridLayout,
 * InitSolver and SolvePuzzle in that order and calls StoreSolution only on success. StoreSolution
 * reads whichever level SolvePuzzle left in nLevel.
 */
#include "engine/solver/solver_io.h"

#include "engine/core/symbols.h"
#include "engine/solver/search.h"

namespace tessaly {

void InitSolver(Game& game) {
    SolverState& s = game.solver;
    UnitTables& tables = s.tables;
    const PuzzleType type = game.puzzle.nPuzzleType;
    // The tables carry their type and layout code, so repeated solves of one layout skip the
    // rebuild.
    if (tables.type != type || tables.layoutCode != game.layout.nLayoutCode) {
        BuildUnitTables(tables, type, game.layout);
    }
    Level& level0 = s.At(0);
    // Every bit set, so the first hidden-singles and naked-sets passes look at every unit.
    level0.MarkChanged(~uint64_t{0});
    for (int u = 0; u < tables.units; ++u) {
        level0.units[static_cast<std::size_t>(u)] = {s.allCandidates, false};
    }
    for (int row = 1; row <= tables.rows; ++row) {
        for (int column = 1; column <= tables.n; ++column) {
            const BoardCell& cell = game.puzzle.Board(row, column);
            // The given flag is parked in the unit tables during the solve; StoreSolution hands it
            // back unchanged.
            tables.CellUnits(row, column).bIsStartingNumber = cell.bIsStartingNumber;
            const uint16_t mask = cell.nNumber != 0
                                      ? static_cast<uint16_t>(NumberToBit(cell.nNumber))
                                      : s.allCandidates;
            level0.cells[static_cast<std::size_t>(tables.CellIndex(row, column))] = {mask, false};
        }
    }
}

void StoreSolution(Game& game) {
    const SolverState& s = game.solver;
    const UnitTables& tables = s.tables;
    const Level& level = s.At(s.nLevel);
    for (int row = 1; row <= tables.rows; ++row) {
        for (int column = 1; column <= tables.n; ++column) {
            BoardCell& cell = game.puzzle.Board(row, column);
            cell.bIsStartingNumber = tables.CellUnits(row, column).bIsStartingNumber;
            cell.nNumber = BitToNumber(
                level.cells[static_cast<std::size_t>(tables.CellIndex(row, column))].nCandidates);
        }
    }
    // SolveOrder is filled from 1 to the cell count; positions past nPlacedCount get an empty
    // CellRef.
    for (int i = 1; i <= tables.cells; ++i) {
        game.puzzle.SolveOrder(i) =
            i <= level.nPlacedCount ? tables.CellAt(level.order[static_cast<std::size_t>(i - 1)])
                                    : CellRef{};
    }
}

SolveOutcome SolveBoard(Game& game, bool bCheckMultiple, bool bStore) {
    SolveOutcome out;
    SetGridLayout(game, game.layout.nLayoutCode);
    InitSolver(game);
    // bMultiple is in and out: it carries the request in and comes back true only for a second
    // solution or a cut-off.
    out.bMultiple = bCheckMultiple;
    out.bSolved = SolvePuzzle(game.solver, out.bMultiple, out.nDifficulty, out.nGuessRow,
                              out.nGuessColumn, out.nGuessValue);
    if (out.bSolved && bStore) StoreSolution(game);
    return out;
}

}  // namespace tessaly
