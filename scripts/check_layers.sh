#!/usr/bin/env bash
# The two doors across the game's layers hold: the board includes no engine header (items reach the
# game through board/board_world.h), and screens reach the engine only through EngineLink.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
board=$(grep -rl '#include "engine/' src/board || true)
if [ -n "$board" ]; then
  echo "the board includes engine headers (use board/board_world.h):" >&2
  echo "$board" >&2
  status=1
fi
screens=$(grep -rl '#include "engine/' src/ui | grep -v '^src/ui/screens/engine_link\.' || true)
if [ -n "$screens" ]; then
  echo "screens include engine headers (go through ui/screens/engine_link.h):" >&2
  echo "$screens" >&2
  status=1
fi
exit $status
