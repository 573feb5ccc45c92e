// Finding the next step: a mistake, then the ladder of techniques in order, then the guess; and
// the removals the explainer keeps between steps.
#include "engine/solver/next_step.h"

#include <array>
#include <cassert>
#include <optional>

#include "engine/core/symbols.h"
#include "engine/solver/step_board.h"
#include "engine/solver/step_chains.h"
#include "engine/solver/step_colouring.h"
#include "engine/solver/step_fish.h"
#include "engine/solver/step_forcing.h"
#include "engine/solver/step_mistakes.h"
#include "engine/solver/step_sets.h"
#include "engine/solver/step_singles.h"
#include "engine/solver/step_wings.h"

namespace tessaly {

namespace {

// The largest sets and fish of the ladder's own rungs; naked sets of any size follow the hidden
// sets, so that a puzzle the rater solves with larger naked sets never needs a forcing chain.
constexpr int kLargestSet = 4;
constexpr int kLargestFish = 4;

std::optional<LogicalStep> FindSmallNakedSet(const StepBoard& board) {
    return FindNakedSet(board, 2, kLargestSet);
}
std::optional<LogicalStep> FindSmallHiddenSet(const StepBoard& board) {
    return FindHiddenSet(board, kLargestSet);
}
std::optional<LogicalStep> FindLargeNakedSet(const StepBoard& board) {
    return FindNakedSet(board, kLargestSet + 1, kMaxNumber);
}
std::optional<LogicalStep> FindSmallFish(const StepBoard& board) {
    return FindFish(board, kLargestFish);
}

struct Rung {
    StepKind kind;
    std::optional<LogicalStep> (*find)(const StepBoard&);
};

constexpr std::array<Rung, 14> kLadder{{
    {StepKind::NakedSingle, FindNakedSingle},
    {StepKind::HiddenSingle, FindHiddenSingle},
    {StepKind::LockedCandidates, FindLockedCandidates},
    {StepKind::NakedSet, FindSmallNakedSet},
    {StepKind::HiddenSet, FindSmallHiddenSet},
    {StepKind::NakedSet, FindLargeNakedSet},
    {StepKind::Fish, FindSmallFish},
    {StepKind::XYWing, FindXYWing},
    {StepKind::XYZWing, FindXYZWing},
    {StepKind::SimpleColouring, FindSimpleColouring},
    {StepKind::XChain, FindXChain},
    {StepKind::XYChain, FindXYChain},
    {StepKind::AlternatingChain, FindAlternatingChain},
    {StepKind::ForcingChain, FindForcingChain},
}};

// The empty cell with the fewest candidates, the first in row order on a tie; two candidates
// end the search, as the solver's own choice of a branch cell does.
std::optional<LogicalStep> FindGuess(const StepBoard& board) {
    int best = -1;
    int fewest = kMaxNumber + 1;
    for (int cell = 0; cell < board.t.cells && fewest > 2; ++cell) {
        if (board.Number(cell) != 0) continue;
        const int count = CountBits(board.Candidates(cell));
        if (count < fewest) {
            best = cell;
            fewest = count;
        }
    }
    if (best < 0) return std::nullopt;
    LogicalStep step =
        PlacementStep(board, StepKind::Guess, best, board.solution.AtIndex(best), -1);
    step.numbers = board.Candidates(best);
    return step;
}

// Forgets the kept removals once a number they rest on has left the board, and never lets them
// take out a cell's own solution.
void KeepWhatStillHolds(ExplainedCandidates& kept, const Grid1<int16_t>& numbers,
                        const Grid1<int16_t>& solution) {
    bool holds = kept.removed.Rows() == numbers.Rows() &&
                 kept.removed.Columns() == numbers.Columns() &&
                 kept.basis.Rows() == numbers.Rows() && kept.basis.Columns() == numbers.Columns();
    for (int cell = 0; holds && cell < numbers.Rows() * numbers.Columns(); ++cell) {
        const int16_t was = kept.basis.AtIndex(cell);
        if (was != 0 && numbers.AtIndex(cell) != was) holds = false;
    }
    if (!holds) {
        kept.removed.Resize(numbers.Rows(), numbers.Columns(), 0);
        kept.basis.Resize(numbers.Rows(), numbers.Columns(), 0);
        return;
    }
    for (int cell = 0; cell < numbers.Rows() * numbers.Columns(); ++cell)
        kept.removed.AtIndex(cell) &= static_cast<uint16_t>(~NumberToBit(solution.AtIndex(cell)));
}

// A step's removals rest on every number of the board it was found on.
void Keep(ExplainedCandidates& kept, const LogicalStep& step, const Grid1<int16_t>& numbers) {
    for (const CandidateRemoval& removal : step.removes)
        kept.removed(removal.cell.nRow, removal.cell.nColumn) |= BitOf(removal.number);
    kept.basis = numbers;
}

}  // namespace

LogicalStep FindNextStep(const UnitTables& tables, const Grid1<int16_t>& numbers,
                         const Grid1<int16_t>& solution, ExplainedCandidates& kept,
                         const StepOptions& options) {
    assert(numbers.Rows() == tables.rows && numbers.Columns() == tables.n);
    assert(solution.Rows() == tables.rows && solution.Columns() == tables.n);
    KeepWhatStillHolds(kept, numbers, solution);
    const StepBoard board = ReadStepBoard(tables, numbers, solution, kept.removed);

    if (auto step = FindMistake(board, options.notes)) return *step;
    for (const Rung& rung : kLadder) {
        if (rung.kind > options.lastTechnique) continue;
        if (auto step = rung.find(board)) {
            if (!step->removes.empty()) Keep(kept, *step, numbers);
            return *step;
        }
    }
    if (auto step = FindGuess(board)) return *step;
    return {};
}

void ApplyStep(const LogicalStep& step, Grid1<int16_t>& numbers) {
    if (step.kind == StepKind::Finished) return;
    if (step.kind == StepKind::Mistake) {
        // Notes that leave a number out change no number: the game writes the note back.
        if (!step.bNotesLeaveOut) numbers(step.cell.nRow, step.cell.nColumn) = 0;
        return;
    }
    // Every other step that names a cell and a number places it; the rest only take candidates
    // out, which the kept candidates hold.
    if (step.number != 0 && step.cell.nRow != 0)
        numbers(step.cell.nRow, step.cell.nColumn) = step.number;
}

ExplanationSummary SummariseExplanation(const UnitTables& tables, Grid1<int16_t> numbers,
                                        const Grid1<int16_t>& solution,
                                        const StepOptions& options) {
    ExplanationSummary summary;
    ExplainedCandidates kept;
    for (;;) {
        const LogicalStep step = FindNextStep(tables, numbers, solution, kept, options);
        if (step.kind == StepKind::Finished) break;
        ++summary.steps;
        ++summary.counts[static_cast<std::size_t>(step.kind)];
        if (step.kind == StepKind::Guess) ++summary.guesses;
        if (summary.hardest == StepKind::Finished || step.kind > summary.hardest)
            summary.hardest = step.kind;
        ApplyStep(step, numbers);
    }
    return summary;
}

}  // namespace tessaly
