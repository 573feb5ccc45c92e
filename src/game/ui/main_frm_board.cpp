// Building the board over its dark background, sizing the window around it, the cursor and
// the shading of the ranges around it.
#include "game/ui/main_frm.h"

#include <QLabel>

#include "game/board/board_geometry.h"
#include "game/board/board_operations.h"
#include "game/board/shading.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"

namespace tessaly {

// The largest number a cell takes is read from the layout's block count, while BuildBoard sizes
// the grid from nMaxNumber.
int16_t Main_frm::MaxNumber() const {
    return session.game.layout.nBlockCount;
}

// Both arrays are emptied whatever the puzzle type, so a board of either kind goes before a new
// one is built.
void Main_frm::UnloadBoard() {
    board.ceCell.UnloadAll();
    board.ceTriangle.UnloadAll();
}

// What belonged to the previous board goes first, before any new cell exists: the history is told
// the board was replaced, the cells go, undo and redo are cleared and any explanation closes.
void Main_frm::BuildBoard() {
    gameHistory.BoardReplaced(session);
    UnloadBoard();
    history.Clear();
    CloseExplanation();
    // Candidates taken out on another puzzle say nothing of this one.
    explainer_.kept = {};
    // The kept game stays on disk until this board, once in play, is kept in its place.
    ForgetKeptGame();
    const PuzzleType type = session.game.puzzle.nPuzzleType;
    const GridLayout& layout = session.game.layout;
    const int n = layout.nMaxNumber;
    // Only these three types get cells; any other leaves the board empty, keptGameReplaced_
    // untouched and the window unsized.
    if (type != PuzzleType::Sudoku && type != PuzzleType::SudokuX && type != PuzzleType::Tridoku) {
        return;
    }
    // Set after ForgetKeptGame, so the file still on disk counts as the game of a replaced board
    // until this one is kept.
    keptGameReplaced_ = true;
    shpBackground->setGeometry(ZoomRect(BackgroundBox(type, layout)));
    shpBackground->show();

    // Every square of the n by n grid gets one control, created hidden, with its place in twips
    // turned into pixels at the present zoom; for n = 9 that is 81 controls.
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int index = CellIndex(r, c);
            const QRect where = ZoomRect(CellBox(type, layout, r, c));
            if (type == PuzzleType::Tridoku) {
                // A Tridoku square is one pair of triangular cells, upper right and lower left, so
                // the current and largest number are set for each location; its right-click edits
                // are wired as moves.
                auto* pair = new sdTriangle(session, index, client);
                pair->setGeometry(where);
                pair->hide();
                pair->SetCurrentNumber(kUpperRight, CurrentNumber());
                pair->SetCurrentNumber(kLowerLeft, CurrentNumber());
                pair->SetMaxNumber(kUpperRight, MaxNumber());
                pair->SetMaxNumber(kLowerLeft, MaxNumber());
                pair->SetDiagonalBold(HasBoldDiagonal(layout, r, c));
                // Direct connections run the handler inside the emit, so the cursor has moved
                // before the cell's own handling goes on.
                connect(pair, &sdTriangle::HighlightCell, this, &Main_frm::ceTriangle_HighlightCell,
                        Qt::DirectConnection);
                connect(pair, &sdTriangle::SolvedCell, this, &Main_frm::ceTriangle_SolvedCell,
                        Qt::DirectConnection);
                ConnectRightClickMoves(pair);
                board.ceTriangle.Load(index, pair);
            } else {
                auto* cell = new sdCell(session, index, client);
                cell->setGeometry(where);
                cell->hide();
                cell->SetCurrentNumber(CurrentNumber());
                cell->SetMaxNumber(MaxNumber());
                // Only cells on either long diagonal take part in the SudokuX rule.
                if (type == PuzzleType::SudokuX && OnLongDiagonal(n, r, c)) {
                    cell->SetPartOfSudokuX(true);
                }
                connect(cell, &sdCell::HighlightCell, this, &Main_frm::ceCell_HighlightCell,
                        Qt::DirectConnection);
                connect(cell, &sdCell::SolvedCell, this, &Main_frm::ceCell_SolvedCell,
                        Qt::DirectConnection);
                board.ceCell.Load(index, cell);
            }
        }
    }

    // A maximised or minimised window keeps its size.
    FitWindowToBoard();
}

