// A fingerprint of everything the generator does for a range of seeds, to show that a speed-up
// changed nothing: for every type, layout and difficulty and every seed, the game's up to three
// GeneratePuzzle calls for two puzzles in a row, hashing every status text (one verdict per
// trial), the trial counts and the puzzle file text of each call's board. Prints one line per
// combination and seed; two builds agree when their outputs are the same.
// With --cross-check, every trial also runs the game's solver, and the first trial on which the
// two solvers disagree stops the run (exit status 1).
// Usage: generator_digest [FIRST_SEED [LAST_SEED [--cross-check]]] (default 1 20)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/difficulty.h"
#include "engine/core/game.h"
#include "engine/generator/generator.h"
#include "engine/storage/puzzle_text.h"

namespace {

using namespace tessaly;

constexpr int kPuzzlesPerSeed = 2;

// FNV-1a, 64 bits.
struct Digest {
    uint64_t value = 0xcbf29ce484222325ull;
    void Add(std::string_view text) {
        for (const char c : text) {
            value ^= static_cast<unsigned char>(c);
            value *= 0x100000001b3ull;
        }
        value ^= 0xff;  // a separator, so that "ab" + "c" differs from "a" + "bc"
        value *= 0x100000001b3ull;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int first = argc > 1 ? std::atoi(argv[1]) : 1;
    const int last = argc > 2 ? std::atoi(argv[2]) : 20;
    const bool crossCheck = argc > 3 && std::string(argv[3]) == "--cross-check";
    int64_t compared = 0;
    for (const PuzzleType type : {PuzzleType::Sudoku, PuzzleType::SudokuX, PuzzleType::Tridoku}) {
        for (const int16_t code : kLayoutCodes) {
            if (!TypeHasLayout(type, code)) continue;
            for (int16_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
                for (int seed = first; seed <= last; ++seed) {
                    Game game;
                    game.random.Seed(static_cast<uint64_t>(seed));
                    game.puzzle.nPuzzleType = type;
                    game.generator.bCrossCheck = crossCheck;
                    Digest trace;   // every status text and trial count
                    Digest boards;  // the file text of every call's board
                    ProgressReporter progress;
                    progress.SetStatusText = [&](std::string_view text) { trace.Add(text); };
                    std::string made;
                    int trials = 0;
                    for (int puzzle = 0; puzzle < kPuzzlesPerSeed; ++puzzle) {
                        bool ok = false;
                        for (int call = 0; call < kGenerateCallsPerPuzzle && !ok; ++call) {
                            ok = GeneratePuzzle(game, code, difficulty, progress);
                            if (!game.generator.sDisagreement.empty()) {
                                std::printf("%s %s seed %d: %s\n",
                                            DifficultyName(difficulty).c_str(),
                                            PuzzleTypeName(type).c_str(), seed,
                                            game.generator.sDisagreement.c_str());
                                return 1;
                            }
                            trials += game.generator.nTrialCount;
                            trace.Add(std::to_string(game.generator.nTrialCount));
                            boards.Add(WritePuzzleText(game.puzzle.nPuzzleType, game.layout,
                                                       game.puzzle.Board));
                        }
                        made += ok ? 'y' : 'n';
                    }
                    std::printf("%s %s %s seed %d: %s %d trials, trace %016llx, boards %016llx\n",
                                PuzzleTypeName(type).c_str(), LayoutCaption(code).c_str(),
                                DifficultyName(difficulty).c_str(), seed, made.c_str(), trials,
                                static_cast<unsigned long long>(trace.value),
                                static_cast<unsigned long long>(boards.value));
                    std::fflush(stdout);
                    compared += game.generator.nTrialsCompared;
                }
            }
        }
    }
    if (crossCheck) std::printf("%lld trials cross-checked\n", static_cast<long long>(compared));
    return 0;
}
