#!/usr/bin/env bash
# Plays the first level in a real window the way a player does, with a fresh save, and takes
# screenshots along the way: the tutorial's first guided swap, the line of that swap bursting and
# its pieces on their way to the goal, the tutorial's second step, and the board after two more
# swaps. Needs xvfb-run (package xvfb), xdotool and import (imagemagick).
#
#   scripts/playthrough.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs/screenshots)
#
# The swaps: the tutorial's two (a drag, then a click on each piece), then two drags that make
# lines on the board seed 7 leaves. The game's timing follows the real clock, so a busy machine can
# shift a cascade; look at the pictures.
set -euo pipefail

source "$(dirname "$0")/lib/pictures.sh"
in_window "$@"
picture_dirs "$@"
need_programs tessera

# The centre of cell (row, col) of level 1's 7 x 7 board in the 480 x 800 window: cells are 44.2
# pixels apart and the board's centre is at (240, 365).
cell() { awk -v r="$1" -v c="$2" 'BEGIN { printf "%d %d", 240 + 44.2 * (c - 3), 365 + 44.2 * (r - 3) }'; }
shot() { import -window root "$out/playthrough_$1.png"; }
# Moves the pointer onto cell (row, col).
point_at() {
  local xy
  read -r -a xy <<<"$(cell "$1" "$2")"
  xdotool mousemove --window "$window" "${xy[@]}"
}
click() { point_at "$1" "$2" && xdotool click 1; }
drag() {
  point_at "$1" "$2" && xdotool mousedown 1
  sleep 0.1
  point_at "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
}

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$tessera" --level 1 --seed 7 --resources "$root/resources" \
  --data-dir "$work" >/dev/null 2>"$work/log.txt" &
game=$!
window=$(xdotool search --sync --name '^Tessera$' | head -n 1)

sleep 4.5  # the goal preview, then the tutorial's first step
shot 1
drag 2 3 3 3
sleep 0.45
shot 2
sleep 2
shot 3
click 6 4
sleep 0.2
click 6 5
sleep 3
drag 6 0 5 0
sleep 3
drag 4 2 5 2
sleep 3
shot 4
kill -TERM "$game"
wait "$game"
grep -i 'warn\|error' "$work/log.txt" >&2 || true
echo "screenshots: $out/playthrough_1.png ... playthrough_4.png"
