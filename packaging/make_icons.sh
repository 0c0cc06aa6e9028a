#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG (Debian's librsvg2-bin); run it when the SVG
# changes and commit the PNG files.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" io.github.physcalc.Physcalc.svg -o "io.github.physcalc.Physcalc-$size.png"
done
