#!/bin/sh
# Builds the Debian package into a temporary folder and runs lintian over it; lintian errors fail,
# warnings are printed. Usage: check_deb.sh BUILD_DIR. Exit 77 (skipped) without the tools.
set -eu
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps fakeroot lintian; do
    command -v $tool >/dev/null || { echo "$tool not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/tessaly_*.deb)
dpkg-deb --field "$deb" Package Version Section Depends
# The SQLite driver is a plugin that shlibdeps cannot see; the game history needs it.
dpkg-deb --field "$deb" Depends | grep -q 'libqt6sql6-sqlite' ||
    { echo "the package does not depend on libqt6sql6-sqlite"; exit 1; }
lintian --fail-on error "$deb"
