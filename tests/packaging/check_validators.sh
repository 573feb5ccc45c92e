#!/bin/sh
# Runs the desktop's own validators over the installed desktop entry and metainfo.
# Usage: check_validators.sh desktop|metainfo PREFIX APP_ID. Exit 77 (skipped) without the tool.
set -eu
what=$1 prefix=$2 app_id=$3
case $what in
desktop)
    command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate not installed"; exit 77; }
    out=$(desktop-file-validate "$prefix/share/applications/tessaly.desktop" 2>&1) || { echo "$out"; exit 1; }
    # Hints are advice; errors and warnings fail.
    if printf '%s\n' "$out" | grep -E 'error|warning'; then exit 1; fi
    ;;
metainfo)
    command -v appstreamcli >/dev/null || { echo "appstreamcli not installed"; exit 77; }
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app_id.metainfo.xml"
    ;;
esac
