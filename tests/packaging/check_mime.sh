#!/bin/sh
# Checks that the installed file type claims puzzle files: by the .tsy extension and, for a file
# with another name, by its <SudokuPuzzle> root element. Usage: check_mime.sh PREFIX SAMPLE.tsy
# Exit 77 (skipped) when the shared MIME database tools are missing.
set -eu
prefix=$1 sample=$2
type=application/x-tessaly-puzzle
command -v update-mime-database >/dev/null || { echo "update-mime-database not installed"; exit 77; }
command -v xmllint >/dev/null && xmllint --noout "$prefix/share/mime/packages/tessaly.xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages"
cp "$prefix/share/mime/packages/tessaly.xml" "$work/share/mime/packages/"
# Only this package in the database, so that nothing else can claim the files.
update-mime-database "$work/share/mime" 2>/dev/null
cp "$sample" "$work/game.tsy"
cp "$sample" "$work/saved-game"

if command -v gio >/dev/null; then
    status=0
    for file in game.tsy saved-game; do
        found=$(XDG_DATA_HOME="$work/share" XDG_DATA_DIRS="$work/share" \
            gio info "$work/$file" | sed -n 's/^ *standard::content-type: //p')
        if [ "$found" != "$type" ]; then
            echo "$file: type '$found', expected $type"
            status=1
        fi
    done
    exit $status
fi
# Without gio, the compiled database must hold the extension and the magic rule.
grep -q "$type:\*\.tsy" "$work/share/mime/globs2" || { echo "no *.tsy glob"; exit 1; }
grep -aq "<SudokuPuzzle>" "$work/share/mime/magic" || { echo "no <SudokuPuzzle> magic"; exit 1; }
grep -aq "$type" "$work/share/mime/magic" || { echo "magic rule without the type"; exit 1; }
