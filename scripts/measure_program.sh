#!/usr/bin/env bash
# The whole program's figures, from a Release build: start-up, level start, memory and frame times of
# the window, and the bot's throughput and memory. Run on a quiet machine; each figure is printed with
# what made it.
#
#   scripts/measure_program.sh [BUILD_DIR]     (default build folder: build-bench)
#
# Needs the targets tessera, tessera-cli and bench, and for the window xvfb-run and xdotool.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
cli="$build/src/tools/tessera-cli"
export TESSERA_SOURCE_DIR="$root"

echo "== loading the program: tessera --version, 5 runs (seconds)"
for _ in 1 2 3 4 5; do /usr/bin/time -f "%e" "$build/src/main/tessera" --version 2>&1 >/dev/null; done | tr '\n' ' '
echo

echo "== level load and board build (Levels/7, 9 x 9), and the frame benchmarks"
"$build/bench/bench" --benchmark_filter='StartLevelAndBuildBoard|BiggestClear|LevelStartFrames|OneMove' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_min_time=1 2>/dev/null |
  grep -E '_median'

for renderer in --software-renderer --gpu-renderer; do
  echo "== the window, the heaviest effect, $renderer (start-up, frame times, peak memory), 3 runs"
  for _ in 1 2 3; do
    RENDERER=$renderer "$root/scripts/measure_frame_times.sh" "$build" 2>/dev/null | grep -v '^Tessera: seed' | tr '\n' ' '
    echo
  done
done

# Runs the command and samples, every 50 ms, the resident memory of it and its worker processes added
# up (pages the workers share with it count once for each: an upper bound).
peak_of_tree() {
  "$@" >/dev/null &
  local top=$! peak=0 sum pid rss
  while kill -0 "$top" 2>/dev/null; do
    sum=0
    for pid in "$top" $(pgrep -P "$top" || true); do
      rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
      sum=$((sum + ${rss:-0}))
    done
    ((sum > peak)) && peak=$sum
    sleep 0.05
  done
  wait "$top"
  echo "peak memory of the process and its workers together: $peak kB"
}

for level in 7 10; do
  echo "== 200 greedy games of Levels/$level (9 x 9): wall time; with 8 workers also their memory"
  for jobs in 1 8; do
    /usr/bin/time -f "--jobs $jobs: %e s wall, %U s user" \
      "$cli" autoplay --level "$level" --games 200 --bot greedy --jobs "$jobs" --resources "$root/resources" >/dev/null
  done
  peak_of_tree "$cli" autoplay --level "$level" --games 200 --bot greedy --jobs 8 --resources "$root/resources"
done
