#!/usr/bin/env bash
# Plays the store's flows in a real window with the test store (--native sim), the way a tester tries
# them, and takes screenshots along the way: the daily reward doubled by a video; a coin pack bought on
# the test sheet; three coin videos and a fourth refused; the gift before level 15, opened by its ad, and
# its piece on the board; the first win of level 45 opening the timed offer, bought on the test sheet;
# the map's sale counting down to 00:00 and going. Needs xvfb-run (package xvfb), xdotool and import
# (imagemagick).
#
#   scripts/store_flows.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs/screenshots)
#
# Saves are prepared with tessera-cli save import; the level-45 run plays on the game's content with
# quick levels (the play tests' one-swap level) from 13 to 46. Touches are at the screen positions of
# the pages' buttons in the 480 x 800 window; a map entry is found where tessera-cli play's `where`
# puts it on the same save. The game's timing follows the real clock, so a busy machine can shift a
# moment: look at the pictures.
set -euo pipefail

source "$(dirname "$0")/lib/pictures.sh"
in_window "$@"
picture_dirs "$@"
need_programs tessera tessera-cli
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# A save of a player who has played before: current level $1, 1000 coins, and any further keys
# (JSON objects) after it.
make_save() {
  local dir=$1 level=$2
  shift 2
  local more=""
  for key in "$@"; do more+=", $key"; done
  mkdir -p "$dir"
  cat >"$dir/doc.json" <<DOC
{"format": "tessera-save", "version": 1, "keys": [
 {"key": "/FIRST_LAUNCH/", "type": "int", "value": 1}, {"key": "/FIRST_PLAY/", "type": "int", "value": 1},
 {"key": "/CURRENT_LEVEL/", "type": "int", "value": $level}, {"key": "/COINS/", "type": "int", "value": 1000}$more]}
DOC
  "$cli" save --data-dir "$dir" import "$dir/doc.json" >/dev/null
}

# The window point "X Y" of level $2's map entry, as the map opens for the save in $1 (a copy of it is
# opened headless, so the save itself is untouched), on the resources $3.
entry_at() {
  local copy=$work/where
  rm -rf "$copy"
  cp -r "$1" "$copy"
  printf 'press LoginPage/Buttons/Button-Play\nwhere GameLevelPage/level:%s\n' "$2" |
    "$cli" play --data-dir "$copy" --native sim --resources "${3:-$root/resources}" --json --script - |
    python3 -c 'import json, sys
places = [e for e in map(json.loads, sys.stdin) if e["event"] == "place"]
if not places: sys.exit("no map entry found")
print(places[0]["x"], places[0]["y"])'
}

