// `tessaly-cli explain`: the logical path of a puzzle as JSON lines.
#include "cli/explain_command.h"

#include <ostream>

#include "cli/explain_words.h"
#include "cli/puzzle_input.h"
#include "cli/standard_output.h"
#include "engine/core/game.h"
#include "engine/solver/next_step.h"
#include "engine/solver/solver_io.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-cli explain [--summary | --hints] [--text [--type T] [--layout CODE]] "
    "FILE|-";

// For --help, kPuzzleInputHelp is printed after this text.
constexpr const char* kHelp =
    "Reads a puzzle file (standard input for -) as the game loads it and prints the whole\n"
    "logical path from its givens to its solution, one JSON object a line per step, in the\n"
    "order the game's \"Explain a Step\" takes them:\n"
    "  {\"step\":1,\"technique\":\"naked single\",\"cell\":[4,6],\"number\":7,\"unit\":null,\n"
    "   \"cells\":[[4,6]],\"removes\":[]}\n"
    "technique, the ladder tried in this order:\n"
    "  \"naked single\"      a cell with one candidate left\n"
    "  \"hidden single\"     a number with one place left in a unit\n"
    "  \"locked candidates\" a number confined within a unit to places that all see another\n"
    "                      cell, which loses it\n"
    "  \"naked set\"         k cells of a unit whose candidates together are k numbers, which\n"
    "                      every cell that sees all k loses\n"
    "  \"hidden set\"        k numbers with the same k places left in a unit, which lose their\n"
    "                      other candidates\n"
    "  \"fish\"              a number whose places in k units of one kind lie in k units of\n"
    "                      another (X-wing, swordfish, jellyfish), which lose it elsewhere\n"
    "  \"XY-wing\"           a pivot {x,y} and pincers {x,z}, {y,z}: z leaves what sees both\n"
    "                      pincers\n"
    "  \"XYZ-wing\"          a pivot {x,y,z} and pincers {x,z}, {y,z}: z leaves what sees all\n"
    "                      three\n"
    "  \"simple colouring\"  one number's pairs of places coloured in turn\n"
    "  \"X-chain\"           a chain of one number's places\n"
    "  \"XY-chain\"          a chain through cells of two candidates\n"
    "  \"alternating chain\" a chain of strong and weak links between any candidates\n"
    "  \"forcing chain\"     a candidate assumed and followed by singles: every candidate of a\n"
    "                      cell or place of a number in a unit leads to one placement, or one\n"
    "                      leads to a contradiction and is taken out\n"
    "  \"guess\"             no technique applies: the cell with the fewest candidates and the\n"
    "                      number of the solution\n"
    "cell, number: the number placed and its cell; null for a step that only takes candidates\n"
    "out.\n"
    "unit: null, or {\"kind\":K,\"index\":I}: a \"row\", \"column\", \"block\" (numbered left to\n"
    "right, then top to bottom) or \"diagonal\" (1 from the top-left corner, 2 from the\n"
    "top-right); on Tridoku a \"row\" is a row of the file's Board (odd rows the upper\n"
    "triangles of a pair row, even rows the lower ones), a \"line\" a column line (2c-1 the\n"
    "lower and 2c the upper triangles of pair column c) and an \"area\" a triangular area (b\n"
    "the lower and N+b the upper area of block b).\n"
    "cells: every cell the step rests on; removes: [[row,column,number],...] candidates taken\n"
    "out. Cells are [row,column], from 1, numbered as the file's Board rows and items.\n"
    "After these, what a step needs: \"numbers\" (the step's numbers), \"size\" (of a set or\n"
    "fish), \"units\" (a set's units, a fish's base units, the other units holding locked\n"
    "candidates), \"cover\" (a fish's cover units), \"assumptions\" ([row,column,number] a\n"
    "forcing chain assumes) and \"chain\": [{\"from\":[r,c,n],\"to\":[r,c,n],\"link\":\"strong\"\n"
    "or \"weak\"},...] (in a forcing chain a strong link places `to` and a weak one takes it "
    "out).\n"
    "--summary: one JSON object instead: {\"steps\":S,\"techniques\":{\"naked single\":K,...},\n"
    "\"hardest\":T,\"guesses\":G}, every technique counted, the hardest by the order above.\n"
    "--hints: each line ends with \"hint\", where to look and with which technique, without\n"
    "the answer.\n"
    "A puzzle without a unique solution prints {\"error\":\"not unique\"} or\n"
    "{\"error\":\"no solution\"}.\n"
    "Exit status: 0 done, 1 no unique solution, 2 bad arguments, a file that is not a puzzle\n"
    "or a failed write.\n";

