// The generator's solver: the same verdict, rating, guess cell and value and the same levels as
// SolvePuzzle, without the order of placements, which a generator trial never looks at.
//
// Every placement ends at the same naked-singles closure whatever order its cascade takes, and
// the closure holds a contradiction exactly when SolvePuzzle's cascade finds one. So a placement
// here clears its number from the peers with one mask operation per number (a per-number set of
// the cells still holding it, and a precomputed set of each cell's peers), while the logical
// passes keep SolvePuzzle's order of units, numbers, members and levels, which decides what they
// find. A branch's waiting levels get their placement when the search reaches them: a level the
// search never reaches is never looked at.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/grid1.h"
#include "engine/core/puzzle.h"
#include "engine/solver/cell_sets.h"
#include "engine/solver/solver_state.h"
#include "engine/solver/unit_tables.h"

namespace tessaly {

struct Game;

// What one solve tells the generator, as SolvePuzzle reports it, with the levels it made.
struct TrialVerdict {
    bool bSolved = false;
    bool bMultiple = false;  // a second solution, or the search was cut off
    int16_t nDifficulty = 0;
    int16_t nGuessRow = 0;  // the first branch cell, (0, 0) when none
    int16_t nGuessColumn = 0;
    int16_t nGuessValue = 0;
    int32_t nLevel = -1;    // the level of the first solution (the level being worked on after a
                            // cut-off), -1 when none
    int32_t nTopLevel = 0;  // the highest level index the search made

    bool operator==(const TrialVerdict&) const = default;
};

// The verdict of the game's own solver on the game's Board (InitSolver, then SolvePuzzle on
// game.solver): what SolveVerdict must agree with.
[[nodiscard]] TrialVerdict LiteralVerdict(Game& game, bool bCheckMultiple);

// "solved 1, multiple 0, rating 2, guess (0,0) 0, level 0 of 0", for a disagreement message.
[[nodiscard]] std::string DescribeVerdict(const TrialVerdict& verdict);

struct VerdictLevel {
    int16_t nPlacedCount = 0;
    bool bContradiction = false;
    // A branch's placement on this waiting level, made when the search reaches it; -1 when none.
    int16_t nPendingCell = kEmptySlot;
    // Set once a naked-set pass leaves a placed cell with no candidate; until then the numbers
    // placed in a unit are exactly those its unplaced mask lacks.
    bool bPlacedEmptied = false;
    // Set once a naked-set pass leaves an open cell with no candidate (see `voids`).
    bool bVoided = false;
    uint16_t nPendingBit = 0;
    // As in the solver's levels: units whose members changed since a pass last looked.
    uint64_t hiddenSinglesDue = 0;
    uint64_t nakedSetsDue = 0;
    CellSet placed{};
    // Unplaced cells a naked-set removal left with no candidate (a member the pass's own
    // placements had narrowed into the set). The search's cascade finds such a cell when it next
    // places one of its peers, and only then: so does this one.
    CellSet voids{};
    // [number - 1]: the unplaced cells that still have that number as a candidate.
    std::array<CellSet, kMaxNumber> holders{};
    std::array<uint16_t, kMaxUnits> unplaced{};  // numbers not yet placed in each unit
    // Candidates of each cell; a placed cell keeps the bit of its number (or the empty mask a
    // naked-set pass leaves on a placed member, as SolvePuzzle's pass does).
    // (Sixteen more, read and ignored with the last cells of a row.)
    std::array<uint16_t, kMaxCells + 16> mask{};
};

struct VerdictSolver {
    // The unit tables, copied from the tables they are built from, and each cell's peers.
    PuzzleType type = PuzzleType::Sudoku;
    int16_t layoutCode = 0;  // 0 until built
    int n = 0;
    int cells = 0;
    int words = 0;  // the words of a cell set that hold cells
    int units = 0;
    uint16_t allCandidates = 0;
    std::vector<std::array<int16_t, 15>> unitMembers;
    std::vector<uint64_t> cellUnitBits;
    std::vector<CellSet> peers;         // [cell]: every other member of its units
    std::vector<CellSet> unitCells;     // [unit]: its members
    std::vector<int16_t> unitRowStart;  // [unit]: its first cell when its members follow each
                                        // other in cell order (a row), else -1

    // Levels 0..nTop are the search's; those past it are kept from earlier searches, since a
    // branch overwrites a level's every part the search reads. The capacity is reserved once.
    std::vector<VerdictLevel> levels;
    int nTop = 0;
    int nLevel = 0;
    int16_t nRating = 0;
    int16_t nGuessRow = 0;
    int16_t nGuessColumn = 0;
    int16_t nGuessValue = 0;  // kept between calls unless a search sets it, as SolvePuzzle's

    std::array<int16_t, kMaxCells> pending{};  // placed cells whose peers are still to clear
    int pendingCount = 0;
};

// Copies the tables (the solver's, or the generator's own with the same numbering) and builds
// the peer sets; does nothing when they are already those of the tables' type and layout.
void BuildVerdictTables(VerdictSolver& v, const UnitTables& tables);

// Loads level 0 from a board of the tables' size, as InitSolver does: every number is a clue.
void LoadVerdictBoard(VerdictSolver& v, const Grid1<BoardCell>& board);

// SolvePuzzle's search over the loaded board, with or without the uniqueness check.
[[nodiscard]] TrialVerdict SolveVerdict(VerdictSolver& v, bool bCheckMultiple);

}  // namespace tessaly
