// Undo and redo of the player's moves over the cells' marks.
#include "game/board/move_history.h"

#include <optional>

#include "game/board/shading.h"

namespace tessaly {

namespace {

// The marks of one place, read from its cell; nullopt when the board has no such cell.
std::optional<CellMarks> MarksAt(const BoardControls& board, const MarkPlace& place) {
    if (const sdCell* cell = board.ceCell(place.index)) return cell->Marks();
    if (const sdTriangle* pair = board.ceTriangle(place.index)) return pair->Marks(place.location);
    return std::nullopt;
}

void SetMarksAt(BoardControls& board, const MarkPlace& place, const CellMarks& marks) {
    if (sdCell* cell = board.ceCell(place.index)) cell->SetMarks(marks);
    if (sdTriangle* pair = board.ceTriangle(place.index)) pair->SetMarks(place.location, marks);
}

}  // namespace

BoardMarks CaptureMarks(const BoardControls& board) {
    BoardMarks marks;
    for (const auto& [index, cell] : board.ceCell)
        marks[{index, 0}] = cell->Marks();
    for (const auto& [index, pair] : board.ceTriangle) {
        for (const int location : {kLowerLeft, kUpperRight})
            marks[{index, location}] = pair->Marks(location);
    }
    return marks;
}

void MoveHistory::Record(const BoardMarks& before, const BoardMarks& after,
                         const MarkPlace& cursor) {
    Move move{{}, cursor};
    for (const auto& [place, marks] : after) {
        const auto old = before.find(place);
        if (old == before.end()) continue;  // not the same board: nothing to compare with
        if (old->second != marks) move.changes.push_back({place, old->second, marks});
    }
    if (move.changes.empty()) return;
    undo_.push_back(std::move(move));
    redo_.clear();
}

std::optional<MarkPlace> MoveHistory::Undo(BoardControls& board) {
    if (undo_.empty()) return std::nullopt;
    Move move = std::move(undo_.back());
    undo_.pop_back();
    for (const Change& change : move.changes) {
        // A cell changed since by a help is left as the help left it.
        if (MarksAt(board, change.place) == change.after) {
            SetMarksAt(board, change.place, change.before);
        }
    }
    const MarkPlace cursor = move.cursor;
    redo_.push_back(std::move(move));
    return cursor;
}

std::optional<MarkPlace> MoveHistory::Redo(BoardControls& board) {
    if (redo_.empty()) return std::nullopt;
    Move move = std::move(redo_.back());
    redo_.pop_back();
    for (const Change& change : move.changes) {
        if (MarksAt(board, change.place) == change.before) {
            SetMarksAt(board, change.place, change.after);
        }
    }
    const MarkPlace cursor = move.cursor;
    undo_.push_back(std::move(move));
    return cursor;
}

void MoveHistory::Clear() {
    ++generation_;
    undo_.clear();
    redo_.clear();
}

}  // namespace tessaly
