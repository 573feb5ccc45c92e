// Reading a command's puzzle: the options that say how, and the reading itself.
#include "cli/puzzle_input.h"

#include "engine/storage/bounded_read.h"

namespace tessaly::cli {

// NotOurs leaves i untouched so the caller handles argv[i]. An option with a value advances i past
// it, and the caller's own ++i then moves to the next argument.
InputOption TakeInputOption(int argc, char** argv, int& i, PuzzleInputOptions& options) {
    const std::string arg = argv[i];
    if (arg == "--text") {
        options.text = true;
        return InputOption::Taken;
    }
    if (arg != "--type" && arg != "--layout") return InputOption::NotOurs;
    // A --type or --layout at the end of argv has no value: Bad, with i unchanged.
    if (i + 1 >= argc) return InputOption::Bad;
    const std::string value = argv[++i];
    if (arg == "--type") {
        if (value == "sudoku") {
            options.hints.type = PuzzleType::Sudoku;
        } else if (value == "sudokux") {
            options.hints.type = PuzzleType::SudokuX;
        } else if (value == "tridoku") {
            options.hints.type = PuzzleType::Tridoku;
        } else {
            return InputOption::Bad;
        }
        return InputOption::Taken;
    }
    // Checking for one to three digits first means std::stoi cannot throw and the number fits
    // int16_t. "126" passes; "", "1x" and "1234" are Bad.
    const bool digits = !value.empty() && value.size() <= 3 &&
                        value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || !LayoutFromCode(static_cast<int16_t>(std::stoi(value)))) {
        return InputOption::Bad;
    }
    options.hints.layout = static_cast<int16_t>(std::stoi(value));
    return InputOption::Taken;
}

bool InputOptionsFit(const PuzzleInputOptions& options) {
    const SharedTextHints& hints = options.hints;
    // Without --text, neither hint may be set: they only mean something for a shared text.
    if (!options.text) return !hints.type && !hints.layout;
    // A text without --layout always fits here; its size is settled when the text is read.
    if (!hints.layout) return true;
    // Without a type a layout of 4 or 9 may still be a Tridoku's; any layout is a square one's.
    return TypeHasLayout(hints.type.value_or(PuzzleType::Sudoku), *hints.layout);
}

std::optional<PuzzleDefinition> ReadPuzzleInputText(std::string_view text,
                                                    const PuzzleInputOptions& options,
                                                    std::string& error) {
    // Without --text, the text is read in the puzzle-file format, and `error` is set only when
    // reading fails.
    if (!options.text) {
        PuzzleReadResult read = ReadPuzzleText(text);
        if (!read.puzzle) error = PuzzleReadErrorText(read.error);
        return std::move(read.puzzle);
    }
    PuzzleDefinition puzzle;
    // A returned fault means no puzzle; `puzzle` is returned only when there is no fault.
    if (const auto fault = ReadSharedPuzzleText(text, options.hints, puzzle)) {
        error = SharedTextErrorText(*fault);
        return std::nullopt;
    }
    return puzzle;
}

std::optional<PuzzleDefinition> ReadPuzzleInput(const std::string& path,
                                                const PuzzleInputOptions& options,
                                                std::string& error, bool& readFailed) {
    BoundedReadError readError;
    // The size limit depends on which format is expected.
    const auto text =
        ReadBounded(path, options.text ? kMaxSharedTextBytes : kMaxPuzzleFileBytes, readError);
    // Set on both paths, so the caller can tell a read failure from text that is no puzzle.
    // RunSolve leaves out the path prefix only for a read failure.
    readFailed = !text;
    if (!text) {
        error = readError.message;
        return std::nullopt;
    }
    return ReadPuzzleInputText(*text, options, error);
}

}  // namespace tessaly::cli
