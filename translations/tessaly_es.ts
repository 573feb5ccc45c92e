<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>%1, given</source>
        <translation>%1, dado</translation>
    </message>
    <message>
        <source>empty, notes %1</source>
        <translation>vacía, notas %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, error</source>
        <translation>%1, error</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, pista</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, upper triangle, %2</source>
        <translation>%1, triángulo superior, %2</translation>
    </message>
    <message>
        <source>%1, lower triangle, %2</source>
        <translation>%1, triángulo inferior, %2</translation>
    </message>
</context>
<context>
    <name>EngineTexts</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Placing Numbers...</source>
        <translation>Colocando números...</translation>
    </message>
    <message>
        <source>Generating a suitable puzzle...</source>
        <translation>Generando un puzle adecuado...</translation>
    </message>
    <message>
        <source>Not solvable - Simplify...</source>
        <translation>Sin solución - simplificando...</translation>
    </message>
    <message>
        <source>Multiple Solutions...</source>
        <translation>Varias soluciones...</translation>
    </message>
    <message>
        <source>Too Easy...</source>
        <translation>Demasiado fácil...</translation>
    </message>
    <message>
        <source>Generated puzzle...</source>
        <translation>Puzle generado...</translation>
    </message>
    <message>
        <source>Too Hard...</source>
        <translation>Demasiado difícil...</translation>
    </message>
    <message>
        <source>Unable to generate a puzzle that matches the grid size and difficulty you have selected.</source>
        <translation>No se ha podido generar un puzle del tamaño y la dificultad elegidos.</translation>
    </message>
    <message>
        <source>Please choose a different difficulty level and try again.</source>
        <translation>Elija otra dificultad y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Input file is not valid. File not loaded.</source>
        <translation>El archivo no es válido. No se ha cargado.</translation>
    </message>
    <message>
        <source>The puzzle size or group count in the file is not a number. File not loaded.</source>
        <translation>El tamaño del puzle o el número de bloques del archivo no es un número. No se ha cargado el archivo.</translation>
    </message>
    <message>
        <source>The file is too large to be a puzzle file. File not loaded.</source>
        <translation>El archivo es demasiado grande para ser un archivo de puzle. No se ha cargado.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>the file %1 could not be written (%2)</source>
        <translation>no se ha podido escribir el archivo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>the file %1 could not be read (%2)</source>
        <translation>no se ha podido leer el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se ha podido crear la carpeta %1</translation>
    </message>
    <message>
        <source>the file %1 is larger than a hall of fame can be (%2 bytes), so it has been left as it is</source>
        <translation>el archivo %1 es mayor de lo que puede ser un salón de la fama (%2 bytes), así que se ha dejado como está</translation>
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
        <translation>Escriba su puzle en la cuadrícula y, cuando termine, haga clic en «Resolver».</translation>
    </message>
</context>
<context>
    <name>NewRecordTime</name>
    <message>
        <source>Your time could not be saved in the hall of fame: %1.</source>
        <translation>No se ha podido guardar su tiempo en el salón de la fama: %1.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>You have made it into the hall of fame. Please enter your name.</source>
        <translation>Ha entrado en el salón de la fama. Escriba su nombre.</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Error Number: %1</source>
        <translation>Número de error: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>An unexpected error occured opening the sudoku file. Please email %1 with details of the error.</source>
        <translation>Se ha producido un error inesperado al abrir el archivo del puzle. Escriba a %1 con los detalles del error.</translation>
    </message>
    <message>
        <source>An unexpected error occured saving the sudoku file. Please email %1 with details of the error.</source>
        <translation>Se ha producido un error inesperado al guardar el archivo del puzle. Escriba a %1 con los detalles del error.</translation>
    </message>
    <message>
        <source>Do you also want to save the current status of the puzzle?</source>
        <translation>¿Desea guardar también el estado actual de la partida?</translation>
    </message>
    <message>
        <source>Please select the file to load the puzzle from...</source>
        <translation>Elija el archivo del que cargar el puzle...</translation>
    </message>
    <message>
        <source>Please select the location to save the puzzle to...</source>
        <translation>Elija dónde guardar el puzle...</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tessaly files (*.tsy *.sud)</source>
        <translation>Archivos de Tessaly (*.tsy *.sud)</translation>
    </message>
    <message>
        <source>Puzzles (*.tsy *.sud *.txt *.sdk *.ss)</source>
        <translation>Puzles (*.tsy *.sud *.txt *.sdk *.ss)</translation>
    </message>
    <message>
        <source>Puzzle texts (*.txt *.sdk *.ss)</source>
        <translation>Puzles en texto (*.txt *.sdk *.ss)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Please select printer...</source>
        <translation>Elija una impresora...</translation>
    </message>
    <message>
        <source>Error printing</source>
        <translation>Error al imprimir</translation>
    </message>
