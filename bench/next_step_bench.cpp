// Finding one explained step on a 15x15 board: every board along the logical path of the 15x15
// solve cases (Sudoku and Sudoku-X, Hard and Difficult), and apart the boards where the whole
// ladder up to the chains finds nothing, so that a forcing chain (or a guess) is tried: the
// slowest boards there are.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/solver/next_step.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/puzzle_text.h"

namespace {

using namespace tessaly;

// One board of a path: the numbers and the candidates kept so far, as the finder met them.
struct PathBoard {
    Grid1<int16_t> numbers;
    ExplainedCandidates kept;
    StepKind kind = StepKind::Finished;
};

struct Path {
    UnitTables tables;
    Grid1<int16_t> solution;
    std::vector<PathBoard> boards;
};

Path LoadPath(const std::string& name) {
    std::ifstream in(std::string(TESSALY_SOLVE_CASES_DIR) + "/" + name + ".tsy", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const PuzzleReadResult read = ReadPuzzleText(text.str());
    if (!read.puzzle) throw std::runtime_error("not a puzzle: " + name);
    Game game;
    LoadPuzzleDefinition(game, *read.puzzle);
    Grid1<int16_t> numbers = BoardNumbers(game.puzzle.Board);
    if (!SolveBoard(game, false).bSolved) throw std::runtime_error("not solved: " + name);
    Path path;
    BuildUnitTables(path.tables, game.puzzle.nPuzzleType, game.layout);
    path.solution = BoardNumbers(game.puzzle.Board);
    ExplainedCandidates kept;
    for (;;) {
        PathBoard board{numbers, kept, StepKind::Finished};
        const LogicalStep step = FindNextStep(path.tables, numbers, path.solution, kept);
        board.kind = step.kind;
        if (step.kind == StepKind::Finished) break;
        path.boards.push_back(board);
        ApplyStep(step, numbers);
    }
    return path;
}

// Finds the step on each board of the path in turn (only the stuck ones when asked).
void FindStep(benchmark::State& state, const std::string& name, bool stuckOnly) {
    const Path path = LoadPath(name);
    std::vector<const PathBoard*> boards;
    for (const PathBoard& board : path.boards) {
        if (!stuckOnly || board.kind >= StepKind::ForcingChain) boards.push_back(&board);
    }
    if (boards.empty()) {
        state.SkipWithError("no such board on the path");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const PathBoard& board = *boards[next];
        next = (next + 1) % boards.size();
        ExplainedCandidates kept = board.kept;  // the finder adds to it
        benchmark::DoNotOptimize(FindNextStep(path.tables, board.numbers, path.solution, kept));
    }
    state.counters["boards"] = static_cast<double>(boards.size());
}

}  // namespace

BENCHMARK_CAPTURE(FindStep, sudoku15_hard_path, std::string("sudoku15_hard"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindStep, sudoku15_difficult_path, std::string("sudoku15_difficult"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindStep, sudoku15_difficult_stuck, std::string("sudoku15_difficult"), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindStep, sudokux15_difficult_path, std::string("sudokux15_difficult"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindStep, sudokux15_difficult_stuck, std::string("sudokux15_difficult"), true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
