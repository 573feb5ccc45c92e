// The player's own moves, kept for undo and redo: what each move changed in the marks of the
// cells (numbers and notes). Helps are not moves: they are never kept, and a cell a help changed
// after a move keeps what the help put there when that move is undone or redone.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <vector>

#include "game/board/board_controls.h"
#include "game/board/cell_marks.h"

namespace tessaly {

// Where marks live: a square cell's index (location 0), or a triangle pair's index and location.
struct MarkPlace {
    int index = 0;
    int location = 0;

    [[nodiscard]] auto operator<=>(const MarkPlace&) const = default;
};
using BoardMarks = std::map<MarkPlace, CellMarks>;

// The marks of every cell of the board.
[[nodiscard]] BoardMarks CaptureMarks(const BoardControls& board);

class MoveHistory {
public:
    // Keeps what changed between the two pictures of the same board as one move made with the
    // cursor at `cursor`; a move that changed nothing is not kept. A new move ends what could be
    // redone.
    void Record(const BoardMarks& before, const BoardMarks& after, const MarkPlace& cursor);
    // Takes the last move back and gives the cursor of that move; nullopt when there is none.
    std::optional<MarkPlace> Undo(BoardControls& board);
    // Makes the last move taken back again, as Undo.
    std::optional<MarkPlace> Redo(BoardControls& board);
    [[nodiscard]] bool CanUndo() const { return !undo_.empty(); }
    [[nodiscard]] bool CanRedo() const { return !redo_.empty(); }
    // Forgets every move, as a new board or a finished puzzle asks.
    void Clear();
    // Changes with every Clear: a move that began before a Clear is not kept after it.
    [[nodiscard]] unsigned Generation() const { return generation_; }

private:
    struct Change {
        MarkPlace place;
        CellMarks before;
        CellMarks after;
    };
    struct Move {
        std::vector<Change> changes;
        MarkPlace cursor;
    };

    std::vector<Move> undo_;
    std::vector<Move> redo_;
    unsigned generation_ = 0;
};

}  // namespace tessaly
