// Solving and rating the 9x9 corpus (one puzzle a line, 81 characters, '.' for empty), with and
// without the uniqueness check. Reports puzzles per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/solver/solver_io.h"

namespace {

using namespace tessaly;

// Reads each corpus file only on its first request and keeps the trimmed lines in a static list.
// Later calls with the same name return the stored lines after a linear search of the names
// already loaded. A missing file throws before anything is stored.
const std::vector<std::string>& Corpus(const std::string& name) {
    static std::vector<std::pair<std::string, std::vector<std::string>>> loaded;
    for (const auto& [key, lines] : loaded) {
        if (key == name) return lines;
    }
    std::ifstream in(std::string(TESSALY_CORPUS_DIR) + "/9x9-" + name + ".txt");
    if (!in) throw std::runtime_error("corpus not found: " + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Only the first 81 characters of a line are kept. A shorter line, such as a blank one, is
        // dropped and not counted as a puzzle.
        if (line.size() >= 81) lines.push_back(line.substr(0, 81));
    }
    loaded.emplace_back(name, std::move(lines));
    return loaded.back().second;
}

void LoadBoard(Game& game, const std::string& line) {
    for (int i = 0; i < 81; ++i) {
        const char c = line[static_cast<std::size_t>(i)];
        // Any character other than 1 to 9, such as '.', becomes an empty cell with number 0. For
        // example, '7' becomes a given 7.
        const int16_t number = c >= '1' && c <= '9' ? static_cast<int16_t>(c - '0') : int16_t{0};
        // Cells run row by row with 1-based rows and columns. For example, i = 10 gives row 2,
        // column 2. The pair is {given, number}.
        game.puzzle.Board(i / 9 + 1, i % 9 + 1) = {number != 0, number};
    }
}

// Each timed iteration solves one corpus puzzle. The game's layout and board are set up once,
// before the timed loop, and every iteration overwrites all 81 cells.
void SolveCorpus(benchmark::State& state, const std::string& name, bool checkMultiple) {
    const auto& puzzles = Corpus(name);
    Game game;
    SetGridLayout(game, 9);
    ResetBoard(game);
    std::size_t next = 0;
    int solved = 0;
    for (auto _ : state) {
        LoadBoard(game, puzzles[next]);
        // Steps through the corpus in order and wraps to the first puzzle, so a run longer than
        // the corpus repeats puzzles.
        next = (next + 1) % puzzles.size();
        const SolveOutcome out = SolveBoard(game, checkMultiple);
        solved += out.bSolved;
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["puzzles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Every timed iteration must solve its puzzle, otherwise the whole benchmark is marked as
    // failed.
    if (solved != static_cast<int>(state.iterations()))
        state.SkipWithError("a corpus puzzle was not solved");
}

void RegisterAll() {
    // Registers eight benchmarks, four corpora each with and without the uniqueness check,
    // labelled for example "Solve/easy/unique".
    for (const char* name : {"simple", "easy", "intermediate", "expert"}) {
        for (const bool check : {false, true}) {
            const std::string label = std::string("Solve/") + name + (check ? "/unique" : "/first");
            benchmark::RegisterBenchmark(label.c_str(),
                                         [name = std::string(name), check](benchmark::State& s) {
                                             SolveCorpus(s, name, check);
                                         });
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
