// Making a book's puzzles and solving each one.
#include "book/book_puzzles.h"

#include "engine/core/game.h"
#include "engine/solver/solver_io.h"
#include "engine/storage/puzzle_text.h"

namespace tessaly {

std::optional<BookPuzzle> SolvedBookPuzzle(std::string_view puzzleText, int number) {
    const PuzzleReadResult read = ReadPuzzleText(puzzleText);
    if (!read.puzzle) return std::nullopt;
    Game game;
    LoadPuzzleDefinition(game, *read.puzzle);
    const SolveOutcome outcome = SolveBoard(game, false);
    if (!outcome.bSolved) return std::nullopt;

    BookPuzzle puzzle;
    puzzle.nNumber = number;
    puzzle.nDifficulty = outcome.nDifficulty;
    puzzle.Givens = read.puzzle->numbers;
    const Grid1<BoardCell>& board = game.puzzle.Board;
    puzzle.Solution.Resize(board.Rows(), board.Columns());
    for (int r = 1; r <= board.Rows(); ++r) {
        for (int c = 1; c <= board.Columns(); ++c)
            puzzle.Solution(r, c) = board(r, c).nNumber;
    }
    return puzzle;
}

BookEnd MakeBookPuzzles(const PuzzleBatch& batch, PuzzleBook& book,
                        const std::function<bool(int made)>& madeOne) {
    book.type = batch.type;
    book.layout = LayoutFromCode(batch.layout).value_or(GridLayout{});
    book.puzzles.clear();
    bool unsolved = false;
    const BatchEnd end = MakePuzzleBatch(batch, {}, [&](int index, const BatchPuzzle& made) {
        std::optional<BookPuzzle> puzzle = SolvedBookPuzzle(made.text, index + 1);
        // The generator hands over only puzzles the solver has just solved; one that did not
        // solve again would be a broken promise between the two, not a puzzle to print.
        if (!puzzle) {
            unsolved = true;
            return false;
        }
        book.puzzles.push_back(std::move(*puzzle));
        return !madeOne || madeOne(static_cast<int>(book.puzzles.size()));
    });
    if (end == BatchEnd::Unmade || unsolved) return BookEnd::Unmade;
    if (end == BatchEnd::Stopped) return BookEnd::Stopped;
    return BookEnd::Done;
}

}  // namespace tessaly
