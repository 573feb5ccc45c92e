// Operations over every cell of the board, and the moves of data between Board and the cells.
// "Every cell" is every square cell and every triangle pair (location 1, then 0).
#pragma once

#include "engine/core/game.h"
#include "engine/core/symbols.h"
#include "game/board/board_controls.h"

namespace tessaly {

// No cursor frame and no shading remain.
void ClearHighlights(BoardControls& board);
void SolveAllCells(BoardControls& board);
// Wrong numbers turn to the error colour; every other cell returns to its normal colour.
void ShowAllErrors(BoardControls& board);
// Every cell loses the player's numbers, notes and colours; givens show again.
void ResetAllCells(BoardControls& board);
// The first cell of SolveOrder that is not solved gets the hint colour.
void HintNextCell(BoardControls& board, const Puzzle& puzzle);
// Hands every cell its solution and given flag from a solved Board.
void SetCellSolutions(BoardControls& board, const Puzzle& puzzle);
// Every number the cells show becomes a given of Board; every other cell is empty.
void ReadBoardFromCells(const BoardControls& board, Puzzle& puzzle);
// Every cell shows the number Board holds for it, as typed in during manual entry.
void ShowBoardNumbers(BoardControls& board, const Puzzle& puzzle);
// Every cell's note flags become its candidates; the note labels wait for ShowAllNotes.
void FillAllNotes(BoardControls& board, PuzzleType type, const GridLayout& layout);
void ShowAllNotes(BoardControls& board, const GridLayout& layout);
// The numbers no cell sharing a unit with the cell shows (the cell itself included), as N flags.
// The location counts on Tridoku boards only.
[[nodiscard]] Notes GetCandidates(const BoardControls& board, PuzzleType type,
                                  const GridLayout& layout, int row, int column, int location);
// The session's colours changed from `before` to another look: every cell keeps what its colour
// means in the new colours.
void FollowBoardColors(BoardControls& board, const CellColors& before);
// Every cell solved; a board without cells counts as solved.
[[nodiscard]] bool IsBoardSolved(const BoardControls& board);

}  // namespace tessaly
