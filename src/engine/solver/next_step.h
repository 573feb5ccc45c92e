// The next step a person can take on a board of givens and placed numbers: a mistake to take
// back, or the first logical step in the rater's order of techniques (naked single, hidden single,
// naked set), or, when logic alone cannot go on, the cell to guess. A step is a value without
// words; the game and the command-line tool say it in their own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/core/puzzle.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

enum class StepKind {
    Mistake,       // a placed number differs from the solution
    NakedSingle,   // a cell with one candidate left
    HiddenSingle,  // a number with one place left in a unit
    NakedSet,      // k cells of a unit whose candidates together are k numbers
    Guess,         // logic alone cannot go on: the cell with the fewest candidates
    Finished,      // every cell holds its number
};

struct CandidateRemoval {
    CellRef cell;
    int16_t number = 0;

    bool operator==(const CandidateRemoval&) const = default;
};

struct LogicalStep {
    StepKind kind = StepKind::Finished;
    // The unit the step works in (1..U of the unit tables): a hidden single's, a naked set's, or
    // the unit in which a mistaken number stands twice; 0 for none.
    int16_t unit = 0;
    // The cell a number goes into and that number: for a guess the number of the solution, so
    // that carrying the step out stays on the solution; for a mistake the cell and its wrong
    // number. (0, 0) and 0 for a naked set.
    CellRef cell{};
    int16_t number = 0;
    // Every cell the step rests on: the cell itself, a naked set's cells, or for a mistake its
    // cell and the cell that holds the same number in `unit`.
    std::vector<CellRef> cells;
    // A naked set's numbers, a guess's candidates (number n is bit n - 1); 0 otherwise.
    uint16_t numbers = 0;
    // The candidates a naked set takes out of the unit's other cells, row by row.
    std::vector<CandidateRemoval> removes;

    bool operator==(const LogicalStep&) const = default;
};

// What the explainer keeps between steps: the candidates that explained naked sets took out, and
// the numbers that stood on the board when they were found. They hold for as long as those
// numbers stay; a number taken back since makes the finder forget them.
struct ExplainedCandidates {
    Grid1<uint16_t> removed;  // R by N; bit n - 1 set: n is no longer a candidate of the cell
    Grid1<int16_t> basis;     // R by N; the numbers of the board the removals rest on
};

// The next step on a board. `numbers` is R by N, the givens and the numbers placed so far (0 for
// an empty cell), `solution` the same cells solved. A cell's candidates are the numbers that no
// cell of its units holds, less those `kept` says earlier steps took out. `kept` is in and out:
// removals that no longer hold are forgotten first, and a naked set's removals are added to it.
[[nodiscard]] LogicalStep FindNextStep(const UnitTables& tables, const Grid1<int16_t>& numbers,
                                       const Grid1<int16_t>& solution, ExplainedCandidates& kept);

// Carries a step out on the numbers: a placement places its number, a mistake empties its cell.
// A naked set changes no number; its removals live in the kept candidates.
void ApplyStep(const LogicalStep& step, Grid1<int16_t>& numbers);

}  // namespace tessaly
