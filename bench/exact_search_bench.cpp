// The exact search that settles typed-in and loaded puzzles: the 9x9 corpus (counting up to two
// solutions of each puzzle); the puzzles of the tests and benchmarks on which the level-limited
// search is cut off, checked the way the game checks a loaded puzzle; boards on which the
// generator's search was cut off; and Sudoku-X grids of 12x12, 14x14 and 15x15 with one solution
// and as few givens as that allows. For a set of boards each iteration solves all of them and
// the counters give the slowest board and the median, each at its fastest over the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"
#include "engine/core/symbols.h"
#include "engine/solver/exact_search.h"

namespace {

using namespace tessaly;

std::vector<std::string> Corpus(const std::string& name) {
    std::ifstream in(std::string(TESSALY_CORPUS_DIR) + "/9x9-" + name + ".txt");
    if (!in) throw std::runtime_error("corpus not found: " + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.size() >= 81) lines.push_back(line.substr(0, 81));
    }
    return lines;
}

void ExactCorpus(benchmark::State& state, const std::string& name) {
    const std::vector<std::string> puzzles = Corpus(name);
    Game game;
    SetGridLayout(game, 9);
    ResetBoard(game);
    InitSolver(game);
    std::size_t next = 0;
    for (auto _ : state) {
        std::vector<int16_t> clues(81, 0);
        for (std::size_t i = 0; i < 81; ++i) {
            const char c = puzzles[next][i];
            if (c >= '1' && c <= '9') clues[i] = static_cast<int16_t>(c - '0');
        }
        next = (next + 1) % puzzles.size();
        const ExactSearchResult result = SearchExactly(game.solver.tables, clues);
        if (result.nSolutions != 1) state.SkipWithError("a corpus puzzle is not unique");
        benchmark::DoNotOptimize(result);
    }
    state.counters["puzzles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A game with the board of `symbols` ('.' for an empty cell, 1-9 then A-F), ready to solve.
Game BoardGame(PuzzleType type, int16_t code, std::string_view symbols) {
    Game game;
    game.puzzle.nPuzzleType = type;
    SetGridLayout(game, code);
    ResetBoard(game);
    const int columns = game.puzzle.Board.Columns();
    for (int i = 0; i < game.puzzle.Board.Rows() * columns; ++i) {
        const char symbol =
            i < static_cast<int>(symbols.size()) ? symbols[static_cast<std::size_t>(i)] : '.';
        const std::string number = SymbolToNumber(std::string_view(&symbol, 1));
        const auto value = static_cast<int16_t>(number.empty() ? 0 : std::stoi(number));
        game.puzzle.Board(i / columns + 1, i % columns + 1) = {value != 0, value};
    }
    InitSolver(game);
    return game;
}

std::vector<int16_t> Clues(const Game& game) {
    const UnitTables& t = game.solver.tables;
    std::vector<int16_t> clues(static_cast<std::size_t>(t.cells));
    for (int r = 1; r <= t.rows; ++r) {
        for (int c = 1; c <= t.n; ++c)
            clues[static_cast<std::size_t>(t.CellIndex(r, c))] = game.puzzle.Board(r, c).nNumber;
    }
    return clues;
}

struct Board {
    Game game;
    std::string label;
};

// Lines "TYPE LAYOUT SYMBOLS" of a file in bench/data; lines starting with # are skipped.
std::vector<Board> Boards(const std::string& file) {
    std::ifstream in(std::string(TESSALY_CORPUS_DIR) + "/" + file);
    if (!in) throw std::runtime_error("boards not found: " + file);
    std::vector<Board> boards;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string type, symbols;
        int code = 0;
        fields >> type >> code >> symbols;
        const PuzzleType puzzleType = type == "sudoku"    ? PuzzleType::Sudoku
                                      : type == "sudokux" ? PuzzleType::SudokuX
                                                          : PuzzleType::Tridoku;
        boards.push_back({BoardGame(puzzleType, static_cast<int16_t>(code), symbols),
                          file + " line " + std::to_string(boards.size() + 1)});
    }
    return boards;
}

// Solves every board each iteration; the counters give, over the boards, the slowest and the
// median of each board's fastest time.
void ExactBoards(benchmark::State& state, const std::string& file, int wantSolutions) {
    std::vector<Board> boards = Boards(file);
    std::vector<double> fastest(boards.size(), 1e300);
    for (auto _ : state) {
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const ExactSearchResult result =
                SearchExactly(boards[i].game.solver.tables, Clues(boards[i].game));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            fastest[i] = std::min(fastest[i], ms);
            if (wantSolutions >= 0 && result.nSolutions != wantSolutions) {
                state.SkipWithError((boards[i].label + ": not one solution").c_str());
            }
            benchmark::DoNotOptimize(result);
        }
    }
    std::vector<double> sorted = fastest;
    std::sort(sorted.begin(), sorted.end());
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["slowest_ms"] = sorted.back();
    state.counters["median_ms"] = sorted[sorted.size() / 2];
}

