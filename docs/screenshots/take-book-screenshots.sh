#!/bin/sh
# Makes a puzzle book of each type with tessaly-cli and renders a page of each, and a page of
# solutions, with pdftoppm into OUT_DIR: book-sudoku.png (9x9, four to a page),
# book-sudokux.png (15x15, two to a page), book-tridoku.png (9x9, two to a page) and
# book-solutions.png. The seeds are fixed, so the pictures come out the same every time.
#   usage: docs/screenshots/take-book-screenshots.sh BUILD_DIR OUT_DIR
# Needs pdftoppm (poppler-utils; tools/install-deps installs it).
set -eu
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# book NAME PAGE RESOLUTION OPTIONS...: page PAGE of the book, as NAME.png.
book() {
    name=$1 page=$2 resolution=$3
    shift 3
    "$build/cli/tessaly-cli" book "$@" --paper a4 --jobs 1 --out "$work/$name.pdf" 2>/dev/null
    pdftoppm -png -r "$resolution" -f "$page" -l "$page" -singlefile "$work/$name.pdf" \
        "$out/$name"
}

book book-sudoku 1 60 --type sudoku --layout 9 --difficulty hard --count 12 --per-page 4 \
    --seed 7 --title "Sudoku 9x9, Hard"
book book-sudokux 1 60 --type sudokux --layout 15 --difficulty average --count 4 --per-page 2 \
    --seed 3 --title "Large grids"
book book-tridoku 1 60 --type tridoku --layout 9 --difficulty easy --count 4 --per-page 2 \
    --seed 5 --title "Tridoku"
book book-solutions 4 60 --type sudoku --layout 9 --difficulty hard --count 12 --per-page 4 \
    --seed 7 --title "Sudoku 9x9, Hard"
