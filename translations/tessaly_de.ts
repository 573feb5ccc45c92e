<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>%1, given</source>
        <translation>%1, vorgegeben</translation>
    </message>
    <message>
        <source>empty, notes %1</source>
        <translation>leer, Notizen %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, error</source>
        <translation>%1, Fehler</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, Tipp</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, upper triangle, %2</source>
        <translation>%1, oberes Dreieck, %2</translation>
    </message>
    <message>
        <source>%1, lower triangle, %2</source>
        <translation>%1, unteres Dreieck, %2</translation>
    </message>
</context>
<context>
    <name>EngineTexts</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>Placing Numbers...</source>
        <translation>Zahlen werden gesetzt...</translation>
    </message>
    <message>
        <source>Generating a suitable puzzle...</source>
        <translation>Ein passendes Rätsel wird erzeugt...</translation>
    </message>
    <message>
        <source>Not solvable - Simplify...</source>
        <translation>Nicht lösbar - wird vereinfacht...</translation>
    </message>
    <message>
        <source>Multiple Solutions...</source>
        <translation>Mehrere Lösungen...</translation>
    </message>
    <message>
        <source>Too Easy...</source>
        <translation>Zu leicht...</translation>
    </message>
    <message>
        <source>Generated puzzle...</source>
        <translation>Rätsel erzeugt...</translation>
    </message>
    <message>
        <source>Too Hard...</source>
        <translation>Zu schwer...</translation>
    </message>
    <message>
        <source>Unable to generate a puzzle that matches the grid size and difficulty you have selected.</source>
        <translation>Es konnte kein Rätsel mit dem gewählten Format und der gewählten Schwierigkeit erzeugt werden.</translation>
    </message>
    <message>
        <source>Please choose a different difficulty level and try again.</source>
        <translation>Bitte wählen Sie eine andere Schwierigkeit und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Input file is not valid. File not loaded.</source>
        <translation>Die Datei ist ungültig. Sie wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The puzzle size or group count in the file is not a number. File not loaded.</source>
        <translation>Die Rätselgröße oder die Blockanzahl in der Datei ist keine Zahl. Die Datei wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The file is too large to be a puzzle file. File not loaded.</source>
        <translation>Die Datei ist zu groß für eine Rätseldatei. Sie wurde nicht geladen.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>the file %1 could not be written (%2)</source>
        <translation>die Datei %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>the file %1 could not be read (%2)</source>
        <translation>die Datei %1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file %1 is larger than a hall of fame can be (%2 bytes), so it has been left as it is</source>
        <translation>die Datei %1 ist größer, als eine Bestenliste sein kann (%2 Bytes), und wurde daher unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
</context>
<context>
    <name>NewPuzzle</name>
    <message>
        <source>Please enter your puzzle in the grid. Click on &apos;Solve&apos; when ready.</source>
        <translation>Bitte tragen Sie Ihr Rätsel in das Raster ein und klicken Sie dann auf „Lösen“.</translation>
    </message>
</context>
<context>
    <name>NewRecordTime</name>
    <message>
        <source>Your time could not be saved in the hall of fame: %1.</source>
        <translation>Ihre Zeit konnte nicht in die Bestenliste eingetragen werden: %1.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>You have made it into the hall of fame. Please enter your name.</source>
        <translation>Sie haben es in die Bestenliste geschafft. Bitte geben Sie Ihren Namen ein.</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Error Number: %1</source>
        <translation>Fehlernummer: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>An unexpected error occured opening the sudoku file. Please email %1 with details of the error.</source>
        <translation>Beim Öffnen der Rätseldatei ist ein unerwarteter Fehler aufgetreten. Bitte schreiben Sie an %1 und schildern Sie den Fehler.</translation>
    </message>
    <message>
        <source>An unexpected error occured saving the sudoku file. Please email %1 with details of the error.</source>
        <translation>Beim Speichern der Rätseldatei ist ein unerwarteter Fehler aufgetreten. Bitte schreiben Sie an %1 und schildern Sie den Fehler.</translation>
    </message>
    <message>
        <source>Do you also want to save the current status of the puzzle?</source>
        <translation>Möchten Sie auch den aktuellen Spielstand speichern?</translation>
    </message>
    <message>
        <source>Please select the file to load the puzzle from...</source>
        <translation>Bitte wählen Sie die Datei, aus der das Rätsel geladen wird...</translation>
    </message>
    <message>
        <source>Please select the location to save the puzzle to...</source>
        <translation>Bitte wählen Sie, wo das Rätsel gespeichert wird...</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tessaly files (*.tsy *.sud)</source>
        <translation>Tessaly-Dateien (*.tsy *.sud)</translation>
    </message>
    <message>
        <source>Puzzles (*.tsy *.sud *.txt *.sdk *.ss)</source>
        <translation>Rätsel (*.tsy *.sud *.txt *.sdk *.ss)</translation>
    </message>
    <message>
        <source>Puzzle texts (*.txt *.sdk *.ss)</source>
        <translation>Rätseltexte (*.txt *.sdk *.ss)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Please select printer...</source>
        <translation>Bitte wählen Sie einen Drucker...</translation>
    </message>
    <message>
        <source>Error printing</source>
        <translation>Fehler beim Drucken</translation>
    </message>
