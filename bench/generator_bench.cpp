// Time to a finished puzzle as the player feels it: for every type, layout and difficulty, the
// game's up to three GeneratePuzzle calls over a range of seeds. Prints a Markdown table.
// Usage: generator_bench [SEEDS] (default 20)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/generator/generator.h"

namespace {

using namespace tessaly;

struct Sample {
    double milliseconds = 0;
    int trials = 0;
    bool failed = false;
};

Sample Measure(PuzzleType type, int16_t code, int16_t difficulty, uint64_t seed) {
    Game game;
    game.random.Seed(seed);
    game.puzzle.nPuzzleType = type;
    Sample sample;
    const auto start = std::chrono::steady_clock::now();
    bool made = false;
    for (int call = 0; call < kGenerateCallsPerPuzzle && !made; ++call) {
        made = GeneratePuzzle(game, code, difficulty);
        sample.trials += game.generator.nTrialCount;
    }
    sample.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sample.failed = !made;
    return sample;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::printf(
        "| type | layout | difficulty | median ms | worst ms | median trials | all three calls "
        "failed |\n");
    std::printf("|---|---|---|---:|---:|---:|---:|\n");
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code)) continue;
            for (int16_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
                std::vector<double> times;
                std::vector<double> trials;
                int failures = 0;
                for (int seed = 1; seed <= seeds; ++seed) {
                    const Sample s = Measure(type, code, difficulty, static_cast<uint64_t>(seed));
                    times.push_back(s.milliseconds);
                    trials.push_back(s.trials);
                    failures += s.failed;
                }
                std::printf(
                    "| %s | %s | %s | %.1f | %.1f | %.0f | %d/%d |\n", PuzzleTypeName(type).c_str(),
                    LayoutCaption(code).c_str(), DifficultyName(difficulty).c_str(), Median(times),
                    *std::max_element(times.begin(), times.end()), Median(trials), failures, seeds);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
