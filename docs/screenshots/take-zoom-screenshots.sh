#!/bin/sh
# Shows how the board fits the screen: the whole screen of a 1366x768 laptop with a 15x15
# Sudoku-X and with a 9x9 Tridoku, each sized and centred by the game, and a 9x9 Sudoku
# maximised on a 2560x1440 screen. Each runs under its own Xvfb with a window manager (openbox),
# so the windows have their title bars and the maximise is the manager's.
#   usage: docs/screenshots/take-zoom-screenshots.sh BUILD_DIR OUT_DIR
# Needs xvfb-run, xdotool, imagemagick and openbox.
set -eu
build=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
out=$(cd "$out" && pwd)

# One picture: SCREEN (WxH) TYPE LAYOUT NAME MAXIMISE (1 or 0), in an Xvfb of its own.
if [ -n "${TESSALY_ZOOM_SHOT:-}" ]; then
    screen=$3 type=$4 layout=$5 name=$6 maximise=$7
    for _ in $(seq 1 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    config=$(mktemp -d)
    trap 'rm -rf "$config"' EXIT
    export XDG_CONFIG_HOME="$config"
    # The window manager's own steps (the maximise) take the focus for a moment: the clock does
    # not pause for them here.
    mkdir -p "$config/Tessaly"
    printf '[Settings]\nPauseWhenAway=0\n' >"$config/Tessaly/Tessaly.ini"
    # A keyboard shortcut for maximising, so that the window manager does it.
    sed 's|<keyboard>|<keyboard><keybind key="W-Up"><action name="Maximize"/></keybind>|' \
        /etc/xdg/openbox/rc.xml >"$config/rc.xml"
    openbox --config-file "$config/rc.xml" >/dev/null 2>&1 &
    wm=$!
    sleep 1
    "$build/cli/tessaly-cli" generate --type "$type" --layout "$layout" --difficulty easy \
        --seed 11 --out "$config" >/dev/null 2>&1
    puzzle=$(ls "$config"/*.tsy | head -1)
    "$build/app/tessaly" --puzzle "$puzzle" >/dev/null 2>"$config/game.log" &
    game=$!
    window=
    for _ in $(seq 1 200); do
        window=$(xdotool search --onlyvisible --name '^Tessaly$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$config/game.log" >&2; exit 1; }
    sleep 1
    # The loaded puzzle's rating message has the focus: Return answers it (and does nothing on
    # the board if it has gone), and the main window is the one left.
    xdotool key Return
    sleep 0.5
    window=$(xdotool search --onlyvisible --name '^Tessaly$' | head -1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    if [ "$maximise" = 1 ]; then
        xdotool key super+Up
        sleep 1.5
    fi
    # A few numbers, notes in an empty cell of that puzzle and the cursor moved, so that both
    # sizes of text show.
    case $type in
        sudoku) keys="Right|1|Down space 2 4 5 7 space|Right Right Down" ;;
        tridoku) keys="Right 1 Right 2|Down Down space 3 4 5 6 7 8 9 space|Right Right Down Down" ;;
        *) keys="Right 1 Right 2|Down space 3 4 5 6 7 8 9 space|Right Right Down" ;;
    esac
    echo "$keys" | tr '|' '\n' | while read -r line; do
        # shellcheck disable=SC2086
        xdotool key --delay 40 $line
        sleep 0.3
    done
    sleep 0.8
    import -window root "$out/$name.png"
    kill "$game" "$wm"
    wait "$game" 2>/dev/null || true
    exit 0
fi

shot() {
    TESSALY_ZOOM_SHOT=1 xvfb-run -a -s "-screen 0 $1x24" "$0" "$build" "$out" "$@"
}
shot 1366x768 sudokux 15 zoom-1366x768-sudokux-15 0
shot 1366x768 tridoku 9 zoom-1366x768-tridoku-9 0
shot 2560x1440 sudoku 9 zoom-2560x1440-sudoku-9-maximised 1
echo "Screenshots in $out"