</context>
<context>
    <name>PuzzleBook</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Rätselheft</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Sudoku-X</source>
        <translation>Sudoku-X</translation>
    </message>
    <message>
        <source>Tridoku</source>
        <translation>Tridoku</translation>
    </message>
    <message>
        <source>%1 %2 · %3</source>
        <translation>%1 %2 · %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>%1: Solutions</source>
        <translation>%1: Lösungen</translation>
    </message>
</context>
<context>
    <name>PuzzleBook_frm</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>File already exists, or invalid filename specified. File not saved.</source>
        <translation>Die Datei existiert bereits oder der Dateiname ist ungültig. Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>File does not exist, or invalid filename specified</source>
        <translation>Die Datei existiert nicht oder der Dateiname ist ungültig</translation>
    </message>
    <message>
        <source>Do you also want to load the puzzle status from the saved puzzle file?</source>
        <translation>Möchten Sie auch den Spielstand aus der gespeicherten Rätseldatei laden?</translation>
    </message>
    <message>
        <source>There was an error loading the current status of the puzzle.</source>
        <translation>Beim Laden des Spielstands ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>PuzzleIntoPlay</name>
    <message>
        <source>Puzzle is not solvable</source>
        <translation>Das Rätsel ist nicht lösbar</translation>
    </message>
    <message>
        <source>This puzzle has multiple solutions. Do you want to solve it anyway?</source>
        <translation>Dieses Rätsel hat mehrere Lösungen. Möchten Sie es trotzdem lösen?</translation>
    </message>
    <message>
        <source>This puzzle has been rated by the Tessaly solver as &apos;%1&apos;</source>
        <translation>Der Tessaly-Löser hat dieses Rätsel als „%1“ eingestuft</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
