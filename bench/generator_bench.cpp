// Time to a finished puzzle as the player feels it: for every type, layout and difficulty, the
// game's up to three GeneratePuzzle calls over a range of seeds. Prints a Markdown table.
// Times are the processor time of the generating thread, which on an idle machine is the wait
// and on a busy one is not stretched by the other programs.
// Usage: generator_bench [SEEDS [TYPE LAYOUT DIFFICULTY]] (default 20 seeds, every combination;
// TYPE sudoku, sudokux or tridoku, DIFFICULTY 0 to 3)
#include <time.h>

#include <algorithm>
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

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Sample Measure(PuzzleType type, int16_t code, int16_t difficulty, uint64_t seed) {
    Game game;
    game.random.Seed(seed);
    game.puzzle.nPuzzleType = type;
    Sample sample;
    const double start = ThreadMilliseconds();
    bool made = false;
    for (int call = 0; call < kGenerateCallsPerPuzzle && !made; ++call) {
        made = GeneratePuzzle(game, code, difficulty);
        sample.trials += game.generator.nTrialCount;
    }
    sample.milliseconds = ThreadMilliseconds() - start;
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

const char* TypeWord(PuzzleType type) {
    if (type == PuzzleType::Sudoku) return "sudoku";
    if (type == PuzzleType::SudokuX) return "sudokux";
    return "tridoku";
}

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // One combination only, when named; then only its row is printed.
    const bool one = argc > 4;
    const std::string onlyType = one ? argv[2] : "";
    const int onlyCode = one ? std::atoi(argv[3]) : 0;
    const int onlyDifficulty = one ? std::atoi(argv[4]) : 0;
    if (!one) {
        std::printf(
            "| type | layout | difficulty | median ms | worst ms | median trials | all three "
            "calls failed |\n");
        std::printf("|---|---|---|---:|---:|---:|---:|\n");
    }
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code)) continue;
            if (one && (onlyType != TypeWord(type) || onlyCode != code)) continue;
            for (int16_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
                if (one && difficulty != onlyDifficulty) continue;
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
