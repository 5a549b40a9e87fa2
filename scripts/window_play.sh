#!/usr/bin/env bash
# Plays one level in a real window with a fresh save, a move at a time, and takes a screenshot after
# each: the way a level is tried by hand before it ships, written down so that the game can be played
# again. Needs xvfb-run (package xvfb), xdotool and import (imagemagick).
#
#   scripts/window_play.sh [--build DIR] [--out DIR] [--seed S] [--wait SECONDS] LEVEL [MOVE...]
#
# A MOVE is a swap ROW,COL-ROW,COL (a drag from the first cell to the second) or a hammer HAMMER@ROW,COL
# (the banner's hammer, then the cell). Rows count from the top, columns from the left, as in the
# level file. Pictures: OUT/level-LEVEL-00.png once the goal preview is gone (the guide's first step
# on a guided level), then one per move, and OUT/level-LEVEL-end.png eight seconds after the last
# (the win or loss page, when the moves decide the game). Defaults: build, build/window-play, seed 1,
# 6 seconds after each move (more for a long cascade: a move made before the board is at rest is not
# taken). The game follows the real clock, but every piece that drops in is drawn from the seed in
# order, so moves made at rest play the same game again.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
out=""
seed=1
wait_after=6
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --wait) wait_after=$2; shift 2 ;;
    -*) echo "window_play.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[[ $# -ge 1 ]] || { sed -n '7,14p' "$0" >&2; exit 2; }
level=$1
shift
level_file=$root/resources/Levels/$level.json
[[ -f "$level_file" ]] || { echo "window_play.sh: no level $level ($level_file)" >&2; exit 2; }
for move in "$@"; do
  [[ $move =~ ^[0-9]+,[0-9]+-[0-9]+,[0-9]+$ || $move =~ ^HAMMER@[0-9]+,[0-9]+$ ]] ||
    { echo "window_play.sh: '$move' is neither ROW,COL-ROW,COL nor HAMMER@ROW,COL" >&2; exit 2; }
done

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 480x800x24" "$0" --build "$build" --out "${out:-$build/window-play}" \
    --seed "$seed" --wait "$wait_after" "$level" "$@"
fi
build=$(cd "$build" && pwd)
out=${out:-$build/window-play}
mkdir -p "$out"
tessera=$build/src/main/tessera
[[ -x "$tessera" ]] || { echo "no $tessera: build the target tessera first" >&2; exit 1; }

# The board is centred at (240, 365) of the 480 x 800 window, its cells 44.2 pixels apart.
read -r rows cols < <(python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(d["maxRows"], d["maxCols"])' "$level_file")
cell() {
  awk -v r="$1" -v c="$2" -v h="$rows" -v w="$cols" \
    'BEGIN { printf "%d %d", 240 + 44.2 * (c - (w - 1) / 2), 365 + 44.2 * (r - (h - 1) / 2) }'
}
point_at() {
  local xy
  read -r -a xy <<<"$(cell "$1" "$2")"
  xdotool mousemove --window "$window" "${xy[@]}"
}
shot() { import -window root "$out/level-$level-$1.png"; }

work=$(mktemp -d)
game=""
trap '[[ -n "$game" ]] && kill -TERM "$game" 2>/dev/null; rm -rf "$work"' EXIT
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$tessera" --level "$level" --seed "$seed" --data-dir "$work" \
  --resources "$root/resources" --software-renderer >/dev/null 2>"$work/log.txt" &
game=$!
window=$(xdotool search --sync --name '^Tessera$' | head -n 1)
sleep 4.5  # the goal preview
shot 00
step=0
for move in "$@"; do
  step=$((step + 1))
  if [[ $move == HAMMER@* ]]; then
    IFS=, read -r r c <<<"${move#HAMMER@}"
    xdotool mousemove --window "$window" 175 635 click 1  # the banner's hammer
    sleep 1
    point_at "$r" "$c" && xdotool click 1
  else
    IFS=',-' read -r r1 c1 r2 c2 <<<"$move"
    point_at "$r1" "$c1" && xdotool mousedown 1
    sleep 0.1
    point_at "$r2" "$c2"
    sleep 0.1
    xdotool mouseup 1
  fi
  sleep "$wait_after"
  shot "$(printf %02d "$step")"
done
sleep 8
shot end
grep -i 'warn\|error' "$work/log.txt" >&2 || true
echo "screenshots: $out/level-$level-*.png"