</context>
<context>
    <name>ResumeFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ScreenMode</name>
    <message>
        <source>Game Paused.</source>
        <translation>Spiel angehalten.</translation>
    </message>
    <message>
        <source>Click here to continue playing.</source>
        <translation>Hier klicken, um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is larger than %2 bytes and could not be set aside; the game may start slowly.</source>
        <translation>Die Einstellungsdatei %1 ist größer als %2 Bytes und konnte nicht beiseitegelegt werden; das Spiel startet womöglich langsam.</translation>
    </message>
    <message>
        <source>The settings file %1 was larger than %2 bytes, more than any the game writes. It has been set aside as %3 and the default settings are used.</source>
        <translation>Die Einstellungsdatei %1 war größer als %2 Bytes, größer als jede, die das Spiel schreibt. Sie wurde als %3 beiseitegelegt; es gelten die Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>SharedText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tridoku %1</source>
        <translation>Tridoku %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>There is no puzzle in the text: a puzzle is its numbers row by row, 1-9 or A-F, with . or 0 for an empty cell.</source>
        <translation>Der Text enthält kein Rätsel: Ein Rätsel sind seine Zahlen Zeile für Zeile, 1-9 oder A-F, mit . oder 0 für ein leeres Feld.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &apos;%3&apos; is not a number (1-9, A-F), an empty cell (. 0 _ - *) or a separator (blanks | + = ,).</source>
        <translation>Zeile %1, Spalte %2: „%3“ ist weder eine Zahl (1-9, A-F) noch ein leeres Feld (. 0 _ - *) noch ein Trennzeichen (Leerzeichen | + = ,).</translation>
    </message>
    <message>
        <source>Line %1, column %2: &apos;%3&apos; is %4, past the numbers %5 of a %6x%6 grid.</source>
        <translation>Zeile %1, Spalte %2: „%3“ steht für %4, mehr als die Zahlen %5 eines %6x%6-Gitters.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second puzzle, where line %3 holds a whole one of %4 cells. Give one puzzle at a time.</source>
        <translation>Zeile %1, Spalte %2: ein zweites Rätsel, wo Zeile %3 schon ein ganzes mit %4 Feldern enthält. Bitte immer nur ein Rätsel.</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells, where the other rows have %3.</source>
        <translation>Zeile %1 hat %2 Felder, die anderen Zeilen haben %3.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the cells end here after %3, where a puzzle has %4.</source>
        <translation>Zeile %1, Spalte %2: Hier enden die Felder nach %3, ein Rätsel hat aber %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a cell past the %3 of the largest puzzle (15x15).</source>
        <translation>Zeile %1, Spalte %2: ein Feld mehr als die %3 des größten Rätsels (15x15).</translation>
    </message>
    <message>
        <source>The text is not a puzzle Tessaly can read.</source>
        <translation>Der Text ist kein Rätsel, das Tessaly lesen kann.</translation>
    </message>
    <message>
        <source>It is far longer than any puzzle.</source>
        <translation>Er ist viel länger als jedes Rätsel.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Sudoku, Sudoku-X and Tridoku puzzles, made and rated by the game.</source>
        <translation>Sudoku-, Sudoku-X- und Tridoku-Rätsel, vom Spiel erzeugt und bewertet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A puzzle file (.tsy) to open.</source>
        <translation>Eine zu öffnende Rätseldatei (.tsy).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Open the puzzle file &lt;FILE&gt;.</source>
        <translation>Öffnet die Rätseldatei &lt;DATEI&gt;.</translation>
    </message>
    <message>
        <source>Start on a new puzzle from the generator; LAYOUT and DIFFICULTY follow &lt;TYPE&gt;. TYPE is sudoku, sudokux or tridoku; LAYOUT 4, 6, 8, 9, 10, 126, 124, 14 or 15 (tridoku 4 or 9); DIFFICULTY easy, average, hard, difficult or any.</source>
        <translation>Beginnt mit einem neuen Rätsel des Generators; LAYOUT und SCHWIERIGKEIT folgen auf &lt;TYP&gt;. TYP ist sudoku, sudokux oder tridoku; LAYOUT 4, 6, 8, 9, 10, 126, 124, 14 oder 15 (tridoku 4 oder 9); SCHWIERIGKEIT easy, average, hard, difficult oder any.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>usage: tessaly [FILE.tsy | --puzzle FILE.tsy | --generate sudoku|sudokux|tridoku LAYOUT easy|average|hard|difficult|any | --help | --version]</source>
        <translation>Aufruf: tessaly [DATEI.tsy | --puzzle DATEI.tsy | --generate sudoku|sudokux|tridoku LAYOUT easy|average|hard|difficult|any | --help | --version]</translation>
    </message>
