# The Debian package: `cpack -G DEB` in a Release build folder makes tessaly_5.2.0_amd64.deb.
# Included from the top-level CMakeLists.txt, since cpack reads its configuration there.
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VENDOR "The Tessaly developers")
set(CPACK_PACKAGE_CONTACT "The Tessaly developers <tessaly@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku, Sudoku-X and Tridoku puzzle game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESSALY_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries shlibdeps finds (Qt SQL and Qt Charts among them): Qt's own translations, so
# that the file, print and colour dialogs speak the player's language as the game does, and Qt
# SQL's SQLite driver for the game history, a plugin Qt loads at run time that shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; cpack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tessaly generates, rates, solves, saves, prints and times number-placement
puzzles: Sudoku in nine grid layouts from 4x4 to 15x15, Sudoku-X, whose two
long diagonals are units too, and Tridoku, a board of triangles. Its own
logical solver rates every puzzle Easy, Average, Hard or Difficult, and the
generator makes a puzzle with a unique solution of the rating asked for.
.
The package also holds tessaly-cli, which generates, solves and rates puzzles
from the command line.")

include(CPack)