</context>
<context>
    <name>PuzzleBook</name>
    <message>
        <source>Puzzle Book</source>
        <translation>Cuaderno de puzles</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Muy difícil</translation>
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
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>%1: Solutions</source>
        <translation>%1: soluciones</translation>
    </message>
</context>
<context>
    <name>PuzzleBook_frm</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se han podido dibujar las páginas</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>File already exists, or invalid filename specified. File not saved.</source>
        <translation>El archivo ya existe o el nombre no es válido. No se ha guardado el archivo.</translation>
    </message>
    <message>
        <source>File does not exist, or invalid filename specified</source>
        <translation>El archivo no existe o el nombre no es válido</translation>
    </message>
    <message>
        <source>Do you also want to load the puzzle status from the saved puzzle file?</source>
        <translation>¿Desea cargar también el estado de la partida desde el archivo guardado?</translation>
    </message>
    <message>
        <source>There was an error loading the current status of the puzzle.</source>
        <translation>Se ha producido un error al cargar el estado de la partida.</translation>
    </message>
</context>
<context>
    <name>PuzzleIntoPlay</name>
    <message>
        <source>Puzzle is not solvable</source>
        <translation>El puzle no tiene solución</translation>
    </message>
    <message>
        <source>This puzzle has multiple solutions. Do you want to solve it anyway?</source>
        <translation>Este puzle tiene varias soluciones. ¿Desea resolverlo de todos modos?</translation>
    </message>
    <message>
        <source>This puzzle has been rated by the Tessaly solver as &apos;%1&apos;</source>
        <translation>El resolutor de Tessaly ha calificado este puzle como «%1»</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>ResumeFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>ScreenMode</name>
    <message>
        <source>Game Paused.</source>
        <translation>Partida en pausa.</translation>
    </message>
    <message>
        <source>Click here to continue playing.</source>
        <translation>Haga clic aquí para seguir jugando.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is larger than %2 bytes and could not be set aside; the game may start slowly.</source>
        <translation>El archivo de ajustes %1 supera los %2 bytes y no se ha podido apartar; puede que el juego tarde en arrancar.</translation>
    </message>
    <message>
        <source>The settings file %1 was larger than %2 bytes, more than any the game writes. It has been set aside as %3 and the default settings are used.</source>
        <translation>El archivo de ajustes %1 superaba los %2 bytes, más que cualquiera que escriba el juego. Se ha apartado como %3 y se usan los ajustes predeterminados.</translation>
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
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>There is no puzzle in the text: a puzzle is its numbers row by row, 1-9 or A-F, with . or 0 for an empty cell.</source>
        <translation>El texto no contiene ningún puzle: un puzle son sus números fila por fila, 1-9 o A-F, con . o 0 para una casilla vacía.</translation>
    </message>
    <message>
        <source>Line %1, column %2: &apos;%3&apos; is not a number (1-9, A-F), an empty cell (. 0 _ - *) or a separator (blanks | + = ,).</source>
        <translation>Línea %1, columna %2: «%3» no es un número (1-9, A-F), una casilla vacía (. 0 _ - *) ni un separador (espacios | + = ,).</translation>
    </message>
    <message>
        <source>Line %1, column %2: &apos;%3&apos; is %4, past the numbers %5 of a %6x%6 grid.</source>
        <translation>Línea %1, columna %2: «%3» es %4, más allá de los números %5 de una cuadrícula de %6x%6.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a second puzzle, where line %3 holds a whole one of %4 cells. Give one puzzle at a time.</source>
        <translation>Línea %1, columna %2: un segundo puzle, cuando la línea %3 ya contiene uno entero de %4 casillas. Un puzle cada vez.</translation>
    </message>
    <message>
        <source>Line %1 has %2 cells, where the other rows have %3.</source>
        <translation>La línea %1 tiene %2 casillas, cuando las demás filas tienen %3.</translation>
    </message>
    <message>
        <source>Line %1, column %2: the cells end here after %3, where a puzzle has %4.</source>
        <translation>Línea %1, columna %2: las casillas terminan aquí tras %3, cuando un puzle tiene %4.</translation>
    </message>
    <message>
        <source>Line %1, column %2: a cell past the %3 of the largest puzzle (15x15).</source>
        <translation>Línea %1, columna %2: una casilla más que las %3 del puzle más grande (15x15).</translation>
    </message>
    <message>
        <source>The text is not a puzzle Tessaly can read.</source>
        <translation>El texto no es un puzle que Tessaly pueda leer.</translation>
    </message>
    <message>
        <source>It is far longer than any puzzle.</source>
        <translation>Es mucho más largo que cualquier puzle.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Sudoku, Sudoku-X and Tridoku puzzles, made and rated by the game.</source>
        <translation>Puzles Sudoku, Sudoku-X y Tridoku, creados y calificados por el propio juego.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A puzzle file (.tsy) to open.</source>
        <translation>Un archivo de puzle (.tsy) que abrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>Open the puzzle file &lt;FILE&gt;.</source>
        <translation>Abre el archivo de puzle &lt;ARCHIVO&gt;.</translation>
    </message>
    <message>
        <source>Start on a new puzzle from the generator; LAYOUT and DIFFICULTY follow &lt;TYPE&gt;. TYPE is sudoku, sudokux or tridoku; LAYOUT 4, 6, 8, 9, 10, 126, 124, 14 or 15 (tridoku 4 or 9); DIFFICULTY easy, average, hard, difficult or any.</source>
        <translation>Empieza con un puzle nuevo del generador; FORMATO y DIFICULTAD siguen a &lt;TIPO&gt;. TIPO es sudoku, sudokux o tridoku; FORMATO 4, 6, 8, 9, 10, 126, 124, 14 o 15 (tridoku 4 o 9); DIFICULTAD easy, average, hard, difficult o any.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>usage: tessaly [FILE.tsy | --puzzle FILE.tsy | --generate sudoku|sudokux|tridoku LAYOUT easy|average|hard|difficult|any | --help | --version]</source>
        <translation>uso: tessaly [ARCHIVO.tsy | --puzzle ARCHIVO.tsy | --generate sudoku|sudokux|tridoku FORMATO easy|average|hard|difficult|any | --help | --version]</translation>
    </message>
