#!/usr/bin/env bash
# Sets up, builds and starts the game with the shipped levels and a local save.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSERA_TESTS=OFF -DTESSERA_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target tessera
exec ./build/release/src/main/tessera --resources resources "$@"
