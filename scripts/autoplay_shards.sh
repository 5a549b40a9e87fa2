#!/usr/bin/env bash
# A balancing run split into shards over machines with GNU parallel (Debian package parallel), merged
# into the report one run would have made.
#
#   scripts/autoplay_shards.sh N HOSTS OUT_DIR -- AUTOPLAY_OPTIONS...
#
# N shards (`--shard 1/N` ... `--shard N/N`) run on HOSTS, parallel's --sshlogin list: "host1,host2"
# over ssh, "4/host1" for four shards at once there, ":" for this machine. Each host needs tessera-cli
# (TESSERA_CLI, default: the one on PATH) at the same path, and the same resources. Every shard's game
# records land in OUT_DIR/records.jsonl; the merged report goes to stdout (`tessera-cli autoplay --report
# OUT_DIR/records.jsonl --json` gives it as JSON Lines).
#
#   scripts/autoplay_shards.sh 4 : out -- --all --games 2000 --jobs 4
set -euo pipefail

if [[ $# -lt 4 || "$4" != "--" ]]; then
  echo "usage: $0 N HOSTS OUT_DIR -- AUTOPLAY_OPTIONS..." >&2
  exit 2
fi
shards=$1 hosts=$2 out=$3
shift 4
cli=${TESSERA_CLI:-tessera-cli}

# The merge summarises as the shards did: with the same move limit.
merge=()
for ((i = 1; i <= $#; ++i)); do
  if [[ "${!i}" == "--moves" ]]; then
    next=$((i + 1))
    merge+=(--moves "${!next}")
  fi
done

mkdir -p "$out"
# A shard's output stays in one piece (parallel groups it), so the records file is whole lines.
parallel --sshlogin "$hosts" --jobs 1 --halt now,fail=1 \
  "$cli" autoplay "$@" --json --shard "{}/$shards" ::: $(seq 1 "$shards") >"$out/records.jsonl"
"$cli" autoplay --report "$out/records.jsonl" "${merge[@]}"
