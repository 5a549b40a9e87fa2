#!/usr/bin/env bash
# A balancing run as a Slurm job array: each array task plays one shard of the run and writes its game
# records; one job after them merges the records into the report one run would have made.
#
#   sbatch --array=1-16 --cpus-per-task=8 scripts/autoplay_slurm.sbatch --all --games 2000
#   sbatch --dependency=afterok:<array job id> --wrap \
#     'tessera-cli autoplay --report autoplay-records/shard-*.jsonl > report.txt'
#
# The options after the script are autoplay's (levels, games, seed, bot, --moves, --resources); the
# shard and the workers come from the task (every task must be given the same options). TESSERA_CLI
# names tessera-cli (default: the one on PATH), OUT the records' folder (default: autoplay-records).
#SBATCH --job-name=tessera-autoplay
#SBATCH --output=autoplay-%A_%a.log
set -euo pipefail

: "${SLURM_ARRAY_TASK_ID:?run it as a job array: sbatch --array=1-N ...}"
cli=${TESSERA_CLI:-tessera-cli}
out=${OUT:-autoplay-records}
mkdir -p "$out"
"$cli" autoplay "$@" --jobs "${SLURM_CPUS_PER_TASK:-1}" --json \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" >"$out/shard-$SLURM_ARRAY_TASK_ID.jsonl"
