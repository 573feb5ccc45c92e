<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>%1, given</source>
        <translation>%1, donné</translation>
    </message>
    <message>
        <source>empty, notes %1</source>
        <translation>vide, notes %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, error</source>
        <translation>%1, erreur</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, indice</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, upper triangle, %2</source>
        <translation>%1, triangle supérieur, %2</translation>
    </message>
    <message>
        <source>%1, lower triangle, %2</source>
        <translation>%1, triangle inférieur, %2</translation>
    </message>
</context>
<context>
    <name>EngineTexts</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Placing Numbers...</source>
        <translation>Placement des chiffres...</translation>
    </message>
    <message>
        <source>Generating a suitable puzzle...</source>
        <translation>Création d&apos;une grille adaptée...</translation>
    </message>
    <message>
        <source>Not solvable - Simplify...</source>
        <translation>Insoluble - simplification...</translation>
    </message>
    <message>
        <source>Multiple Solutions...</source>
        <translation>Plusieurs solutions...</translation>
    </message>
    <message>
        <source>Too Easy...</source>
        <translation>Trop facile...</translation>
    </message>
    <message>
        <source>Generated puzzle...</source>
        <translation>Grille créée...</translation>
    </message>
    <message>
        <source>Too Hard...</source>
        <translation>Trop difficile...</translation>
    </message>
    <message>
        <source>Unable to generate a puzzle that matches the grid size and difficulty you have selected.</source>
        <translation>Impossible de créer une grille de la taille et de la difficulté choisies.</translation>
    </message>
    <message>
        <source>Please choose a different difficulty level and try again.</source>
        <translation>Choisissez une autre difficulté et réessayez.</translation>
    </message>
    <message>
        <source>Input file is not valid. File not loaded.</source>
        <translation>Le fichier n&apos;est pas valide. Fichier non chargé.</translation>
    </message>
    <message>
        <source>The puzzle size or group count in the file is not a number. File not loaded.</source>
        <translation>La taille de la grille ou le nombre de blocs dans le fichier n&apos;est pas un nombre. Fichier non chargé.</translation>
    </message>
    <message>
        <source>The file is too large to be a puzzle file. File not loaded.</source>
        <translation>Le fichier est trop gros pour être un fichier de grille. Fichier non chargé.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>the file %1 could not be written (%2)</source>
        <translation>le fichier %1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>the file %1 could not be read (%2)</source>
        <translation>le fichier %1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the file %1 is larger than a hall of fame can be (%2 bytes), so it has been left as it is</source>
        <translation>le fichier %1 est plus grand que ne peut l&apos;être un palmarès (%2&#xa0;octets)&#xa0;; il a donc été laissé tel quel</translation>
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
        <translation>Saisissez votre grille, puis cliquez sur «&#xa0;Résoudre&#xa0;».</translation>
    </message>
</context>
<context>
    <name>NewRecordTime</name>
    <message>
        <source>Your time could not be saved in the hall of fame: %1.</source>
        <translation>Votre temps n&apos;a pas pu être inscrit au palmarès&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>You have made it into the hall of fame. Please enter your name.</source>
        <translation>Vous entrez au palmarès. Saisissez votre nom.</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Error Number: %1</source>
        <translation>Numéro d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>An unexpected error occured opening the sudoku file. Please email %1 with details of the error.</source>
        <translation>Une erreur inattendue s&apos;est produite à l&apos;ouverture du fichier de grille. Merci d&apos;écrire à %1 en décrivant l&apos;erreur.</translation>
    </message>
    <message>
        <source>An unexpected error occured saving the sudoku file. Please email %1 with details of the error.</source>
        <translation>Une erreur inattendue s&apos;est produite à l&apos;enregistrement du fichier de grille. Merci d&apos;écrire à %1 en décrivant l&apos;erreur.</translation>
    </message>
    <message>
        <source>Do you also want to save the current status of the puzzle?</source>
        <translation>Voulez-vous aussi enregistrer l&apos;état actuel de la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Please select the file to load the puzzle from...</source>
        <translation>Choisissez le fichier d&apos;où charger la grille...</translation>
    </message>
    <message>
        <source>Please select the location to save the puzzle to...</source>
        <translation>Choisissez où enregistrer la grille...</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tessaly files (*.tsy *.sud)</source>
        <translation>Fichiers Tessaly (*.tsy *.sud)</translation>
    </message>
    <message>
        <source>Puzzles (*.tsy *.sud *.txt *.sdk *.ss)</source>
        <translation>Grilles (*.tsy *.sud *.txt *.sdk *.ss)</translation>
    </message>
    <message>
        <source>Puzzle texts (*.txt *.sdk *.ss)</source>
        <translation>Grilles en texte (*.txt *.sdk *.ss)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Please select printer...</source>
        <translation>Choisissez une imprimante...</translation>
    </message>
    <message>
        <source>Error printing</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
</context>
<context>
    <name>PuzzleBook</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Cahier de grilles</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Très difficile</translation>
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
        <translation>Solutions</translation>
    </message>
    <message>
        <source>%1: Solutions</source>
        <translation>%1&#xa0;: solutions</translation>
    </message>
</context>
<context>
    <name>PuzzleBook_frm</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>File already exists, or invalid filename specified. File not saved.</source>
        <translation>Le fichier existe déjà ou le nom de fichier n&apos;est pas valide. Fichier non enregistré.</translation>
    </message>
    <message>
        <source>File does not exist, or invalid filename specified</source>
        <translation>Le fichier n&apos;existe pas ou le nom de fichier n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Do you also want to load the puzzle status from the saved puzzle file?</source>
        <translation>Voulez-vous aussi charger l&apos;état de la partie depuis le fichier enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>There was an error loading the current status of the puzzle.</source>
        <translation>Une erreur s&apos;est produite au chargement de l&apos;état de la partie.</translation>
    </message>
</context>
<context>
    <name>PuzzleIntoPlay</name>
    <message>
        <source>Puzzle is not solvable</source>
        <translation>La grille n&apos;a pas de solution</translation>
    </message>
    <message>
        <source>This puzzle has multiple solutions. Do you want to solve it anyway?</source>
        <translation>Cette grille a plusieurs solutions. Voulez-vous quand même la résoudre&#xa0;?</translation>
    </message>
    <message>
        <source>This puzzle has been rated by the Tessaly solver as &apos;%1&apos;</source>
        <translation>Le solveur de Tessaly a classé cette grille «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>ResumeFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>ScreenMode</name>
    <message>
        <source>Game Paused.</source>
        <translation>Partie en pause.</translation>
    </message>
    <message>
        <source>Click here to continue playing.</source>
        <translation>Cliquez ici pour reprendre la partie.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is larger than %2 bytes and could not be set aside; the game may start slowly.</source>
        <translation>Le fichier des paramètres %1 dépasse %2&#xa0;octets et n&apos;a pas pu être mis de côté&#xa0;; le jeu risque de démarrer lentement.</translation>
    </message>
    <message>
        <source>The settings file %1 was larger than %2 bytes, more than any the game writes. It has been set aside as %3 and the default settings are used.</source>
        <translation>Le fichier des paramètres %1 dépassait %2&#xa0;octets, plus que tout fichier écrit par le jeu. Il a été mis de côté sous le nom %3 et les paramètres par défaut sont utilisés.</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>There is no puzzle in the text: a puzzle is its numbers row by row, 1-9 or A-F, with . or 0 for an empty cell.</source>
        <translation>Le texte ne contient aucune grille&#xa0;: une grille, ce sont ses chiffres rangée par rangée, 1-9 ou A-F, avec . ou 0 pour une case vide.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &apos;%3&apos; is not a number (1-9, A-F), an empty cell (. 0 _ - *) or a separator (blanks | + = ,).</source>
        <translation>Ligne %1, colonne %2&#xa0;: «&#xa0;%3&#xa0;» n&apos;est ni un chiffre (1-9, A-F), ni une case vide (. 0 _ - *), ni un séparateur (espaces | + = ,).</translation>
    </message>
    <message>
        <source>Line %1, column %2: &apos;%3&apos; is %4, past the numbers %5 of a %6x%6 grid.</source>
        <translation>Ligne %1, colonne %2&#xa0;: «&#xa0;%3&#xa0;» vaut %4, au-delà des chiffres %5 d&apos;une grille %6x%6.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second puzzle, where line %3 holds a whole one of %4 cells. Give one puzzle at a time.</source>
        <translation>Ligne %1, colonne %2&#xa0;: une deuxième grille, alors que la ligne %3 en contient déjà une entière de %4 cases. Une grille à la fois.</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells, where the other rows have %3.</source>
        <translation>La ligne %1 a %2 cases, alors que les autres rangées en ont %3.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the cells end here after %3, where a puzzle has %4.</source>
        <translation>Ligne %1, colonne %2&#xa0;: les cases s&apos;arrêtent ici après %3, alors qu&apos;une grille en a %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a cell past the %3 of the largest puzzle (15x15).</source>
        <translation>Ligne %1, colonne %2&#xa0;: une case de plus que les %3 de la plus grande grille (15x15).</translation>
    </message>
    <message>
        <source>The text is not a puzzle Tessaly can read.</source>
        <translation>Ce texte n&apos;est pas une grille que Tessaly sait lire.</translation>
    </message>
    <message>
        <source>It is far longer than any puzzle.</source>
        <translation>Il est bien plus long que n&apos;importe quelle grille.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Sudoku, Sudoku-X and Tridoku puzzles, made and rated by the game.</source>
        <translation>Grilles de Sudoku, Sudoku-X et Tridoku, créées et classées par le jeu.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A puzzle file (.tsy) to open.</source>
        <translation>Un fichier de grille (.tsy) à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Open the puzzle file &lt;FILE&gt;.</source>
        <translation>Ouvre le fichier de grille &lt;FICHIER&gt;.</translation>
    </message>
    <message>
        <source>Start on a new puzzle from the generator; LAYOUT and DIFFICULTY follow &lt;TYPE&gt;. TYPE is sudoku, sudokux or tridoku; LAYOUT 4, 6, 8, 9, 10, 126, 124, 14 or 15 (tridoku 4 or 9); DIFFICULTY easy, average, hard, difficult or any.</source>
        <translation>Commence une nouvelle grille créée par le générateur&#xa0;; FORMAT et DIFFICULTÉ suivent &lt;TYPE&gt;. TYPE vaut sudoku, sudokux ou tridoku&#xa0;; FORMAT 4, 6, 8, 9, 10, 126, 124, 14 ou 15 (tridoku 4 ou 9)&#xa0;; DIFFICULTÉ easy, average, hard, difficult ou any.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>usage: tessaly [FILE.tsy | --puzzle FILE.tsy | --generate sudoku|sudokux|tridoku LAYOUT easy|average|hard|difficult|any | --help | --version]</source>
        <translation>utilisation&#xa0;: tessaly [FICHIER.tsy | --puzzle FICHIER.tsy | --generate sudoku|sudokux|tridoku FORMAT easy|average|hard|difficult|any | --help | --version]</translation>
    </message>
</context>
<context>
    <name>StepWording</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the block of rows %1–%2, columns %3–%4</source>
        <translation>le bloc des lignes %1 à %2 et des colonnes %3 à %4</translation>
    </message>
    <message>
        <source>A mistake</source>
        <translation>Une erreur</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Naked set</source>
        <translation>Sous-ensemble nu</translation>
    </message>
    <message>
        <source>A guess is needed</source>
        <translation>Il faut faire un essai</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>la case ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the upper triangle of pair (%1, %2)</source>
        <translation>le triangle supérieur de la paire (%1, %2)</translation>
    </message>
    <message>
        <source>the lower triangle of pair (%1, %2)</source>
        <translation>le triangle inférieur de la paire (%1, %2)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>the upper triangles of row %1</source>
        <translation>les triangles supérieurs de la ligne %1</translation>
    </message>
    <message>
        <source>the lower triangles of row %1</source>
        <translation>les triangles inférieurs de la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>the diagonal from top left to bottom right</source>
        <translation>la diagonale allant du coin supérieur gauche au coin inférieur droit</translation>
    </message>
    <message>
        <source>the diagonal from top right to bottom left</source>
        <translation>la diagonale allant du coin supérieur droit au coin inférieur gauche</translation>
    </message>
    <message>
        <source>the upper triangles of column %1</source>
        <translation>les triangles supérieurs de la colonne %1</translation>
    </message>
    <message>
        <source>the lower triangles of column %1</source>
        <translation>les triangles inférieurs de la colonne %1</translation>
    </message>
    <message>
        <source>the upper area of %1</source>
        <translation>la zone supérieure dans %1</translation>
    </message>
    <message>
        <source>the lower area of %1</source>
        <translation>la zone inférieure dans %1</translation>
    </message>
    <message>
        <source>The %1 in %2 does not belong there.</source>
        <translation>Le %1 dans %2 n&apos;est pas à sa place.</translation>
    </message>
    <message>
        <source>The %1 in %2 does not belong there: %3 already has a %1.</source>
        <translation>Le %1 dans %2 n&apos;est pas à sa place&#xa0;: il y a déjà un %1 dans %3.</translation>
    </message>
    <message>
        <source>%1: the only number left for this triangle is %2; every other number already stands in its row, its column or its area.</source>
        <translation>Seul le %2 est encore possible dans %1&#xa0;: tous les autres chiffres figurent déjà dans sa ligne, sa colonne ou sa zone.</translation>
    </message>
    <message>
        <source>%1: the only number left for this cell is %2; every other number already stands in its row, its column, its block or its diagonal.</source>
        <translation>Seul le %2 est encore possible dans %1&#xa0;: tous les autres chiffres figurent déjà dans sa ligne, sa colonne, son bloc ou sa diagonale.</translation>
    </message>
    <message>
        <source>%1: the only number left for this cell is %2; every other number already stands in its row, its column or its block.</source>
        <translation>Seul le %2 est encore possible dans %1&#xa0;: tous les autres chiffres figurent déjà dans sa ligne, sa colonne ou son bloc.</translation>
    </message>
    <message>
        <source>%1: the only place left for %2 in %3.</source>
        <translation>Dans %3, le %2 ne peut plus aller que dans %1.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message numerus="yes">
        <source>In %1, the %n outlined triangles can hold only %2 between them, so no other triangle there can hold these numbers: take out %3.</source>
        <translation>
            <numerusform>Dans %1, le triangle entouré ne peut contenir que %2&#xa0;; aucun autre triangle ne peut donc y recevoir ce chiffre&#xa0;: éliminez %3.</numerusform>
            <numerusform>Dans %1, les %n triangles entourés ne peuvent contenir ensemble que %2&#xa0;; aucun autre triangle ne peut donc y recevoir ces chiffres&#xa0;: éliminez %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, the %n outlined cells can hold only %2 between them, so no other cell there can hold these numbers: take out %3.</source>
        <translation>
            <numerusform>Dans %1, la case entourée ne peut contenir que %2&#xa0;; aucune autre case ne peut donc y recevoir ce chiffre&#xa0;: éliminez %3.</numerusform>
            <numerusform>Dans %1, les %n cases entourées ne peuvent contenir ensemble que %2&#xa0;; aucune autre case ne peut donc y recevoir ces chiffres&#xa0;: éliminez %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the removals</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Logic alone cannot go on from here: %1 has the fewest candidates, %2. Try one and see where it leads; Apply puts in the right one.</source>
        <translation>La logique seule ne permet plus d&apos;avancer&#xa0;: %1 a le moins de candidats (%2). Essayez-en un et voyez où il mène&#xa0;; «&#xa0;Appliquer&#xa0;» place le bon.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>A new version (V%1) is available for download. Do you want to download it now?</source>
        <translation>Une nouvelle version (V%1) est disponible au téléchargement. Voulez-vous la télécharger maintenant&#xa0;?</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Every puzzle is made, rated and checked by the game&apos;s own solver. Written in C++ with Qt.</source>
        <translation>Chaque grille est créée, classée et vérifiée par le solveur du jeu lui-même. Écrit en C++ avec Qt.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExplainStep_frm</name>
    <message>
        <source>Explain a Step</source>
        <translation>Expliquer une étape</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Carry the step out (%1)</source>
        <translation>Effectuer l&apos;étape (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>Fermer (%1)</translation>
    </message>
</context>
<context>
    <name>tessaly::HallOfFame_frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Type de grille</translation>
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
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source> Who</source>
        <translation> Qui</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>The hall of fame could not be read: %1.</source>
        <translation>Le palmarès n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Help_frm</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Aide</translation>
    </message>
    <message>
        <source>Mouse Controls</source>
        <translation>Commandes à la souris</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Left click on a cell to highlight it and make it active. You can then enter numbers into the active cell by clicking on the numbers above the sudoku grid, or by pressing the relevant number on your keyboard.</source>
        <translation>Un clic gauche sur une case la met en évidence et la rend active. Entrez-y ensuite des chiffres en cliquant sur ceux au-dessus de la grille ou en tapant le chiffre au clavier.</translation>
    </message>
    <message>
        <source>Pen Mode: Select the &apos;Pen&apos; tool when you are sure of a number. Once &apos;Pen Mode&apos; is selected, enter the number into the active cell using your keyboard, or the numbers at the top of the sudoku grid.</source>
        <translation>Stylo&#xa0;: choisissez le stylo quand vous êtes sûr d&apos;un chiffre, puis entrez-le dans la case active au clavier ou avec les chiffres au-dessus de la grille.</translation>
    </message>
    <message>
        <source>Pencil Mode: Select this tool to enter more than one number (notes) into the active cell. This can be useful to keep track of possible solutions to a particular cell.</source>
        <translation>Crayon&#xa0;: cet outil inscrit plusieurs chiffres (notes) dans la case active, pour garder trace des solutions possibles d&apos;une case.</translation>
    </message>
    <message>
        <source>Keyboard Controls</source>
        <translation>Commandes au clavier</translation>
    </message>
    <message>
        <source>Up, Down, Left, Right</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Moves the current highlighted cell around the grid</source>
        <translation>Déplace la case en évidence dans la grille</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Alternates between &apos;Pen&apos; and &apos;Pencil&apos; mode (see above).</source>
        <translation>Bascule entre «&#xa0;Stylo&#xa0;» et «&#xa0;Crayon&#xa0;» (voir plus haut).</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pauses/Unpauses the timer</source>
        <translation>Met en pause ou relance le chronomètre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Deletes the contents of the currently highlighted cell.</source>
        <translation>Efface le contenu de la case en évidence.</translation>
    </message>
    <message>
        <source>1-9,A-F</source>
        <translation>1-9,A-F</translation>
    </message>
    <message>
        <source>Places a guess, or a note (depending on whether you are in &apos;Pen&apos; or &apos;Pencil&apos; mode).</source>
        <translation>Place un chiffre ou une note (selon que le mode «&#xa0;Stylo&#xa0;» ou «&#xa0;Crayon&#xa0;» est choisi).</translation>
    </message>
</context>
<context>
    <name>tessaly::InfoWindow</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>tessaly::Main_frm</name>
    <message>
        <source>The last game could not be read; it has been set aside.</source>
        <translation>La dernière partie n&apos;a pas pu être lue&#xa0;; elle a été mise de côté.</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Puzzle...</source>
        <translation>&amp;Nouvelle grille...</translation>
    </message>
    <message>
        <source>&amp;Open a saved game...</source>
        <translation>&amp;Ouvrir une partie enregistrée...</translation>
    </message>
    <message>
        <source>&amp;Save this game...</source>
        <translation>&amp;Enregistrer cette partie...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>Show &amp;Errors</source>
        <translation>Afficher les &amp;erreurs</translation>
    </message>
    <message>
        <source>Show All &amp;Notes</source>
        <translation>Afficher toutes les &amp;notes</translation>
    </message>
    <message>
        <source>Show &amp;Hint</source>
        <translation>Afficher un &amp;indice</translation>
    </message>
    <message>
        <source>Sol&amp;ve Selected Cell</source>
        <translation>Résoudre la case &amp;sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Solve Puzzle</source>
        <translation>Résoudre la &amp;grille</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>Pa&amp;lmarès</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Tessaly &amp;Online</source>
        <translation>Tessaly en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message numerus="yes">
        <source>%n cells left</source>
        <translation>
            <numerusform>%n case restante</numerusform>
            <numerusform>%n cases restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be kept for the next time.</source>
        <translation>La partie n&apos;a pas pu être conservée pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Are you sure you want to show all the notes?</source>
        <translation>Voulez-vous vraiment afficher toutes les notes&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to automatically solve the puzzle?</source>
        <translation>Voulez-vous vraiment résoudre automatiquement la grille&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart the puzzle?</source>
        <translation>Voulez-vous vraiment recommencer la grille&#xa0;?</translation>
    </message>
    <message>
        <source>You solved the puzzle!</source>
        <translation>Vous avez résolu la grille&#xa0;!</translation>
    </message>
    <message>
        <source>Your time is %1</source>
        <translation>Votre temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Taille normale</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Partie en cours</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Aucune grille</translation>
    </message>
    <message>
        <source>Typing in a puzzle</source>
        <translation>Saisie d&apos;une grille</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Print &amp;Puzzle Book...</source>
        <translation>Imprimer un &amp;cahier de grilles...</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>E&amp;xpliquer une étape</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left</source>
        <translation>
            <numerusform>%n case restante</numerusform>
            <numerusform>%n cases restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Save Elsewhere...</source>
        <translation>&amp;Enregistrer ailleurs...</translation>
    </message>
    <message>
        <source>&amp;Close Without Keeping</source>
        <translation>&amp;Fermer sans conserver</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>Copier la &amp;grille</translation>
    </message>
    <message>
        <source>Copy C&amp;urrent Numbers</source>
        <translation>Copier les chiffres &amp;actuels</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Co&amp;ller une grille</translation>
    </message>
    <message>
        <source>The puzzle&apos;s givens are on the clipboard as one line.</source>
        <translation>Les chiffres donnés de la grille sont dans le presse-papiers, sur une ligne.</translation>
    </message>
    <message>
        <source>The numbers on the board are on the clipboard as one line.</source>
        <translation>Les chiffres de la grille sont dans le presse-papiers, sur une ligne.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: copy one as text first.</source>
        <translation>Le presse-papiers ne contient aucune grille&#xa0;: copiez-en d&apos;abord une sous forme de texte.</translation>
    </message>
    <message numerus="yes">
        <source>Give one puzzle at a time: %n files were handed over.</source>
        <translation>
            <numerusform>Une grille à la fois&#xa0;: %n fichier a été déposé.</numerusform>
            <numerusform>Une grille à la fois&#xa0;: %n fichiers ont été déposés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::NewGameOptions_frm</name>
    <message>
        <source>New Puzzle Options</source>
        <translation>Options de la nouvelle grille</translation>
    </message>
    <message>
        <source>Grid Size/Layout</source>
        <translation>Format de grille</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Play a random puzzle</source>
        <translation>Jouer une grille au hasard</translation>
    </message>
    <message>
        <source>Use the puzzle solver</source>
        <translation>Utiliser le solveur de grilles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Sudoku Puzzle Options</source>
        <translation>Options du nouveau Sudoku</translation>
    </message>
    <message>
        <source>New Sudoku-X Puzzle Options</source>
        <translation>Options du nouveau Sudoku-X</translation>
    </message>
    <message>
        <source>New Tridoku Puzzle Options</source>
        <translation>Options du nouveau Tridoku</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Type de grille</translation>
    </message>
    <message>
        <source>The pasted puzzle</source>
        <translation>La grille collée</translation>
    </message>
    <message numerus="yes">
        <source>%n givens</source>
        <translation>
            <numerusform>%n chiffre donné</numerusform>
            <numerusform>%n chiffres donnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::NewGame_frm</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Play Sudoku</source>
        <translation>Jouer au Sudoku</translation>
    </message>
    <message>
        <source>Play Sudoku-X</source>
        <translation>Jouer au Sudoku-X</translation>
    </message>
    <message>
        <source>Play Tridoku</source>
        <translation>Jouer au Tridoku</translation>
    </message>
    <message>
        <source>Continue the last game</source>
        <translation>Reprendre la dernière partie</translation>
    </message>
    <message>
        <source>What&apos;s this? %1</source>
        <translation>Qu&apos;est-ce que c&apos;est&#xa0;? %1</translation>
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
        <translation>Imprimer un cahier de grilles</translation>
    </message>
    <message>
        <source>Add the solutions at the back</source>
        <translation>Ajouter les solutions à la fin</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Printed at the top of every page</source>
        <translation>Imprimé en haut de chaque page</translation>
    </message>
    <message>
        <source>Puzzle &amp;type:</source>
        <translation>&amp;Type de grille&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Grid size:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Nombre de grilles&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation>Grilles par &amp;page&#xa0;:</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>P&amp;apier&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Tit&amp;re&#xa0;:</translation>
    </message>
    <message>
        <source>%v of %m puzzles</source>
        <translation>%v sur %m grilles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Puzzle Book</source>
        <translation>Cahier de grilles</translation>
    </message>
    <message>
        <source>Save Puzzle Book as PDF</source>
        <translation>Enregistrer le cahier de grilles en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 puzzle book.pdf</source>
        <translation>Cahier de grilles %1.pdf</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Making the puzzles...</source>
        <translation>Création des grilles...</translation>
    </message>
    <message>
        <source>Printing the pages...</source>
        <translation>Impression des pages...</translation>
    </message>
    <message>
        <source>Drawing the pages...</source>
        <translation>Dessin des pages...</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 grille</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>%1 on %2 went to the printer.</source>
        <translation>Envoyé à l&apos;imprimante&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>%1 on %2 saved in %3.</source>
        <translation>Enregistré dans %3&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Annulé&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Error printing</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>The puzzle book could not be saved: %1.</source>
        <translation>Le cahier de grilles n&apos;a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Settings_frm</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every time</source>
        <translation>À chaque démarrage</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Time Penalties</source>
        <translation>Pénalités</translation>
    </message>
    <message>
        <source>Time Penalties for help with Puzzles</source>
        <translation>Pénalités de temps pour l&apos;aide</translation>
    </message>
    <message>
        <source>Highlight Errors</source>
        <translation>Voir les erreurs</translation>
    </message>
    <message>
        <source>Show Cell Notes</source>
        <translation>Voir les notes</translation>
    </message>
    <message>
        <source>Highlight Next Cell</source>
        <translation>Voir un indice</translation>
    </message>
    <message>
        <source>Solve One Cell</source>
        <translation>Résoudre une case</translation>
    </message>
    <message>
        <source>Solve Puzzle</source>
        <translation>Résoudre la grille</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Highlight Current Row/Column/Block</source>
        <translation>Surligner ligne/colonne/bloc actuels</translation>
    </message>
    <message>
        <source>Nomal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Surligné</translation>
    </message>
    <message>
        <source>Cell Background</source>
        <translation>Fond de case</translation>
    </message>
    <message>
        <source>Cell Hint</source>
        <translation>Case d&apos;indice</translation>
    </message>
    <message>
        <source>Cell Error</source>
        <translation>Case erronée</translation>
    </message>
    <message>
        <source>Sudoku-X Cell</source>
        <translation>Case Sudoku-X</translation>
    </message>
    <message>
        <source>Current Cell Border</source>
        <translation>Cadre du curseur</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Automatic Check for Updates</source>
        <translation>Recherche automatique de mises à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Some changes may not take effect until you start a new puzzle, or restart the application</source>
        <translation>Certaines modifications ne prendront effet qu&apos;avec une nouvelle grille ou au redémarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Tidy the notes when a number is placed</source>
        <translation>Nettoyer les notes quand un chiffre est placé</translation>
    </message>
    <message>
        <source>Show numbers repeated in a unit</source>
        <translation>Signaler les chiffres en double</translation>
    </message>
    <message>
        <source>Mark the numbers equal to the current cell&apos;s</source>
        <translation>Marquer les chiffres égaux à celui de la case</translation>
    </message>
    <message>
        <source>Pause when the window is left</source>
        <translation>Pause quand on quitte la fenêtre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>%1, normal</source>
        <translation>%1, normal</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, surligné</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Explain a Step</source>
        <translation>Expliquer une étape</translation>
    </message>
    <message>
        <source>Notes in a grid</source>
        <translation>Notes en grille</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Afficher le chronomètre</translation>
    </message>
</context>
<context>
    <name>tessaly::Statistics_frm</name>
    <message>
        <source>In play</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>Solved by help</source>
        <translation>Résolue avec aide</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Type de grille</translation>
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
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Finished without help:</source>
        <translation>Résolues sans aide&#xa0;:</translation>
    </message>
    <message>
        <source>Finish rate:</source>
        <translation>Taux de réussite&#xa0;:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Meilleur temps&#xa0;:</translation>
    </message>
    <message>
        <source>Median time:</source>
        <translation>Temps médian&#xa0;:</translation>
    </message>
    <message>
        <source>Mean time:</source>
        <translation>Temps moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Plus longue série&#xa0;:</translation>
    </message>
    <message>
        <source>The games you solved, of those that have ended</source>
        <translation>Les parties que vous avez résolues, parmi celles qui sont terminées</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Temps de résolution</translation>
    </message>
    <message>
        <source>Median of the last 10</source>
        <translation>Médiane des 10 dernières</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Résolue le</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Aides</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Clear History...</source>
        <translation>E&amp;ffacer l&apos;historique...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>The game history could not be read: %1.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Aucune partie résolue pour l&apos;instant</translation>
    </message>
    <message>
        <source>Export the game history</source>
        <translation>Exporter l&apos;historique des parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tessaly history.csv</source>
        <translation>Historique Tessaly.csv</translation>
    </message>
    <message>
        <source>The game history could not be exported: %1.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être exporté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the game history? Every finished game is removed from it; the hall of fame stays as it is.</source>
        <translation>Voulez-vous vraiment effacer l&apos;historique des parties&#xa0;? Toutes les parties terminées en seront retirées&#xa0;; le palmarès restera tel quel.</translation>
    </message>
    <message>
        <source>The game history could not be cleared: %1.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être effacé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Update_frm</name>
    <message>
        <source>Check for update ...</source>
        <translation>Recherche de mise à jour ...</translation>
    </message>
    <message>
        <source>Checking for update please wait ...</source>
        <translation>Recherche de mise à jour, veuillez patienter ...</translation>
    </message>
    <message>
        <source> Checking for update please wait ...</source>
        <translation> Recherche de mise à jour, veuillez patienter ...</translation>
    </message>
    <message>
        <source> Complete ...</source>
        <translation> Terminé ...</translation>
    </message>
    <message>
        <source>No Update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>No new update</source>
        <translation>Aucune nouvelle mise à jour</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to access website to check for new version</source>
        <translation>Impossible d&apos;accéder au site web pour rechercher une nouvelle version</translation>
    </message>
</context>
<context>
    <name>tessaly::WhatsThis_frm</name>
    <message>
        <source>What is Sudoku?</source>
        <translation>Qu&apos;est-ce que le Sudoku&#xa0;?</translation>
    </message>
    <message>
        <source>Sudoku puzzles are fun and are also a great way to test your logic skills. The aim of the puzzle is to enter a number between 1 and 9 in each cell of a grid. Various digits exist in some cells at the start of the game to help start you off and provide clues for solving the puzzle. Each row, column, and region must contain only one instance of each number.</source>
        <translation>Les grilles de sudoku sont amusantes et mettent votre logique à l&apos;épreuve. Le but est d&apos;inscrire un chiffre de 1 à 9 dans chaque case d&apos;une grille. Au départ, quelques cases contiennent déjà des chiffres qui vous aident à commencer et donnent des indices pour la résolution. Chaque ligne, colonne et région ne doit contenir chaque chiffre qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>A Sudoku Grid</source>
        <translation>Exemple de Sudoku</translation>
    </message>
    <message>
        <source>What is Sudoku-X?</source>
        <translation>Qu&apos;est-ce que le Sudoku-X&#xa0;?</translation>
    </message>
    <message>
        <source>Sudoku X is one of the many variations of the standard sudoku game. The rules are similar to a standard sudoku game but in sudoku-x, the diagonals must also contain the unique numbers from 1 to 9 (or higher if playing with a larger grid).</source>
        <translation>Le sudoku X est l&apos;une des nombreuses variantes du sudoku classique. Les règles sont les mêmes, mais au sudoku X les diagonales doivent elles aussi contenir une seule fois chaque chiffre de 1 à 9 (ou plus sur une grille plus grande).</translation>
    </message>
    <message>
        <source>A Sudoku-X Grid</source>
        <translation>Exemple de Sudoku-X</translation>
    </message>
    <message>
        <source>What is Tridoku?</source>
        <translation>Qu&apos;est-ce que le Tridoku&#xa0;?</translation>
    </message>
    <message>
        <source>Tridoku is a new game based on the concept of sudoku but using triangles instead of squares.  The main grid is divided into smaller triangles (areas). Each area must contain the unique numbers 1 to 4, or 1 to 9 (depending on grid size). Also, each row (but not column) must contain the unique numbers 1 to 4 (or 1 to 9 with larger grids)</source>
        <translation>Le tridoku est un nouveau jeu fondé sur le principe du sudoku, mais avec des triangles au lieu de carrés. La grande grille est divisée en triangles plus petits (zones). Chaque zone doit contenir une seule fois les chiffres de 1 à 4, ou de 1 à 9 (selon la taille de la grille). Chaque ligne (mais pas chaque colonne) doit aussi contenir une seule fois les chiffres de 1 à 4 (de 1 à 9 sur les grandes grilles).</translation>
    </message>
    <message>
        <source>A Tridoku Grid</source>
        <translation>Exemple de Tridoku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
