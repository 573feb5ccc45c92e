#!/bin/sh
# Runs a command with an X server of its own: Xvfb picks a free display itself (-displayfd), so
# tests that start servers at the same moment never race for one number, as they would choosing
# it beforehand.
#   usage: with_xvfb.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -eu
size=$1
shift
folder=$(mktemp -d)
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >"$folder/log" 2>&1 &
server=$!
# The server writes its display number once it takes connections.
number=$(head -n 1 "$folder/display" || true)
if [ -z "$number" ]; then
    cat "$folder/log" >&2
    rm -rf "$folder"
    echo "Xvfb did not start" >&2
    exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
rm -rf "$folder"
exit $status
