#!/usr/bin/env bash
# A game played in a real window and checked headless: tessera records it into replays/ of its data
# folder, then tessera-cli replay plays the recording again and compares every checkpoint. Needs
# xvfb-run (package xvfb) and xdotool.
#
#   scripts/record_replay_in_window.sh [BUILD_DIR]     (default build folder: build)
#
# The level is tests/fixtures/colourful_pair.json as Levels/1 (of a resource folder of links to the
# shipped content): the script taps the goal preview away, swaps the two colourful pieces, waits for
# the board to come to rest and closes the window. It prints the replay's check and exits with
# tessera-cli replay's code (0: the replay matches).
set -euo pipefail

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 480x800x24" "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tessera="$build/src/main/tessera"
cli="$build/src/tools/tessera-cli"
[[ -x "$tessera" && -x "$cli" ]] || { echo "build the targets tessera and tessera-cli first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$root/scripts/colourful_pair_resources.sh"
colourful_pair_resources "$root" "$work"

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$tessera" --level 1 --resources "$work/resources" --data-dir "$work/save" \
  --software-renderer >"$work/out.txt" 2>"$work/log.txt" &
game=$!
window=$(xdotool search --sync --name '^Tessera$' | head -n 1)
sleep 0.5
xdotool mousemove --window "$window" 240 400 click 1
sleep 1
# Row 4, columns 3 and 4 of the 480 x 800 window: cells are 44 pixels apart, (0, 0) at (63, 187).
xdotool mousemove --window "$window" 195 364 click 1
sleep 0.3
xdotool mousemove --window "$window" 239 364 click 1
sleep 4.5
kill -TERM "$game"  # SDL turns it into closing the window
status=0; wait "$game" || status=$?
cat "$work/out.txt"
[[ $status == 0 ]] || { echo "tessera ended with status $status" >&2; cat "$work/log.txt" >&2; exit 1; }
grep -i 'warn\|error' "$work/log.txt" >&2 || true

recording=$(ls "$work/save/replays/"*.json | head -n 1)
echo "recorded $(basename "$recording"): $(grep -c '"kind"' "$recording") inputs"
[[ -n "${KEEP:-}" ]] && cp "$recording" "$KEEP"
"$cli" replay "$recording" --resources "$work/resources" | tail -n 2
