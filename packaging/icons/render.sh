#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each launcher icon (ID.svg) into the hicolor sizes menus and software
# centres ask for, SIZExSIZE/ID.png. The renderings are kept in the tree, so that
# neither a build nor the package needs an SVG renderer, and a package's icons do
# not change with the build machine's librsvg. Run it after changing an SVG.
#   packaging/icons/render.sh      (needs rsvg-convert, from librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")"
for svg in *.svg; do
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$svg" --output "${size}x${size}/${svg%.svg}.png"
  done
done
