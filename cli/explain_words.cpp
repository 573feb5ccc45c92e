// The English technique names, unit names and nudges of `tessaly-cli explain`.
#include "cli/explain_words.h"

#include <bit>
#include <map>
#include <vector>

namespace tessaly::cli {

namespace {

// Words a cell as "row R, column C"; for Tridoku the same words follow "the triangle at".
std::string CellWords(const CellRef& cell, PuzzleType type) {
    const std::string at =
        "row " + std::to_string(cell.nRow) + ", column " + std::to_string(cell.nColumn);
    return type == PuzzleType::Tridoku ? "the triangle at " + at : at;
}

// Names a unit by the kind and index NameOfUnit gives for this type and size n, as in "block 4". A
// diagonal is worded by its direction instead: index 1 is the one from top left, and any other
// index is the other one.
std::string UnitWords(int unit, PuzzleType type, int n) {
    const UnitName name = NameOfUnit(type, n, unit);
    if (name.kind == UnitKind::Diagonal) {
        return name.index == 1 ? "the diagonal from top left to bottom right"
                               : "the diagonal from top right to bottom left";
    }
    return std::string(UnitKindName(name.kind)) + " " + std::to_string(name.index);
}

// "rows 2 and 6", "columns 1, 4 and 8", or "row 3 and area 12" where the kinds differ.
std::string UnitListWords(const std::vector<int16_t>& units, PuzzleType type, int n) {
    std::vector<std::string> items;
    bool oneKind = true;
    // The list counts as one kind only when every unit has the kind of the first. This is settled
    // before any item is built, because it decides whether the items carry their kind.
    for (const int16_t unit : units) {
        oneKind = oneKind && NameOfUnit(type, n, unit).kind == NameOfUnit(type, n, units[0]).kind;
    }
    for (const int16_t unit : units) {
        // With one kind, each item is the bare index and the kind is said once, in the plural, in
        // front. With mixed kinds, each item carries its own kind.
        items.push_back(oneKind ? std::to_string(NameOfUnit(type, n, unit).index)
                                : UnitWords(unit, type, n));
    }
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items are joined by commas except the last pair, which takes "and": items 1, 4 and 8
        // give "1, 4 and 8", and a single item stands alone.
        if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
        list += items[i];
    }
    // An empty list returns the empty string here, before units[0] would be read.
    if (!oneKind || units.empty()) return list;
    return std::string(UnitKindName(NameOfUnit(type, n, units[0]).kind)) + "s " + list;
}

// Spelt-out counts, indexed by the count itself, so 0 reads "no".
constexpr const char* kCountWords[] = {"no",  "one",   "two",   "three", "four", "five",
                                       "six", "seven", "eight", "nine",  "ten"};

std::string CountWords(int count) {
    // Counts outside 0..10, negatives included, are written as digits: 12 gives "12".
    return count >= 0 && count <= 10 ? kCountWords[count] : std::to_string(count);
}

std::string Plural(const char* kind) {
    return std::string(kind) + "s";
}

}  // namespace