</context>
<context>
    <name>StepWording</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>the block of rows %1–%2, columns %3–%4</source>
        <translation>el bloque de las filas %1 a %2 y las columnas %3 a %4</translation>
    </message>
    <message>
        <source>A mistake</source>
        <translation>Un error</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Solitario desnudo</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Solitario oculto</translation>
    </message>
    <message>
        <source>Naked set</source>
        <translation>Subconjunto desnudo</translation>
    </message>
    <message>
        <source>A guess is needed</source>
        <translation>Hace falta probar</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>la casilla de la fila %1, columna %2</translation>
    </message>
    <message>
        <source>the upper triangle of pair (%1, %2)</source>
        <translation>el triángulo superior del par (%1, %2)</translation>
    </message>
    <message>
        <source>the lower triangle of pair (%1, %2)</source>
        <translation>el triángulo inferior del par (%1, %2)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>the upper triangles of row %1</source>
        <translation>los triángulos superiores de la fila %1</translation>
    </message>
    <message>
        <source>the lower triangles of row %1</source>
        <translation>los triángulos inferiores de la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>the diagonal from top left to bottom right</source>
        <translation>la diagonal que va de la esquina superior izquierda a la inferior derecha</translation>
    </message>
    <message>
        <source>the diagonal from top right to bottom left</source>
        <translation>la diagonal que va de la esquina superior derecha a la inferior izquierda</translation>
    </message>
    <message>
        <source>the upper triangles of column %1</source>
        <translation>los triángulos superiores de la columna %1</translation>
    </message>
    <message>
        <source>the lower triangles of column %1</source>
        <translation>los triángulos inferiores de la columna %1</translation>
    </message>
    <message>
        <source>the upper area of %1</source>
        <translation>el área superior en %1</translation>
    </message>
    <message>
        <source>the lower area of %1</source>
        <translation>el área inferior en %1</translation>
    </message>
    <message>
        <source>The %1 in %2 does not belong there.</source>
        <translation>El %1 en %2 no va ahí.</translation>
    </message>
    <message>
        <source>The %1 in %2 does not belong there: %3 already has a %1.</source>
        <translation>El %1 en %2 no va ahí: ya hay un %1 en %3.</translation>
    </message>
    <message>
        <source>%1: the only number left for this triangle is %2; every other number already stands in its row, its column or its area.</source>
        <translation>En %1 ya solo cabe el %2: todos los demás números están ya en su fila, su columna o su área.</translation>
    </message>
    <message>
        <source>%1: the only number left for this cell is %2; every other number already stands in its row, its column, its block or its diagonal.</source>
        <translation>En %1 ya solo cabe el %2: todos los demás números están ya en su fila, su columna, su bloque o su diagonal.</translation>
    </message>
    <message>
        <source>%1: the only number left for this cell is %2; every other number already stands in its row, its column or its block.</source>
        <translation>En %1 ya solo cabe el %2: todos los demás números están ya en su fila, su columna o su bloque.</translation>
    </message>
    <message>
        <source>%1: the only place left for %2 in %3.</source>
        <translation>En %3, el %2 ya solo puede ir en %1.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>In %1, the %n outlined triangles can hold only %2 between them, so no other triangle there can hold these numbers: take out %3.</source>
        <translation>
            <numerusform>En %1, el triángulo señalado solo puede contener %2, así que ningún otro triángulo puede contener allí ese número: elimine %3.</numerusform>
            <numerusform>En %1, los %n triángulos señalados solo pueden contener entre todos %2, así que ningún otro triángulo puede contener allí esos números: elimine %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, the %n outlined cells can hold only %2 between them, so no other cell there can hold these numbers: take out %3.</source>
        <translation>
            <numerusform>En %1, la casilla señalada solo puede contener %2, así que ninguna otra casilla puede contener allí ese número: elimine %3.</numerusform>
            <numerusform>En %1, las %n casillas señaladas solo pueden contener entre todas %2, así que ninguna otra casilla puede contener allí esos números: elimine %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the removals</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Logic alone cannot go on from here: %1 has the fewest candidates, %2. Try one and see where it leads; Apply puts in the right one.</source>
        <translation>La lógica sola ya no permite avanzar: %1 tiene el menor número de candidatos (%2). Pruebe uno y vea adónde lleva; «Aplicar» coloca el correcto.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>A new version (V%1) is available for download. Do you want to download it now?</source>
        <translation>Hay una versión nueva (V%1) disponible para descargar. ¿Desea descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>tessaly::About_frm</name>
    <message>
        <source>Version %1.%2 </source>
        <translation>Versión %1.%2 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Every puzzle is made, rated and checked by the game&apos;s own solver. Written in C++ with Qt.</source>
        <translation>Cada puzle lo crea, califica y comprueba el propio resolutor del juego. Escrito en C++ con Qt.</translation>
    </message>
