#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (address and undefined-behaviour sanitizers) and runs
# each one over its seeds (tests/fuzz/CMakeLists.txt) with its dictionary (tests/fuzz/dict/). New inputs
# go to build/fuzz/corpus/NAME, an input that breaks a reader to build/fuzz/found/NAME-*; an input that
# takes longer than 10 s counts as a crash. A summary of the runs is left in build/fuzz/summary.txt.
#
#   scripts/fuzz.sh                      every target for 10 minutes
#   scripts/fuzz.sh --seconds 30 level   one target for 30 seconds
#   scripts/fuzz.sh --smoke              every target for a fixed 2000 runs (CI)
# FUZZ_JOBS sets the build's parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=600)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --smoke) limit=(-runs=2000); shift ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then targets=(level catalogue prefab save_document script callback); fi

compiler=$(command -v clang++-16 || command -v clang++ || true)
if [ -z "$compiler" ]; then
  echo "fuzz: clang++ is missing (Debian: apt-get install clang libclang-rt-dev)" >&2
  exit 1
fi
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DTESSERA_FUZZ=ON -DTESSERA_TESTS=OFF -DTESSERA_BENCH=OFF \
  -DTESSERA_DESKTOP=OFF "${launcher[@]}" >/dev/null
cmake --build build/fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

mkdir -p build/fuzz/found
: > build/fuzz/summary.txt
for name in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$name"
  IFS=';' read -r -a seeds < "build/fuzz/fuzz/$name.seeds" || true  # one line without its newline
  cat tests/fuzz/dict/"$name".dict > "build/fuzz/$name.dict"
  if [ "$name" != script ]; then cat tests/fuzz/dict/json.dict >> "build/fuzz/$name.dict"; fi
  echo "fuzz: $name ${limit[*]}"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/tests/fuzz/fuzz_$name" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict="build/fuzz/$name.dict" -artifact_prefix="build/fuzz/found/$name-" -print_final_stats=1 \
    "build/fuzz/corpus/$name" "${seeds[@]}" 2> "build/fuzz/$name.log" || {
      tail -40 "build/fuzz/$name.log" >&2
      echo "fuzz: $name broke; the input is in build/fuzz/found/" >&2
      exit 1
    }
  echo "$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "build/fuzz/$name.log" | tail -1)" | tee -a build/fuzz/summary.txt
done
