// The sections of the settings store and the keys of "Settings", each with the default the game
// uses when the key is missing; the Settings window shows that default too.
#pragma once

namespace tessaly::settings {

inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kNewPuzzle = "NewPuzzle";
inline constexpr const char* kNewTridokuPuzzle = "NewTridokuPuzzle";

struct Key {
    const char* name;
    const char* defaultText;  // as the reader it belongs to uses it
};

// Read by ReadColorSettings (colours are decimal 0x00BBGGRR values).
inline constexpr Key kColorBackground{"ColorBackground", "16777215"};
inline constexpr Key kColorCellHint{"ColorCellHint", "65280"};
inline constexpr Key kColorError{"ColorError", "255"};
inline constexpr Key kColorSudokuX{"ColorSudokuX", "9474192"};
inline constexpr Key kColorHighBackground{"ColorHighBackground", "12648447"};
inline constexpr Key kColorHighCellHint{"ColorHighCellHint", "49152"};
inline constexpr Key kColorHighError{"ColorHighError", "192"};
inline constexpr Key kColorHighSudokuX{"ColorHighSudokuX", "8421504"};

// Read by each cell when it is created, for its cursor frame.
inline constexpr Key kColorCellHighlight{"ColorCellHighlight", "33023"};

// Read by ReadColorSettings: the look of the board and the windows. "0" light, the colour keys
// above; "1" dark, a dark set of the same meanings in their place (the keys keep their values);
// "2" light or dark as the desktop is.
inline constexpr Key kTheme{"Theme", "0"};

// Read by ShadeBlocks.
inline constexpr Key kShadeCurrentRanges{"ShadeCurrentRanges", "1"};

// Read by the main window for each new board: the zoom factor the player chose last ("1" the
// given size; decimals with a point). Missing until the player chooses one.
inline constexpr Key kZoom{"Zoom", ""};

// Read by the help commands: whether they cost time, and the seconds each one adds.
inline constexpr Key kTimePenalties{"TimePenalties", "1"};
inline constexpr Key kTimePenaltyHighlightError{"TimePenaltyHighlightError", "100"};
inline constexpr Key kTimePenaltyShowCellNotes{"TimePenaltyShowCellNotes", "500"};
inline constexpr Key kTimePenaltyHighlightNextCell{"TimePenaltyHighlightNextCell", "500"};
inline constexpr Key kTimePenaltySolveOneCell{"TimePenaltySolveOneCell", "500"};
inline constexpr Key kTimePenaltySolvePuzzle{"TimePenaltySolvePuzzle", "500"};
inline constexpr Key kTimePenaltyExplainStep{"TimePenaltyExplainStep", "25"};

// Read by the update check: "-1" never, "0" every time, "1" daily, "2" weekly, "3" monthly.
// "DateCheckedForUpdate" ("dd mmm yyyy") defaults to a year before today, computed by its reader.
inline constexpr Key kCheckForUpdate{"CheckForUpdate", "2"};
inline constexpr const char* kDateCheckedForUpdate = "DateCheckedForUpdate";

// The play comforts, each a switch, on unless turned off: a number placed with the pen clears
// that note from the cells that share a unit with it; a number standing twice in one unit is
// painted in the error colour; the cells showing the cursor cell's number are marked; the clock
// pauses while the main window is minimised or another program has the focus; each note stands
// at a fixed place of its own in a grid across the cell; the clock is shown while playing.
inline constexpr Key kTidyNotes{"TidyNotes", "1"};
inline constexpr Key kRepeatedNumbers{"RepeatedNumbers", "1"};
inline constexpr Key kMatchingNumbers{"MatchingNumbers", "1"};
inline constexpr Key kPauseWhenAway{"PauseWhenAway", "1"};
inline constexpr Key kNotesInGrid{"NotesInGrid", "1"};
inline constexpr Key kShowClock{"ShowClock", "1"};

// The sections "NewPuzzle" and "NewTridokuPuzzle": the last choices of the new-game windows.
// "PuzzleType" is "0" Sudoku, "1" Sudoku-X, "2" Tridoku; "Source" "1" a random puzzle, "0" a
// puzzle typed in for the solver; "GridSize" a layout code (Tridoku's in its own section);
// "Difficulty" "0" to "3" for every type.
inline constexpr Key kPuzzleType{"PuzzleType", "0"};
inline constexpr Key kSource{"Source", "1"};
inline constexpr Key kGridSize{"GridSize", "9"};
inline constexpr Key kDifficulty{"Difficulty", "1"};

// What the Settings window's "Reset to Default" puts back where it differs from the readers'
// defaults above. While a key is missing the window shows the reader's default, the value in
// force; a reset and Apply put these in force instead.
inline constexpr Key kResetDefaults[] = {
    {"ColorHighBackground", "12632256"},
    {"TimePenaltyHighlightNextCell", "50"},
    {"TimePenaltySolveOneCell", "200"},
    {"TimePenaltySolvePuzzle", "4000"},
};

}  // namespace tessaly::settings