</context>
<context>
    <name>tessaly::ExplainStep_frm</name>
    <message>
        <source>Explain a Step</source>
        <translation>Explicar un paso</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Carry the step out (%1)</source>
        <translation>Aplicar el paso (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close (%1)</source>
        <translation>Cerrar (%1)</translation>
    </message>
</context>
<context>
    <name>tessaly::HallOfFame_frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Tipo de puzle</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source> Who</source>
        <translation> Quién</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>The hall of fame could not be read: %1.</source>
        <translation>No se ha podido leer el salón de la fama: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Help_frm</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Ayuda</translation>
    </message>
    <message>
        <source>Mouse Controls</source>
        <translation>Control con el ratón</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Left click on a cell to highlight it and make it active. You can then enter numbers into the active cell by clicking on the numbers above the sudoku grid, or by pressing the relevant number on your keyboard.</source>
        <translation>Un clic izquierdo en una casilla la resalta y la activa. Después escriba en ella números pulsando los que hay sobre el tablero o la tecla correspondiente.</translation>
    </message>
    <message>
        <source>Pen Mode: Select the &apos;Pen&apos; tool when you are sure of a number. Once &apos;Pen Mode&apos; is selected, enter the number into the active cell using your keyboard, or the numbers at the top of the sudoku grid.</source>
        <translation>Pluma: elija la pluma cuando esté seguro de un número y escríbalo en la casilla activa con el teclado o con los números de encima del tablero.</translation>
    </message>
    <message>
        <source>Pencil Mode: Select this tool to enter more than one number (notes) into the active cell. This can be useful to keep track of possible solutions to a particular cell.</source>
        <translation>Lápiz: con esta herramienta se anotan varios números (notas) en la casilla activa, para llevar la cuenta de sus soluciones posibles.</translation>
    </message>
    <message>
        <source>Keyboard Controls</source>
        <translation>Control con el teclado</translation>
    </message>
    <message>
        <source>Up, Down, Left, Right</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Moves the current highlighted cell around the grid</source>
        <translation>Mueve la casilla resaltada por el tablero</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Alternates between &apos;Pen&apos; and &apos;Pencil&apos; mode (see above).</source>
        <translation>Alterna entre «Pluma» y «Lápiz» (véase arriba).</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pauses/Unpauses the timer</source>
        <translation>Pausa o reanuda el cronómetro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Deletes the contents of the currently highlighted cell.</source>
        <translation>Borra el contenido de la casilla resaltada.</translation>
    </message>
    <message>
        <source>1-9,A-F</source>
        <translation>1-9,A-F</translation>
    </message>
    <message>
        <source>Places a guess, or a note (depending on whether you are in &apos;Pen&apos; or &apos;Pencil&apos; mode).</source>
        <translation>Coloca un número o una nota (según esté en modo «Pluma» o «Lápiz»).</translation>
    </message>
</context>
<context>
    <name>tessaly::InfoWindow</name>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>tessaly::Main_frm</name>
    <message>
        <source>The last game could not be read; it has been set aside.</source>
        <translation>No se ha podido leer la última partida; se ha apartado.</translation>
    </message>
    <message>
        <source>Tessaly</source>
        <translation>Tessaly</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Puzzle...</source>
        <translation>&amp;Nuevo puzle...</translation>
    </message>
    <message>
        <source>&amp;Open a saved game...</source>
        <translation>&amp;Abrir una partida guardada...</translation>
    </message>
    <message>
        <source>&amp;Save this game...</source>
        <translation>&amp;Guardar esta partida...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzle</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <source>Show &amp;Errors</source>
        <translation>Mostrar &amp;errores</translation>
    </message>
    <message>
        <source>Show All &amp;Notes</source>
        <translation>Mostrar todas las &amp;notas</translation>
    </message>
    <message>
        <source>Show &amp;Hint</source>
        <translation>Mostrar una &amp;pista</translation>
    </message>
    <message>
        <source>Sol&amp;ve Selected Cell</source>
        <translation>Resolver la &amp;casilla elegida</translation>
    </message>
    <message>
        <source>&amp;Solve Puzzle</source>
        <translation>Resolver el p&amp;uzle</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Mejores tiempos</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Tessaly &amp;Online</source>
        <translation>Tessaly en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message numerus="yes">
        <source>%n cells left</source>
        <translation>
            <numerusform>falta %n casilla</numerusform>
            <numerusform>faltan %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>The game could not be kept for the next time.</source>
        <translation>No se ha podido guardar la partida para la próxima vez.</translation>
    </message>
    <message>
        <source>Are you sure you want to show all the notes?</source>
        <translation>¿Seguro que desea mostrar todas las notas?</translation>
    </message>
    <message>
        <source>Are you sure you want to automatically solve the puzzle?</source>
        <translation>¿Seguro que desea resolver el puzle automáticamente?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart the puzzle?</source>
        <translation>¿Seguro que desea reiniciar el puzle?</translation>
    </message>
    <message>
        <source>You solved the puzzle!</source>
        <translation>¡Ha resuelto el puzle!</translation>
    </message>
    <message>
        <source>Your time is %1</source>
        <translation>Su tiempo: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Jugando</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Ningún puzle</translation>
    </message>
    <message>
        <source>Typing in a puzzle</source>
        <translation>Introduciendo un puzle</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Print &amp;Puzzle Book...</source>
        <translation>Imprimir un &amp;cuaderno de puzles...</translation>
    </message>
    <message>
        <source>E&amp;xplain a Step</source>
        <translation>E&amp;xplicar un paso</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>E&amp;stadísticas...</translation>
    </message>
    <message numerus="yes">
        <source>%n cell left</source>
        <translation>
            <numerusform>falta %n casilla</numerusform>
            <numerusform>faltan %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Save Elsewhere...</source>
        <translation>&amp;Guardar en otro lugar...</translation>
    </message>
    <message>
        <source>&amp;Close Without Keeping</source>
        <translation>Ce&amp;rrar sin conservar</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>Co&amp;piar el puzle</translation>
    </message>
    <message>
        <source>Copy C&amp;urrent Numbers</source>
        <translation>Copiar los números ac&amp;tuales</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>P&amp;egar un puzle</translation>
    </message>
    <message>
        <source>The puzzle&apos;s givens are on the clipboard as one line.</source>
        <translation>Los números dados del puzle están en el portapapeles, en una línea.</translation>
    </message>
    <message>
        <source>The numbers on the board are on the clipboard as one line.</source>
        <translation>Los números del tablero están en el portapapeles, en una línea.</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: copy one as text first.</source>
        <translation>El portapapeles no contiene ningún puzle: copie primero uno como texto.</translation>
    </message>
    <message numerus="yes">
        <source>Give one puzzle at a time: %n files were handed over.</source>
        <translation>
            <numerusform>Un puzle cada vez: se entregó %n archivo.</numerusform>
            <numerusform>Un puzle cada vez: se entregaron %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::NewGameOptions_frm</name>
    <message>
        <source>New Puzzle Options</source>
        <translation>Opciones del nuevo puzle</translation>
    </message>
    <message>
        <source>Grid Size/Layout</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Play a random puzzle</source>
        <translation>Jugar un puzle al azar</translation>
    </message>
    <message>
        <source>Use the puzzle solver</source>
        <translation>Usar el resolutor de puzles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New Sudoku Puzzle Options</source>
        <translation>Opciones del nuevo Sudoku</translation>
    </message>
    <message>
        <source>New Sudoku-X Puzzle Options</source>
        <translation>Opciones del nuevo Sudoku-X</translation>
    </message>
    <message>
        <source>New Tridoku Puzzle Options</source>
        <translation>Opciones del nuevo Tridoku</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Tipo de puzle</translation>
    </message>
    <message>
        <source>The pasted puzzle</source>
        <translation>El puzle pegado</translation>
    </message>
    <message numerus="yes">
        <source>%n givens</source>
        <translation>
            <numerusform>%n número dado</numerusform>
            <numerusform>%n números dados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessaly::NewGame_frm</name>
    <message>
        <source>What&apos;s this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Play Sudoku</source>
        <translation>Jugar al Sudoku</translation>
    </message>
    <message>
        <source>Play Sudoku-X</source>
        <translation>Jugar al Sudoku-X</translation>
    </message>
    <message>
        <source>Play Tridoku</source>
        <translation>Jugar al Tridoku</translation>
    </message>
    <message>
        <source>Continue the last game</source>
        <translation>Continuar la última partida</translation>
    </message>
    <message>
        <source>What&apos;s this? %1</source>
        <translation>¿Qué es esto? %1</translation>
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
        <translation>Imprimir un cuaderno de puzles</translation>
    </message>
    <message>
        <source>Add the solutions at the back</source>
        <translation>Añadir las soluciones al final</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Printed at the top of every page</source>
        <translation>Se imprime arriba en cada página</translation>
    </message>
    <message>
        <source>Puzzle &amp;type:</source>
        <translation>&amp;Tipo de puzle:</translation>
    </message>
    <message>
        <source>&amp;Grid size:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>&amp;Number of puzzles:</source>
        <translation>&amp;Número de puzles:</translation>
    </message>
    <message>
        <source>Puzzles per &amp;page:</source>
        <translation>Puzles por &amp;página:</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pap&amp;el:</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>%v of %m puzzles</source>
        <translation>%v de %m puzles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Puzzle Book</source>
        <translation>Cuaderno de puzles</translation>
    </message>
    <message>
        <source>Save Puzzle Book as PDF</source>
        <translation>Guardar el cuaderno de puzles como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 puzzle book.pdf</source>
        <translation>Cuaderno de puzles %1.pdf</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Making the puzzles...</source>
        <translation>Creando los puzles...</translation>
    </message>
    <message>
        <source>Printing the pages...</source>
        <translation>Imprimiendo las páginas...</translation>
    </message>
    <message>
        <source>Drawing the pages...</source>
        <translation>Dibujando las páginas...</translation>
    </message>
    <message>
        <source>1 puzzle</source>
        <translation>1 puzle</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 puzles</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>%1 on %2 went to the printer.</source>
        <translation>Enviado a la impresora: %1 en %2.</translation>
    </message>
    <message>
        <source>%1 on %2 saved in %3.</source>
        <translation>Guardado en %3: %1 en %2.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Cancelado: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Error printing</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>The puzzle book could not be saved: %1.</source>
        <translation>No se ha podido guardar el cuaderno de puzles: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Settings_frm</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every time</source>
        <translation>Cada vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>A diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Time Penalties</source>
        <translation>Penalizaciones</translation>
    </message>
    <message>
        <source>Time Penalties for help with Puzzles</source>
        <translation>Penalizar con tiempo las ayudas</translation>
    </message>
    <message>
        <source>Highlight Errors</source>
        <translation>Ver errores</translation>
    </message>
    <message>
        <source>Show Cell Notes</source>
        <translation>Ver notas</translation>
    </message>
    <message>
        <source>Highlight Next Cell</source>
        <translation>Ver una pista</translation>
    </message>
    <message>
        <source>Solve One Cell</source>
        <translation>Resolver casilla</translation>
    </message>
    <message>
        <source>Solve Puzzle</source>
        <translation>Resolver puzle</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Highlight Current Row/Column/Block</source>
        <translation>Resaltar fila/columna/bloque actual</translation>
    </message>
    <message>
        <source>Nomal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Cell Background</source>
        <translation>Fondo de casilla</translation>
    </message>
    <message>
        <source>Cell Hint</source>
        <translation>Casilla con pista</translation>
    </message>
    <message>
        <source>Cell Error</source>
        <translation>Casilla con error</translation>
    </message>
    <message>
        <source>Sudoku-X Cell</source>
        <translation>Casilla Sudoku-X</translation>
    </message>
    <message>
        <source>Current Cell Border</source>
        <translation>Borde del cursor</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Automatic Check for Updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se han podido guardar los ajustes.</translation>
    </message>
    <message>
        <source>Some changes may not take effect until you start a new puzzle, or restart the application</source>
        <translation>Algunos cambios no se aplicarán hasta que empiece un puzle nuevo o reinicie la aplicación</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Tidy the notes when a number is placed</source>
        <translation>Limpiar las notas al colocar un número</translation>
    </message>
    <message>
        <source>Show numbers repeated in a unit</source>
        <translation>Marcar los números repetidos</translation>
    </message>
    <message>
        <source>Mark the numbers equal to the current cell&apos;s</source>
        <translation>Marcar los números iguales al de la casilla</translation>
    </message>
    <message>
        <source>Pause when the window is left</source>
        <translation>Pausar al salir de la ventana</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>%1, normal</source>
        <translation>%1, normal</translation>
    </message>
    <message>
        <source>%1, highlighted</source>
        <translation>%1, resaltado</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Explain a Step</source>
        <translation>Explicar un paso</translation>
    </message>
    <message>
        <source>Notes in a grid</source>
        <translation>Notas en cuadrícula</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Mostrar el cronómetro</translation>
    </message>
</context>
<context>
    <name>tessaly::Statistics_frm</name>
    <message>
        <source>In play</source>
        <translation>En juego</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Solved by help</source>
        <translation>Resuelto con ayuda</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonado</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <translation>Tipo de puzle</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>Finished without help:</source>
        <translation>Resueltas sin ayuda:</translation>
    </message>
    <message>
        <source>Finish rate:</source>
        <translation>Tasa de resolución:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Racha actual:</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Mejor tiempo:</translation>
    </message>
    <message>
        <source>Median time:</source>
        <translation>Mediana del tiempo:</translation>
    </message>
    <message>
        <source>Mean time:</source>
        <translation>Tiempo medio:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Racha más larga:</translation>
    </message>
    <message>
        <source>The games you solved, of those that have ended</source>
        <translation>Las partidas que ha resuelto, de entre las que han terminado</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Tiempo de resolución</translation>
    </message>
    <message>
        <source>Median of the last 10</source>
        <translation>Mediana de las 10 últimas</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Resuelta el</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Clear History...</source>
        <translation>&amp;Borrar el historial...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>The game history could not be read: %1.</source>
        <translation>No se ha podido leer el historial de partidas: %1.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Aún no hay partidas resueltas</translation>
    </message>
    <message>
        <source>Export the game history</source>
        <translation>Exportar el historial de partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tessaly history.csv</source>
        <translation>Historial de Tessaly.csv</translation>
    </message>
    <message>
        <source>The game history could not be exported: %1.</source>
        <translation>No se ha podido exportar el historial de partidas: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the game history? Every finished game is removed from it; the hall of fame stays as it is.</source>
        <translation>¿Seguro que desea borrar el historial de partidas? Se quitarán de él todas las partidas terminadas; el salón de la fama seguirá como está.</translation>
    </message>
    <message>
        <source>The game history could not be cleared: %1.</source>
        <translation>No se ha podido borrar el historial de partidas: %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::Update_frm</name>
    <message>
        <source>Check for update ...</source>
        <translation>Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source>Checking for update please wait ...</source>
        <translation>Buscando actualizaciones, espere ...</translation>
    </message>
    <message>
        <source> Checking for update please wait ...</source>
        <translation> Buscando actualizaciones, espere ...</translation>
    </message>
    <message>
        <source> Complete ...</source>
        <translation> Completado ...</translation>
    </message>
    <message>
        <source>No Update available</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>No new update</source>
        <translation>Ninguna actualización nueva</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to access website to check for new version</source>
        <translation>No se puede acceder al sitio web para buscar una versión nueva</translation>
    </message>
</context>
<context>
    <name>tessaly::WhatsThis_frm</name>
    <message>
        <source>What is Sudoku?</source>
        <translation>¿Qué es el Sudoku?</translation>
    </message>
    <message>
        <source>Sudoku puzzles are fun and are also a great way to test your logic skills. The aim of the puzzle is to enter a number between 1 and 9 in each cell of a grid. Various digits exist in some cells at the start of the game to help start you off and provide clues for solving the puzzle. Each row, column, and region must contain only one instance of each number.</source>
        <translation>Los sudokus son divertidos y una forma estupenda de poner a prueba su lógica. El objetivo es escribir un número del 1 al 9 en cada casilla de una cuadrícula. Al empezar, algunas casillas ya tienen números que le ayudan a arrancar y le dan pistas para resolverlo. Cada fila, columna y región debe contener cada número una sola vez.</translation>
    </message>
    <message>
        <source>A Sudoku Grid</source>
        <translation>Sudoku de ejemplo</translation>
    </message>
    <message>
        <source>What is Sudoku-X?</source>
        <translation>¿Qué es el Sudoku-X?</translation>
    </message>
    <message>
        <source>Sudoku X is one of the many variations of the standard sudoku game. The rules are similar to a standard sudoku game but in sudoku-x, the diagonals must also contain the unique numbers from 1 to 9 (or higher if playing with a larger grid).</source>
        <translation>El sudoku X es una de las muchas variantes del sudoku clásico. Las reglas son parecidas, pero en el sudoku X también las diagonales deben contener cada número del 1 al 9 una sola vez (o más, si se juega con una cuadrícula mayor).</translation>
    </message>
    <message>
        <source>A Sudoku-X Grid</source>
        <translation>Sudoku-X de ejemplo</translation>
    </message>
    <message>
        <source>What is Tridoku?</source>
        <translation>¿Qué es el Tridoku?</translation>
    </message>
    <message>
        <source>Tridoku is a new game based on the concept of sudoku but using triangles instead of squares.  The main grid is divided into smaller triangles (areas). Each area must contain the unique numbers 1 to 4, or 1 to 9 (depending on grid size). Also, each row (but not column) must contain the unique numbers 1 to 4 (or 1 to 9 with larger grids)</source>
        <translation>El tridoku es un juego nuevo basado en la idea del sudoku, pero con triángulos en lugar de cuadrados. La cuadrícula principal se divide en triángulos más pequeños (áreas). Cada área debe contener una sola vez los números del 1 al 4, o del 1 al 9 (según el tamaño). Además, cada fila (pero no cada columna) debe contener una sola vez los números del 1 al 4 (o del 1 al 9 en cuadrículas mayores).</translation>
    </message>
    <message>
        <source>A Tridoku Grid</source>
        <translation>Tridoku de ejemplo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