// Rows of a 15x15 Sudoku-X, numbers written in decimal, 0 for an empty cell.
constexpr std::string_view kDeepSudokuX15[] = {
    "0,0,15,0,2,10,0,0,12,0,0,0,0,0,0",  "0,0,4,0,0,0,0,13,0,0,2,0,0,11,0",
    "0,9,10,12,0,0,0,0,7,11,0,0,0,0,15", "0,10,0,1,0,0,15,0,0,0,0,14,0,0,0",
    "3,0,0,2,0,9,14,0,0,0,0,10,0,0,0",   "0,0,0,0,0,5,0,6,0,0,3,4,0,0,0",
    "14,15,0,0,4,0,0,3,0,7,0,0,0,2,1",   "6,0,3,0,13,0,0,0,5,0,0,8,0,0,0",
    "0,0,0,7,5,0,8,9,0,0,13,0,0,0,4",    "0,0,11,0,10,15,0,0,0,0,0,13,0,0,5",
    "15,0,0,0,0,0,0,0,3,2,0,0,0,0,0",    "0,6,0,0,0,14,0,0,0,0,0,0,0,0,11",
    "0,0,2,0,3,4,12,0,9,0,0,0,0,0,13",   "0,0,9,0,0,11,3,5,6,0,0,12,0,0,0",
    "12,0,0,0,8,0,0,0,0,13,0,6,0,0,0",
};

Game DeepSudokuX15() {
    std::string symbols;
    for (std::string_view row : kDeepSudokuX15) {
        for (int c = 1; c <= 15; ++c) {
            const std::size_t comma = row.find(',');
            const int number = std::stoi(std::string(row.substr(0, comma)));
            symbols += number == 0 ? '.' : NumberSymbol(static_cast<int16_t>(number));
            row = comma == std::string_view::npos ? std::string_view() : row.substr(comma + 1);
        }
    }
    return BoardGame(PuzzleType::SudokuX, 15, symbols);
}

// The way the game checks a typed-in or loaded puzzle: the level-limited search, cut off here,
// then the exact search.
void CheckTyped(benchmark::State& state, Game game, bool wantSeveral) {
    for (auto _ : state) {
        const TypedPuzzleVerdict verdict = CheckTypedPuzzle(game);
        if (!verdict.bExact || verdict.outcome.bMultiple != wantSeveral) {
            state.SkipWithError("the puzzle is no longer settled by the exact search");
        }
        benchmark::DoNotOptimize(verdict);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const char* name : {"easy", "expert"}) {
        benchmark::RegisterBenchmark(
            (std::string("Exact/") + name).c_str(),
            [name = std::string(name)](benchmark::State& s) { ExactCorpus(s, name); });
    }
    // The cut-off puzzles of the tests: a 9x9 Sudoku-X with one solution, the empty 9x9 grid.
    benchmark::RegisterBenchmark("CheckTyped/SudokuX9/unique-cut-off", [](benchmark::State& s) {
        CheckTyped(s,
                   BoardGame(PuzzleType::SudokuX, 9,
                             "..147...53............563......9....2.7...49.........35....1....7..6."
                             ".........6.."),
                   false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckTyped/Sudoku9/empty", [](benchmark::State& s) {
        CheckTyped(s, BoardGame(PuzzleType::Sudoku, 9, ""), true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckTyped/SudokuX15/unique-cut-off", [](benchmark::State& s) {
        CheckTyped(s, DeepSudokuX15(), false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Exact/generator-cut-offs", [](benchmark::State& s) {
        ExactBoards(s, "cut-off.txt", -1);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Exact/sudokux-sparse-unique", [](benchmark::State& s) {
        ExactBoards(s, "sudokux-sparse-unique.txt", 1);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
