#!/usr/bin/env bash
# Pictures of the level map and the daily reward for docs/screenshots, drawn headless by
# `tessera-cli render` from players made by `tessera-cli play`:
#   map-start.png     a new player back on the map after a first try of level 1, today's reward taken
#   map-wins.png      after winning levels 1 to 3 with three, two and one stars
#   map-scrolled.png  a player at level 52, where the meadow gives way to the lagoon
#   map-reward.png    the daily reward on the third day in a row, the first two taken
#
#   scripts/map_screenshots.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs/screenshots)
#
# The map has a node for every level file. While fewer than 96 levels are shipped, the pictures are
# drawn over a copy of the resources with stand-ins up to level 96, so that both map pages show.
set -euo pipefail

source "$(dirname "$0")/lib/pictures.sh"
picture_dirs "$@"
need_programs tessera-cli

# Resources with levels up to 96; quick levels (one swap wins) with chosen star thresholds.
cp -r "$root/resources" "$work/resources"
python3 - "$work" "$root/tests/tools/fixtures/play/win-level-1.json" <<'PY'
import json, os, sys
work, quick = sys.argv[1], sys.argv[2]
levels = os.path.join(work, 'resources', 'Levels')
shipped = sorted(int(f[:-5]) for f in os.listdir(levels) if f[:-5].isdigit())
for number in range(len(shipped) + 1, 97):
    level = json.load(open(os.path.join(levels, '%d.json' % shipped[(number - 1) % len(shipped)])))
    level['level'] = number
    json.dump(level, open(os.path.join(levels, '%d.json' % number), 'w'))
for number, stars in ((1, (30, 60, 90)), (2, (30, 60, 5000)), (3, (30, 4000, 5000)), (4, (30, 60, 90))):
    level = json.load(open(quick))
    level.update({'level': number, 'star1': stars[0], 'star2': stars[1], 'star3': stars[2]})
    json.dump(level, open(os.path.join(work, 'quick-%d.json' % number), 'w'))
PY
quick=()
for n in 1 2 3 4; do quick+=(--level-file "$work/quick-$n.json"); done

# render reads the real clock: the players are made today, so that today's reward is theirs.
now=$(date +%Y-%m-%dT%H:%M:%S)
to_map=$'press GamePlayPage/Banner/Button-Pause\npress GamePausePage/Frame/Buttons/Button-Menu\n'
claim=$'press LoginRewardPage/Frame/Button-claim\npress GetPropPage/trigger\n'
player() {  # NAME SCRIPT [NOW]: a player in $work/NAME made by the script
  mkdir -p "$work/$1"
  printf '%s' "$2" | "$cli" play --resources "$work/resources" --data-dir "$work/$1" --now "${3:-$now}" \
    "${quick[@]}" --script - >/dev/null
}
shot() {  # NAME PLAYER [SECONDS]: the map of that player
  # Over a level without a tutorial: the map hides the game, but a tutorial's hint would stay over it.
  "$cli" render --resources "$work/resources" --data-dir "$work/$2" --level 12 --page GameLevelPage \
    --at "${3:-1}" --out "$out/$1.png"
}

play=$'press LoginPage/Buttons/Button-Play\n'
player start "$play$to_map$claim"
player wins "$play"$'swap 2 2 2 3\npress GameWinPage/Button-next\nswap 2 2 2 3\npress GameWinPage/Button-next\n'$'swap 2 2 2 3\nwait 4\npress GameWinPage/Frame/Button-next\nsettle\n'"$to_map$claim"
player reward "$play$to_map$claim"$'clock +1d\nrestart\n'"$play$claim" "$(date -d '2 days ago' +%Y-%m-%dT%H:%M:%S)"
player scrolled "$play$to_map$claim"
"$cli" save export "$work/scrolled.json" --data-dir "$work/scrolled" >/dev/null
python3 - "$work/scrolled.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
for record in save['keys']:
    if record['key'] == '/CURRENT_LEVEL/':
        record['value'] = 52
json.dump(save, open(sys.argv[1], 'w'))
PY
"$cli" save import "$work/scrolled.json" --data-dir "$work/scrolled" >/dev/null

shot map-start start
shot map-wins wins
shot map-scrolled scrolled
shot map-reward reward
