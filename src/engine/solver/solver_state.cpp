// Resetting the solver's levels.
#include "engine/solver/solver_state.h"

namespace tessaly {

// Reserving kMaxLevels once lets BranchOnCell resize without reallocating. Only level 0's count
// and flag are reset; its cell and unit arrays keep their old contents until InitSolver writes
// them.
void ResetSolverState(SolverState& s, const GridLayout& layout) {
    if (s.levels.capacity() < static_cast<std::size_t>(kMaxLevels)) {
        s.levels.reserve(static_cast<std::size_t>(kMaxLevels));
    }
    s.levels.resize(1);
    s.levels[0].nPlacedCount = 0;
    s.levels[0].bContradiction = false;
    s.nLevel = 0;
    s.nRating = 0;
    s.n = layout.nMaxNumber;
    s.allCandidates = static_cast<uint16_t>(layout.nAllCandidates);
}

}  // namespace tessaly
