#!/usr/bin/env bash
# Pictures of the pages that end or interrupt a level for docs/screenshots, drawn headless by
# `tessera-cli render` over level 15 at 4 s, each opened as it opens itself:
#   results-game-win.png, results-game-free.png, results-game-failed.png, results-game-pause.png,
#   results-rate.png
# and of the booster store and the reward toast as a player reaches them, from players made by
# `tessera-cli save import` and `tessera-cli play`:
#   results-boosters.png       the store a booster button opens with none of it left, during level 15
#   results-booster-bought.png the toast of the three hammers just bought, over the store
#   results-rewards.png        the toast of the seventh day's login reward, two items in its grid
#
#   scripts/results_screenshots.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs/screenshots)
set -euo pipefail

source "$(dirname "$0")/lib/pictures.sh"
picture_dirs "$@"
need_programs tessera-cli

for shot in game-win:GameWinPage game-free:GameFreePage game-failed:GameFailedPage game-pause:GamePausePage \
  rate:RatePage; do
  "$cli" render --level 15 --at 4 --page "${shot#*:}" --out "$out/results-${shot%%:*}.png"
done

# A player at level 15 with 420 coins, no hammers, two crosses and a colourful piece.
cat >"$work/boosters.json" <<'JSON'
{"format": "tessera-save", "version": 1, "keys": [
  {"key": "/FIRST_LAUNCH/", "type": "int", "value": 1}, {"key": "/FIRST_PLAY/", "type": "int", "value": 1},
  {"key": "/CURRENT_LEVEL/", "type": "int", "value": 15}, {"key": "/COINS/", "type": "int", "value": 420},
  {"key": "HAMMERcount", "type": "int", "value": 0}, {"key": "CROSScount", "type": "int", "value": 2},
  {"key": "COLORFULcount", "type": "int", "value": 1}]}
JSON
hammer=(--press GamePlayPage/Banner/hammer/Button-hammer)
for name in boosters booster-bought; do
  "$cli" save import "$work/boosters.json" --data-dir "$work/$name" >/dev/null
done
# Level 15 has no tutorial to hold the booster buttons; at 4 s it is in play.
"$cli" render --data-dir "$work/boosters" --level 15 --at 4 "${hammer[@]}" --out "$out/results-boosters.png"
"$cli" render --data-dir "$work/booster-bought" --level 15 --at 4 "${hammer[@]}" \
  --press BuyPropsPage/Frame/Buttons/Button-Buy --out "$out/results-booster-bought.png"

# Six days in a row of claimed rewards, the last ending yesterday; render reads the real clock, so
# today is the seventh.
claim=$'press LoginPage/Buttons/Button-Play\npress LoginRewardPage/Frame/Button-claim\npress GetPropPage/trigger\n'
script=$'press LoginPage/Buttons/Button-Play\npress GamePlayPage/Banner/Button-Pause\npress GamePausePage/Frame/Buttons/Button-Menu\npress LoginRewardPage/Frame/Button-claim\npress GetPropPage/trigger\n'
for day in 2 3 4 5 6; do script+=$'clock +1d\nrestart\n'"$claim"; done
mkdir -p "$work/rewards"
printf '%s' "$script" | "$cli" play --data-dir "$work/rewards" --now "$(date -d '6 days ago' +%Y-%m-%dT%H:%M:%S)" \
  --level-file "$root/tests/tools/fixtures/play/win-level-1.json" --script - >/dev/null
"$cli" render --data-dir "$work/rewards" --home --at 1 --press LoginPage/Buttons/Button-Play \
  --press LoginRewardPage/Frame/Button-claim --out "$out/results-rewards.png"
