#!/bin/sh
# Runs accessibility_tree_test.py with an X server (Xvfb) and a session bus of its own, on which
# the desktop's accessibility bus is started. Exits with 77 (skipped) when a tool it needs is not
# installed: Xvfb, xvfb-run, dbus-run-session, xdotool, at-spi2-core or python3-pyatspi.
#   usage: accessibility_tree_test.sh GAME PUZZLE_FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)

python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in Xvfb xvfb-run dbus-run-session xdotool "$python"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    echo "skipped: at-spi2-core is not installed"
    exit 77
fi
if ! "$python" -c 'import pyatspi' >/dev/null 2>&1; then
    echo "skipped: python3-pyatspi is not installed"
    exit 77
fi

# A session bus of its own (the accessibility bus is found through it), an X server of its own.
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$python" "$here/accessibility_tree_test.py" "$@"
