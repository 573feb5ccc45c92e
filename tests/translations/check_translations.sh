#!/bin/sh
# Runs lupdate over the game's sources into a copy of the translation sources, as
# tools/update-translations does, and checks that every shipped language is complete: no text
# left unfinished (new or changed in the sources since it was translated) and none that the
# sources no longer have. Usage: check_translations.sh SOURCE_DIR WORK_DIR LANGUAGE...
set -eu
source=$1 work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"

# The texts of a .ts file, one a line (the first line of each), sorted.
texts() {
    sed -n 's/^ *<source>\(.*\)$/\1/p' "$1" | sed 's|</source>$||' | sort
}

for language in "$@"; do
    cp "$source/translations/tessaly_$language.ts" "$work/"
done
"$source/tools/update-translations" "$work"

status=0
for language in "$@"; do
    committed=$source/translations/tessaly_$language.ts
    updated=$work/tessaly_$language.ts
    if grep -q 'type="vanished"\|type="obsolete"' "$committed"; then
        echo "tessaly_$language.ts keeps texts the sources no longer have (marked vanished)"
        status=1
    fi
    gone=$(texts "$committed" >"$work/committed.txt"; texts "$updated" >"$work/updated.txt";
           comm -23 "$work/committed.txt" "$work/updated.txt")
    if [ -n "$gone" ]; then
        echo "tessaly_$language.ts has texts the sources no longer have:"
        printf '%s\n' "$gone" | sed 's/^/  /'
        status=1
    fi
    unfinished=$(awk '/<source>/ { text = $0; sub(/<\/source>$/, "", text) }
                      /type="unfinished"/ { print text }' "$updated")
    if [ -n "$unfinished" ]; then
        echo "tessaly_$language.ts leaves texts untranslated (run tools/update-translations):"
        printf '%s\n' "$unfinished" | sed 's/^ *<source>/  /'
        status=1
    fi
done
[ $status -eq 0 ] && echo "every text of $* translated"
exit $status