// The comforts refresh on every call, before the shading switch is read; with the switch off,
// cells keep whatever shading they had.
void Main_frm::ShadeBlocks() {
    RefreshComforts();  // the marks that follow the cursor and the board
    if (!LoadSwitch(settings::kSettings, settings::kShadeCurrentRanges)) return;
    const GridLayout& layout = session.game.layout;
    const int n = layout.nMaxNumber;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            // Each triangle is shaded by whether it shares a range with the cursor's triangle,
            // which depends on the location as well as row and column.
            if (session.game.puzzle.nPuzzleType == PuzzleType::Tridoku) {
                sdTriangle* pair = board.ceTriangle(CellIndex(r, c));
                if (pair == nullptr) continue;
                for (const int location : {kLowerLeft, kUpperRight}) {
                    pair->SetShadedBlock(location,
                                         InTriangleRanges(layout, r, c, location, nCurrentRow,
                                                          nCurrentColumn, nCurrentLocation));
                }
            } else if (sdCell* cell = board.ceCell(CellIndex(r, c))) {
                cell->SetShadedBlock(InSquareRanges(layout, r, c, nCurrentRow, nCurrentColumn));
            }
        }
    }
}

// Only the cursor's frame is shown or hidden; row, column and location stay as they are.
void Main_frm::SetCursorFrame(bool visible) {
    const int index = CellIndex(nCurrentRow, nCurrentColumn);
    if (session.game.puzzle.nPuzzleType == PuzzleType::Tridoku) {
        if (sdTriangle* pair = board.ceTriangle(index)) {
            pair->SetHighlightVisible(nCurrentLocation, visible);
        }
    } else if (sdCell* cell = board.ceCell(index)) {
        cell->SetHighlightVisible(visible);
    }
}

// Both arrays are tried at 1,1 because only one kind is loaded; the cursor starts on the upper
// right triangle, which a square board ignores.
void Main_frm::ResetGridCursor() {
    nCurrentRow = 1;
    nCurrentColumn = 1;
    nCurrentLocation = kUpperRight;
    ClearHighlights(board);
    if (sdCell* cell = board.ceCell(CellIndex(1, 1))) cell->SetHighlightVisible(true);
    if (sdTriangle* pair = board.ceTriangle(CellIndex(1, 1))) {
        pair->SetHighlightVisible(kUpperRight, true);
    }
    ShadeBlocks();
}

// The old frame is hidden first, since it is found from the row and column that change next.
void Main_frm::ceCell_HighlightCell(int Index) {
    if (sdCell* old = board.ceCell(CellIndex(nCurrentRow, nCurrentColumn))) {
        old->SetHighlightVisible(false);
    }
    nCurrentRow = static_cast<int16_t>(RowOfIndex(Index));
    nCurrentColumn = static_cast<int16_t>(ColumnOfIndex(Index));
    if (sdCell* cell = board.ceCell(Index)) cell->SetHighlightVisible(true);
    ShadeBlocks();
    // Every cursor move checks whether a board with several solutions is now full without a clash.
    CompleteIfSolvedOtherwise();
}

void Main_frm::ceTriangle_HighlightCell(int Index, int iLocation) {
    if (sdTriangle* old = board.ceTriangle(CellIndex(nCurrentRow, nCurrentColumn))) {
        old->SetHighlightVisible(nCurrentLocation, false);
    }
    nCurrentRow = static_cast<int16_t>(RowOfIndex(Index));
    nCurrentColumn = static_cast<int16_t>(ColumnOfIndex(Index));
    nCurrentLocation = iLocation;
    if (sdTriangle* pair = board.ceTriangle(Index)) pair->SetHighlightVisible(iLocation, true);
    ShadeBlocks();
    CompleteIfSolvedOtherwise();
}

// The cells are reset before the mode turns to Solve, so the comforts that follow the mode see the
// empty board; the history learns of the restart last.
void Main_frm::RestartPuzzle() {
    ResetAllCells(board);
    SetScreenMode(ScreenMode::Solve);
    SetElapsedTime(0);
    gameHistory.Restarted(session);
}

}  // namespace tessaly
