#!/bin/sh
# Installs the build into a temporary prefix and checks that every file a desktop installation
# needs is there. Usage: check_install.sh BUILD_DIR PREFIX APP_ID WITH_GAME(0|1)
set -eu
build=$1 prefix=$2 app_id=$3 with_game=$4

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")
expected="$bindir/tessaly-cli
share/applications/tessaly.desktop
share/metainfo/$app_id.metainfo.xml
share/mime/packages/tessaly.xml
share/icons/hicolor/scalable/apps/tessaly.svg
share/icons/hicolor/scalable/mimetypes/application-x-tessaly-puzzle.svg
share/man/man6/tessaly.6.gz
share/man/man6/tessaly-cli.6.gz
share/doc/tessaly/copyright
share/doc/tessaly/changelog.gz"
[ "$with_game" = 1 ] && expected="$expected
$bindir/tessaly
share/tessaly/translations/tessaly_de.qm
share/tessaly/translations/tessaly_fr.qm
share/tessaly/translations/tessaly_es.qm"
libexecdir=$(sed -n 's/^CMAKE_INSTALL_LIBEXECDIR:PATH=//p' "$build/CMakeCache.txt")
with_book=0
[ -e "$build/cli/tessaly-cli-book" ] && with_book=1
[ "$with_book" = 1 ] && expected="$expected
$libexecdir/tessaly/tessaly-cli-book"
[ -e "$build/cli/tessaly-cli-stats" ] && expected="$expected
$libexecdir/tessaly/tessaly-cli-stats"
for size in 16 22 24 32 48 64 128 256; do
    expected="$expected
share/icons/hicolor/${size}x$size/apps/tessaly.png
share/icons/hicolor/${size}x$size/mimetypes/application-x-tessaly-puzzle.png"
done

status=0
for file in $expected; do
    if [ ! -s "$prefix/$file" ]; then
        echo "missing from the installed tree: $file"
        status=1
    fi
done
for program in tessaly tessaly-cli; do
    [ -e "$prefix/$bindir/$program" ] || continue
    [ -x "$prefix/$bindir/$program" ] || { echo "not executable: $bindir/$program"; status=1; }
done
for page in tessaly tessaly-cli; do
    if ! gzip -dc "$prefix/share/man/man6/$page.6.gz" | grep -q '^\.TH '; then
        echo "not a manual page: $page.6.gz"
        status=1
    fi
done
# The installed tessaly-cli finds the program of its book command where it was installed.
if [ "$with_book" = 1 ]; then
    book="$prefix/book-check.pdf"
    if ! "$prefix/$bindir/tessaly-cli" book --type sudoku --layout 4 --difficulty easy --count 1 \
            --out "$book" 2>/dev/null || [ "$(head -c 4 "$book")" != "%PDF" ]; then
        echo "the installed tessaly-cli book did not write a PDF"
        status=1
    fi
    rm -f "$book"
fi
exit $status
