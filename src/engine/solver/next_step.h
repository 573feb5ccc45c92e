// The next step a person can take on a board of givens and placed numbers: a mistake to take
// back, or the first step of a ladder of techniques, from singles through sets, fish, wings and
// chains to a forcing chain, or, when none applies, the cell to guess. A step is a value without
// words; the game and the command-line tool say it in their own. The rater and the generator
// have their own solver; nothing here changes a rating.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/core/puzzle.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

// The rungs of the ladder, in the order the finder tries them; a mistake always comes first and
// the guess only when no technique applies. The order is also how hard a technique counts.
enum class StepKind {
    Mistake,           // a placed number differs from the solution, or notes leave out the number
    NakedSingle,       // a cell with one candidate left
    HiddenSingle,      // a number with one place left in a unit
    LockedCandidates,  // a number confined within one unit to cells that all see a cell outside it
    NakedSet,          // k cells whose candidates together are k numbers
    HiddenSet,         // k numbers confined within one unit to k cells
    Fish,              // a number confined in k base units to k cover units (X-wing .. jellyfish)
    XYWing,            // a pivot {x,y} and pincers {x,z}, {y,z}: z leaves what sees both pincers
    XYZWing,           // a pivot {x,y,z} and pincers {x,z}, {y,z}: z leaves what sees all three
    SimpleColouring,   // one number's conjugate pairs coloured in turn
    XChain,            // one number's chain of strong and weak links
    XYChain,           // a chain through cells of two candidates
    AlternatingChain,  // strong and weak links between any candidates
    ForcingChain,      // a candidate whose placement leads by singles to a contradiction, or every
                       // candidate of a cell or unit leading to one placement
    Guess,             // no technique applies: the cell with the fewest candidates
    Finished,          // every cell holds its number
};
inline constexpr int kStepKindCount = static_cast<int>(StepKind::Finished) + 1;

struct CandidateRemoval {
    CellRef cell;
    int16_t number = 0;

    bool operator==(const CandidateRemoval&) const = default;
};

// A number as a candidate of a cell.
struct Candidate {
    CellRef cell;
    int16_t number = 0;

    bool operator==(const Candidate&) const = default;
};

// One link of a chain between two candidates. A strong link: at least one of the two is true
// (the only two places of a number in a unit, or the only two candidates of a cell). A weak link:
// not both are (they share a cell, or a number and a unit). In a forcing chain each link is a
// consequence followed from the assumption: strong when `to` is placed because of `from`, weak
// when `to` leaves because `from` is placed.
struct ChainLink {
    Candidate from;
    Candidate to;
    bool bStrong = false;

    bool operator==(const ChainLink&) const = default;
};

// A step as a value. What each field holds by kind:
// - Mistake: `cell` and its wrong `number`; `unit` and the other cell in `cells` where the number
//   stands twice. With `bNotesLeaveOut`, `number` is the number the cell's notes leave out.
// - NakedSingle, HiddenSingle, Guess: `cell` and `number` (a guess's the solution's, so carrying
//   it out stays on the solution; its candidates in `numbers`); a hidden single's `unit`.
// - LockedCandidates: the number's bit in `numbers`, the unit it is confined in as `unit`, its
//   places there in `cells`; `units` the other units that hold all of those places (none when
//   the cells that lose the number see them through different units).
// - NakedSet, HiddenSet: `size` cells in `cells` and their numbers in `numbers`; `unit` the unit
//   they were found in and `units` every unit holding all of them. A naked set takes its numbers
//   out of every cell that sees all of its cells; the ladder's own rung finds sets of 2 to 4,
//   and larger ones (which the rater also uses) after the hidden sets.
// - Fish: the number's bit in `numbers`, `size`, the base units in `units` and the cover units in
//   `coverUnits`, the number's places in the base units in `cells`.
// - XYWing, XYZWing: `cells` the pivot first, then the pincers; `numbers` the wing's numbers.
// - SimpleColouring, XChain, XYChain, AlternatingChain: the links in `chain`; colouring's links are
//   the strong links of the number's cluster, each joining the two colours (`from` always of the
//   colour of the cluster's first cell in row order), its number's bit in `numbers` and the
//   cluster's cells in `cells`. A chain's links run from one end to the other, strong first and
//   last; `cells` its cells in chain order, `numbers` its numbers.
// - ForcingChain: the assumed candidate first in `chain`; a placement's `cell` and `number`, or
//   (0, 0) and 0 when the step only takes candidates out. The assumed candidates are also in
//   `assumptions`, and `chain` holds each one's branch in turn (a branch whose assumption is
//   itself the placement has no link, so `chain` may then start at the next assumption); each
//   link starts at an assumption or at a candidate an earlier link reached. `unit` is the unit
//   whose places of a number were assumed (0 for a cell's candidates), or, for a contradiction,
//   the unit left without a place for a number; `numbers` the assumed numbers; `cells` the
//   assumed cells, then the placed cell or the cell left without a candidate.
// Every elimination lists its removals in `removes`, in row order; `cells` holds every cell the
// step rests on.
struct LogicalStep {
    StepKind kind = StepKind::Finished;
    // The unit a player is pointed to (1..U of the unit tables); 0 for none.
    int16_t unit = 0;
    CellRef cell{};
    int16_t number = 0;
    std::vector<CellRef> cells;
    uint16_t numbers = 0;  // number n is bit n - 1
    std::vector<CandidateRemoval> removes;
    std::vector<int16_t> units;
    std::vector<int16_t> coverUnits;
    int16_t size = 0;
    std::vector<ChainLink> chain;
    bool bNotesLeaveOut = false;
    // Added with the ladder: a forcing chain's assumed candidates, each leading its own branch
    // of `chain` (one for a contradiction; every candidate of the cell, or every place of the
    // number in `unit`, for a placement).
    std::vector<Candidate> assumptions;

    bool operator==(const LogicalStep&) const = default;
};

// What the finder may use and see. The benchmark stops the ladder early to measure what each rung
// buys; the game hands over the player's notes.
struct StepOptions {
    // Rungs after this one are not tried (the guess always stays).
    StepKind lastTechnique = StepKind::ForcingChain;
    // R by N, the player's notes (bit n - 1), 0 for a cell without notes; a cell whose notes
    // leave out the number of its solution is a mistake. Null: notes are not looked at.
    const Grid1<uint16_t>* notes = nullptr;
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
// removals that no longer hold are forgotten first, and a step's removals are added to it.
[[nodiscard]] LogicalStep FindNextStep(const UnitTables& tables, const Grid1<int16_t>& numbers,
                                       const Grid1<int16_t>& solution, ExplainedCandidates& kept,
                                       const StepOptions& options = {});

// Carries a step out on the numbers: a placement places its number, a mistake empties its cell.
// A step that only takes candidates out changes no number; its removals live in the kept
// candidates.
void ApplyStep(const LogicalStep& step, Grid1<int16_t>& numbers);

// A whole explanation at a glance: how many steps, how many of each kind, the hardest rung used
// (by ladder order; Finished when there were no steps) and the guesses.
struct ExplanationSummary {
    int steps = 0;
    std::array<int, kStepKindCount> counts{};  // by StepKind
    StepKind hardest = StepKind::Finished;
    int guesses = 0;
};

// Explains the puzzle from `numbers` to `solution`, step after step, as the explain command
// prints it.
[[nodiscard]] ExplanationSummary SummariseExplanation(const UnitTables& tables,
                                                      Grid1<int16_t> numbers,
                                                      const Grid1<int16_t>& solution,
                                                      const StepOptions& options = {});

}  // namespace tessaly
