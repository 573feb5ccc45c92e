// Making a batch of puzzles on several threads and delivering them in order.
#include "engine/generator/puzzle_batch.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/game.h"
#include "engine/generator/generate_calls.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {

namespace {

// SplitMix64's finaliser: every bit of the input moves about half the bits of the output.
constexpr uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Work shared by the threads of a batch; every member is guarded by `lock`.
struct BatchQueue {
    std::mutex lock;
    std::condition_variable changed;
    // Workers claim the index in nextToMake. nextToDeliver is one past the last delivered index,
    // and workers never claim more than `ahead` indices past it.
    int nextToMake = 0;
    int nextToDeliver = 0;
    bool stop = false;
    std::map<int, BatchPuzzle> made;  // made, not yet delivered; empty text: could not be made
};

void MakeInTurn(const PuzzleBatch& batch, BatchQueue& queue) {
    // Bounds what waits in memory when one slow puzzle holds up the ones after it.
    const int ahead = 4 * batch.jobs;
    const ProgressReporter silent;
    for (;;) {
        int index = 0;
        {
            std::unique_lock<std::mutex> guard(queue.lock);
            // Wakes a worker on stop, when every index is claimed, or when the window is open.
            // With 4 jobs, `ahead` is 16, so when nextToDeliver is 3, indices up to 18 may be
            // claimed.
            queue.changed.wait(guard, [&] {
                return queue.stop || queue.nextToMake >= batch.count ||
                       queue.nextToMake < queue.nextToDeliver + ahead;
            });
            if (queue.stop || queue.nextToMake >= batch.count) return;
            // The index is claimed under the lock, so exactly one thread makes each puzzle.
            index = queue.nextToMake++;
        }
        // The puzzle is made outside the lock so threads work at once, and with a silent reporter
        // so the caller's progress functions are never called from a worker.
        BatchPuzzle puzzle = MakeBatchPuzzle(batch, index, silent);
        {
            const std::lock_guard<std::mutex> guard(queue.lock);
            queue.made.emplace(index, std::move(puzzle));
        }
        queue.changed.notify_all();
    }
}

}  // namespace

uint64_t PuzzleSeed(uint64_t seed, int index) {
    // Puzzle 0 keeps the batch seed. Every other index is scaled by a constant, added to the seed
    // and mixed, so neighbouring indices get unrelated streams.
    if (index == 0) return seed;
    return Mix(seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(index));
}

uint64_t FreshBatchSeed() {
    // Puts one random_device draw in the high word, XORs in a second draw and the steady clock
    // count, and returns the result. The value cannot be produced again, so a batch that must be
    // repeatable needs its seed recorded.
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device() ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int DefaultJobCount() {
    // hardware_concurrency gives 0 when the count is unknown; one thread is used then.
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 0 ? static_cast<int>(processors) : 1;
}

BatchPuzzle MakeBatchPuzzle(const PuzzleBatch& batch, int index, const ProgressReporter& progress) {
    // A fresh Game for each puzzle makes its result depend only on the batch settings and the
    // index, not on the thread or the order of work.
    Game game;
    game.random.Seed(PuzzleSeed(batch.seed, index));
    game.puzzle.nPuzzleType = batch.type;
    const GenerateCalls calls =
        GenerateWithCalls(game, batch.layout, batch.difficulty, progress,
                          [](int made) { return made < kMaxGenerateCallsPerPuzzle; });
    BatchPuzzle puzzle;
    puzzle.nCalls = calls.nCalls;
    if (calls.bMade) {
        puzzle.text = WritePuzzleText(game.puzzle.nPuzzleType, game.layout, game.puzzle.Board);
    }
    return puzzle;
}

BatchEnd MakePuzzleBatch(const PuzzleBatch& batch, const ProgressReporter& progress,
                         const std::function<bool(int index, const BatchPuzzle& puzzle)>& deliver) {
    // With one job or one puzzle, the puzzles are made in order on the calling thread with the
    // caller's reporter, stopping at the first one that cannot be made.
    if (batch.jobs <= 1 || batch.count <= 1) {
        for (int index = 0; index < batch.count; ++index) {
            const BatchPuzzle puzzle = MakeBatchPuzzle(batch, index, progress);
            if (puzzle.text.empty()) return BatchEnd::Unmade;
            if (!deliver(index, puzzle)) return BatchEnd::Stopped;
        }
        return BatchEnd::Done;
    }

    BatchQueue queue;
    std::vector<std::thread> threads;
    // No more threads than puzzles.
    const int threadCount = batch.jobs < batch.count ? batch.jobs : batch.count;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(MakeInTurn, std::cref(batch), std::ref(queue));

    BatchEnd end = BatchEnd::Done;
    for (int index = 0; index < batch.count; ++index) {
        BatchPuzzle puzzle;
        {
            std::unique_lock<std::mutex> guard(queue.lock);
            // Waits for exactly this index, so delivery follows index order whatever order the
            // threads finish in.
            queue.changed.wait(guard, [&] { return queue.made.count(index) != 0; });
            const auto found = queue.made.find(index);
            puzzle = std::move(found->second);
            queue.made.erase(found);
            // Advancing nextToDeliver opens the window, and the notify below wakes the workers
            // waiting on it.
            queue.nextToDeliver = index + 1;
        }
        queue.changed.notify_all();
        // A puzzle that could not be made ends the batch; puzzles already made after it are
        // dropped.
        if (puzzle.text.empty()) {
            end = BatchEnd::Unmade;
            break;
        }
        if (!deliver(index, puzzle)) {
            end = BatchEnd::Stopped;
            break;
        }
    }
    {
        const std::lock_guard<std::mutex> guard(queue.lock);
        // stop is set under the lock and announced, so idle workers return. A worker in the middle
        // of a puzzle finishes it before the join returns.
        queue.stop = true;
    }
    queue.changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    return end;
}

}  // namespace tessaly
