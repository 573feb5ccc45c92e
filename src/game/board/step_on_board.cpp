// Reading the board for the step finder, marking a step on the cells and carrying it out.
#include "game/board/step_on_board.h"

#include <map>

#include "game/board/shading.h"

namespace tessaly {

namespace {

// The cell of Board position (row, column): a square cell, or one triangle of a pair.
struct BoardPlace {
    // Exactly one of `cell` or `pair` is set for a found place. A square cell fills only `cell`; a
    // Tridoku triangle fills `pair` and `location`. Callers test both pointers and act on
    // whichever is not null.
    sdCell* cell = nullptr;
    sdTriangle* pair = nullptr;
    int location = 0;
};

// For Tridoku, TriangleOfBoardRow turns a (row, column) into a pair index and one of the pair's
// two triangles. Every other type maps the position straight to a cell index.
BoardPlace PlaceOf(const BoardControls& board, PuzzleType type, const CellRef& at) {
    if (type == PuzzleType::Tridoku) {
        const TrianglePosition position = TriangleOfBoardRow(at.nRow, at.nColumn);
        return {nullptr, board.ceTriangle(position.index), position.location};
    }
    return {board.ceCell(CellIndex(at.nRow, at.nColumn)), nullptr, 0};
}

void SetMarks(const BoardPlace& place, const StepMark& mark) {
    if (place.cell != nullptr) place.cell->SetStepMarks(mark);
    if (place.pair != nullptr) place.pair->SetStepMarks(place.location, mark);
}

}  // namespace

LogicalStep NextStepOnBoard(const BoardControls& board, const Game& game,
                            BoardExplainer& explainer) {
    const PuzzleType type = game.puzzle.nPuzzleType;
    // The tables are rebuilt only when the type or layout code differs from the one they were
    // built for. The kept candidates are reset at the same time, because they belong to the
    // earlier board's units.
    if (explainer.tables.type != type || explainer.tables.layoutCode != game.layout.nLayoutCode) {
        BuildUnitTables(explainer.tables, type, game.layout);
        explainer.kept = {};
    }
    const UnitTables& t = explainer.tables;
    // Both grids are 1-based, `rows` by `n`, and are filled from what each place shows now.
    // `solution` holds the numbers handed to the cells, even those not yet shown.
    Grid1<int16_t> numbers(t.rows, t.n);
    Grid1<int16_t> solution(t.rows, t.n);
    for (int r = 1; r <= t.rows; ++r) {
        for (int c = 1; c <= t.n; ++c) {
            const BoardPlace place =
                PlaceOf(board, type, {static_cast<int16_t>(r), static_cast<int16_t>(c)});
            if (place.cell != nullptr) {
                numbers(r, c) = place.cell->CellValue();
                solution(r, c) = place.cell->Solution();
            } else if (place.pair != nullptr) {
                numbers(r, c) = place.pair->CellValue(place.location);
                solution(r, c) = place.pair->Solution(place.location);
            }
        }
    }
    // `explainer.kept` goes to the finder by reference, so candidates that earlier naked sets took
    // out stay out in later steps on the same board.
    return FindNextStep(t, numbers, solution, explainer.kept);
}

void MarkStep(BoardControls& board, const BoardExplainer& explainer, const LogicalStep& step) {
    // Clearing first means cells the previous step marked, but this one does not, end up with no
    // marks.
    ClearStepMarks(board);
    const UnitTables& t = explainer.tables;
    // The map gathers all three kinds of mark per position. A cell that is in the unit, outlined
    // and has crossed notes then gets one combined StepMark and one SetStepMarks call.
    std::map<std::pair<int, int>, StepMark> marks;
    const auto at = [&marks](const CellRef& cell) -> StepMark& {
        return marks[{cell.nRow, cell.nColumn}];
    };
    // Unit 0 means the step has no unit. Otherwise every one of the unit's `n` members is shaded.
    if (step.unit != 0) {
        for (int slot = 1; slot <= t.n; ++slot)
            at(t.Units(step.unit).Member(slot)).bInUnit = true;
    }
    for (const CellRef& cell : step.cells)
        at(cell).bOutlined = true;
    for (const CandidateRemoval& removal : step.removes)
        at(removal.cell).crossedNotes |= NoteBit(removal.number);
    for (const auto& [where, mark] : marks) {
        const CellRef cell{static_cast<int16_t>(where.first), static_cast<int16_t>(where.second)};
        // The place is looked up with the type the tables were built for, so the rows and columns
        // match the ones the finder used.
        SetMarks(PlaceOf(board, t.type, cell), mark);
    }
}

void ClearStepMarks(BoardControls& board) {
    for (const auto& [index, cell] : board.ceCell)
        cell->SetStepMarks({});
    for (const auto& [index, pair] : board.ceTriangle) {
        // Both triangles of every pair are cleared, whichever of them was marked.
        for (const int location : {kUpperRight, kLowerLeft})
            pair->SetStepMarks(location, {});
    }
}

void CarryOutStep(BoardControls& board, PuzzleType type, const LogicalStep& step) {
    // A Finished step changes nothing. A Guess is carried out the same way as a single: the cell
    // shows its handed solution.
    switch (step.kind) {
        case StepKind::NakedSingle:
        case StepKind::HiddenSingle:
        case StepKind::Guess: {
            const BoardPlace place = PlaceOf(board, type, step.cell);
            if (place.cell != nullptr) place.cell->Solve();
            if (place.pair != nullptr) place.pair->Solve(place.location);
            break;
        }
        case StepKind::Mistake: {
            const BoardPlace place = PlaceOf(board, type, step.cell);
            // DeletePressed leaves a given number alone and clears the cell's notes.
            if (place.cell != nullptr) place.cell->DeletePressed();
            if (place.pair != nullptr) place.pair->DeletePressed(place.location);
            break;
        }
        case StepKind::NakedSet:
            for (const CandidateRemoval& removal : step.removes) {
                const BoardPlace place = PlaceOf(board, type, removal.cell);
                // `keep` has every bit set except the removed number's bit. For example, removing
                // 4 clears bit 3 in both the stored flags and the shown labels, so the note
                // disappears from view too.
                const uint16_t keep = static_cast<uint16_t>(~NoteBit(removal.number));
                if (place.cell != nullptr) {
                    CellMarks marks = place.cell->Marks();
                    marks.notes &= keep;
                    marks.shownNotes &= keep;
                    // The shown number is unchanged, so SetMarks does not reset the background
                    // colour here.
                    place.cell->SetMarks(marks);
                }
                if (place.pair != nullptr) {
                    CellMarks marks = place.pair->Marks(place.location);
                    marks.notes &= keep;
                    marks.shownNotes &= keep;
                    place.pair->SetMarks(place.location, marks);
                }
            }
            break;
        case StepKind::Finished:
            break;
    }
}

}  // namespace tessaly