// Maps each step kind to the technique name the JSON carries. Finished breaks out of the switch
// and gets the empty string, as does any value outside the enumeration.
const char* TechniqueName(StepKind kind) {
    switch (kind) {
        case StepKind::Mistake:
            return "mistake";
        case StepKind::NakedSingle:
            return "naked single";
        case StepKind::HiddenSingle:
            return "hidden single";
        case StepKind::LockedCandidates:
            return "locked candidates";
        case StepKind::NakedSet:
            return "naked set";
        case StepKind::HiddenSet:
            return "hidden set";
        case StepKind::Fish:
            return "fish";
        case StepKind::XYWing:
            return "XY-wing";
        case StepKind::XYZWing:
            return "XYZ-wing";
        case StepKind::SimpleColouring:
            return "simple colouring";
        case StepKind::XChain:
            return "X-chain";
        case StepKind::XYChain:
            return "XY-chain";
        case StepKind::AlternatingChain:
            return "alternating chain";
        case StepKind::ForcingChain:
            return "forcing chain";
        case StepKind::Guess:
            return "guess";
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

// Builds every phrase a nudge might need up front, then the switch picks the sentence for the
// step's kind. The nudge points at a place and a technique and never states the number to enter.
std::string StepNudge(const LogicalStep& step, PuzzleType type, int n) {
    // A unit of 0 is not named: the phrase stays empty instead of being looked up.
    const std::string unit = step.unit != 0 ? UnitWords(step.unit, type, n) : std::string();
    const std::string cell = CellWords(step.cell, type);
    // This is the first of step.cells when there are any, else the step's single cell.
    const std::string first = step.cells.empty() ? cell : CellWords(step.cells[0], type);
    const std::string size = CountWords(step.size);
    // Names the lowest number in the step.numbers bit mask, where bit k stands for number k+1. A
    // mask of 0b10100 has two trailing zeros and names 3. An empty mask gives an empty phrase.
    const std::string number =
        step.numbers != 0
            ? std::to_string(std::countr_zero(static_cast<unsigned>(step.numbers)) + 1)
            : std::string();
    switch (step.kind) {
        case StepKind::Mistake:
            return step.bNotesLeaveOut
                       ? "Look at the notes of " + cell + ": they leave out a number."
                       : "Look at " + cell + ": its number does not belong there.";
        case StepKind::NakedSingle:
            return "Look at " + cell + ": only one number is left for it.";
        case StepKind::HiddenSingle:
            return "Look at " + unit + ": one number has only one place left there.";
        case StepKind::LockedCandidates:
            return "Look at " + unit + ": the places left there for " + number +
                   " all see another cell that could hold it.";
        case StepKind::NakedSet:
            return "Look at " + unit + ": " + size + " cells there can hold only " + size +
                   " numbers.";
        case StepKind::HiddenSet:
            return "Look at " + unit + ": " + size + " numbers there have only the same " + size +
                   " places left.";
        case StepKind::Fish: {
            // The cover units are named by the kind of the first of them.
            const char* cover = step.coverUnits.empty()
                                    ? ""
                                    : UnitKindName(NameOfUnit(type, n, step.coverUnits[0]).kind);
            return "Look at " + number + " in " + UnitListWords(step.units, type, n) +
                   ": its places there lie in only " + size + " " + Plural(cover) + ".";
        }
        case StepKind::XYWing:
            return "Look at " + first +
                   ": with two cells it sees, each of two candidates, it forms a wing.";
        case StepKind::XYZWing:
            return "Look at " + first +
                   ": its three candidates and two cells it sees with two of them form a wing.";
        case StepKind::SimpleColouring:
            return "Look at " + number +
                   ": colour the pairs of places it has in its units in turn.";
        case StepKind::XChain:
            return "Look at " + number +
                   ": a chain of its places, linked in turn strongly and weakly, rules one out.";
        case StepKind::XYChain:
            return "Look at " + first +
                   ": a chain of cells with two candidates each, starting there, rules a "
                   "candidate out.";
        case StepKind::AlternatingChain:
            return "Look at " + first +
                   ": a chain of strong and weak links from one of its candidates rules a "
                   "candidate out.";
        case StepKind::ForcingChain:
            // Three wordings apply here. A single assumption means one candidate leads to a
            // contradiction. Otherwise, a set unit means the branches are the places of a number
            // in that unit. Otherwise, they are the candidates of the first cell.
            if (step.assumptions.size() == 1) {
                return "Look at " + first +
                       ": one of its candidates leads by singles alone to a contradiction.";
            }
            if (step.unit != 0) {
                return "Look at " + unit + ": try each place left for " + number +
                       " there and follow the singles.";
            }
            return "Look at " + first + ": try each of its candidates and follow the singles.";
        case StepKind::Guess:
            return "No technique of the explainer goes on from here: " + cell +
                   " has the fewest candidates; try one.";
        // Finished has no nudge and gets the empty string, like any unknown kind.
        case StepKind::Finished:
            break;
    }
    return "";
}

}  // namespace tessaly::cli
