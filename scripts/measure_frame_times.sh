#!/usr/bin/env bash
# Frame times of the heaviest effect: two colourful pieces swapped on a full 9 x 9 board, in a real
# window drawn by SDL's software renderer. Needs xvfb-run (package xvfb) and xdotool; with SHOTS=DIR
# also import (imagemagick) for a screenshot before the swap and one during the effect (taking them
# costs time the program's frames then share: measure without SHOTS).
#
#   scripts/measure_frame_times.sh [--idle] [BUILD_DIR]     (default build folder: build)
#
# The level is tests/fixtures/colourful_pair.json, played as Levels/1 of a resource folder of links
# to the shipped content. The program runs with a fresh save; after the goal preview the script
# taps the goal preview away, clicks the two colourful pieces, lets the board clear, fall and
# settle, and closes the window (SIGTERM) as it comes to rest. The first 1.5 s (start and goal
# preview, up to the swap) are left out of the figures (--stats-after), so they are the swap's 4 s.
# --idle plays the same run without the swap: the cost of the board and HUD alone, for comparison.
# Besides the frame times it prints the time the program took to be ready to play and its peak
# memory. RENDERER=--gpu-renderer draws with the GPU's renderer instead of SDL's software one.
set -euo pipefail

# The program needs a display; without one, run this script again on a virtual screen of the
# window's size.
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 480x800x24" "$0" "$@"
fi

idle=0
if [[ "${1:-}" == "--idle" ]]; then
  idle=1
  shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tessera="$build/src/main/tessera"
[[ -x "$tessera" ]] || { echo "no $tessera: build the target tessera first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$root/scripts/colourful_pair_resources.sh"
colourful_pair_resources "$root" "$work"

shot() { if [[ -n "${SHOTS:-}" ]]; then mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png"; fi; }

# No sound card on a server: SDL's dummy device still mixes, as a player's would.
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$tessera" --level 1 --seed 1 --resources "$work/resources" --data-dir "$work/save" --stats --stats-after 1.5 ${RENDERER:---software-renderer} \
  >"$work/out.txt" 2>"$work/log.txt" &
game=$!
window=$(xdotool search --sync --name '^Tessera$' | head -n 1)
# A tap closes the goal preview; play begins once it has shrunk away.
sleep 0.5
xdotool mousemove --window "$window" 240 400 click 1
sleep 1
shot before
if [[ $idle == 0 ]]; then
  # The colourful pieces at row 4, columns 3 and 4, in a 480 x 800 window: cells are 44 pixels
  # apart, cell (0, 0) is centred at (63, 187).
  xdotool mousemove --window "$window" 195 364 click 1
  sleep 0.3
  xdotool mousemove --window "$window" 239 364 click 1
  # The swap takes 0.3 s, then all 81 pieces burst at once.
  sleep 0.4
  shot during
  # The board is at rest again about 3.7 s after the second click.
  sleep 3.3
else
  sleep 4
fi
# The most memory the program held at any time (the kernel's high-water mark of its resident set).
peak=$(awk '/^VmHWM/ {print $2, $3}' "/proc/$game/status")
kill -TERM "$game"
wait "$game"
cat "$work/out.txt"
echo "peak memory $peak"
grep -i 'warn\|error' "$work/log.txt" >&2 || true
