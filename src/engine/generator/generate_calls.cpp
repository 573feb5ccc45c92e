// The calls of the generator that make one puzzle.
#include "engine/generator/generate_calls.h"

#include "engine/generator/generator.h"
#include "engine/generator/possible_combinations.h"

namespace tessaly {

GenerateCalls GenerateWithCalls(Game& game, int16_t code, int16_t difficulty,
                                const ProgressReporter& progress,
                                const std::function<bool(int calls)>& goOn) {
    GenerateCalls result;
    const auto call = [&] {
        ++result.nCalls;
        result.bMade = GeneratePuzzle(game, code, difficulty, progress);
        return result.bMade;
    };
    // The first kGenerateCallsPerPuzzle calls run unconditionally, each one continuing on the
    // random stream the previous call left in game.random.
    while (result.nCalls < kGenerateCallsPerPuzzle) {
        if (call()) return result;
    }
    // The never-made table is checked only after those calls give up; for a listed combination the
    // result has bMade false and nCalls equal to kGenerateCallsPerPuzzle.
    if (!CanEverBeMade(game.puzzle.nPuzzleType, code, difficulty)) return result;
    // An empty goOn ends the calls here. goOn sees the count so far, so with a limit of 1000 the
    // loop stops once the 1000th call in total has given up.
    while (goOn && goOn(result.nCalls)) {
        if (call()) return result;
    }
    return result;
}

}  // namespace tessaly
