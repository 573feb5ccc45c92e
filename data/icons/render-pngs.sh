#!/bin/sh
# Renders the icon's PNG sizes from tessaly.svg (needs rsvg-convert from librsvg2-bin). The PNGs
# are committed, so neither the build nor the game needs an SVG renderer; run this after changing
# the SVG.
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" tessaly.svg --output "tessaly-$size.png"
done