</context>
<context>
    <name>StepWording</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the block of rows %1–%2, columns %3–%4</source>
        <translation>dem Block der Zeilen %1–%2 und Spalten %3–%4</translation>
    </message>
    <message>
        <source>A mistake</source>
        <translation>Ein Fehler</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Nackter Einer</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Versteckter Einer</translation>
    </message>
    <message>
        <source>Naked set</source>
        <translation>Nackte Teilmenge</translation>
    </message>
    <message>
        <source>A guess is needed</source>
        <translation>Hier hilft nur Probieren</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the upper triangle of pair (%1, %2)</source>
        <translation>dem oberen Dreieck des Paars (%1, %2)</translation>
    </message>
    <message>
        <source>the lower triangle of pair (%1, %2)</source>
        <translation>dem unteren Dreieck des Paars (%1, %2)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>the upper triangles of row %1</source>
        <translation>den oberen Dreiecken der Zeile %1</translation>
    </message>
    <message>
        <source>the lower triangles of row %1</source>
        <translation>den unteren Dreiecken der Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the diagonal from top left to bottom right</source>
        <translation>der Diagonale von links oben nach rechts unten</translation>
    </message>
    <message>
        <source>the diagonal from top right to bottom left</source>
        <translation>der Diagonale von rechts oben nach links unten</translation>
    </message>
    <message>
        <source>the upper triangles of column %1</source>
        <translation>den oberen Dreiecken der Spalte %1</translation>
    </message>
    <message>
        <source>the lower triangles of column %1</source>
        <translation>den unteren Dreiecken der Spalte %1</translation>
    </message>
    <message>
        <source>the upper area of %1</source>
        <translation>dem oberen Bereich in %1</translation>
    </message>
    <message>
        <source>the lower area of %1</source>
        <translation>dem unteren Bereich in %1</translation>
    </message>
    <message>
        <source>The %1 in %2 does not belong there.</source>
        <translation>Die %1 in %2 gehört nicht dorthin.</translation>
    </message>
    <message>
        <source>The %1 in %2 does not belong there: %3 already has a %1.</source>
        <translation>Die %1 in %2 gehört nicht dorthin: In %3 steht schon eine %1.</translation>
    </message>
    <message>
        <source>%1: the only number left for this triangle is %2; every other number already stands in its row, its column or its area.</source>
        <translation>In %1 kann nur noch die %2 stehen; jede andere Zahl steht schon in der Zeile, der Spalte oder dem Bereich dieses Dreiecks.</translation>
    </message>
    <message>
        <source>%1: the only number left for this cell is %2; every other number already stands in its row, its column, its block or its diagonal.</source>
        <translation>In %1 kann nur noch die %2 stehen; jede andere Zahl steht schon in der Zeile, der Spalte, dem Block oder der Diagonale dieses Felds.</translation>
    </message>
    <message>
        <source>%1: the only number left for this cell is %2; every other number already stands in its row, its column or its block.</source>
        <translation>In %1 kann nur noch die %2 stehen; jede andere Zahl steht schon in der Zeile, der Spalte oder dem Block dieses Felds.</translation>
    </message>
    <message>
        <source>%1: the only place left for %2 in %3.</source>
        <translation>In %3 kann die %2 nur noch in %1 stehen.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message numerus="yes">
        <source>In %1, the %n outlined triangles can hold only %2 between them, so no other triangle there can hold these numbers: take out %3.</source>
        <translation>
            <numerusform>In %1 kann das %n umrandete Dreieck nur %2 aufnehmen, also kann kein anderes Dreieck dort diese Zahl enthalten: Streichen Sie %3.</numerusform>
            <numerusform>In %1 können die %n umrandeten Dreiecke zusammen nur %2 aufnehmen, also kann kein anderes Dreieck dort eine dieser Zahlen enthalten: Streichen Sie %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, the %n outlined cells can hold only %2 between them, so no other cell there can hold these numbers: take out %3.</source>
        <translation>
            <numerusform>In %1 kann das %n umrandete Feld nur %2 aufnehmen, also kann kein anderes Feld dort diese Zahl enthalten: Streichen Sie %3.</numerusform>
            <numerusform>In %1 können die %n umrandeten Felder zusammen nur %2 aufnehmen, also kann kein anderes Feld dort eine dieser Zahlen enthalten: Streichen Sie %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the removals</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Logic alone cannot go on from here: %1 has the fewest candidates, %2. Try one and see where it leads; Apply puts in the right one.</source>
        <translation>Mit Logik allein geht es hier nicht weiter: Die wenigsten Kandidaten hat %1, nämlich %2. Probieren Sie einen davon aus und sehen Sie, wohin er führt; „Anwenden“ setzt den richtigen ein.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>A new version (V%1) is available for download. Do you want to download it now?</source>
        <translation>Eine neue Version (V%1) steht zum Herunterladen bereit. Möchten Sie sie jetzt herunterladen?</translation>
    </message>
