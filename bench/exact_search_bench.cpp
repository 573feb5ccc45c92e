// The exact search that settles typed-in and loaded puzzles: the 9x9 corpus (counting up to two
// solutions of each puzzle), and a 15x15 Sudoku-X with one solution that the level-limited search
// cuts off, checked the way the game checks a loaded puzzle.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"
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

void CheckDeepSudokuX15(benchmark::State& state) {
    Game game;
    game.puzzle.nPuzzleType = PuzzleType::SudokuX;
    SetGridLayout(game, 15);
    ResetBoard(game);
    for (int r = 1; r <= 15; ++r) {
        std::string_view row = kDeepSudokuX15[r - 1];
        for (int c = 1; c <= 15; ++c) {
            const std::size_t comma = row.find(',');
            const int16_t number =
                static_cast<int16_t>(std::stoi(std::string(row.substr(0, comma))));
            game.puzzle.Board(r, c) = {number != 0, number};
            row = comma == std::string_view::npos ? std::string_view() : row.substr(comma + 1);
        }
    }
    for (auto _ : state) {
        const TypedPuzzleVerdict verdict = CheckTypedPuzzle(game);
        if (!verdict.bExact || verdict.outcome.bMultiple) {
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
    benchmark::RegisterBenchmark("CheckTyped/SudokuX15/unique-cut-off", CheckDeepSudokuX15)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
