#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (AddressSanitizer + UndefinedBehaviorSanitizer build),
# then a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
# -O1 keeps JSON parsing quick while compiling faster than -O2 on small CI machines; -g1 keeps line numbers
# in sanitizer reports.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DTESSERA_SANITIZE=ON
cmake --build build/test -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/test --output-on-failure -j "$jobs"
# The fuzz targets built with libFuzzer and run a fixed, short number of inputs each (a smoke run; the
# corpus and every input that once broke a reader are replayed by the suite above).
bash scripts/fuzz.sh --smoke
# The build installed into a temporary prefix and packaged, run from there.
bash scripts/install_test.sh build/test
