// `tessaly-cli explain`: the logical path of a puzzle as JSON lines.
#include "cli/explain_command.h"

#include <ostream>

#include "cli/puzzle_input.h"
#include "cli/standard_output.h"
#include "engine/core/game.h"
#include "engine/solver/next_step.h"
#include "engine/solver/solver_io.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli explain [--text [--type T] [--layout CODE]] FILE|-";

constexpr const char* kHelp =
    "Reads a puzzle file (standard input for -) as the game loads it and prints the whole\n"
    "logical path from its givens to its solution, one JSON object a line per step, in the\n"
    "order the game's \"Explain a Step\" takes them:\n"
    "  {\"step\":1,\"technique\":\"naked single\",\"cell\":[4,6],\"number\":7,\"unit\":null,\n"
    "   \"cells\":[[4,6]],\"removes\":[]}\n"
    "technique: \"naked single\" (a cell with one candidate left), \"hidden single\" (a number\n"
    "with one place left in a unit), \"naked set\" (k cells of a unit whose candidates together\n"
    "are k numbers, taken out of the unit's other cells) or \"guess\" (logic alone cannot go\n"
    "on: the cell with the fewest candidates and the number of the solution).\n"
    "cell, number: the number placed and its cell; null for a naked set.\n"
    "unit: null, or {\"kind\":K,\"index\":I}: a \"row\", \"column\", \"block\" (numbered left to\n"
    "right, then top to bottom) or \"diagonal\" (1 from the top-left corner, 2 from the\n"
    "top-right); on Tridoku a \"row\" is a row of the file's Board (odd rows the upper\n"
    "triangles of a pair row, even rows the lower ones), a \"line\" a column line (2c-1 the\n"
    "lower and 2c the upper triangles of pair column c) and an \"area\" a triangular area (b\n"
    "the lower and N+b the upper area of block b).\n"
    "cells: every cell the step rests on; removes: [[row,column,number],...] candidates taken\n"
    "out. Cells are [row,column], from 1, numbered as the file's Board rows and items.\n"
    "A puzzle without a unique solution prints {\"error\":\"not unique\"} or\n"
    "{\"error\":\"no solution\"}.\n"
    "Exit status: 0 done, 1 no unique solution, 2 bad arguments, a file that is not a puzzle\n"
    "or a failed write.\n";

std::string Cell(const CellRef& cell) {
    return "[" + std::to_string(cell.nRow) + "," + std::to_string(cell.nColumn) + "]";
}

const char* TechniqueName(StepKind kind) {
    switch (kind) {
        case StepKind::NakedSingle:
            return "naked single";
        case StepKind::HiddenSingle:
            return "hidden single";
        case StepKind::NakedSet:
            return "naked set";
        case StepKind::Guess:
            return "guess";
        case StepKind::Mistake:
        case StepKind::Finished:
            break;
    }
    return "";
}

const char* UnitKindName(UnitKind kind) {
    switch (kind) {
        case UnitKind::Row:
            return "row";
        case UnitKind::Column:
            return "column";
        case UnitKind::Block:
            return "block";
        case UnitKind::Diagonal:
            return "diagonal";
        case UnitKind::Line:
            return "line";
        case UnitKind::Area:
            return "area";
    }
    return "";
}

std::string StepLine(int count, const LogicalStep& step, PuzzleType type, int n) {
    const bool places = step.kind != StepKind::NakedSet;
    std::string json = "{\"step\":" + std::to_string(count);
    json += std::string(",\"technique\":\"") + TechniqueName(step.kind) + "\"";
    json += ",\"cell\":" + (places ? Cell(step.cell) : std::string("null"));
    json += ",\"number\":" + (places ? std::to_string(step.number) : std::string("null"));
    json += ",\"unit\":";
    if (step.unit == 0) {
        json += "null";
    } else {
        const UnitName unit = NameOfUnit(type, n, step.unit);
        json += std::string("{\"kind\":\"") + UnitKindName(unit.kind) +
                "\",\"index\":" + std::to_string(unit.index) + "}";
    }
    json += ",\"cells\":[";
    for (std::size_t i = 0; i < step.cells.size(); ++i) {
        if (i > 0) json += ',';
        json += Cell(step.cells[i]);
    }
    json += "],\"removes\":[";
    for (std::size_t i = 0; i < step.removes.size(); ++i) {
        if (i > 0) json += ',';
        const CandidateRemoval& removal = step.removes[i];
        json += "[" + std::to_string(removal.cell.nRow) + "," +
                std::to_string(removal.cell.nColumn) + "," + std::to_string(removal.number) + "]";
    }
    json += "]}";
    return json;
}

}  // namespace

ExplainOutput ExplainPuzzleFileText(std::string_view fileText, std::string& error) {
    const PuzzleReadResult read = ReadPuzzleText(fileText);
    if (!read.puzzle) {
        error = PuzzleReadErrorText(read.error);
        return {};
    }
    return ExplainPuzzle(*read.puzzle);
}

ExplainOutput ExplainPuzzle(const PuzzleDefinition& puzzle) {
    Game game;
    LoadPuzzleDefinition(game, puzzle);
    Grid1<int16_t> numbers = BoardNumbers(game.puzzle.Board);
    const SolveOutcome outcome = SolveBoard(game, /*bCheckMultiple=*/true);
    if (!outcome.bSolved) return {"{\"error\":\"no solution\"}\n", 1};
    if (outcome.bMultiple) return {"{\"error\":\"not unique\"}\n", 1};

    const PuzzleType type = game.puzzle.nPuzzleType;
    const int n = game.layout.nMaxNumber;
    const Grid1<int16_t> solution = BoardNumbers(game.puzzle.Board);
    UnitTables tables;
    BuildUnitTables(tables, type, game.layout);
    ExplainedCandidates kept;
    ExplainOutput output;
    // Every step places a number or takes out a candidate, so the path ends on the solution.
    for (int count = 1;; ++count) {
        const LogicalStep step = FindNextStep(tables, numbers, solution, kept);
        if (step.kind == StepKind::Finished) break;
        output.lines += StepLine(count, step, type, n) + "\n";
        ApplyStep(step, numbers);
    }
    return output;
}

int RunExplain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        out << kUsage << "\n\n" << kHelp << kPuzzleInputHelp;
        return FlushOutput(out, err) ? 0 : 2;
    }
    PuzzleInputOptions input;
    std::string path;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const InputOption taken = TakeInputOption(argc, argv, i, input);
        if (taken == InputOption::Taken) continue;
        if (taken == InputOption::NotOurs && path.empty() &&
            (arg == "-" || arg.rfind("--", 0) != 0)) {
            path = arg;
        } else {
            err << kUsage << '\n';
            return 2;
        }
    }
    if (path.empty() || !InputOptionsFit(input)) {
        err << kUsage << '\n';
        return 2;
    }
    std::string error;
    bool readFailed = false;
    const auto puzzle = ReadPuzzleInput(path, input, error, readFailed);
    if (!puzzle) {
        err << "tessaly-cli: " << (readFailed ? "" : path + ": ") << error << '\n';
        return 2;
    }
    const ExplainOutput output = ExplainPuzzle(*puzzle);
    out << output.lines;
    return FlushOutput(out, err) ? output.exitCode : 2;
}

}  // namespace tessaly::cli