</context>
<context>
    <name>tessaly::About_frm</name>
    <message>
        <source>Version %1.%2 </source>
        <translation>Version %1.%2 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Every puzzle is made, rated and checked by the game&apos;s own solver. Written in C++ with Qt.</source>
        <translation>Jedes Rätsel wird vom spieleigenen Löser erzeugt, bewertet und geprüft. Geschrieben in C++ mit Qt.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExplainStep_frm</name>
    <message>
        <source>Explain a Step</source>
        <translation>Schritt erklären</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Carry the step out (%1)</source>
        <translation>Den Schritt ausführen (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>Schließen (%1)</translation>
    </message>
</context>
<context>
    <name>tessaly::HallOfFame_frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Rätselart</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Sudoku-X</source>
        <translation>Sudoku-X</translation>
    </message>
    <message>
        <source>Tridoku</source>
        <translation>Tridoku</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source> Who</source>
        <translation> Wer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The hall of fame could not be read: %1.</source>
        <translation>Die Bestenliste konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Help_frm</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Hilfe</translation>
    </message>
    <message>
        <source>Mouse Controls</source>
        <translation>Steuerung mit der Maus</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Left click on a cell to highlight it and make it active. You can then enter numbers into the active cell by clicking on the numbers above the sudoku grid, or by pressing the relevant number on your keyboard.</source>
        <translation>Ein Linksklick auf ein Feld hebt es hervor und macht es aktiv. Dann tragen Sie Zahlen ein, indem Sie auf die Zahlen über dem Spielfeld klicken oder die passende Taste drücken.</translation>
    </message>
    <message>
        <source>Pen Mode: Select the &apos;Pen&apos; tool when you are sure of a number. Once &apos;Pen Mode&apos; is selected, enter the number into the active cell using your keyboard, or the numbers at the top of the sudoku grid.</source>
        <translation>Stift: Wählen Sie den Stift, wenn Sie sich einer Zahl sicher sind. Tragen Sie sie dann mit der Tastatur oder den Zahlen über dem Spielfeld in das aktive Feld ein.</translation>
    </message>
    <message>
        <source>Pencil Mode: Select this tool to enter more than one number (notes) into the active cell. This can be useful to keep track of possible solutions to a particular cell.</source>
        <translation>Bleistift: Damit tragen Sie mehrere Zahlen (Notizen) in das aktive Feld ein, etwa um die möglichen Lösungen eines Felds festzuhalten.</translation>
    </message>
    <message>
        <source>Keyboard Controls</source>
        <translation>Steuerung mit der Tastatur</translation>
    </message>
    <message>
        <source>Up, Down, Left, Right</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Moves the current highlighted cell around the grid</source>
        <translation>Bewegt das hervorgehobene Feld über das Spielfeld</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Alternates between &apos;Pen&apos; and &apos;Pencil&apos; mode (see above).</source>
        <translation>Wechselt zwischen Stift und Bleistift (siehe oben).</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pauses/Unpauses the timer</source>
        <translation>Hält die Uhr an oder lässt sie weiterlaufen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Deletes the contents of the currently highlighted cell.</source>
        <translation>Löscht den Inhalt des hervorgehobenen Felds.</translation>
    </message>
    <message>
        <source>1-9,A-F</source>
        <translation>1-9,A-F</translation>
    </message>
    <message>
        <source>Places a guess, or a note (depending on whether you are in &apos;Pen&apos; or &apos;Pencil&apos; mode).</source>
        <translation>Setzt eine Zahl oder eine Notiz (je nachdem, ob Stift oder Bleistift gewählt ist).</translation>
    </message>
</context>
<context>
    <name>tessaly::InfoWindow</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>tessaly::Main_frm</name>
    <message>
        <source>The last game could not be read; it has been set aside.</source>
        <translation>Das letzte Spiel konnte nicht gelesen werden; es wurde beiseitegelegt.</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Puzzle...</source>
        <translation>&amp;Neues Rätsel...</translation>
    </message>
    <message>
        <source>&amp;Open a saved game...</source>
        <translation>Gespeichertes Spiel ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save this game...</source>
        <translation>Dieses Spiel &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>Show &amp;Errors</source>
        <translation>&amp;Fehler zeigen</translation>
    </message>
    <message>
        <source>Show All &amp;Notes</source>
        <translation>Alle N&amp;otizen zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Hint</source>
        <translation>&amp;Tipp zeigen</translation>
    </message>
    <message>
        <source>Sol&amp;ve Selected Cell</source>
        <translation>Gewähltes Feld &amp;lösen</translation>
    </message>
    <message>
        <source>&amp;Solve Puzzle</source>
        <translation>Rätsel &amp;auflösen</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tessaly &amp;Online</source>
        <translation>Tessaly &amp;online</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Tessaly</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message numerus="yes">
        <source>%n cells left</source>
        <translation>
            <numerusform>noch %n Feld</numerusform>
            <numerusform>noch %n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be kept for the next time.</source>
        <translation>Das Spiel konnte nicht für das nächste Mal aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to show all the notes?</source>
        <translation>Möchten Sie wirklich alle Notizen anzeigen?</translation>
    </message>
    <message>
        <source>Are you sure you want to automatically solve the puzzle?</source>
        <translation>Möchten Sie das Rätsel wirklich automatisch auflösen?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart the puzzle?</source>
        <translation>Möchten Sie das Rätsel wirklich neu beginnen?</translation>
    </message>
    <message>
        <source>You solved the puzzle!</source>
        <translation>Sie haben das Rätsel gelöst!</translation>
    </message>
    <message>
        <source>Your time is %1</source>
        <translation>Ihre Zeit: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spiel läuft</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Kein Rätsel</translation>
    </message>
    <message>
        <source>Typing in a puzzle</source>
        <translation>Rätsel wird eingegeben</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Wird gedruckt</translation>
    </message>
    <message>
        <source>Print &amp;Puzzle Book...</source>
        <translation>Rätsel&amp;heft drucken...</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>Schritt er&amp;klären</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left</source>
        <translation>
            <numerusform>noch %n Feld</numerusform>
            <numerusform>noch %n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
    <message>
        <source>&amp;Save Elsewhere...</source>
        <translation>&amp;Woanders speichern...</translation>
    </message>
    <message>
        <source>&amp;Close Without Keeping</source>
        <translation>&amp;Schließen ohne Aufbewahren</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>Rätsel &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy C&amp;urrent Numbers</source>
        <translation>Aktuelle &amp;Zahlen kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Rätsel &amp;einfügen</translation>
    </message>
    <message>
        <source>The puzzle&apos;s givens are on the clipboard as one line.</source>
        <translation>Die Vorgaben des Rätsels sind als eine Zeile in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The numbers on the board are on the clipboard as one line.</source>
        <translation>Die Zahlen auf dem Spielfeld sind als eine Zeile in der Zwischenablage.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: copy one as text first.</source>
        <translation>Die Zwischenablage enthält kein Rätsel: Kopieren Sie zuerst eines als Text.</translation>
    </message>
    <message numerus="yes">
        <source>Give one puzzle at a time: %n files were handed over.</source>
        <translation>
            <numerusform>Bitte immer nur ein Rätsel: %n Datei wurde übergeben.</numerusform>
            <numerusform>Bitte immer nur ein Rätsel: %n Dateien wurden übergeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::NewGameOptions_frm</name>
    <message>
        <source>New Puzzle Options</source>
        <translation>Optionen für neues Rätsel</translation>
    </message>
    <message>
        <source>Grid Size/Layout</source>
        <translation>Rasterformat</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Play a random puzzle</source>
        <translation>Zufälliges Rätsel spielen</translation>
    </message>
    <message>
        <source>Use the puzzle solver</source>
        <translation>Den Rätsellöser verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Sudoku Puzzle Options</source>
        <translation>Optionen: neues Sudoku</translation>
    </message>
    <message>
        <source>New Sudoku-X Puzzle Options</source>
        <translation>Optionen: neues Sudoku-X</translation>
    </message>
    <message>
        <source>New Tridoku Puzzle Options</source>
        <translation>Optionen: neues Tridoku</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Rätselart</translation>
    </message>
    <message>
        <source>The pasted puzzle</source>
        <translation>Das eingefügte Rätsel</translation>
    </message>
    <message numerus="yes">
        <source>%n givens</source>
        <translation>
            <numerusform>%n Vorgabe</numerusform>
            <numerusform>%n Vorgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::NewGame_frm</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Play Sudoku</source>
        <translation>Sudoku spielen</translation>
    </message>
    <message>
        <source>Play Sudoku-X</source>
        <translation>Sudoku-X spielen</translation>
    </message>
    <message>
        <source>Play Tridoku</source>
        <translation>Tridoku spielen</translation>
    </message>
    <message>
        <source>Continue the last game</source>
        <translation>Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>What&apos;s this? %1</source>
        <translation>Was ist das? %1</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Sudoku-X</source>
        <translation>Sudoku-X</translation>
    </message>
    <message>
        <source>Tridoku</source>
        <translation>Tridoku</translation>
    </message>
</context>
<context>
    <name>tessaly::PuzzleBook_frm</name>
    <message>
        <source>Print Puzzle Book</source>
        <translation>Rätselheft drucken</translation>
    </message>
    <message>
        <source>Add the solutions at the back</source>
        <translation>Die Lösungen hinten anfügen</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US-Letter</translation>
    </message>
    <message>
        <source>Printed at the top of every page</source>
        <translation>Steht oben auf jeder Seite</translation>
    </message>
    <message>
        <source>Puzzle &amp;type:</source>
        <translation>Rätsel&amp;art:</translation>
    </message>
    <message>
        <source>&amp;Grid size:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>A&amp;nzahl der Rätsel:</translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation>Rätsel pro S&amp;eite:</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pap&amp;ier:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>%v of %m puzzles</source>
        <translation>%v von %m Rätseln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Puzzle Book</source>
        <translation>Rätselheft</translation>
    </message>
    <message>
        <source>Save Puzzle Book as PDF</source>
        <translation>Rätselheft als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 puzzle book.pdf</source>
        <translation>Rätselheft %1.pdf</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Making the puzzles...</source>
        <translation>Die Rätsel werden erzeugt...</translation>
    </message>
    <message>
        <source>Printing the pages...</source>
        <translation>Die Seiten werden gedruckt...</translation>
    </message>
    <message>
        <source>Drawing the pages...</source>
        <translation>Die Seiten werden gezeichnet...</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 Rätsel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1 on %2 went to the printer.</source>
        <translation>%1 auf %2 an den Drucker geschickt.</translation>
    </message>
    <message>
        <source>%1 on %2 saved in %3.</source>
        <translation>%1 auf %2 in %3 gespeichert.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Abgebrochen: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Error printing</source>
        <translation>Fehler beim Drucken</translation>
    </message>
    <message>
        <source>The puzzle book could not be saved: %1.</source>
        <translation>Das Rätselheft konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Settings_frm</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every time</source>
        <translation>Bei jedem Start</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Time Penalties</source>
        <translation>Zeitstrafen</translation>
    </message>
    <message>
        <source>Time Penalties for help with Puzzles</source>
        <translation>Zeitstrafen für Hilfen beim Rätseln</translation>
    </message>
    <message>
        <source>Highlight Errors</source>
        <translation>Fehler zeigen</translation>
    </message>
    <message>
        <source>Show Cell Notes</source>
        <translation>Alle Notizen</translation>
    </message>
    <message>
        <source>Highlight Next Cell</source>
        <translation>Tipp zeigen</translation>
    </message>
    <message>
        <source>Solve One Cell</source>
        <translation>Feld lösen</translation>
    </message>
    <message>
        <source>Solve Puzzle</source>
        <translation>Rätsel auflösen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Highlight Current Row/Column/Block</source>
        <translation>Aktuelle Zeile/Spalte/Block hervorheben</translation>
    </message>
    <message>
        <source>Nomal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Cell Background</source>
        <translation>Feldhintergrund</translation>
    </message>
    <message>
        <source>Cell Hint</source>
        <translation>Feld mit Tipp</translation>
    </message>
    <message>
        <source>Cell Error</source>
        <translation>Feld mit Fehler</translation>
    </message>
    <message>
        <source>Sudoku-X Cell</source>
        <translation>Sudoku-X-Feld</translation>
    </message>
    <message>
        <source>Current Cell Border</source>
        <translation>Cursorrahmen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Automatic Check for Updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Some changes may not take effect until you start a new puzzle, or restart the application</source>
        <translation>Manche Änderungen wirken erst bei einem neuen Rätsel oder nach einem Neustart des Programms</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Tidy the notes when a number is placed</source>
        <translation>Notizen beim Setzen einer Zahl aufräumen</translation>
    </message>
    <message>
        <source>Show numbers repeated in a unit</source>
        <translation>Doppelte Zahlen einer Gruppe zeigen</translation>
    </message>
    <message>
        <source>Mark the numbers equal to the current cell&apos;s</source>
        <translation>Gleiche Zahlen wie im aktuellen Feld markieren</translation>
    </message>
    <message>
        <source>Pause when the window is left</source>
        <translation>Pausieren, wenn das Fenster verlassen wird</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>%1, normal</source>
        <translation>%1, normal</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, markiert</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Explain a Step</source>
        <translation>Schritt erklären</translation>
    </message>
    <message>
        <source>Notes in a grid</source>
        <translation>Notizen im Raster</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Uhr anzeigen</translation>
    </message>
</context>
<context>
    <name>tessaly::Statistics_frm</name>
    <message>
        <source>In play</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Solved by help</source>
        <translation>Mit Hilfe gelöst</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Rätselart</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Sudoku-X</source>
        <translation>Sudoku-X</translation>
    </message>
    <message>
        <source>Tridoku</source>
        <translation>Tridoku</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Finished without help:</source>
        <translation>Ohne Hilfe gelöst:</translation>
    </message>
    <message>
        <source>Finish rate:</source>
        <translation>Lösungsquote:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Bestzeit:</translation>
    </message>
    <message>
        <source>Median time:</source>
        <translation>Median der Zeiten:</translation>
    </message>
    <message>
        <source>Mean time:</source>
        <translation>Durchschnittszeit:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>The games you solved, of those that have ended</source>
        <translation>Ihre gelösten Spiele, gemessen an allen beendeten</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Lösungszeit</translation>
    </message>
    <message>
        <source>Median of the last 10</source>
        <translation>Median der letzten 10</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Gelöst am</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Hilfen</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Clear History...</source>
        <translation>Verlauf &amp;löschen...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The game history could not be read: %1.</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Noch keine gelösten Spiele</translation>
    </message>
    <message>
        <source>Export the game history</source>
        <translation>Spielverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tessaly history.csv</source>
        <translation>Tessaly-Verlauf.csv</translation>
    </message>
    <message>
        <source>The game history could not be exported: %1.</source>
        <translation>Der Spielverlauf konnte nicht exportiert werden: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the game history? Every finished game is removed from it; the hall of fame stays as it is.</source>
        <translation>Möchten Sie den Spielverlauf wirklich löschen? Jedes beendete Spiel wird daraus entfernt; die Bestenliste bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The game history could not be cleared: %1.</source>
        <translation>Der Spielverlauf konnte nicht gelöscht werden: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Update_frm</name>
    <message>
        <source>Check for update ...</source>
        <translation>Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>Checking for update please wait ...</source>
        <translation>Suche nach Updates, bitte warten ...</translation>
    </message>
    <message>
        <source> Checking for update please wait ...</source>
        <translation> Suche nach Updates, bitte warten ...</translation>
    </message>
    <message>
        <source> Complete ...</source>
        <translation> Fertig ...</translation>
    </message>
    <message>
        <source>No Update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>No new update</source>
        <translation>Kein neues Update</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to access website to check for new version</source>
        <translation>Die Website ist nicht erreichbar; nach einer neuen Version kann nicht gesucht werden</translation>
    </message>
</context>
<context>
    <name>tessaly::WhatsThis_frm</name>
    <message>
        <source>What is Sudoku?</source>
        <translation>Was ist Sudoku?</translation>
    </message>
    <message>
        <source>Sudoku puzzles are fun and are also a great way to test your logic skills. The aim of the puzzle is to enter a number between 1 and 9 in each cell of a grid. Various digits exist in some cells at the start of the game to help start you off and provide clues for solving the puzzle. Each row, column, and region must contain only one instance of each number.</source>
        <translation>Sudoku-Rätsel machen Spaß und sind eine großartige Übung für logisches Denken. Ziel ist es, in jedes Feld eines Rasters eine Zahl von 1 bis 9 einzutragen. Zu Beginn stehen in einigen Feldern schon Zahlen, die den Einstieg erleichtern und Hinweise zur Lösung geben. Jede Zeile, jede Spalte und jeder Block darf jede Zahl nur einmal enthalten.</translation>
    </message>
    <message>
        <source>A Sudoku Grid</source>
        <translation>Ein Sudoku-Raster</translation>
    </message>
    <message>
        <source>What is Sudoku-X?</source>
        <translation>Was ist Sudoku-X?</translation>
    </message>
    <message>
        <source>Sudoku X is one of the many variations of the standard sudoku game. The rules are similar to a standard sudoku game but in sudoku-x, the diagonals must also contain the unique numbers from 1 to 9 (or higher if playing with a larger grid).</source>
        <translation>Sudoku-X ist eine der vielen Varianten des klassischen Sudoku. Die Regeln sind dieselben, doch beim Sudoku-X müssen auch die beiden Diagonalen jede Zahl von 1 bis 9 genau einmal enthalten (bei größeren Rastern bis zu einer höheren Zahl).</translation>
    </message>
    <message>
        <source>A Sudoku-X Grid</source>
        <translation>Ein Sudoku-X-Raster</translation>
    </message>
    <message>
        <source>What is Tridoku?</source>
        <translation>Was ist Tridoku?</translation>
    </message>
    <message>
        <source>Tridoku is a new game based on the concept of sudoku but using triangles instead of squares.  The main grid is divided into smaller triangles (areas). Each area must contain the unique numbers 1 to 4, or 1 to 9 (depending on grid size). Also, each row (but not column) must contain the unique numbers 1 to 4 (or 1 to 9 with larger grids)</source>
        <translation>Tridoku ist ein neues Spiel nach dem Prinzip des Sudoku, aber mit Dreiecken statt Quadraten. Das große Raster ist in kleinere Dreiecke (Bereiche) geteilt. Jeder Bereich muss die Zahlen 1 bis 4 oder 1 bis 9 (je nach Rastergröße) je einmal enthalten. Auch jede Zeile (nicht aber jede Spalte) muss die Zahlen 1 bis 4 (bei größeren Rastern 1 bis 9) je einmal enthalten.</translation>
    </message>
    <message>
        <source>A Tridoku Grid</source>
        <translation>Ein Tridoku-Raster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
