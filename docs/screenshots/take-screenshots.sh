#!/bin/sh
# Renders a board of every type and layout under Xvfb with givens, a player's numbers (some of
# them wrong, shown by Show Errors), notes, a hint, the shading and the cursor, and saves one PNG
# of the main window for each into OUT_DIR, and one of a paused game (paused.png); then a 9x9
# Sudoku, Sudoku-X and Tridoku in the dark look (sudoku-9-dark.png and so on).
#   usage: docs/screenshots/take-screenshots.sh BUILD_DIR OUT_DIR
# Needs xvfb-run, xdotool and imagemagick (tools/install-deps installs them).
set -eu
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${TESSALY_IN_XVFB:-}" ]; then
    TESSALY_IN_XVFB=1 exec xvfb-run -a -n 211 -s "-screen 0 1400x1100x24" "$0" "$@"
fi

# The server may still be starting when the first client comes.
for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
# Play goes on without a window manager's focus, and no update check runs.
mkdir -p "$config/Tessaly"
printf '[Settings]\nPauseWhenAway=0\nCheckForUpdate=-1\n' >"$config/Tessaly/Tessaly.ini"

# The keys for a board of N symbols: numbers in the first row, notes two rows down, Show Errors,
# a hint, and the cursor moved into the board.
keys_for() {
    n=$1 tridoku=$2
    symbols="1 2 3 4 5 6 7 8 9 a b c d e f"
    notes=$(echo "$symbols" | cut -d' ' -f1-"$n")
    high=$(echo "$symbols" | cut -d' ' -f"$n")
    down="Down"
    [ "$tridoku" = 1 ] && down="Down Down"
    echo "Right 1 Right 2 Right $high Right 3 $down $down space $notes Right 1 2 Left Left $down 4 space"
    echo "alt+p e"
    echo "F3"
    echo "Right Right $down"
}

# Starts the game on a puzzle of the type and layout, the same on every run, and prints the
# game's process and window; a start that does not reach the X server (which happens now and
# then under Xvfb) is tried again.
start_game() {
    type=$1 layout=$2 name=$3
    mkdir -p "$config/$name"
    "$build/cli/tessaly-cli" generate --type "$type" --layout "$layout" --difficulty easy \
        --seed 11 --out "$config/$name" >/dev/null 2>&1
    puzzle=$(ls "$config/$name"/*.tsy | head -1)
    for _ in 1 2 3; do
        "$build/app/tessaly" --puzzle "$puzzle" >/dev/null 2>"$config/$name.log" &
        pid=$!
        for _ in $(seq 1 100); do
            window=$(xdotool search --onlyvisible --name '^Tessaly$' 2>/dev/null | head -1 || true)
            if [ -n "$window" ]; then
                echo "$pid $window"
                return 0
            fi
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    echo "no window for $name" >&2
    cat "$config/$name.log" >&2
    return 1
}

shoot() {
    type=$1 layout=$2 name=$3
    started=$(start_game "$type" "$layout" "$name")
    pid=${started% *}
    window=${started#* }
    sleep 0.5
    xdotool key Return  # the loaded puzzle's rating message
    sleep 0.5
    xdotool windowmove "$window" 0 0
    xdotool windowfocus --sync "$window"
    n=$(echo "$layout" | sed 's/^12[46]$/12/')
    tridoku=0
    [ "$type" = tridoku ] && tridoku=1
    keys_for "$n" "$tridoku" | while read -r line; do
        # shellcheck disable=SC2086
        xdotool key --delay 30 $line
        sleep 0.3
    done
    sleep 0.5
    import -window "$window" "$out/$name.png"
    if [ "$name" = sudoku-9 ]; then
        xdotool key p
        sleep 0.5
        import -window "$window" "$out/paused.png"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

for layout in 4 6 8 9 10 126 124 14 15; do
    shoot sudoku "$layout" "sudoku-$layout"
done
shoot sudokux 9 sudokux-9
shoot sudokux 15 sudokux-15
shoot tridoku 4 tridoku-4
shoot tridoku 9 tridoku-9

# The dark look: the same boards with the theme "Dark".
mkdir -p "$config/Tessaly"
sed -i 's/^\[Settings\]$/[Settings]\nTheme=1/' "$config/Tessaly/Tessaly.ini"
shoot sudoku 9 sudoku-9-dark
shoot sudokux 9 sudokux-9-dark
shoot tridoku 9 tridoku-9-dark
echo "Screenshots in $out"
