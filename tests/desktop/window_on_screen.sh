#!/bin/sh
# The game's main window under a real X server with a window manager (openbox), as a player sees
# it: a board that only just fits a 1366x768 screen (a 15x15 Sudoku-X) opens with its whole frame,
# title bar included, on the screen; with no zoom factor chosen, a 9x9 Sudoku on a 2560x1440
# screen opens at the largest factor that fills at most two thirds of the screen's height.
#   usage: window_on_screen.sh TESSALY TESSALY_CLI
# Exit 77 (skipped) when Xvfb, openbox, xdotool or xwininfo/xprop is not installed.
set -eu
game=$1 cli=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "$tool not installed"; exit 77; }
done

# One run, inside its own X server: SCREEN_WIDTH SCREEN_HEIGHT TYPE LAYOUT CHECK.
if [ -n "${TESSALY_WINDOW_RUN:-}" ]; then
    width=$3 height=$4 type=$5 layout=$6 check=$7
    export QT_QPA_PLATFORM=xcb
    # In a build with the address sanitizer: the X keyboard library copies strings of a given
    # length that lack a final zero, which the strict string check takes for an overflow; and the
    # game is stopped by a signal, so there is no exit to look for leaks at.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0:detect_leaks=0"
    work=$(mktemp -d)
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    for _ in $(seq 1 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    openbox >/dev/null 2>&1 &
    wm=$!
    game_pid=
    # Told to end, the game keeps its game in $work before it ends: the folder goes after it.
    trap 'kill $game_pid $wm 2>/dev/null; wait $game_pid 2>/dev/null; rm -rf "$work"' EXIT
    sleep 1
    "$cli" generate --type "$type" --layout "$layout" --difficulty easy --seed 11 --out "$work" \
        >/dev/null 2>&1
    "$game" --puzzle "$work"/*.tsy >"$work/game.log" 2>&1 &
    game_pid=$!

    # The main window is the largest window called Tessaly (the rating message is another), and
    # it stands where the window manager put it once its place has not changed for a second.
    last= same=0 place=
    for _ in $(seq 1 100); do
        sleep 0.2
        main= widest=0
        for id in $(xdotool search --onlyvisible --name '^Tessaly$' 2>/dev/null); do
            w=$(xwininfo -id "$id" | sed -n 's/^ *Width: //p')
            [ "${w:-0}" -gt "$widest" ] && { widest=$w; main=$id; }
        done
        [ -n "$main" ] || continue
        extents=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
        [ -n "$extents" ] || continue
        info=$(xwininfo -id "$main")
        x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
        y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
        w=$(echo "$info" | sed -n 's/^ *Width: //p')
        h=$(echo "$info" | sed -n 's/^ *Height: //p')
        now="$x $y $w $h $extents"
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
        [ "$same" -ge 5 ] && { place=$now; break; }
    done
    [ -n "$place" ] || { echo "no settled main window"; cat "$work/game.log"; exit 1; }

    # The frame: the window and the manager's borders around it (left, right, top, bottom).
    set -- $(echo "$place" | tr ',' ' ')
    left=$(($1 - $5)) top=$(($2 - $7))
    right=$(($1 + $3 + $6)) bottom=$(($2 + $4 + $8))
    echo "${width}x${height} $type $layout: frame from ($left, $top) to ($right, $bottom)"
    status=0
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$width" ] ||
        [ "$bottom" -gt "$height" ]; then
        echo "  the frame is not on the screen"
        status=1
    fi
    if [ "$check" = third ]; then
        framed=$((bottom - top))
        # At most two thirds, and more than the next lower step (1.5 of 1.75) would give.
        if [ $((3 * framed)) -gt $((2 * height)) ] || [ $((2 * framed)) -lt "$height" ]; then
            echo "  the framed window is $framed high, not about two thirds of $height"
            status=1
        fi
    fi
    exit $status
fi

run() {
    TESSALY_WINDOW_RUN=1 "$here/../support/with_xvfb.sh" "$1x$2" "$0" "$game" "$cli" "$@"
}
status=0
run 1366 768 sudokux 15 fits || status=1
run 1366 768 tridoku 9 fits || status=1
run 2560 1440 sudoku 9 third || status=1
exit $status