// For example, row 4, column 6 becomes "[4,6]".
std::string Cell(const CellRef& cell) {
    return "[" + std::to_string(cell.nRow) + "," + std::to_string(cell.nColumn) + "]";
}

// The [row,column,number] form used by "removes", "assumptions" and "chain".
std::string CandidateJson(const Candidate& candidate) {
    return "[" + std::to_string(candidate.cell.nRow) + "," +
           std::to_string(candidate.cell.nColumn) + "," + std::to_string(candidate.number) + "]";
}

// The unit number is turned into a kind and index by NameOfUnit for the puzzle type and n. For
// example: {"kind":"row","index":3}.
std::string UnitJson(int unit, PuzzleType type, int n) {
    const UnitName name = NameOfUnit(type, n, unit);
    return std::string("{\"kind\":\"") + UnitKindName(name.kind) +
           "\",\"index\":" + std::to_string(name.index) + "}";
}

// Items are joined by commas, and an empty list gives "[]".
template <typename Item, typename Write>
std::string JsonList(const std::vector<Item>& items, Write write) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) json += ',';
        json += write(items[i]);
    }
    return json + "]";
}

// The seven fixed keys always appear, in the order step, technique, cell, number, unit, cells,
// removes. The later keys appear only when they have content, and the hint comes last. A step
// whose number is 0 only takes out candidates, so its cell and number are null. A unit of 0 is
// null.
std::string StepLine(int count, const LogicalStep& step, PuzzleType type, int n, bool hints) {
    const bool places = step.number != 0;
    std::string json = "{\"step\":" + std::to_string(count);
    json += std::string(",\"technique\":\"") + TechniqueName(step.kind) + "\"";
    json += ",\"cell\":" + (places ? Cell(step.cell) : std::string("null"));
    json += ",\"number\":" + (places ? std::to_string(step.number) : std::string("null"));
    json += ",\"unit\":" + (step.unit == 0 ? std::string("null") : UnitJson(step.unit, type, n));
    json += ",\"cells\":" + JsonList(step.cells, Cell);
    json += ",\"removes\":" + JsonList(step.removes, [](const CandidateRemoval& removal) {
                return CandidateJson({removal.cell, removal.number});
            });
    const auto unitJson = [&](int16_t unit) { return UnitJson(unit, type, n); };
    // Singles get no "numbers" list because their number is already under "number".
    if (step.kind != StepKind::NakedSingle && step.kind != StepKind::HiddenSingle &&
        step.numbers != 0) {
        std::vector<int> numbers;
        for (int number = 1; number <= n; ++number) {
            // Bit k-1 stands for number k, and only numbers 1 to n are read. For example, mask
            // 0b101 gives [1,3].
            if ((step.numbers & (1u << (number - 1))) != 0) numbers.push_back(number);
        }
        json +=
            ",\"numbers\":" + JsonList(numbers, [](int number) { return std::to_string(number); });
    }
    if (step.size != 0) json += ",\"size\":" + std::to_string(step.size);
    if (!step.units.empty()) json += ",\"units\":" + JsonList(step.units, unitJson);
    if (!step.coverUnits.empty()) json += ",\"cover\":" + JsonList(step.coverUnits, unitJson);
    if (!step.assumptions.empty())
        json += ",\"assumptions\":" + JsonList(step.assumptions, CandidateJson);
    if (!step.chain.empty()) {
        json += ",\"chain\":" + JsonList(step.chain, [](const ChainLink& link) {
                    return "{\"from\":" + CandidateJson(link.from) +
                           ",\"to\":" + CandidateJson(link.to) + ",\"link\":\"" +
                           (link.bStrong ? "strong" : "weak") + "\"}";
                });
    }
    if (hints) json += ",\"hint\":\"" + StepNudge(step, type, n) + "\"";
    json += "}";
    return json;
}