game=""
window=""
start() {  # DATA_DIR [RESOURCES]
  "$tessera" --native sim --seed 3 --data-dir "$1" --resources "${2:-$root/resources}" >>"$work/log.txt" 2>&1 &
  game=$!
  window=$(xdotool search --sync --name '^Tessera$' | head -n 1)
  sleep 3  # start-up, its test interstitial, the home screen
}
stop() { kill -TERM "$game"; wait "$game" || true; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
shot() { import -window root "$out/store-window-$1.png"; }

# --- The map, the store, the coin videos and the gift -----------------------------------------------
make_save "$work/player" 15
read -r -a level15 <<<"$(entry_at "$work/player" 15)"
start "$work/player"
click 240 450; sleep 1.5          # Play: the map, and the daily reward
click 240 662; sleep 1            # Claim: a video is there, so the doubling offer
click 240 520; sleep 0.6          # Double it: the test video counts down
shot 01-reward-video
sleep 2.2; click 240 400; sleep 1 # the doubled reward's toast, closed
click 240 40; sleep 1             # the coin button: the store
shot 02-store
click 94 258; sleep 0.6           # the 100-coin pack (the one that leaves the ads, and so the gift, on)
shot 03-purchase-sheet
click 340 508; sleep 0.8          # Buy
shot 04-store-after-purchase
click 436 126; sleep 0.8          # close the store
click 438 40; sleep 1             # the free-coins button
shot 05-free-coins
for video in 1 2 3; do
  click 240 496; sleep 0.6        # Watch video
  [[ $video == 1 ]] && shot 06-coin-video
  sleep 2.2
  [[ $video == 3 ]] && shot 07-third-video-paid
  click 240 400; sleep 0.8        # close the reward toast
done
click 240 496; sleep 1            # a fourth video: the button is grey and nothing plays
shot 08-fourth-video-refused
click 420 230; sleep 0.8          # close the chooser
click "${level15[@]}"; sleep 1.5  # level 15: the gift first (the first level with neither a guide nor a skip)
shot 09-gift
click 240 600; sleep 0.5          # Open the gift: its test interstitial
shot 10-gift-ad
sleep 1.6
shot 11-gift-opened
click 240 600; sleep 5            # Play: the level, the piece on its board
shot 12-gift-on-board
stop

# --- The first win of level 45 and its timed offer --------------------------------------------------
levels="$work/longer-map"
mkdir -p "$levels/Levels"
for entry in "$root"/resources/*; do [[ $(basename "$entry") == Levels ]] || ln -s "$entry" "$levels/"; done
ln -s "$root"/resources/Levels/*.json "$levels/Levels/"
python3 - "$root/tests/tools/fixtures/play/win-level-1.json" "$levels/Levels" <<'PY'
import json, os, sys
level = json.load(open(sys.argv[1]))
for number in range(13, 47):
    level["level"] = number
    # The link to the shipped level goes first: writing through it would overwrite the checkout's level.
    file = "%s/%d.json" % (sys.argv[2], number)
    if os.path.lexists(file):
        os.remove(file)
    json.dump(level, open(file, "w"))
PY
make_save "$work/milestone" 45
read -r -a level45 <<<"$(entry_at "$work/milestone" 45 "$levels")"
start "$work/milestone" "$levels"
click 240 450; sleep 1.5          # Play
click 240 662; sleep 1            # Claim
click 240 600; sleep 1            # No, thanks
click 240 400; sleep 1            # the reward toast, closed
click "${level45[@]}"; sleep 1.5  # level 45: the gift first
click 440 140; sleep 5            # closed unopened: its goals, then the board
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mousemove --window "$window" "$3" "$4"
  sleep 0.1
  xdotool mouseup 1
}
drag 240 365 284 365; sleep 14    # the winning swap; the win page's stars and score; then the timed offer
shot 13-timed-offer
click 240 570; sleep 0.6          # Buy
shot 14-offer-sheet
click 140 508; sleep 0.6          # Cancel: nothing is bought
click 430 180; sleep 0.8          # close the offer
click 390 580; sleep 2            # the win page's close: the map, with the sale and its countdown
shot 15-map-sale
click 48 130; sleep 1             # the sale button: the offer again
click 240 570; sleep 0.6          # Buy
click 340 508; sleep 1.2          # Buy on the sheet: bought, the offer closes and the sale goes
shot 16-offer-bought
stop

# --- The last seconds of a timed offer ---------------------------------------------------------------
# The expiry is stored as 100 ns ticks since 0001-01-01 in local time: twenty seconds from now.
expiry=$(python3 -c 'import datetime; d = datetime.datetime.now() - datetime.datetime(1, 1, 1); print((d.days * 86400 + d.seconds + 20) * 10**7)')
make_save "$work/last-seconds" 45 \
  "{\"key\": \"/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/\", \"type\": \"string\", \"value\": \"$expiry\"}" \
  '{"key": "CURRENT_TIME_LIMIT_HOTSALE_TYPE", "type": "string", "value": "gift3"}'
start "$work/last-seconds" "$levels"
click 240 450; sleep 1.5          # Play
click 240 662; sleep 1; click 240 600; sleep 1; click 240 400; sleep 1   # the daily reward, taken plainly
shot 17-sale-last-seconds
sleep 14
shot 18-sale-gone
stop

grep -i 'warn\|error' "$work/log.txt" >&2 || true
echo "screenshots: $out/store-window-*.png"
