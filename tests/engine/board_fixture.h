// Builds a game from rows of symbols: '.' or '0' for an empty cell, 1-9 and A-F for numbers.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game.h"
#include "engine/core/symbols.h"
#include "engine/solver/solver_io.h"

namespace tessaly::testing {

// A solved 9x9 grid, row by row.
inline constexpr std::string_view kSolvedGrid =
    "916845273374962185852173649698324517437516928521789364743291856189657432265438791";

inline Game GameFromSymbols(PuzzleType type, int16_t code, std::string_view symbols) {
    Game game;
    game.puzzle.nPuzzleType = type;
    SetGridLayout(game, code);
    ResetBoard(game);
    const int n = game.layout.nMaxNumber;
    std::size_t i = 0;
    for (int r = 1; r <= game.puzzle.Board.Rows(); ++r) {
        for (int c = 1; c <= n; ++c, ++i) {
            const char symbol = i < symbols.size() ? symbols[i] : '.';
            const std::string number = SymbolToNumber(std::string_view(&symbol, 1));
            const int16_t value =
                number.empty() ? int16_t{0} : static_cast<int16_t>(std::stoi(number));
            game.puzzle.Board(r, c) = {value != 0, value};
        }
    }
    return game;
}

// The solver's state of cell (row, column) at a level, for setting or reading masks by hand.
inline CellState& Cell(Game& game, int row, int column, int level = 0) {
    return game.solver.At(level)
        .cells[static_cast<std::size_t>(game.solver.tables.CellIndex(row, column))];
}

// The solved grid with the cells at the given 0-based indices emptied.
inline std::string SolvedGridWithout(std::initializer_list<int> emptied) {
    std::string grid(kSolvedGrid);
    for (const int i : emptied)
        grid[static_cast<std::size_t>(i)] = '.';
    return grid;
}

}  // namespace tessaly::testing
