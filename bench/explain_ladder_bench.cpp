// What each rung of the explainer's ladder buys, and what it costs: for each folder of puzzle
// files given (a generated set), the share of puzzles explained without a guess when the ladder
// stops after each rung in turn, cumulatively; then, with the whole ladder, the time of each
// whole explanation and of each step, the techniques used and the slowest step's kind.
//
//   explain_ladder_bench FOLDER...
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game.h"
#include "engine/solver/next_step.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/puzzle_text.h"

namespace {

using namespace tessaly;

// The processor time of this thread: on a shared machine the wall clock also counts the time
// other programs held the processor.
double ProcessorMs() {
    // The wall clock would also count the time other programs held the processor, so this reads
    // the processor time of the calling thread only.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds become milliseconds: 2 s and 500,000 ns give 2000.5 ms.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One loaded puzzle: unit tables built for its type and layout, the givens as read, and the
// solution that SolveBoard left on the board.
struct Puzzle {
    std::string name;
    UnitTables tables;
    Grid1<int16_t> givens;
    Grid1<int16_t> solution;
};

// Reads every .tsy file of the folder, in name order, and drops any file that does not parse or
// that SolveBoard does not solve.
std::vector<Puzzle> LoadSet(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tsy") files.push_back(entry.path());
    }
    // The directory iterator gives no fixed order, so sorting keeps the puzzles, and the names of
    // those printed with a guess, the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<Puzzle> puzzles;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const PuzzleReadResult read = ReadPuzzleText(text.str());
        if (!read.puzzle) continue;
        Game game;
        LoadPuzzleDefinition(game, *read.puzzle);
        Puzzle puzzle;
        puzzle.name = file.filename().string();
        // The givens are taken before solving, because after SolveBoard the board holds the
        // solution, which is read next.
        puzzle.givens = BoardNumbers(game.puzzle.Board);
        if (!SolveBoard(game, false).bSolved) continue;
        puzzle.solution = BoardNumbers(game.puzzle.Board);
        BuildUnitTables(puzzle.tables, game.puzzle.nPuzzleType, game.layout);
        puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}

// Takes the upper of the two middle values on an even count, so {1, 2, 3, 4} gives 3; an empty set
// gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Indexed by the kind's numeric value, so the names must stay in the same order as StepKind.
const char* KindName(StepKind kind) {
    static constexpr const char* kNames[] = {
        "mistake",           "naked single",     "hidden single", "locked candidates",
        "naked set",         "hidden set",       "fish",          "XY-wing",
        "XYZ-wing",          "simple colouring", "X-chain",       "XY-chain",
        "alternating chain", "forcing chain",    "guess",         "finished"};
    return kNames[static_cast<int>(kind)];
}

void Measure(const std::filesystem::path& folder) {
    const std::vector<Puzzle> puzzles = LoadSet(folder);
    std::printf("## %s: %zu puzzles\n\n", folder.filename().c_str(), puzzles.size());
    std::printf("| ladder up to | explained without a guess |\n|---|---:|\n");
    // Each pass lets the explainer use every technique up to `last` and counts the puzzles it
    // explains with no guess, one table row per rung.
    for (int last = static_cast<int>(StepKind::NakedSingle);
         last <= static_cast<int>(StepKind::ForcingChain); ++last) {
        StepOptions options;
        options.lastTechnique = static_cast<StepKind>(last);
        int without = 0;
        for (const Puzzle& p : puzzles)
            without += SummariseExplanation(p.tables, p.givens, p.solution, options).guesses == 0;
        std::printf("| %s | %d of %zu (%.0f%%) |\n", KindName(options.lastTechnique), without,
                    puzzles.size(), 100.0 * without / static_cast<double>(puzzles.size()));
    }

    // The whole ladder, timed step by step.
    std::vector<double> wholeMs;
    std::vector<double> stepMs;
    double slowest = 0;
    StepKind slowestKind = StepKind::Finished;
    std::map<StepKind, int> used;
    int withForcing = 0;
    // Each puzzle is explained from its givens, one step at a time, until the finder reports
    // Finished.
    for (const Puzzle& p : puzzles) {
        Grid1<int16_t> numbers = p.givens;
        // Carried from one FindNextStep call to the next, since the finder adds to it.
        ExplainedCandidates kept;
        double whole = 0;
        bool forcing = false;
        for (;;) {
            const double start = ProcessorMs();
            const LogicalStep step = FindNextStep(p.tables, numbers, p.solution, kept);
            // The closing Finished call counts toward the whole explanation but is not kept as a
            // step.
            const double ms = ProcessorMs() - start;
            whole += ms;
            if (step.kind == StepKind::Finished) break;
            stepMs.push_back(ms);
            if (ms > slowest) {
                slowest = ms;
                slowestKind = step.kind;
            }
            ++used[step.kind];
            forcing = forcing || step.kind == StepKind::ForcingChain;
            // A guess means the ladder found nothing, so the puzzle's name is printed for a closer
            // look.
            if (step.kind == StepKind::Guess) std::printf("a guess in %s\n", p.name.c_str());
            ApplyStep(step, numbers);
        }
        withForcing += forcing;
        wholeMs.push_back(whole);
    }
    std::printf("\nwhole explanation: median %.2f ms, slowest %.2f ms\n", Median(wholeMs),
                *std::max_element(wholeMs.begin(), wholeMs.end()));
    std::printf("one step: median %.3f ms, slowest %.2f ms (%s), %zu steps\n", Median(stepMs),
                slowest, KindName(slowestKind), stepMs.size());
    std::printf("puzzles with a forcing chain: %d\nsteps by technique:", withForcing);
    // The map is ordered by StepKind, so the techniques print in ladder order.
    for (const auto& [kind, count] : used)
        std::printf(" %s %d;", KindName(kind), count);
    std::printf("\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    // With no folder given, the usage goes to standard error and the exit status is 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: explain_ladder_bench FOLDER...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        Measure(argv[i]);
    return 0;
}