// Lists every kind but Finished in enum order, even those counted 0. "hardest" is null when it is
// still Finished, that is, when no step was taken.
std::string SummaryLine(const ExplanationSummary& summary) {
    std::string json = "{\"steps\":" + std::to_string(summary.steps) + ",\"techniques\":{";
    bool first = true;
    for (int kind = 0; kind < kStepKindCount; ++kind) {
        const auto stepKind = static_cast<StepKind>(kind);
        if (stepKind == StepKind::Finished) continue;
        if (!first) json += ',';
        first = false;
        json += std::string("\"") + TechniqueName(stepKind) +
                "\":" + std::to_string(summary.counts[static_cast<std::size_t>(kind)]);
    }
    json += "},\"hardest\":";
    json += summary.hardest == StepKind::Finished
                ? std::string("null")
                : std::string("\"") + TechniqueName(summary.hardest) + "\"";
    json += ",\"guesses\":" + std::to_string(summary.guesses) + "}";
    return json;
}

}  // namespace

// When the text is not a puzzle file, the error text is set and an output with no lines is
// returned.
ExplainOutput ExplainPuzzleFileText(std::string_view fileText, std::string& error,
                                    ExplainForm form) {
    const PuzzleReadResult read = ReadPuzzleText(fileText);
    if (!read.puzzle) {
        error = PuzzleReadErrorText(read.error);
        return {};
    }
    return ExplainPuzzle(*read.puzzle, form);
}

ExplainOutput ExplainPuzzle(const PuzzleDefinition& puzzle, ExplainForm form) {
    Game game;
    LoadPuzzleDefinition(game, puzzle);
    // The givens are copied before SolveBoard, because solving fills the board. Afterwards the
    // board holds the solution read below.
    Grid1<int16_t> numbers = BoardNumbers(game.puzzle.Board);
    const SolveOutcome outcome = SolveBoard(game, /*bCheckMultiple=*/true);
    // A puzzle without a solution is reported before one with several. Both give exit status 1 and
    // print no steps.
    if (!outcome.bSolved) return {"{\"error\":\"no solution\"}\n", 1};
    if (outcome.bMultiple) return {"{\"error\":\"not unique\"}\n", 1};

    const PuzzleType type = game.puzzle.nPuzzleType;
    const int n = game.layout.nMaxNumber;
    const Grid1<int16_t> solution = BoardNumbers(game.puzzle.Board);
    UnitTables tables;
    // The unit tables are built once and shared by the summary and by every FindNextStep call.
    BuildUnitTables(tables, type, game.layout);
    ExplainOutput output;
    if (form == ExplainForm::Summary) {
        // The summary is worked out from the givens and the solution alone, without printing step
        // lines.
        output.lines = SummaryLine(SummariseExplanation(tables, numbers, solution)) + "\n";
        return output;
    }
    ExplainedCandidates kept;
    // Every step places a number or takes out a candidate, so the path ends on the solution.
    for (int count = 1;; ++count) {
        // kept carries what earlier steps found from call to call, and ApplyStep updates numbers.
        // The next search therefore starts where this step left off, and steps are numbered from
        // 1.
        const LogicalStep step = FindNextStep(tables, numbers, solution, kept);
        if (step.kind == StepKind::Finished) break;
        output.lines += StepLine(count, step, type, n, form == ExplainForm::Hints) + "\n";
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
    ExplainForm form = ExplainForm::Steps;
    std::string path;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only one of --summary and --hints is taken. A second one is no longer handled here and
        // is passed on like any other argument.
        if ((arg == "--summary" || arg == "--hints") && form == ExplainForm::Steps) {
            form = arg == "--summary" ? ExplainForm::Summary : ExplainForm::Hints;
            continue;
        }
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
    // A path is required, and the input options must fit together.
    if (path.empty() || !InputOptionsFit(input)) {
        err << kUsage << '\n';
        return 2;
    }
    std::string error;
    bool readFailed = false;
    const auto puzzle = ReadPuzzleInput(path, input, error, readFailed);
    if (!puzzle) {
        // When the read itself failed, the message stands alone. Otherwise it is prefixed with the
        // path.
        err << "tessaly-cli: " << (readFailed ? "" : path + ": ") << error << '\n';
        return 2;
    }
    const ExplainOutput output = ExplainPuzzle(*puzzle, form);
    out << output.lines;
    // The exit status is the explanation's own (0, or 1 without a unique solution) unless flushing
    // fails, which gives 2.
    return FlushOutput(out, err) ? output.exitCode : 2;
}

}  // namespace tessaly::cli
